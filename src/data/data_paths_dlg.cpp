/*
 * Keeps the user's edits in the list widget alone and commits them when OK is pressed. Opening
 * fills the list from the drive object and the index directory from the settings. OnOK checks the
 * number of paths and then runs WriteDataPaths, RebindDataSources, WriteIndexPath and the disc
 * check in that order, because rebinding reads back the paths just written. The mediator, its
 * drive, settings and library may be null, and the steps that need a missing one are skipped.
 */
#include "data/data_paths_dlg.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "data/data_source.h"
#include "data/disc_drive.h"
#include "data/disc_library.h"
#include "data/disc_mediator.h"
#include "data/index_path_edit.h"
#include "data/workstation_settings.h"
#include "platform/message_box.h"
#include "shared/browse_dir_dlg.h"
#include "shared/error_report.h"
#include "ui_data_paths_dlg.h"

namespace {
constexpr int kReboundPaths = 10;
constexpr uint32_t kCannotUpdateConfiguration = 64;
}  // namespace

CDataPathsDlg::CDataPathsDlg(CDiscMediator* mediator, SetHelpContextCallback helpContext,
                             ShowHelpCallback help, QWidget* parent)
    : CScalingDialog(mediator ? mediator->scaler : nullptr, kTemplateId, parent),
      ui_(std::make_unique<Ui::CDataPathsDlg>()),
      tree_(nullptr),
      mediator_(mediator),
      helpContext_(std::move(helpContext)),
      help_(std::move(help)) {
    ui_->setupUi(this);
    // The tree wrapper starts on a null widget in the initialiser list, because driveTreeList
    // exists only once setupUi has run.
    tree_ = DriveTreeList(ui_->driveTreeList);
    connect(ui_->okButton, &QPushButton::clicked, this, &CDataPathsDlg::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CDataPathsDlg::reject);
    connect(ui_->helpButton, &QPushButton::clicked, this,
            [this] { ShowDialogHelp(kTemplateId, helpContext_, help_); });
    connect(ui_->browseButton, &QPushButton::clicked, this,
            [this] { BrowseForIndexPath(ui_->indexPathEdit, helpContext_, help_); });
    connect(ui_->addPathButton, &QPushButton::clicked, this, &CDataPathsDlg::OnAddPath);
    connect(ui_->removePathButton, &QPushButton::clicked, this, &CDataPathsDlg::OnRemovePath);
    // A double click makes the item current before the signal arrives, so OnRemovePath can work
    // from the current row and needs no item argument.
    connect(ui_->dataPathList, &QListWidget::itemDoubleClicked, this, &CDataPathsDlg::OnRemovePath);
    connect(ui_->driveTreeList, &QListWidget::itemDoubleClicked, this, [this] { tree_.ToggleSelected(); });
}

CDataPathsDlg::~CDataPathsDlg() = default;

bool CDataPathsDlg::OnInitDialog() {
    // The index directory can be edited only on a single PC. The hidden edit is still filled
    // below, and WriteIndexPath tests singlePc again before it stores anything.
    if (!mediator_ || !mediator_->singlePc) {
        ui_->indexPathEdit->hide();
        ui_->indexPathLabel->hide();
        ui_->browseButton->hide();
    }
    const bool result = CScalingDialog::OnInitDialog();
    if (helpContext_) helpContext_(kDialogHelpContextKind, kTemplateId);
    CenterOverParent();
    if (mediator_ && mediator_->drive) ui_->dataPathList->addItems(mediator_->drive->DataPaths());
    if (mediator_ && mediator_->settings) mediator_->settings->GetIndexDirectory(indexPath_);
    ui_->indexPathEdit->setText(indexPath_);
    tree_.FillDrives();
    return result;
}

void CDataPathsDlg::OnAddPath() {
    // Without a selected path nothing is added. Duplicates are not filtered here, so a path added
    // twice counts twice towards kMaxPaths.
    const QString path = tree_.SelectedPath();
    if (!path.isEmpty()) ui_->dataPathList->addItem(path);
}

void CDataPathsDlg::OnRemovePath() {
    QListWidget* list = ui_->dataPathList;
    const int row = list->currentRow();
    if (row < 0) return;
    // takeItem hands the item over to the caller, hence the delete. The selection then stays on
    // the same row, or moves up when the last row went: removing row 2 of three items leaves two,
    // and min(2, 1) selects row 1.
    delete list->takeItem(row);
    if (list->count() > 0) list->setCurrentRow(std::min(row, list->count() - 1));
}

QStringList CDataPathsDlg::Paths() const {
    QStringList paths;
    for (int i = 0; i < ui_->dataPathList->count(); ++i)
        paths << ui_->dataPathList->item(i)->text();
    return paths;
}

void CDataPathsDlg::OnOK() {
    const QStringList paths = Paths();
    // Tested before anything is written; returning without the base class's OnOK is what keeps the
    // dialog open.
    if (paths.isEmpty() || paths.size() > kMaxPaths) {
        const QString text = paths.isEmpty() ? QStringLiteral("At least one data path must be specified.")
                                             : QStringLiteral("Exceeded the allowable number of paths.");
        platform::MessageBox(this, text, MainWindowTitle(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return;
    }
    if (mediator_) {
        // The paths go into the workstation INI first, in one change: when it cannot take them the
        // user is told, the dialog stays open and nothing has changed.
        if (!WriteDataPaths(paths)) {
            // settings cannot be null here: WriteDataPaths returns false only when it has settings
            // that refused the paths.
            mediator_->Report(kCannotUpdateConfiguration, kSourceProgram,
                              mediator_->settings->WorkstationIniPath(), this, kReportFull, ZOV_HERE);
            return;
        }
        // Has to follow WriteDataPaths, since it takes the number of paths from the drive and
        // their text from the settings.
        if (mediator_->library) RebindDataSources(*mediator_, *mediator_->library);
        WriteIndexPath();
        if (mediator_->drive) mediator_->drive->CheckForNewDisc(*mediator_, this);
    }
    CScalingDialog::OnOK();
}

bool CDataPathsDlg::WriteDataPaths(const QStringList& paths) {
    // The settings come first, so that a refusal returns before the drive's paths in memory are
    // touched.
    if (mediator_->settings && !mediator_->settings->ReplaceDataPaths(paths)) return false;
    if (mediator_->drive) mediator_->drive->SetDataPaths(paths);
    return true;
}

void CDataPathsDlg::WriteIndexPath() {
    indexPath_ = TakeIndexPath(ui_->indexPathEdit);
    if (indexPath_.isEmpty() || !mediator_->singlePc || !mediator_->settings) return;
    // The directory is created only after both entries were stored; if the first write fails, the
    // host entry is not attempted.
    if (mediator_->settings->SetIndexDirectory(indexPath_) &&
        mediator_->settings->SetHostIndexDirectory(indexPath_))
        MakeDirectoryPath(indexPath_);
}

void RebindDataSources(CDiscMediator& mediator, CDiscLibrary& library) {
    if (!mediator.settings || !mediator.drive) return;
    QStringList paths;
    // With 12 data paths only paths 1 to 10 are compared, so a source whose root is path 11 is
    // moved to the first path.
    const int count = std::min(mediator.drive->DataPathCount(), kReboundPaths);
    for (int n = 1; n <= count; ++n) {
        QString path;
        if (mediator.settings->GetDataPath(n, path) && !path.isEmpty()) paths << path;
    }
    // Guards paths.first() below and leaves the roots alone when no path could be read.
    if (paths.isEmpty()) return;
    for (const auto& source : library.dataSources) {
        // The whole text must match, case included: a root "d:\data" is not found beside a path
        // "D:\data" and is rebound. The result of the write is ignored, and the source uses its
        // new root in memory either way.
        if (!paths.contains(source->root, Qt::CaseSensitive))
            RecordDiscRoot(paths.first(), mediator, false, *source);
    }
}
