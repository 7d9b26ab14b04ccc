/*
 * Lets the user pick one of four serial ports and keeps the number in the shared INI file.
 * OnInitDialog reads the stored number into storedPort_ and checks its button; OnOK compares the
 * choice with it, tries a different port by opening it, and only then saves and closes. A port
 * that fails the test is reported and leaves the dialog open.
 */
#include "scantool/scantool_setup_dlg.h"

#include <QFileInfo>
#include <QRadioButton>

#include "platform/ini_file.h"
#include "platform/serial_port.h"
#include "scantool/scantool_interface.h"
#include "shared/app_paths.h"
#include "shared/controls.h"
#include "shared/error_report.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_scantool_setup_dlg.h"

namespace {

constexpr int kErrorPortUnavailable = 52;
constexpr int kErrorIniNotWritable = 64;
constexpr int kPorts = 4;
constexpr char kModule[] = "stoolset";  // the module its reports name

bool IniWritable(const QString& iniFile) {
    QFileInfo info(platform::IniRealPath(iniFile));
    // A file that does not exist yet counts as writable if its directory is, since it can then be
    // created.
    return info.exists() ? info.isWritable() : QFileInfo(info.absolutePath()).isWritable();
}

// The default 0 lies outside the ports 1 to 4 and so stands for no port stored.
int StoredComPort() {
    return platform::GetProfileInt(GetSharedIniPath(), QStringLiteral("Scantool"), QStringLiteral("COMPort"),
                                   0);
}

}  // namespace

CScantoolSetupDlg::CScantoolSetupDlg(CScantoolInterface* link, QWidget* parent)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parent),
      ui_(std::make_unique<Ui::CScantoolSetupDlg>()),
      link_(link) {
    ui_->setupUi(this);
    connect(ui_->okButton, &QPushButton::clicked, this, &CScantoolSetupDlg::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CScantoolSetupDlg::reject);
    connect(ui_->helpButton, &QPushButton::clicked, this, [] {
        if (Shell()) Shell()->ShowHelp();
    });
}

CScantoolSetupDlg::~CScantoolSetupDlg() = default;

bool CScantoolSetupDlg::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    if (Shell()) Shell()->EnableToolbar(0);
    storedPort_ = StoredComPort();
    ChoosePort(storedPort_);
    CenterOverParent();
    if (Shell()) Shell()->SetHelpContext(kHelpContext);
    return result;
}

void CScantoolSetupDlg::done(int result) {
    CScalingDialog::done(result);
    if (Shell()) Shell()->EnableToolbar(1);
}

int CScantoolSetupDlg::ChosenPort() const {
    for (int port = 1; port <= kPorts; ++port) {
        // The four buttons must have consecutive control numbers: port 3 is kFirstPortRadio + 2.
        auto* radio = qobject_cast<QRadioButton*>(FindControl(this, kFirstPortRadio + port - 1));
        if (radio && radio->isChecked()) return port;
    }
    // No button checked gives -1, which differs from the stored default 0, so OnOK goes on to the
    // test and the test refuses it.
    return -1;
}

void CScantoolSetupDlg::ChoosePort(int port) {
    for (int n = 1; n <= kPorts; ++n) {
        auto* radio = qobject_cast<QRadioButton*>(FindControl(this, kFirstPortRadio + n - 1));
        if (!radio) continue;
        // Qt does not let the checked button of an exclusive group be unchecked by code. With a
        // stored port of 0 no button matches, and all four end up unchecked.
        radio->setAutoExclusive(false);  // so that none can be checked
        radio->setChecked(n == port);
        radio->setAutoExclusive(true);
    }
}

bool CScantoolSetupDlg::TestComPort(int port) {
    platform::SerialPort device(port);
    // The range is tested before open(), so a number outside 1 to 4 is refused without touching a
    // device.
    if (port >= 1 && port <= kPorts && device.open(platform::SerialLineSettings{})) {
        // The port is opened only as a trial and is released at once for the connection to use.
        device.close();
        return true;
    }
    ReportError(kErrorPortUnavailable, kSourceProgram, QString(), __LINE__, kModule, BuildStamp());
    setFocus();
    return false;
}

void CScantoolSetupDlg::OnOK() {
    const int chosen = ChosenPort();
    // The port in use by the connection is not opened a second time.
    if (chosen == storedPort_ || TestComPort(chosen)) {
        SaveComPort();
        CScalingDialog::OnOK();
    }
}

void CScantoolSetupDlg::SaveComPort() {
    const QString ini = GetSharedIniPath();
    if (!IniWritable(ini))
        ReportError(kErrorIniNotWritable, kSourceProgram, ini, __LINE__, kModule, BuildStamp());
    // The -1 for no choice becomes 0, and 0 is not written, so an existing entry stays as it is.
    const int port = std::max(ChosenPort(), 0);
    if (port > 0)
        platform::WriteProfileString(ini, QStringLiteral("Scantool"), QStringLiteral("COMPort"),
                                     QString::number(port));
    // Only a changed port drops the connection; confirming the stored one leaves it running.
    if (port != storedPort_ && link_) {
        link_->CloseSerialPort();
        link_->MarkDisconnected();
    }
}
