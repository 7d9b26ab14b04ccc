// The article history in the frame: an article opened from a title list is recorded, the File menu
// lists the entries, and an entry reopens its article from a cold start by restoring the vehicle,
// product, category, section and title list first. Positions taken from an entry are checked
// against today's lists; one that lies outside them goes Home.
#include <QApplication>
#include <QMenu>

#include "data/current_vehicle.h"
#include "data/disc_lib.h"
#include "data/navigation_state.h"
#include "data/product_list.h"
#include "data/text_trim.h"
#include "data/vehicle_database.h"
#include "data/vehicle_index_files.h"
#include "data/vehicle_lists.h"
#include "documents/article/article_history.h"
#include "documents/article/article_set.h"
#include "documents/article/hyperlink.h"
#include "platform/ini_file.h"
#include "platform/messages.h"
#include "screens/bulletin/tsb_filter_state.h"
#include "screens/bulletin/tsb_title_list.h"
#include "screens/sections/sections_dialog.h"
#include "screens/vehicle/vehicle_resolution.h"
#include "screens/vehicle/vehicle_selection.h"
#include "shared/app_paths.h"
#include "shared/error_report.h"
#include "shared/tool_bar_ex.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"
#include "shell/zov_app.h"

// The data-set code of the vehicle's first data set that the installation offers (frame navigation).
QString FirstDataSetCode(const QString& productType);

namespace {

using namespace shell;

constexpr int kErrorNoProduct = 27;
constexpr int kErrorNoBulletins = 43;
constexpr int kTsbListNotAvailable = 7132;
constexpr int kLayoutFrontScreen = 1;
constexpr int kLayoutFrontScreenScantool = 0;
constexpr int kArticleFileNameLength = 12;
// Only the first letter of the setting is looked at: text beginning with F or f opens the real
// article, and anything else selects the debug title and file.
constexpr int kAutoLoadLength = 23;
constexpr int kExitTextLength = 80;
const QString kCarburettorTitle = QStringLiteral("GM CARB SPEC");
const QString kAllCategoriesTitle = QStringLiteral("All Categories");
const QString kDebugTitle = QStringLiteral("Debug Article link");
const QString kDebugFileName = QStringLiteral("TEST01.A  ");

// Indexes are kept as the 16-bit numbers they are in the navigation state.
uint32_t AsStored(int16_t index) {
    // Going through uint16_t keeps a negative index within 16 bits: -1 is stored as 65535, not
    // 4294967295. RestoreHistoryLists casts back the same way and gets -1 again.
    return uint16_t(index);
}

// The title whose article file is the entry's; the first when none is.
uint16_t FindTitleByFile(const QString& fileName, uint16_t listMode, uint16_t titleCount) {
    // The announced count and the list's real size can differ, so the smaller one bounds the loop.
    const size_t count = std::min<size_t>(titleCount, g_pArticleList.size());
    for (size_t i = 0; i < count; ++i) {
        QString name;
        // A title whose index record cannot be read is skipped without a report, and the search
        // goes on.
        if (ReadArticleIndexRecord(g_pArticleList[i].articleNumber, listMode, name) != 0) continue;
        TrimTrailingBlanks(name);
        if (name.compare(fileName, Qt::CaseInsensitive) == 0) return uint16_t(i);
    }
    // No match looks the same as a match on the first title, and an empty list also gives 0; the
    // caller therefore still has to check the title count.
    return 0;
}

}  // namespace

// Works once for each time recordNextArticle_ is set: the flag is cleared at the end even if the
// description was already known and nothing was saved. OpenHistoryEntry clears it beforehand, so
// an article reopened from the history is not recorded again.
void CMainFrame::RecordArticleHistory(int16_t titleIndex) {
    if (!recordNextArticle_) return;
    const CurrentVehicle& vehicle = g_currentVehicle;
    const NavigationState& navigation = g_navigationState;
    const ArticleHistoryNames names{vehicle.yearName, vehicle.makeName, vehicle.modelName,
                                    navigation.chosenTitle};
    // The names decide whether an entry is new, and the carburettor title is left out of the
    // history whatever its case.
    if (IsNewHistoryDescription(names) &&
        navigation.chosenTitle.compare(kCarburettorTitle, Qt::CaseInsensitive) != 0) {
        ArticleHistoryEntry entry;
        entry.yearCode = vehicle.yearCode;
        entry.makeCode = vehicle.makeCode;
        entry.modelGroupCode = vehicle.modelGroupCode.value();
        entry.modelCode = vehicle.modelCode.value();
        entry.categoryIndex = AsStored(navigation.categoryIndex);
        entry.sectionIndex = AsStored(navigation.sectionIndex);
        entry.listMode = navigation.listMode;
        entry.titleIndex = AsStored(titleIndex);
        entry.fileName = navigation.chosenFileName;
        entry.sectionTitle = navigation.sectionTitle;
        SaveArticleHistoryEntry(entry, names);
    }
    recordNextArticle_ = false;
    // The File menu lists the history, so it has to be rebuilt to show the new entry.
    RebuildMenus(nullptr);
}

// Appends the entries and moves Exit below them. With no history the menu is left exactly as it
// was.
void CMainFrame::AddHistoryItems(QMenu* file) {
    const int count = std::min(GetHistoryCount(), kHistoryEntries);
    if (count <= 0) return;
    QString exitText;
    // actions() returns a copy of the list, so removing and deleting items inside the loop does
    // not disturb it. The text is saved first because the action is gone afterwards.
    for (QAction* action : file->actions()) {
        if (action->property(kCommandIdProperty).toUInt() == kCmdAppExit) {
            exitText = action->text().left(kExitTextLength);
            file->removeAction(action);
            delete action;
        }
    }
    for (int n = 1; n <= count; ++n) {
        // Entries before the last slot get their own digit as the access key; entry number
        // kHistoryEntries gets the text "1&0 ", whose key is 0.
        const QString prefix = n < kHistoryEntries ? QStringLiteral("  &%1 ").arg(n) : QStringLiteral("1&0 ");
        QString description = GetHistoryDescription(n);
        // A single ampersand in a title would be taken as an access key mark, so each one is
        // doubled to be shown as a character.
        description.replace(u'&', QStringLiteral("&&"));
        // Entry 1 gets kCmdFirstArticleHistory itself, entry 2 the id after it.
        AddMenuCommand(file, kCmdFirstArticleHistory - 1 + unsigned(n), prefix + description);
    }
    if (!exitText.isEmpty()) {
        file->addSeparator();
        AddMenuCommand(file, kCmdAppExit, exitText);
    }
}

// Rebuilds the state that picking vehicle, category, section and title would have left, then posts
// the open command. Each step uses what the one before it selected, so the order matters. After
// the slot has been read, a failure leads Home, except for unavailable bulletins.
void CMainFrame::OpenHistoryEntry(int n) {
    ArticleHistoryEntry entry;
    const int slot = ReadArticleHistoryEntry(n, &entry);
    // Slot 0 means the entry could not be read; it is tested before anything is closed, so the
    // present screen stays.
    if (slot == 0) return;
    const auto goHome = [this] { platform::PostCommand(this, kCmdHome); };
    CurrentVehicle& vehicle = g_currentVehicle;
    NavigationState& navigation = g_navigationState;

    CloseFloatingDialog();
    StopScantoolRealTime();
    FreeHyperlink();
    navigation.categoryTitle.clear();
    // The open screen goes before the vehicle and lists are changed under it.
    SetCurrentScreen(nullptr);
    SetToolbarLayout(scantoolEnabled_ ? kLayoutFrontScreenScantool : kLayoutFrontScreen);
    app_.SetHelpContext(0);
    if (DiscLibGetProductCount(GetDiscLibrary()) == 0) {
        ReportErrorBrief(kErrorNoProduct, kSourceProgram, QString(), ZOV_FRAME_HERE);
        return goHome();
    }

    // The entry holds wider numbers than the vehicle record, so the codes are narrowed to 8 and 16
    // bits here.
    vehicle.yearCode = uint8_t(entry.yearCode);
    vehicle.makeCode = uint8_t(entry.makeCode);
    vehicle.modelGroupCode = VehicleCode::fromValue(uint16_t(entry.modelGroupCode));
    vehicle.modelCode = VehicleCode::fromValue(uint16_t(entry.modelCode));
    OnSetRepairMode();
    if (SelectVehicle(false) == 0) return goHome();
    SelectProduct(GetDiscLibrary(), QString::fromLatin1(kRepairProductType),
                  FirstDataSetCode(QString::fromLatin1(kRepairProductType)));
    QString dataPath;
    // The data path depends on the product just selected, so it is asked for after SelectProduct
    // and handed on before the names are resolved.
    DiscLibGetCurrentDataPath(GetDiscLibrary(), dataPath);
    SetVehicleDataDir(dataPath);
    navigation.categoryTitle.clear();
    // Counted a second time because selecting the vehicle and product came in between; an
    // installation with no product cannot go on.
    if (DiscLibGetProductCount(GetDiscLibrary()) == 0) {
        ReportErrorBrief(kErrorNoProduct, kSourceProgram, QString(), ZOV_FRAME_HERE);
        return goHome();
    }

    // The resolving calls work on copies of the codes, while names and list indexes go straight
    // into the current vehicle.
    uint8_t yearCode = vehicle.yearCode;
    uint8_t makeCode = vehicle.makeCode;
    if (ResolveYear(yearCode, vehicle.yearName, vehicle.yearIndex) != 1 ||
        ResolveMake(yearCode, makeCode, vehicle.makeName, vehicle.makeIndex) != 1)
        return goHome();
    uint16_t groupCode = 0;
    uint16_t modelCode = uint16_t(entry.modelCode);
    int modelCount = 0;
    // The result of this call is not tested; the check is made by ResolveGroupModel, which is
    // given the entry's own model code.
    ResolveModel(yearCode, makeCode, vehicle.modelName, groupCode, vehicle.modelIndex, modelCount);
    if (ResolveGroupModel(yearCode, makeCode, vehicle.modelName, 0, modelCode, vehicle.modelIndex,
                          modelCount) != 1)
        return goHome();
    vehicle.makePrefix = HasMakePrefix();
    DestroySavedScreen();
    // Forgets the title last selected in the sections dialog; RestoreHistoryLists sets it to the
    // entry's title if it succeeds.
    CSectionsDialog::s_nLastTitleSel = -1;
    navigation.categoryTitle.clear();

    // kStop returns without posting Home, because the user has already been told that there are no
    // bulletins.
    switch (RestoreHistoryLists(entry)) {
        case HistoryLists::kStop:
            return;
        case HistoryLists::kHome:
            return goHome();
        case HistoryLists::kRestored:
            break;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString autoLoad =
        platform::GetProfileString(GetSharedIniPath(), QStringLiteral("Debug"),
                                   QStringLiteral("ArticleAutoLoad"), QStringLiteral("False"))
            .left(kAutoLoadLength);
    if (autoLoad.startsWith(u'F', Qt::CaseInsensitive)) {
        // titleIndex is within the list here, since RestoreHistoryLists returns kRestored only
        // after checking it against the list's size.
        const ArticleTitleEntry& title = g_pArticleList[navigation.titleIndex];
        QString fileName;
        if (const int status = ReadArticleIndexRecord(title.articleNumber, navigation.listMode, fileName)) {
            // Override cursors are stacked, so each way out needs its own restore; here it comes
            // before the report, so that the message is not shown under the wait cursor.
            QApplication::restoreOverrideCursor();
            ReportError(uint32_t(status), kSourceIndex, QString(), ZOV_FRAME_HERE);
            return goHome();
        }
        QString text = title.titleText();
        TrimTrailingBlanks(text);
        navigation.chosenTitle = text;
        navigation.chosenFileName = fileName.left(kArticleFileNameLength);
    } else {
        navigation.chosenTitle = kDebugTitle;
        navigation.chosenFileName = kDebugFileName;
    }
    QApplication::restoreOverrideCursor();
    recordNextArticle_ = false;
    // A reopened entry is moved up in the list instead of being saved a second time.
    MoveHistorySlotToFront(slot);
    platform::PostCommand(this, kCmdOpenArticle);
}

// Category, section and title list of the entry, built anew. Home (reported where the data layer
// failed) when the entry's positions lie outside today's lists or the title list is empty.
CMainFrame::HistoryLists CMainFrame::RestoreHistoryLists(const ArticleHistoryEntry& entry) {
    const CurrentVehicle& vehicle = g_currentVehicle;
    NavigationState& navigation = g_navigationState;
    int categories = 0;
    if (const int status =
            BuildVehicleCategoryList(vehicle.yearCode, vehicle.makeCode, vehicle.modelCode, categories)) {
        ReportError(uint32_t(status), kSourceIndex, QString(), ZOV_FRAME_HERE);
        navigation.categoryCount = 0;
        return HistoryLists::kHome;
    }
    navigation.categoryCount = uint16_t(categories);
    // Undoes AsStored: a stored 65535 becomes -1 again, so the sign tests below work.
    navigation.categoryIndex = int16_t(uint16_t(entry.categoryIndex));
    const bool allCategories = navigation.categoryIndex == kAllCategories;
    // The index must fit both the count just reported and the list itself. With 12 categories an
    // entry holding 12 goes Home, as the last valid index is 11. The all-categories value is
    // exempt because it is not a list position.
    if (!allCategories && (navigation.categoryIndex < 0 || navigation.categoryIndex >= categories ||
                           size_t(navigation.categoryIndex) >= g_pCategoryList.size()))
        return HistoryLists::kHome;
    // Bulletin filters left over from earlier use are reset, as the title list built below takes
    // the filter state into account.
    ResetTsbFilterState();
    navigation.selectAll = true;
    navigation.tsbNumberListing = false;
    if (!allCategories) {
        const CodeNameEntry& category = g_pCategoryList[size_t(navigation.categoryIndex)];
        navigation.categoryCode = category.code;
        navigation.categoryTitle = category.nameText();
    } else {
        navigation.categoryCode = 0;
        navigation.categoryTitle = kAllCategoriesTitle;
    }
    navigation.tsbCategory = navigation.categoryTitle.contains(QStringLiteral("TSB"));

    ClearViewedTitles();
    // Stays 0 for all categories, where no section list is built; an entry with a section number
    // of 0 or more then fails the range check below and goes Home.
    int sections = 0;
    if (!allCategories) {
        if (const int status = BuildCategorySectionList(navigation.categoryCode, sections)) {
            ReportError(uint32_t(status), kSourceIndex, QString(), ZOV_FRAME_HERE);
            return HistoryLists::kHome;
        }
    }
    navigation.sectionIndex = int16_t(uint16_t(entry.sectionIndex));
    navigation.listMode = uint16_t(entry.listMode);
    navigation.sectionTitle = entry.sectionTitle;
    navigation.tsbNumberListing = false;
    navigation.titleCount = 0;

    uint16_t title = 0;
    if (navigation.listMode == kListArticles) {
        // For article lists the stored position itself is used; for bulletin lists the position is
        // ignored and the title is found again by its file name.
        title = uint16_t(entry.titleIndex);
        int status = 0;
        if (navigation.sectionIndex >= 0) {
            if (navigation.sectionIndex >= sections ||
                size_t(navigation.sectionIndex) >= g_pSectionList.size())
                return HistoryLists::kHome;
            status =
                BuildArticleList(g_pSectionList[size_t(navigation.sectionIndex)].code, navigation.titleCount);
        } else if (allCategories) {
            status = BuildAllSectionsArticleList(navigation.titleCount);
        }
        if (status != 0) {
            ReportError(uint32_t(status), kSourceIndex, QString(), ZOV_FRAME_HERE);
            return HistoryLists::kHome;
        }
    } else {
        const int status = BuildTsbTitleList(true, navigation.listMode, navigation.categoryCode,
                                             g_tsbFilterState, navigation.titleCount);
        if (status == kTsbListNotAvailable) {
            ReportErrorBrief(kErrorNoBulletins, kSourceProgram, QString(), ZOV_FRAME_HERE);
            return HistoryLists::kStop;
        }
        // Other bulletin errors are reported but do not return here; if the list came out empty,
        // the check below goes Home.
        if (status != 0) ReportError(uint32_t(status), kSourceIndex, QString(), ZOV_FRAME_HERE);
        title = FindTitleByFile(entry.fileName, navigation.listMode, navigation.titleCount);
    }
    // Last guard for both kinds of list: a stored title 40 in a list that now holds 40 titles goes
    // Home. OpenHistoryEntry indexes g_pArticleList with this number without checking again.
    if (navigation.titleCount < 1 || title >= navigation.titleCount || title >= g_pArticleList.size())
        return HistoryLists::kHome;
    navigation.titleIndex = title;
    // The dialog selection, the pending title and the current article all have to name the same
    // title, so they are set together once it has passed the check.
    CSectionsDialog::s_nLastTitleSel = int16_t(title);
    SetPendingTitleIndex(int16_t(title));
    SetCurrentArticleIndex(int16_t(title));
    return HistoryLists::kRestored;
}
