/*
 * Builds the visible rows of a title list and settles which article file a chosen row opens.
 * TitleRows reads the article titles or the display lines, which must have been built for the same
 * mode, and FillTitleRows adds the viewed marks. PrepareTitleOpening works by index into
 * g_pArticleList, so rows and entries must keep the same order; its result goes to the caller
 * through g_navigationState.
 */
#include "screens/bulletin/title_opening.h"

#include <QListWidget>

#include "data/navigation_state.h"
#include "data/vehicle_index_files.h"
#include "data/vehicle_lists.h"
#include "platform/code_page.h"
#include "platform/ini_file.h"
#include "screens/bulletin/carburetor_dlg.h"
#include "screens/bulletin/tsb_display_lines.h"
#include "shared/app_paths.h"
#include "shared/shell_link.h"

namespace {

constexpr int kFirstLineKept = 190;
constexpr int kSecondLineKept = 90;

QString TrimmedRight(QString text) {
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QString TrimmedLeft(QString text) {
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == QLatin1Char(' '))
        ++blanks;
    return text.mid(blanks);
}

// The second line of a prefixed bulletin holds the rest of the vehicle text under the first line's
// number and vehicle text, then the title's second half: the two are parted by a tab.
QString PrefixedSecondLine(const QString& line) {
    // The columns follow the second line made by Lines() in tsb_display_lines.cpp: 1 + 8 + 1
    // blanks make 10, and 13 characters of vehicle text with the blank after them make 14, so the
    // title starts at 24.
    constexpr int kNumberColumn = 10;
    constexpr int kVehicleColumn = 14;
    const QString vehicle = line.mid(kNumberColumn, kVehicleColumn).trimmed();
    const QString title = line.mid(kNumberColumn + kVehicleColumn).trimmed();
    // Without a rest of vehicle text the line is returned whole, with its leading blanks and no
    // tab.
    return vehicle.isEmpty() ? line : vehicle + QLatin1Char('\t') + title;
}

}  // namespace

bool IsTwoLineTitleMode() {
    const NavigationState& state = g_navigationState;
    return state.listMode == kListPrefixedBulletins || state.tsbNumberListing ||
           (state.listMode == kListBulletins && state.selectAll);
}

QStringList TitleRows(int count) {
    QStringList rows;
    // Articles are handled before the two-line test, because a tsbNumberListing still set from an
    // earlier number search would make that test true.
    if (g_navigationState.listMode == kListArticles) {
        for (int i = 0; i < count && i < int(g_pArticleList.size()); ++i)
            rows << g_pArticleList[size_t(i)].titleText().left(kArticleTitleLength);
        return rows;
    }
    const bool twoLines = IsTwoLineTitleMode();
    const bool prefixed = g_navigationState.listMode == kListPrefixedBulletins;
    for (int i = 0; i < count && i < int(TsbFirstLines.size()); ++i) {
        QString row = TrimmedLeft(platform::FromCp1252(TsbFirstLines[size_t(i)])).left(kFirstLineKept);
        if (twoLines && i < int(TsbSecondLines.size())) {
            QString second = platform::FromCp1252(TsbSecondLines[size_t(i)]).left(kSecondLineKept);
            // Number listings have other columns even for a prefixed make, so they must not be cut
            // at the prefixed positions.
            if (prefixed && !g_navigationState.tsbNumberListing) second = PrefixedSecondLine(second);
            row += QLatin1Char('\n') + second;
        }
        rows << row;
    }
    return rows;
}

void FillTitleRows(QListWidget* list, int count) {
    for (const QString& row : TitleRows(count)) {
        auto* item = new QListWidgetItem(row, list);
        item->setData(Qt::UserRole, 0);
    }
    if (ShellLink* shell = Shell()) {
        for (int i = 0; i < shell->GetViewedTitleCount(); ++i) {
            // Viewed titles are row indexes. item() gives null for a row outside the list, and
            // such an index is skipped.
            if (QListWidgetItem* item = list->item(shell->GetViewedTitle(i))) item->setData(Qt::UserRole, 1);
        }
    }
}

// chosenTitle and chosenFileName are written only at the end, so a false result leaves the
// previous choice in place.
bool PrepareTitleOpening(int index, const QString& itemText, QWidget* owner) {
    NavigationState& state = g_navigationState;
    if (index < 0 || state.titleCount < 1 || index >= int(g_pArticleList.size())) return false;
    const ArticleTitleEntry& entry = g_pArticleList[size_t(index)];
    QString fileName;
    bool open = ReadArticleIndexRecord(entry.articleNumber, state.listMode, fileName) == 0;
    if (IsCarburettorTitle(itemText)) {
        if (Shell()) Shell()->EnableToolbar(0);
        CCarburetorDlg dialog(owner);
        dialog.exec();
        // The toolbar is enabled again before Found() is tested, so a cancelled dialog does not
        // leave it disabled.
        if (Shell()) Shell()->EnableToolbar(1);
        if (owner) owner->update();
        if (!dialog.Found()) return false;
        fileName = dialog.Result().GetText();
        // The part lookup replaces both the file name and the outcome of the index record, so a
        // carburettor title can open even if its own record could not be read.
        open = !fileName.isEmpty();
    }
    if (!open) return false;
    state.chosenTitle = TrimmedRight(entry.titleText().left(kArticleTitleLength));
    state.chosenFileName = fileName;
    return true;
}

bool ArticleAutoLoad() {
    constexpr int kAutoLoadLength = 24;
    const QString value =
        platform::GetProfileString(GetSharedIniPath(), QStringLiteral("Debug"),
                                   QStringLiteral("ArticleAutoLoad"), QStringLiteral("False"))
            .left(kAutoLoadLength);
    // A missing entry reads as "False" and so means off. Only the first letter counts, in either
    // case: "f" is off, "True" is on.
    return !value.startsWith(QLatin1Char('F'), Qt::CaseInsensitive);
}
