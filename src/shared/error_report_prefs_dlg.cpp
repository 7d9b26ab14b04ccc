/*
 * Lets the user edit the reporter's log options, with options_ as the working copy between the INI
 * settings and the widgets. Initialisation fills it from the settings and then sets the widgets
 * from it; a click on the log check box or OK copies the widgets back, and OK then writes it out.
 * The key filter checks typed characters before the name edit sees them and adjusts the edit's
 * maximum length to suit the text already there.
 */
#include "shared/error_report_prefs_dlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <new>

#include "platform/message_box.h"
#include "ui_error_report_prefs_dlg.h"

namespace {

constexpr int kReadLength = 13;  // what is read of the edit's line: eight, a dot, three and one more
constexpr QChar kDot = QLatin1Char('.');
constexpr QChar kBackspace = QLatin1Char('\b');

}  // namespace

void CqderrSubEdit::Attach(QLineEdit* edit) {
    if (edit_) edit_->removeEventFilter(this);
    edit_ = edit;
    if (edit_) edit_->installEventFilter(this);
}

void CqderrSubEdit::SetLimit(int limit) {
    // Never below the present text, which a lower limit would cut.
    edit_->setMaxLength(std::max(limit, static_cast<int>(edit_->text().size())));
}

// The edit's own length limit does part of the work. With "ERRORS.LO" the dot is at index 6, so
// afterDot is 7 and the limit becomes 10, three characters past the dot; without a dot the limit
// is 8.
bool CqderrSubEdit::OnChar(QChar typed) {
    if (!edit_) return true;
    const QString text = edit_->text().left(kReadLength);
    const int afterDot = static_cast<int>(text.indexOf(kDot)) + 1;  // 0: no dot
    SetLimit(afterDot ? afterDot + kExtensionLength : kNameLength);
    if (typed == kDot) {
        // A dot is accepted only as the first one, after a name of one to eight characters.
        if (afterDot || text.isEmpty() || text.size() > kNameLength) {
            platform::MessageBeep(platform::MB_ICONASTERISK);
            return false;
        }
        // The limit must grow before the edit handles the dot: a name of eight characters has a
        // limit of 8, which would keep the dot out, and now gets 12.
        SetLimit(static_cast<int>(text.size()) + 1 + kExtensionLength);
        return true;
    }
    // Backspace is exempt, otherwise a full name could not be shortened.
    if (!afterDot && text.size() >= kNameLength && typed != kBackspace) {
        platform::MessageBeep(platform::MB_ICONASTERISK);
        return false;
    }
    return true;
}

// Returning true swallows the key, so the answer of OnChar is inverted. Shortcuts and keys without
// printable text, such as the arrows, go to the edit unchecked.
bool CqderrSubEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (key->key() == Qt::Key_Backspace) return !OnChar(kBackspace);
    const QString text = key->text();
    if (text.isEmpty() || !text[0].isPrint()) return false;
    return !OnChar(text[0]);
}

CErrorReportPrefsDlg::CErrorReportPrefsDlg(CScreenScaler* scaler, const QString& iniPath,
                                           SetHelpContextCallback setHelpContext, ShowHelpCallback showHelp,
                                           QWidget* owner)
    : CScalingDialog(scaler, kTemplateId, owner),
      ui_(std::make_unique<Ui::CErrorReportPrefsDlg>()),
      settings_(CreateErrorReportSettings(iniPath)),
      setHelpContext_(std::move(setHelpContext)),
      showHelp_(std::move(showHelp)) {
    ui_->setupUi(this);
    connect(ui_->okButton, &QPushButton::clicked, this, &CErrorReportPrefsDlg::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CErrorReportPrefsDlg::reject);
    connect(ui_->helpButton, &QPushButton::clicked, this, &CErrorReportPrefsDlg::OnHelp);
    connect(ui_->logToFileCheck, &QCheckBox::clicked, this, &CErrorReportPrefsDlg::OnLogToFileClicked);
}

CErrorReportPrefsDlg::~CErrorReportPrefsDlg() = default;

bool CErrorReportPrefsDlg::OnInitDialog() {
    nameFilter_.Attach(ui_->logFileEdit);
    const bool result = CScalingDialog::OnInitDialog();
    if (setHelpContext_) setHelpContext_(kDialogHelpContextKind, kTemplateId);
    // Without a settings object the defaults of options_ stay: both boxes clear and no name.
    if (settings_) settings_->ReadLogOptions(options_);
    ui_->verboseCheck->setChecked(options_.verbose);
    ui_->logToFileCheck->setChecked(options_.logToFile);
    ui_->logFileEdit->setText(options_.logFileName);
    EnableNameControls();
    CenterOverParent();
    return result;
}

void CErrorReportPrefsDlg::TakeControls() {
    options_.verbose = ui_->verboseCheck->isChecked();
    options_.logToFile = ui_->logToFileCheck->isChecked();
    options_.logFileName = ui_->logFileEdit->text();
}

// Works from options_, not from the check box, so options_ must be current before the call.
void CErrorReportPrefsDlg::EnableNameControls() {
    ui_->logFileLabel->setEnabled(options_.logToFile);
    ui_->logFileEdit->setEnabled(options_.logToFile);
    if (options_.logToFile) ui_->logFileEdit->setText(options_.logFileName);
}

void CErrorReportPrefsDlg::OnLogToFileClicked() {
    // The controls are read first because EnableNameControls puts the stored name back into the
    // edit; in the other order a name just typed would be replaced by the older one.
    TakeControls();
    EnableNameControls();
}

void CErrorReportPrefsDlg::OnHelp() {
    if (showHelp_) showHelp_();
}

void CErrorReportPrefsDlg::OnOK() {
    TakeControls();
    CScalingDialog::OnOK();
    if (settings_) settings_->WriteLogOptions(options_);
}

void ShowErrorReportPrefs(QWidget* owner, const QString& iniPath, SetHelpContextCallback setHelpContext,
                          ShowHelpCallback showHelp, CScreenScaler* scaler) {
    try {
        CErrorReportPrefsDlg dialog(scaler, iniPath, std::move(setHelpContext), std::move(showHelp),
                                    owner ? owner : QApplication::activeWindow());
        dialog.exec();
    } catch (const std::bad_alloc&) {
        // Out of memory: the dialog is not shown.
    }
}
