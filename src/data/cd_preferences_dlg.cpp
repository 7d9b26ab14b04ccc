/*
 * Shows five options of the disc library, checks what the user enters and carries accepted values
 * to the file and to the running library and drive. OnInitDialog reads the file into the members
 * and sets the controls from them. OnOK goes the other way in a fixed order: writable file,
 * delays, local drive, write, apply. A step that fails returns with the dialog still open, and
 * nothing reaches the library or drive before the write has succeeded.
 */
#include "data/cd_preferences_dlg.h"

#include "data/disc_drive.h"
#include "data/disc_library.h"
#include "data/disc_mediator.h"
#include "data/disc_text.h"
#include "platform/dos_path.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "shared/error_report.h"
#include "ui_cd_preferences_dlg.h"

namespace {

constexpr int kValueBuffer = 31;
constexpr uint32_t kCannotUpdateConfiguration = 64;

const QString kSetup = QStringLiteral("Setup");
const QString kUseLocal = QStringLiteral("UseLocalCDDrive");
const QString kAllowEject = QStringLiteral("AllowEject");
const QString kSwapDisc = QStringLiteral("SwapDiscOKAlways");
const QString kStatusDelay = QStringLiteral("CDStatusDelay");
const QString kReadDelay = QStringLiteral("MaxReadLabelDelay");

QString TrueFalse(bool value) {
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

// A file that may be written: an existing one without read-only, or a new one in an existing folder.
bool CanWrite(const QString& dosPath) {
    // A directory that bears the file's name is refused as well.
    if (const auto attributes = platform::GetFileAttributes(dosPath))
        return (*attributes & (platform::kAttrReadOnly | platform::kAttrDirectory)) == 0;
    return platform::DirectoryExists(platform::DosDirectory(dosPath));
}

}  // namespace

// 0 can stand for a refusal because the smallest delay accepted is 1. With a largest value of 10,
// "7" gives 7, while "0", "11", "-3" and "5 " give 0.
int ParseDelay(const QString& text, int largest) {
    if (text.isEmpty()) return 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return 0;
    }
    const int value = ParseDecimal(text);
    return value >= 1 && value <= largest ? value : 0;
}

CCDPreferencesDlg::CCDPreferencesDlg(CDiscMediator& mediator, SetHelpContextCallback setHelpContext,
                                     ShowHelpCallback showHelp, QWidget* owner)
    : CScalingDialog(mediator.scaler, kTemplateId, owner),
      ui_(std::make_unique<Ui::CCDPreferencesDlg>()),
      mediator_(mediator),
      setHelpContext_(std::move(setHelpContext)),
      showHelp_(std::move(showHelp)) {
    ui_->setupUi(this);
    connect(ui_->okButton, &QPushButton::clicked, this, &CCDPreferencesDlg::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CCDPreferencesDlg::reject);
    connect(ui_->helpButton, &QPushButton::clicked, this, &CCDPreferencesDlg::OnHelp);
}

// Defaulted here and not in the header, because unique_ptr must see the complete Ui class to
// delete it.
CCDPreferencesDlg::~CCDPreferencesDlg() = default;

bool CCDPreferencesDlg::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    if (setHelpContext_) setHelpContext_(kDialogHelpContextKind, kTemplateId);
    const auto read = [&](const QString& key, const char* fallback) {
        return ReadIniValue(mediator_.cdRegIniPath, kSetup, key, kValueBuffer, QString::fromLatin1(fallback));
    };
    // Only TRUE, in upper or lower case, switches an option on; a value such as "1" or "yes" reads
    // as off.
    const auto isTrue = [](const QString& value) { return value.compare(u"TRUE", Qt::CaseInsensitive) == 0; };
    useLocalDrive_ = isTrue(read(kUseLocal, "TRUE"));
    allowEject_ = isTrue(read(kAllowEject, "TRUE"));
    swapDiscOkAlways_ = isTrue(read(kSwapDisc, "TRUE"));
    statusDelay_ = read(kStatusDelay, "1");
    maxReadDelay_ = read(kReadDelay, "6");
    ui_->useLocalDriveCheck->setChecked(useLocalDrive_);
    ui_->allowEjectCheck->setChecked(allowEject_);
    ui_->swapDiscCheck->setChecked(swapDiscOkAlways_);
    ui_->statusDelayEdit->setText(statusDelay_);
    ui_->maxReadDelayEdit->setText(maxReadDelay_);
    CenterOverParent();
    return result;
}

bool CCDPreferencesDlg::WriteOptions() const {
    const QString& ini = mediator_.cdRegIniPath;
    // The chain stops at the first write that fails; keys written before it keep their new values
    // in the file.
    return platform::WriteProfileString(ini, kSetup, kUseLocal, TrueFalse(useLocalDrive_)) &&
           platform::WriteProfileString(ini, kSetup, kAllowEject, TrueFalse(allowEject_)) &&
           platform::WriteProfileString(ini, kSetup, kSwapDisc, TrueFalse(swapDiscOkAlways_)) &&
           platform::WriteProfileString(ini, kSetup, kStatusDelay, statusDelay_) &&
           platform::WriteProfileString(ini, kSetup, kReadDelay, maxReadDelay_);
}

void CCDPreferencesDlg::OnOK() {
    // Tested first, so that a file that cannot be written is reported before the user is asked to
    // correct a field.
    if (!CanWrite(mediator_.cdRegIniPath)) {
        mediator_.Report(kCannotUpdateConfiguration, kSourceProgram, mediator_.cdRegIniPath, ParentWindow(),
                         kReportFull, ZOV_HERE);
        return;
    }
    // From here the members hold entries that are not yet checked. WriteOptions takes its values
    // from them, so it must not run until the checks below have passed.
    useLocalDrive_ = ui_->useLocalDriveCheck->isChecked();
    allowEject_ = ui_->allowEjectCheck->isChecked();
    swapDiscOkAlways_ = ui_->swapDiscCheck->isChecked();
    statusDelay_ = ui_->statusDelayEdit->text();
    maxReadDelay_ = ui_->maxReadDelayEdit->text();
    const int statusDelay = ParseDelay(statusDelay_, kMaxCdStatusDelay);
    const int readDelay = ParseDelay(maxReadDelay_, kMaxLabelReadDelay);
    // When both delays are wrong, the focus goes to the status delay.
    if (statusDelay == 0 || readDelay == 0) {
        (statusDelay == 0 ? ui_->statusDelayEdit : ui_->maxReadDelayEdit)->setFocus();
        platform::MessageBeep(0);
        return;
    }
    // A local CD drive that the set-up would refuse would keep the disc library, and with it the
    // program, from starting next time: it is refused here, before anything is written.
    if (useLocalDrive_ && !CDiscDrive::CheckCdServices(mediator_, this)) {
        ui_->useLocalDriveCheck->setFocus();
        return;
    }
    if (!WriteOptions()) {
        mediator_.Report(kCannotUpdateConfiguration, kSourceProgram, mediator_.cdRegIniPath, ParentWindow(),
                         kReportFull, ZOV_HERE);
        return;
    }
    // Library and drive may each be absent; the options then reach only the file.
    if (mediator_.library) mediator_.library->useLocalCdDrive = useLocalDrive_;
    if (mediator_.drive) {
        CDiscDrive& drive = *mediator_.drive;
        // The drive gets the parsed numbers while the file got the text as typed: "05" is stored
        // as 05 and applied as 5. Setup comes after these assignments so that it runs with the new
        // values.
        drive.allowEject = allowEject_;
        drive.swapDiscOkAlways = swapDiscOkAlways_;
        drive.statusDelay = statusDelay;
        drive.labelReadDelay = readDelay;
        drive.Setup(mediator_, this);
    }
    // Reached only when everything above has succeeded; the early returns skip it and so keep the
    // dialog open.
    CScalingDialog::OnOK();
}

void CCDPreferencesDlg::OnHelp() {
    if (showHelp_) showHelp_();
}
