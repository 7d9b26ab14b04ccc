/*
 * Shows drives and directories as a tree in a flat list box. There is no tree behind the list: an
 * item's level, its path and whether it is open are all worked out from the item texts and their
 * order. Rows must therefore stay directly below their parent, and the indent must match the
 * level.
 */
#include "data/drive_tree_list.h"

#include <QListWidget>
#include <QStringList>
#include <algorithm>

#include "platform/dos_path.h"
#include "platform/file_system.h"
#include "platform/machine.h"

namespace {

constexpr int kDriveItemLength = 5;  // "[-c-]"
constexpr int kDriveLetterAt = 2;

bool IsDriveItem(const QString& text) {
    return text.size() == kDriveItemLength && text.startsWith(QStringLiteral("[-")) &&
           text.endsWith(QStringLiteral("-]"));
}

}  // namespace

QString DriveTreeList::DriveItemText(QChar letter) {
    return QStringLiteral("[-%1-]").arg(letter.toLower());
}

// With no drives the list stays empty and nothing is selected.
void DriveTreeList::FillDrives() {
    list_->clear();
    for (const platform::DriveInfo& drive : platform::Machine::current().drives())
        list_->addItem(DriveItemText(drive.letter));
    if (list_->count() == 0) return;
    const auto found = list_->findItems(DriveItemText(platform::CurrentDrive()), Qt::MatchExactly);
    list_->setCurrentRow(found.isEmpty() ? 0 : list_->row(found.first()));
}

// Returns -1 for a row outside the list, which the loops in ToggleSelected rely on to stop after
// the last item.
int DriveTreeList::ItemLevel(int row) const {
    const QListWidgetItem* item = list_->item(row);
    if (!item) return -1;
    const QString text = item->text();
    if (IsDriveItem(text)) return 0;
    int level = 0;
    while (level < text.size() && text[level] == u' ')
        ++level;
    return level;
}

// Climbs from the row to its drive and takes the nearest item above at each level. With the rows
// "[-c-]", " DATA" and "  SUB", row 2 collects SUB, DATA and c: and gives "c:\DATA\SUB".
QString DriveTreeList::ItemPath(int row) const {
    int level = ItemLevel(row);
    if (level < 0) return {};
    QStringList names;
    for (int i = row; i >= 0 && level >= 0; --i) {
        const int itemLevel = ItemLevel(i);
        // Passes over siblings and the contents of other open directories on the way up.
        if (itemLevel != level) continue;
        const QString text = list_->item(i)->text();
        if (level == 0) {
            // The drive item that the directories lie on.
            if (!IsDriveItem(text)) return {};
            names.prepend(text.mid(kDriveLetterAt, 1) + u':');
        } else {
            names.prepend(text.mid(level));
        }
        --level;
    }
    return names.join(u'\\');
}

QString DriveTreeList::SelectedPath() const {
    return ItemPath(list_->currentRow());
}

// An item is open when the next row lies deeper. A directory without subdirectories therefore
// never counts as open and is read again each time.
void DriveTreeList::ToggleSelected() {
    const int row = list_->currentRow();
    const int level = ItemLevel(row);
    if (level < 0) return;
    if (ItemLevel(row + 1) > level) {
        // takeItem hands the item over to the caller, so it has to be deleted here. The row number
        // stays the same because the rows below move up.
        while (ItemLevel(row + 1) > level)
            delete list_->takeItem(row + 1);
        return;
    }
    ScrollToShow(row, InsertSubdirectories(row, level + 1));
}

int DriveTreeList::InsertSubdirectories(int row, int level) {
    QStringList names;
    const QString pattern = ItemPath(row) + QStringLiteral("\\*.*");
    for (const platform::DirEntry& entry : platform::FindFiles(pattern, platform::kAttrDirectory)) {
        // The search can also return plain files, hence the attribute test. The dot test drops "."
        // and "..", along with any directory whose name begins with a dot.
        if (!(entry.attributes & platform::kAttrDirectory) || entry.name.startsWith(u'.')) continue;
        names << entry.name;
    }
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    const QString indent(level, u' ');
    for (int i = 0; i < names.size(); ++i)
        list_->insertItem(row + 1 + i, indent + names[i]);
    return static_cast<int>(names.size());
}

// Moves the opened item to the top only when its new rows do not all fit below it. With 10 visible
// rows, the item at row 7 and row 0 on top, 2 rows are left below: 2 new ones fit, 3 cause a
// scroll.
void DriveTreeList::ScrollToShow(int row, int added) {
    if (added == 0) return;
    const int itemHeight = list_->sizeHintForRow(row);
    const int visibleRows = itemHeight > 0 ? list_->viewport()->height() / itemHeight : 0;
    const int topRow = std::max(list_->indexAt(QPoint(0, 0)).row(), 0);
    const int rowsBelow = visibleRows - (row - topRow) - 1;
    if (added > rowsBelow) list_->scrollToItem(list_->item(row), QAbstractItemView::PositionAtTop);
}
