/*
 * Loads the workshop's details from HOST.INI into the edit fields and writes them back on OK. Both
 * directions walk the CompanyInfoFields table, whose rows tie an INI key to its edit control, its
 * label and whether it must be filled. A new field therefore needs a row there and matching
 * controls in the form, but no new code.
 */
#include "shell/company_info_dlg.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "shared/app_paths.h"
#include "shared/controls.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_company_info_dlg.h"

namespace {

constexpr uint32_t kErrorCannotUpdateConfiguration = 64;
constexpr int kValueLimit = 79;
// One less than the limit for reading, so a value saved here is read back whole.
constexpr int kTextLimit = 78;
const QString kSection = QStringLiteral("CustomerInfo");

}  // namespace

// Row order matters: OnOK checks and writes in this order, so it also decides which blank field is
// reported first.
const CompanyInfoField CompanyInfoFields[9] = {
    {"AccountNumber", 1010, 354, true}, {"ShopName", 1011, 355, true}, {"OwnerManager", 1012, 356, false},
    {"Street", 1013, 357, false},       {"City", 1014, 358, false},    {"State", 1015, 359, false},
    {"Zip", 1016, 360, false},          {"Phone", 1019, 361, false},   {"Slogan", 1020, 362, false},
};

CCompanyInfoDlg::CCompanyInfoDlg(QWidget* parent)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parent), ui_(std::make_unique<Ui::CCompanyInfoDlg>()) {
    ui_->setupUi(this);
    connect(ui_->okButton, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(ui_->cancelButton, &QPushButton::clicked, this, [this] { OnCancel(); });
    // The context is set again just before help opens, since another window may have changed it
    // meanwhile.
    connect(ui_->helpButton, &QPushButton::clicked, this, [] {
        if (!Shell()) return;
        Shell()->SetHelpContext(kHelpContext);
        Shell()->ShowHelp();
    });
}

// Defined here, where the Ui class is complete; the header only declares it, and unique_ptr could
// not delete it there.
CCompanyInfoDlg::~CCompanyInfoDlg() = default;

QString CCompanyInfoDlg::HostIniPath() {
    QString path = GetHostDirectory();
    AppendPathComponent(path, QStringLiteral("HOST.INI"));
    return path;
}

void CCompanyInfoDlg::focusInEvent(QFocusEvent* event) {
    CScalingDialog::focusInEvent(event);
    if (Shell()) Shell()->SetHelpContext(kHelpContext);
}

bool CCompanyInfoDlg::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    if (Shell()) Shell()->SetHelpContext(kHelpContext);
    CenterOverParent();
    const QString hostIni = HostIniPath();
    for (const CompanyInfoField& field : CompanyInfoFields)
        if (auto* edit = qobject_cast<QLineEdit*>(FindControl(this, field.edit)))
            edit->setText(platform::GetProfileString(hostIni, kSection, QString::fromLatin1(field.key))
                              .left(kValueLimit));
    return result;
}

void CCompanyInfoDlg::OnOK() {
    const QString hostIni = HostIniPath();
    // Checking and writing share one pass, so rows before the one that stops it are already saved:
    // with a blank ShopName, AccountNumber has been written. The dialog closes only after the last
    // row went through.
    for (const CompanyInfoField& field : CompanyInfoFields) {
        auto* edit = qobject_cast<QLineEdit*>(FindControl(this, field.edit));
        if (!edit) continue;
        const QString text = edit->text().left(kTextLimit);
        if (field.required && text.isEmpty()) {
            const auto* label = qobject_cast<QLabel*>(FindControl(this, field.label));
            platform::MessageBox(this,
                                 (label ? label->text() : QString()) + QStringLiteral(" must not be blank."),
                                 QApplication::applicationName(), platform::MB_OK);
            edit->setFocus();
            return;
        }
        if (!platform::WriteProfileString(hostIni, kSection, QString::fromLatin1(field.key), text)) {
            ReportError(kErrorCannotUpdateConfiguration, kSourceProgram, hostIni, ZOV_HERE);
            edit->setFocus();
            return;
        }
    }
    CScalingDialog::OnOK();
}
