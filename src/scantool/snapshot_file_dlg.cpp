/*
 * Asks for a snapshot name and turns it into a path in the snapshot directory. OnInitDialog lists
 * the files there and turns the shell's toolbar off, OnOK corrects the name and stores the path,
 * and done turns the toolbar on again. The mode only picks the caption and help context; loading,
 * saving or deleting is left to the caller of Choose.
 */
#include "scantool/snapshot_file_dlg.h"

#include "platform/file_system.h"
#include "platform/message_box.h"
#include "scantool/scantool_interface.h"
#include "shared/dos_file.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_snapshot_file_dlg.h"

namespace {

struct ModeText {
    const char* caption;
    uint32_t helpContext;
};
// The mode is the index, so the order must stay load, save, delete.
constexpr ModeText kModes[] = {
    {"Load Snapshot", 0x200C3}, {"Save Snapshot", 0x200C4}, {"Delete Snapshot", 0x200C5}};
constexpr ModeText kUnknownMode = {"Error!", 0x200C2};

}  // namespace

CSnapshotFileDlg::CSnapshotFileDlg(int mode, QWidget* parent)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parent),
      ui_(std::make_unique<Ui::CSnapshotFileDlg>()),
      directory_(CScantoolInterface::SnapshotDirectory()),
      mode_(mode) {
    ui_->setupUi(this);
    connect(ui_->okButton, &QPushButton::clicked, this, &CSnapshotFileDlg::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CSnapshotFileDlg::reject);
    connect(ui_->helpButton, &QPushButton::clicked, this, [] {
        if (Shell()) Shell()->ShowHelp();
    });
}

CSnapshotFileDlg::~CSnapshotFileDlg() = default;

std::optional<QString> CSnapshotFileDlg::Choose(int mode, QWidget* parent) {
    // Without a parent the shell's frame window stands in, if there is a shell.
    CSnapshotFileDlg dialog(mode, parent ? parent : (Shell() ? Shell()->FrameWindow() : nullptr));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.GetPath();
}

bool CSnapshotFileDlg::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    if (Shell()) Shell()->EnableToolbar(0);
    const ModeText& text = mode_ >= 0 && mode_ < int(std::size(kModes)) ? kModes[mode_] : kUnknownMode;
    setWindowTitle(QString::fromLatin1(text.caption));
    if (Shell()) Shell()->SetHelpContext(text.helpContext);
    CenterOverParent();
    QString pattern = directory_;
    AppendPathComponent(pattern, QStringLiteral("*.SNP"));
    for (const platform::DirEntry& entry : platform::FindFiles(pattern, 0))
        ui_->nameCombo->addItem(entry.name);
    if (ui_->nameCombo->count() > 0) ui_->nameCombo->setCurrentIndex(0);
    ui_->nameCombo->setFocus();
    return result;
}

// In Qt both accepting and rejecting end here, so the toolbar comes back whichever way the dialog
// closes.
void CSnapshotFileDlg::done(int result) {
    CScalingDialog::done(result);
    if (Shell()) Shell()->EnableToolbar(1);
}

bool CSnapshotFileDlg::ValidateSnapshotName(QString& name) {
    static const QString kRefused = QStringLiteral("*? ,/");
    if (name.isEmpty()) return false;
    for (QChar c : name) {
        if (kRefused.contains(c)) return false;
    }
    // "C:\SNAP\RUN1.OLD" becomes "\SNAP\RUN1.OLD", "RUN1.OLD", "RUN1" and then "RUN1.SNP".
    // Directories go before the cut at the first dot, or a dot in a directory name would cut off
    // the file name.
    if (qsizetype colon = name.indexOf(QLatin1Char(':')); colon >= 0) name = name.mid(colon + 1);
    if (qsizetype slash = name.lastIndexOf(QLatin1Char('\\')); slash >= 0) name = name.mid(slash + 1);
    if (qsizetype dot = name.indexOf(QLatin1Char('.')); dot >= 0) name.truncate(dot);
    name += QStringLiteral(".SNP");
    return true;
}

void CSnapshotFileDlg::OnOK() {
    // The limit applies to the text as typed, so a typed directory uses up part of the 12
    // characters.
    QString name = ui_->nameCombo->currentText().left(kNameLimit);
    if (!ValidateSnapshotName(name)) {
        platform::MessageBox(this, QStringLiteral("The filename is invalid."), windowTitle(),
                             platform::MB_OK);
        ui_->nameCombo->setFocus();
        // The base OnOK is not reached, so the dialog stays open for another try.
        return;
    }
    path_ = directory_;
    AppendPathComponent(path_, name);
    CScalingDialog::OnOK();
}
