/*
 * Lets the user pick or type a directory, and creates it when it does not exist. The list is a
 * flat tree: each row carries its level and bare name, children follow their parent directly, and
 * full paths are rebuilt from that order. Choosing a drive refills the list, and choosing a row
 * writes its path into the edit field, whose text is what OK checks. The free functions at the end
 * do the checking and creating, and other code can call them without the dialog.
 */
#include "shared/browse_dir_dlg.h"

#include <QGuiApplication>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>

#include "platform/dos_path.h"
#include "platform/file_system.h"
#include "platform/machine.h"
#include "platform/message_box.h"
#include "shared/dialog_style.h"
#include "ui_browse_dir_dlg.h"

namespace {

constexpr int kMaxPathLength = 259;
constexpr int kDriveRootLength = 3;  // "c:\"
// The level of an item and its bare name; the text shows the level as leading blanks only.
constexpr int kLevelRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;

const char* const kInvalidDirectory = "Invalid directory name.";
const char* const kNoDirectoryStatus = "Unable to retrieve the directory's status.";

QString DriveItemText(QChar letter) {
    return QStringLiteral("[-%1-]").arg(letter.toLower());
}

// A directory worth listing: hidden and system entries stay out. Read-only is no reason, since every
// directory of a read-only drive has it here.
bool IsListedDirectory(const platform::DirEntry& entry) {
    // The test for a leading dot drops "." and "..", and with them any other directory whose name
    // starts with a dot.
    return (entry.attributes & platform::kAttrDirectory) &&
           !(entry.attributes & (platform::kAttrHidden | platform::kAttrSystem)) &&
           !entry.name.startsWith(QLatin1Char('.'));
}

void ShowRefusal(QWidget* owner, const char* text) {
    platform::MessageBox(owner, QString::fromLatin1(text), QGuiApplication::applicationDisplayName(),
                         platform::MB_OK);
}

}  // namespace

CBrowseDirDlg::CBrowseDirDlg(const QString& initialPath, SetHelpContextCallback setHelpContext,
                             ShowHelpCallback showHelp, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::CBrowseDirDlg>()),
      path_(initialPath),
      setHelpContext_(std::move(setHelpContext)),
      showHelp_(std::move(showHelp)) {
    ui_->setupUi(this);
    FixTemplateDialog(this);
    OnInitDialog();
}

void CBrowseDirDlg::OnInitDialog() {
    if (setHelpContext_) {
        setHelpContext_(kDialogHelpContextKind, kTemplateId);
    } else {
        ui_->helpButton->hide();
    }

    for (const platform::DriveInfo& drive : platform::Machine::current().drives()) {
        ui_->driveCombo->addItem(DriveItemText(drive.letter));
    }
    const QString initialPath = path_;
    // A path without a drive letter, such as "\data" or an empty one, starts the list on the
    // current drive.
    const QChar drive = initialPath.size() >= 2 && initialPath[1] == QLatin1Char(':')
                            ? initialPath[0].toUpper()
                            : platform::CurrentDrive();
    const int index = ui_->driveCombo->findText(DriveItemText(drive));
    // An unknown drive falls back to the first entry. All this happens before the signals are
    // connected, so selecting the drive does not replace the initial path with a bare root.
    ui_->driveCombo->setCurrentIndex(index >= 0 ? index : 0);
    FillDirectoryList();
    ui_->pathEdit->setText(initialPath);

    connect(ui_->okButton, &QPushButton::clicked, this, &CBrowseDirDlg::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CBrowseDirDlg::reject);
    connect(ui_->helpButton, &QPushButton::clicked, this, &CBrowseDirDlg::OnHelp);
    connect(ui_->driveCombo, &QComboBox::currentIndexChanged, this, &CBrowseDirDlg::OnSelChangeDrive);
    connect(ui_->directoryList, &QListWidget::currentRowChanged, this, &CBrowseDirDlg::OnSelChangeDirectory);
    connect(ui_->directoryList, &QListWidget::itemDoubleClicked, this, &CBrowseDirDlg::OnDblClkDirectory);
}

CBrowseDirDlg::~CBrowseDirDlg() = default;

QString CBrowseDirDlg::DriveText() const {
    // "[-c-]" gives "c:".
    const QString item = ui_->driveCombo->currentText();
    return item.size() >= 3 ? item.mid(2, 1) + QLatin1Char(':') : QString();
}

void CBrowseDirDlg::FillDirectoryList() {
    // Clearing and filling would otherwise report row changes and overwrite the path field.
    const QSignalBlocker blocker(ui_->directoryList);
    ui_->directoryList->clear();
    const QString drive = DriveText();
    if (!drive.isEmpty()) AddSubdirectories(0, drive, 0);
}

// Inserts the subdirectories of directory as consecutive rows from position on and returns their
// number. The caller must pass the row just below the parent and the parent's level plus one,
// since GetItemPath depends on both. The directory comes without a trailing backslash: "c:" is
// searched as "c:\*.*".
int CBrowseDirDlg::AddSubdirectories(int position, const QString& directory, int level) {
    QStringList names;  // sorted as they are added, without regard to case
    const auto entries = platform::FindFiles(directory + QStringLiteral("\\*.*"), platform::kAttrDirectory);
    for (const platform::DirEntry& entry : entries) {
        if (!IsListedDirectory(entry)) continue;
        qsizetype at = 0;
        while (at < names.size() && names[at].compare(entry.name, Qt::CaseInsensitive) < 0)
            ++at;
        names.insert(at, entry.name);
    }
    const QSignalBlocker blocker(ui_->directoryList);
    const QString indent(level, QLatin1Char(' '));
    for (int i = 0; i < names.size(); ++i) {
        auto* item = new QListWidgetItem(indent + names[i]);
        item->setData(kLevelRole, level);
        item->setData(kNameRole, names[i]);
        ui_->directoryList->insertItem(position + i, item);
    }
    return static_cast<int>(names.size());
}

// Gives -1 for a row outside the list. Callers rely on this to stop at the last row and to detect
// that nothing is selected.
int CBrowseDirDlg::ItemLevel(int row) const {
    const QListWidgetItem* item = ui_->directoryList->item(row);
    return item ? item->data(kLevelRole).toInt() : -1;
}

// Walks upwards and takes the nearest row of each lower level, skipping siblings and their
// children. With rows dos (0), windows (0), fonts (1), system (1), asking for system passes over
// fonts, takes windows, stops at level 0 and gives "c:\windows\system".
QString CBrowseDirDlg::GetItemPath(int row) const {
    QStringList names;
    int level = ItemLevel(row);
    if (level < 0) return {};
    names.prepend(ui_->directoryList->item(row)->data(kNameRole).toString());
    for (int i = row - 1; i >= 0 && level > 0; --i) {
        if (ItemLevel(i) < level) {
            level = ItemLevel(i);
            names.prepend(ui_->directoryList->item(i)->data(kNameRole).toString());
        }
    }
    return DriveText() + QLatin1Char('\\') + names.join(QLatin1Char('\\'));
}

void CBrowseDirDlg::OnSelChangeDrive() {
    FillDirectoryList();
    ui_->pathEdit->setText(DriveText() + QLatin1Char('\\'));
}

void CBrowseDirDlg::OnSelChangeDirectory() {
    // With no current row the path is empty, and so the field is cleared.
    ui_->pathEdit->setText(GetItemPath(ui_->directoryList->currentRow()));
}

void CBrowseDirDlg::OnDblClkDirectory() {
    QListWidget* list = ui_->directoryList;
    const int row = list->currentRow();
    const int level = ItemLevel(row);
    if (level < 0) return;
    // A deeper row right below means the directory is already expanded, so the double click
    // collapses it. The loop also removes grandchildren and ends at the end of the list, where the
    // level is -1.
    if (ItemLevel(row + 1) > level) {
        const QSignalBlocker blocker(list);
        while (ItemLevel(row + 1) > level)
            delete list->takeItem(row + 1);
        return;
    }
    const int added = AddSubdirectories(row + 1, GetItemPath(row), level + 1);
    if (added == 0) return;
    const int itemHeight = list->sizeHintForRow(row);
    const int visibleRows = itemHeight > 0 ? list->viewport()->height() / itemHeight : 0;
    const int topRow = list->indexAt(QPoint(0, 0)).row();
    // With 10 visible rows, row 3 at the top and row 8 expanded, 10 - 5 - 1 = 4 rows are left
    // below. A fifth child would not fit, so the parent is scrolled to the top to show as many
    // children as possible.
    const int rowsBelow = visibleRows - (row - std::max(topRow, 0)) - 1;
    if (added > rowsBelow) list->scrollToItem(list->item(row), QAbstractItemView::PositionAtTop);
}

void CBrowseDirDlg::OnHelp() {
    if (setHelpContext_) setHelpContext_(kDialogHelpContextKind, kTemplateId);
    if (showHelp_) showHelp_();
}

void CBrowseDirDlg::accept() {
    OnOK();
}

// Escape and closing the window arrive here too, so they also clear the path and set cancelled_.
void CBrowseDirDlg::reject() {
    OnCancel();
}

void CBrowseDirDlg::OnOK() {
    QString path = ui_->pathEdit->text().left(kMaxPathLength);
    // Three characters are taken to be a drive root such as "c:\", whose backslash must stay,
    // since "c:" means the drive's current directory.
    if (path.size() != kDriveRootLength) StripTrailingBackslashes(path);
    // Stored before the check, so after a refusal path_ holds the refused text until the next OK
    // or Cancel.
    path_ = path;
    if (CheckOrCreateDirectory(path_, this) == kDirectoryUsable) QDialog::accept();
}

void CBrowseDirDlg::OnCancel() {
    path_.clear();
    cancelled_ = true;
    QDialog::reject();
}

// Returns a status code, not a yes or no: compare it with kDirectoryUsable. Refusals have already
// been shown to the user when it returns. It works on its own copy, so the caller's path keeps any
// trailing backslashes.
int CheckOrCreateDirectory(const QString& path, QWidget* owner) {
    QString directory = path;
    StripTrailingBackslashes(directory);
    // "c:" alone would name the drive's current directory; the user meant its root.
    if (directory.size() == 2 && directory[1] == QLatin1Char(':')) directory += QLatin1Char('\\');
    if (!platform::FileExists(directory)) {
        // Creation reports nothing itself; the test that follows decides whether it worked.
        MakeDirectoryPath(directory);
        if (platform::DirectoryExists(directory)) return kDirectoryUsable;
        ShowRefusal(owner, kInvalidDirectory);
        return kDirectoryInvalid;
    }
    const std::optional<unsigned> attributes = platform::GetFileAttributes(directory);
    if (!attributes) {
        ShowRefusal(owner, kNoDirectoryStatus);
        return kDirectoryStatusFailed;
    }
    // The name exists, but it may belong to a plain file, which is refused like an invalid name.
    if (*attributes & platform::kAttrDirectory) return kDirectoryUsable;
    ShowRefusal(owner, kInvalidDirectory);
    return kDirectoryInvalid;
}

// Creates one level after another, as a directory needs its parent first: "c:\a\b" tries "c:",
// "c:\a" and "c:\a\b". Empty parts from leading or doubled backslashes are not created but still
// add their backslash to the prefix. Levels made before a failure are not removed.
void MakeDirectoryPath(const QString& path) {
    const QStringList parts = path.split(QLatin1Char('\\'));
    QString prefix;
    for (int i = 0; i < parts.size(); ++i) {
        prefix = i == 0 ? parts[i] : prefix + QLatin1Char('\\') + parts[i];
        // Existing components fail and are passed over.
        if (!parts[i].isEmpty()) platform::MakeDirectory(prefix);
    }
}

// Also turns a root "c:\" into "c:" and a text of backslashes alone into an empty one, so callers
// that need the root must restore or protect it.
void StripTrailingBackslashes(QString& path) {
    while (path.endsWith(QLatin1Char('\\')))
        path.chop(1);
}
