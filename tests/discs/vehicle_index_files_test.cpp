// Categories, sections and article titles of a vehicle from the flat index files, their error
// codes, and the article file names by list mode.
#include <QFile>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "data/article_list.h"
#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "data/vehicle_index_files.h"
#include "vehicle_db_support.h"

using namespace vehicle_test;

namespace {

constexpr int kWiringArticles = 700;  // more than one 64 KB block of titles held
// Article numbers are record numbers in the title file, counted from 1, and the six ART titles
// take 1 to 6.
constexpr uint32_t kFirstWiringArticle = 7;

// A vehicle's INDEX43 block: the sections of each category.
QByteArray Block(const std::map<int, std::vector<int>>& categories) {
    // A block has 8 bytes for each category, one bit per section with the highest bit first.
    // Category 2 with section 4 sets 0x10 in byte 8; category 4 with sections 2 and 1 makes byte
    // 24 0xC0, so the order in which sections are given is lost.
    QByteArray block(256, '\0');
    for (const auto& [category, sections] : categories) {
        for (int s : sections)
            block[(category - 1) * 8 + (s - 1) / 8] =
                char(block[(category - 1) * 8 + (s - 1) / 8] | (0x80 >> ((s - 1) % 8)));
    }
    return block;
}

struct Entry {
    uint32_t article;
    uint8_t section;
};

// An entry takes 5 bytes: the article number in four, low byte first, then the section.
QByteArray Entries(const std::vector<Entry>& entries) {
    QByteArray bytes;
    for (const Entry& e : entries)
        bytes += Le(e.article, 4) + char(e.section);
    return bytes;
}

// The number is padded to three digits so that the order by text is also the order by number:
// without it, Wiring 10 would sort before Wiring 2.
QString WiringTitle(int i) {
    return QStringLiteral("Wiring %1").arg(i, 3, 10, QLatin1Char('0'));
}

QStringList Titles(uint16_t count) {
    QStringList titles;
    // The size of the list bounds the loop as well, so a count that is too large gives a shorter
    // result and a failed comparison instead of a read past the end.
    for (uint16_t i = 0; i < count && i < g_pArticleList.size(); ++i)
        titles << g_pArticleList[i].titleText();
    return titles;
}

QStringList Names(const std::vector<CodeNameEntry>& list) {
    QStringList names;
    for (const CodeNameEntry& entry : list)
        names << QString::number(entry.code) + QLatin1Char(' ') + entry.nameText();
    return names;
}

// Rows of type 4 name sections by the 16-bit code, rows of type 5 name categories by the first
// code. Sections 3, 4, 6 and 7 are the special ones here, and 1, 2 and 5 the regular ones. The
// tests for missing names remove the first and the last row, so the order of the rows matters.
const std::vector<Name> kNames = {
    {4, 0, 0, 1, "ENGINE"},    {4, 0, 0, 2, "BRAKES"},  {4, 0, 0, 3, "TECH SERVICE BULLETINS"},
    {4, 0, 0, 4, "QUICK FIX"}, {4, 0, 0, 5, "WIRING"},  {4, 0, 0, 6, "TECH TIPS"},
    {4, 0, 0, 7, "ECM/PROM"},  {5, 1, 0, 0, "Engine"},  {5, 2, 0, 0, "Bulletins"},
    {5, 3, 0, 0, "Body"},      {5, 4, 0, 0, "Chassis"}, {5, 5, 0, 0, "Electrical"},
};

}  // namespace

// Vehicle 1 has regular and special sections with repeated titles; vehicle 2 only special
// sections; vehicle 3 one section of 700 articles; vehicle 4 an empty regular section first.
class IndexFilesTest : public VehicleDbTest {
protected:
    void SetUp() override {
        VehicleDbTest::SetUp();
        writeIndexFiles(QStringLiteral("DATA"));
        // Only vehicles 1 to 3 have a record in the database. Vehicle 4 exists in the index files
        // alone and is reached by setting the vehicle index directly.
        openDatabase(QStringLiteral("DATA"),
                     {{90, 1, 0, 10, 0x80, 1}, {90, 1, 0, 11, 0x80, 2}, {90, 1, 0, 12, 0x80, 3}}, kNames);
        g_nVehicleIndex = 1;
    }

    void writeIndexFiles(const QString& dir) {
        put(dir + QStringLiteral("/INDEX43.IDX"), Block({{1, {1, 3}}, {2, {4}}, {3, {}}, {4, {2, 1}}}) +
                                                      Block({{2, {3, 4, 6, 7}}}) + Block({{5, {5}}}) +
                                                      Block({{1, {1, 5}}}));
        // Vehicle 1 owns entries 0 to 6 and vehicle 2 entries 7 and 8. Within vehicle 1, article 1
        // appears twice in section 1, and article 2 in both section 1 and section 2.
        std::vector<Entry> entries = {{1, 1}, {2, 1}, {3, 1}, {1, 1}, {4, 2}, {2, 2}, {5, 3}, {5, 3}, {6, 4}};
        for (int i = 0; i < kWiringArticles; ++i)
            entries.push_back({kFirstWiringArticle + uint32_t(i), 5});
        // This is entry 709, the single entry of vehicle 4. The run of vehicle 3 is entries 9 to
        // 708, so it does not include this one.
        entries.push_back({kFirstWiringArticle, 5});
        put(dir + QStringLiteral("/INDEX7A.IDX"), Entries(entries));
        // Each vehicle has 6 bytes: the number of its first entry, counted from 0, in four bytes
        // and the number of entries in two. These must be changed together with the entry table
        // above.
        put(dir + QStringLiteral("/INDEX5A.IDX"), Le(0, 4) + Le(7, 2) + Le(7, 4) + Le(2, 2) + Le(9, 4) +
                                                      Le(kWiringArticles, 2) + Le(9 + kWiringArticles, 4) +
                                                      Le(1, 2));
        QByteArray titles;
        // A title record has 64 bytes, 12 for the file name and 52 for the title, so article n
        // begins at byte (n - 1) * 64.
        auto title = [&titles](const QString& name, const QString& text) {
            titles += Fixed(name.toLatin1().constData(), 12) + Fixed(text.toLatin1().constData(), 52);
        };
        // Articles 1 and 3 differ only in the leading blanks. Once those are dropped their titles
        // are equal, and the article number alone tells them apart.
        const char* kTitles[] = {"  Pistons", "camshaft", "Pistons", "Brake pads", "Bulletin", "Quick"};
        for (int i = 0; i < 6; ++i)
            title(QStringLiteral("ART%1.VY2").arg(i + 1, 5, 10, QLatin1Char('0')), QLatin1String(kTitles[i]));
        for (int i = 0; i < kWiringArticles; ++i)
            title(QStringLiteral("WIR%1.VYZ").arg(i, 5, 10, QLatin1Char('0')), WiringTitle(i));
        put(dir + QStringLiteral("/INDEX3A.IDX"), titles);
    }
    QString real(const QString& name) const { return cRoot + QStringLiteral("/DATA/") + name; }
};

TEST_F(IndexFilesTest, CategoriesAndSectionsInCodeOrder) {
    int count = -1;
    EXPECT_EQ(BuildVehicleCategoryList(90, 1, VehicleCode::fromValue(10), count), 0);
    // Category 3 has no section bit and is not listed.
    EXPECT_EQ(Names(g_pCategoryList), QStringList({"1 Engine", "2 Bulletins", "4 Chassis"}));
    EXPECT_EQ(count, 3);
    // The category list stores the index of the vehicle it looked up, and the section lists that
    // follow take no vehicle and work from that index.
    EXPECT_EQ(g_nVehicleIndex, 1);
    EXPECT_EQ(BuildCategorySectionList(4, count), 0);
    EXPECT_EQ(Names(g_pSectionList), QStringList({"1 ENGINE", "2 BRAKES"}));
    EXPECT_EQ(BuildCategorySectionList(1, count), 0);
    EXPECT_EQ(Names(g_pSectionList), QStringList({"1 ENGINE", "3 TECH SERVICE BULLETINS"}));
    EXPECT_TRUE(IsSpecialSection(g_pSectionList[1].name.data()));
    EXPECT_EQ(BuildVehicleCategoryList(90, 1, VehicleCode::fromValue(99), count), kVdbNoVehicle);
    EXPECT_EQ(count, 0);
}

TEST_F(IndexFilesTest, SectionTitlesAreSortedAndRepeatedEntriesGo) {
    int count = -1;
    EXPECT_EQ(CountSectionArticles(1, count), 0);
    EXPECT_EQ(count, 4);  // the repeated entry counts
    EXPECT_EQ(CountSectionArticles(9, count), 0);
    EXPECT_EQ(count, 0);

    uint16_t titles = 0;
    EXPECT_EQ(BuildArticleList(1, titles), 0);
    // Equal titles of different articles both stay; leading blanks are dropped.
    EXPECT_EQ(Titles(titles), QStringList({"camshaft", "Pistons", "Pistons"}));
    EXPECT_EQ(g_pArticleList[1].articleNumber, 1u);
    EXPECT_EQ(g_pArticleList[2].articleNumber, 3u);
    // A count passed in appends; an article already listed is not listed again.
    EXPECT_EQ(BuildArticleList(2, titles), 0);
    EXPECT_EQ(Titles(titles), QStringList({"Brake pads", "camshaft", "Pistons", "Pistons"}));
    EXPECT_EQ(g_pArticleList.size(), size_t(titles));

    titles = 0;
    // Counting a section without entries gave success with 0, but building its title list has an
    // error code for the same state.
    EXPECT_EQ(BuildArticleList(9, titles), kIdxNoTitles);
    EXPECT_EQ(titles, 0);
}

TEST_F(IndexFilesTest, AllSectionsListTakesRegularSectionsOnce) {
    // The count is output only here: starting from 99 appends nothing, whereas the list of one
    // section would take it as the number of titles already present.
    uint16_t titles = 99;
    EXPECT_EQ(BuildAllSectionsArticleList(titles), 0);
    EXPECT_EQ(Titles(titles), QStringList({"Brake pads", "camshaft", "Pistons", "Pistons"}));
    EXPECT_TRUE(IsLargeArticleList());
    EXPECT_FALSE(IsArticleListAppending());
    // Sections 1 and 2 have 4 and 2 entries, which makes the 6. Articles 1 and 2 each occur twice
    // among them, which leaves the four titles. Section 1 stands in two categories but is counted
    // once.
    EXPECT_EQ(LargeArticleListSize(), 6u);  // counted before the repeats went

    g_nVehicleIndex = 2;  // special sections only
    // Having no regular section is a success with an empty list, and that list still counts as the
    // large one.
    EXPECT_EQ(BuildAllSectionsArticleList(titles), 0);
    EXPECT_EQ(titles, 0);
    EXPECT_TRUE(IsLargeArticleList());
    EXPECT_EQ(LargeArticleListSize(), 0u);

    g_nVehicleIndex = 4;  // its first regular section has no entry for it
    EXPECT_EQ(BuildAllSectionsArticleList(titles), 0);
    EXPECT_EQ(Titles(titles), QStringList({WiringTitle(0)}));

    // A single-section list replaces the large one.
    titles = 0;
    g_nVehicleIndex = 1;
    EXPECT_EQ(BuildArticleList(2, titles), 0);
    EXPECT_FALSE(IsLargeArticleList());
    EXPECT_EQ(Titles(titles), QStringList({"Brake pads", "camshaft"}));
}

TEST_F(IndexFilesTest, ALargeSectionIsListedWhole) {
    g_nVehicleIndex = 3;
    uint16_t titles = 0;
    EXPECT_EQ(BuildArticleList(5, titles), 0);
    ASSERT_EQ(titles, kWiringArticles);  // the repeated last entry is gone
    EXPECT_EQ(g_pArticleList.front().titleText(), WiringTitle(0));
    EXPECT_EQ(g_pArticleList.back().titleText(), WiringTitle(kWiringArticles - 1));
    EXPECT_EQ(BuildAllSectionsArticleList(titles), 0);
    EXPECT_EQ(titles, kWiringArticles);
}

TEST_F(IndexFilesTest, MissingShortAndZeroRecordsGiveTheirCodes) {
    const struct {
        const char* what;
        // The damage and the call are stored and run later, in the loop. The damages that name a
        // file reach it through the fixture, so they are good only while this test runs.
        std::function<void()> damage;
        std::function<int()> build;
        int code;
    } cases[] = {
        {"no INDEX43", [&] { QFile::remove(real("INDEX43.IDX")); },
         [] {
             int n;
             return BuildCategorySectionList(1, n);
         },
         kIdxOpen43},
        {"vehicle index 0 in INDEX43", [] { g_nVehicleIndex = 0; },
         [] {
             // Vehicles are numbered from 1, so index 0 would put the block before the start of
             // the file, and the seek is what fails.
             int n;
             return BuildCategorySectionList(1, n);
         },
         kIdxSeek43},
        {"short INDEX43", [&] { QFile(real("INDEX43.IDX")).resize(300); },
         [] {
             // The block of vehicle 2 is bytes 256 to 511, and a file of 300 bytes ends inside it.
             // The seek succeeds and the read comes up short.
             g_nVehicleIndex = 2;
             uint16_t n = 0;
             return BuildAllSectionsArticleList(n);
         },
         kIdxRead43},
        {"no INDEX5A", [&] { QFile::remove(real("INDEX5A.IDX")); },
         [] {
             int n;
             return CountSectionArticles(1, n);
         },
         kIdxOpen5A},
        {"vehicle index 0 in INDEX5A", [] { g_nVehicleIndex = 0; },
         [] {
             int n;
             return CountSectionArticles(1, n);
         },
         kIdxSeek5A},
        {"short INDEX5A", [&] { QFile(real("INDEX5A.IDX")).resize(14); },
         [] {
             // The record of vehicle 3 is bytes 12 to 17, which a file of 14 bytes cuts after the
             // second.
             g_nVehicleIndex = 3;
             int n;
             return CountSectionArticles(5, n);
         },
         kIdxRead5A},
        {"no INDEX7A", [&] { QFile::remove(real("INDEX7A.IDX")); },
         [] {
             uint16_t n = 0;
             return BuildArticleList(1, n);
         },
         kIdxOpen7A},
        {"a count beyond INDEX7A",
         [&] { testing_support::WriteFile(real("INDEX5A.IDX"), Le(0, 4) + Le(0xFFFF, 2)); },
         [] {
             int n;
             return CountSectionArticles(1, n);
         },
         kIdxRead7A},
        {"no INDEX3A", [&] { QFile::remove(real("INDEX3A.IDX")); },
         [] {
             uint16_t n = 0;
             return BuildArticleList(1, n);
         },
         kIdxOpen3A},
        {"article 0",
         [&] {
             testing_support::WriteFile(real("INDEX5A.IDX"), Le(0, 4) + Le(2, 2));
             testing_support::WriteFile(real("INDEX7A.IDX"), Entries({{2, 1}, {0, 1}}));
         },
         [] {
             uint16_t n = 0;
             return BuildArticleList(1, n);
         },
         kIdxSeek3A},
        {"an article beyond INDEX3A", [&] { QFile(real("INDEX3A.IDX")).resize(64 * 2 + 30); },
         [] {
             // The 158 bytes hold articles 1 and 2 whole and 30 bytes of article 3, which section
             // 1 also lists.
             uint16_t n = 0;
             return BuildArticleList(1, n);
         },
         kIdxRead3A},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The files and the vehicle index are restored before each damage; otherwise a file
        // removed by one row would still be missing in the next and give the wrong code. The
        // damage comes last because two of the rows change the index itself.
        writeIndexFiles(QStringLiteral("DATA"));
        g_nVehicleIndex = 1;
        c.damage();
        EXPECT_EQ(c.build(), c.code);
    }
    // The entries read before a failure stay, with their count.
    writeIndexFiles(QStringLiteral("DATA"));
    testing_support::WriteFile(real("INDEX5A.IDX"), Le(0, 4) + Le(3, 2));
    testing_support::WriteFile(real("INDEX7A.IDX"), Entries({{2, 1}, {1, 1}, {9999, 1}}));
    uint16_t titles = 0;
    // Articles 2 and 1 are read, and 9999 lies far beyond the 706 title records. The count and the
    // size of the list both stop at 2, so the part that was read can still be used.
    EXPECT_EQ(BuildArticleList(1, titles), kIdxRead3A);
    EXPECT_EQ(Titles(titles), QStringList({"camshaft", "Pistons"}));
    EXPECT_EQ(g_pArticleList.size(), 2u);
}

TEST_F(IndexFilesTest, MissingNamesGiveTheirCodes) {
    CloseVehicleFiles();
    writeIndexFiles(QStringLiteral("NAMES"));
    std::vector<Name> names = kNames;
    names.erase(names.begin());  // section 1
    // Opening the database also makes its directory the data directory, which is why the index
    // files were written there as well.
    openDatabase(QStringLiteral("NAMES"), {{90, 1, 0, 10, 0x80, 1}}, names);
    int count = 0;
    EXPECT_EQ(BuildCategorySectionList(1, count), kIdxNoSections);
    // The category list needs the section names too: a section without a name fails it with the
    // section code, although all the category names are there.
    EXPECT_EQ(BuildVehicleCategoryList(90, 1, VehicleCode::fromValue(10), count), kIdxNoSections);
    uint16_t titles = 0;
    EXPECT_EQ(BuildAllSectionsArticleList(titles), kIdxNoSections);
    EXPECT_FALSE(IsArticleListAppending());

    CloseVehicleFiles();
    names = kNames;
    names.pop_back();  // category 5
    writeIndexFiles(QStringLiteral("NAMES2"));
    // Only vehicle 3 uses category 5, so the record carries index 3 to reach the category whose
    // name was removed. Section 5 keeps its name, and the section check passes.
    openDatabase(QStringLiteral("NAMES2"), {{90, 1, 0, 10, 0x80, 3}}, names);
    EXPECT_EQ(BuildVehicleCategoryList(90, 1, VehicleCode::fromValue(10), count), kIdxNoCategories);
}

TEST_F(IndexFilesTest, ArticleFileNamesComeFromTheFileOfTheListMode) {
    // The number is padded so that stem and digits make 8 characters: ART gets five digits, QF
    // six. The record length is 64 for the first file and 86 for the others, so a read with the
    // wrong length would miss the second record.
    auto records = [](const char* stem, int length) {
        QByteArray bytes;
        for (int i = 1; i <= 2; ++i)
            bytes += Fixed(QStringLiteral("%1%2.VYZ")
                               .arg(QLatin1String(stem))
                               .arg(i, 8 - int(strlen(stem)), 10, QLatin1Char('0'))
                               .toLatin1()
                               .constData(),
                           length);
        return bytes;
    };
    put(QStringLiteral("DATA/INDEX3A.IDX"), records("ART", 64));
    put(QStringLiteral("DATA/INDEX3B.IDX"), records("TSB", 86));
    put(QStringLiteral("DATA/QF3B.IDX"), records("QF", 86));
    put(QStringLiteral("DATA/TT3B.IDX"), records("TT", 86));
    const struct {
        uint16_t mode;
        uint32_t article;
        const char* name;
    } cases[] = {
        {kListArticles, 2, "ART00002.VYZ"},          {kListBulletins, 2, "TSB00002.VYZ"},
        {kListPrefixedBulletins, 1, "TSB00001.VYZ"}, {kListQuickFix, 2, "QF000002.VYZ"},
        {kListTechTips, 2, "TT000002.VYZ"},          {9, 1, "ART00001.VYZ"},
    };
    // Mode 9 is none of the list modes and falls back to the file of plain articles.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        QString name;
        EXPECT_EQ(ReadArticleIndexRecord(c.article, c.mode, name), 0);
        EXPECT_EQ(name, QLatin1String(c.name));
    }
    QString name;
    // The seek and read codes are shared by the files of all modes, while a missing file has a
    // code separate from the one of the title lists.
    EXPECT_EQ(ReadArticleIndexRecord(0, kListTechTips, name), kIdxSeek3A);
    EXPECT_EQ(ReadArticleIndexRecord(3, kListTechTips, name), kIdxRead3A);
    QFile::remove(real("TT3B.IDX"));
    EXPECT_EQ(ReadArticleIndexRecord(1, kListTechTips, name), kIdxOpenArticleIndex);
    EXPECT_EQ(LookupVehicle(90, 1, VehicleCode::fromValue(10)), kVdbNoVehicle);  // the vehicle files went too
}

TEST(ArticleList, DuplicateRunsCollapseAndTheLargeListKeepsItsSize) {
    const struct {
        const char* title;
        uint32_t number;
    } rows[] = {{"A", 1}, {"A", 1}, {"A", 2}, {"A", 1}, {"B", 1}, {"B", 1}};
    // Eight places are made and six filled. Place 8 is one past the end, and a title set there is
    // dropped.
    AllocLargeArticleList(8);
    for (size_t i = 0; i < std::size(rows); ++i) {
        SetLargeArticleNumber(i, rows[i].number);
        SetLargeArticleTitle(i, rows[i].title);
    }
    SetLargeArticleTitle(8, "ignored");
    uint16_t count = uint16_t(std::size(rows));
    RemoveDuplicateTitles(count);
    // Only neighbours with the same title and the same number collapse. The second row goes as a
    // repeat of the first, but the fourth stays, because the row before it has number 2; the last
    // row goes. That leaves numbers 1, 2, 1 and 1.
    ASSERT_EQ(count, 4);
    EXPECT_EQ(Titles(count), QStringList({"A", "A", "A", "B"}));
    EXPECT_EQ(g_pArticleList[1].articleNumber, 2u);
    EXPECT_EQ(LargeArticleListSize(), 8u);
    FreeVehicleLists();
    EXPECT_FALSE(IsLargeArticleList());
}

TEST(ArticleList, AddedTitlesEndInTheOrderOfAWholeSort) {
    // The first `sorted` titles are taken as ordered only when they are; the result is always that
    // of sorting the whole list.
    const struct {
        // In the first row the prefix apple, Cherry, plum is in order when case is ignored. In the
        // last row the prefix is the whole list, so nothing was added, and it must still come out
        // sorted.
        std::vector<const char*> titles;
        uint16_t sorted;
    } cases[] = {
        {{"apple", "Cherry", "plum", "banana", "CHERRY", "apple", "Zest"}, 3},
        {{"plum", "apple", "Cherry", "banana"}, 3},  // a prefix out of order
        {{"b", "a"}, 0},
        {{"a", "c", "b"}, 3},
    };
    for (const auto& c : cases) {
        auto fill = [&] {
            AllocLargeArticleList(c.titles.size());
            for (size_t i = 0; i < c.titles.size(); ++i) {
                // Alternating numbers give equal titles different articles: apple stands at places
                // 0 and 5 and gets 0 and 1, so the order among equals matters too.
                SetLargeArticleNumber(i, uint32_t(i % 2));
                SetLargeArticleTitle(i, c.titles[i]);
            }
        };
        const uint16_t count = uint16_t(c.titles.size());
        fill();
        SortArticleTitles(count);
        // The result is copied because the second fill rebuilds the same global list.
        const std::vector<ArticleTitleEntry> whole = g_pArticleList;
        fill();
        SortAddedArticleTitles(c.sorted, count);
        EXPECT_EQ(g_pArticleList, whole) << c.titles.front();
    }
    FreeVehicleLists();
}
