// The bulletin categories, facets and title lists of the sample disc's vehicles, the record test
// of the filter, the display lines and the codes of damaged index files.
#include <gtest/gtest.h>

#include "lookup_fixture.h"
#include "platform/binary_reader.h"
#include "screens/bulletin/tsb_display_lines.h"
#include "screens/bulletin/tsb_index_files.h"
#include "screens/bulletin/tsb_title_list.h"

namespace {

using namespace lookup_test;

// Names are trimmed so that the comparisons do not depend on padding in the entries.
QStringList Names(const std::vector<CodeNameEntry>& list) {
    QStringList names;
    for (const CodeNameEntry& entry : list)
        names << entry.nameText().trimmed();
    return names;
}

// Bulletin numbers of the title list, in order.
std::vector<uint32_t> Numbers(uint16_t count) {
    // Reads the global title list, so the count must come from the build that filled it last.
    std::vector<uint32_t> numbers;
    for (size_t i = 0; i < count; ++i)
        numbers.push_back(g_pArticleList[i].articleNumber);
    return numbers;
}

TsbFilterState Filter(std::initializer_list<uint8_t> symptoms, std::initializer_list<uint8_t> systems,
                      std::initializer_list<uint8_t> others = {}) {
    TsbFilterState filter;
    // One position runs on through the three tables. Filter({1}, {3}) sets symptoms[0] to 1 and
    // systems[1] to 3, so systems[0] stays unset and a test that stops at the first empty position
    // would miss the 3.
    int position = 0;
    // The address of the table picks the matching argument list. The three tables must share one
    // type for this loop to compile.
    for (auto* table : {&filter.symptoms, &filter.systems, &filter.others})
        for (uint8_t code : table == &filter.symptoms  ? symptoms
                            : table == &filter.systems ? systems
                                                       : others)
            (*table)[size_t(position++)] = code;
    return filter;
}

// The fixture chooses one vehicle for the tests, some of which switch to another. A build returns
// a code, 0 for success, and leaves its titles in global lists, with their number in the fixture's
// count.
class TsbTitleListTest : public LookupTest {
protected:
    void SetUp() override {
        LookupTest::SetUp();
        // TELLUS 2.0L SEDAN of 1995 has bulletins 1 (94-03-01), 2 (95-02-01) and 3 (95-02-02).
        chooseVehicle(k1995, kHarlan, 101, "1995", "HARLAN", "TELLUS 2.0L SEDAN");
    }
    int build(bool numberListing, uint16_t listMode, uint8_t category, const TsbFilterState& filter) {
        return BuildTsbTitleList(numberListing, listMode, category, filter, count);
    }
    uint16_t count = 0;
};

TEST_F(TsbTitleListTest, CategoriesAndFacetsOfTheVehicle) {
    int categories = 0, symptoms = 0, systems = 0, others = 0;
    ASSERT_EQ(BuildTsbCategoryList(kListBulletins, categories), 0);
    EXPECT_EQ(Names(TsbCategoryList), QStringList{"ENGINE"});
    ASSERT_EQ(BuildTsbFacetLists(kListBulletins, 1, symptoms, systems, others), 0);
    EXPECT_EQ(Names(TsbSymptomList), (QStringList{"HARD START", "COOLANT LOSS"}));
    EXPECT_EQ(Names(TsbSystemList), (QStringList{"FUEL INJECTION", "COOLING", "ENGINE CONTROLS"}));
    EXPECT_EQ(others, 0);
    // A category the vehicle has no record of.
    EXPECT_EQ(BuildTsbFacetLists(kListBulletins, 5, symptoms, systems, others), kTsbRead6);

    // Others are listed in the bulletin mode only.
    chooseVehicle(k1996, kVostok, 301, "1996", "VOSTOK", "KIROV 1.6L HATCHBACK");
    ASSERT_EQ(BuildTsbFacetLists(kListBulletins, 5, symptoms, systems, others), 0);
    EXPECT_EQ(Names(TsbOtherList), QStringList{"CAMPAIGN"});
    ASSERT_EQ(BuildTsbCategoryList(kListTechTips, categories), 0);
    EXPECT_EQ(Names(TsbCategoryList), QStringList{"ENGINE"});
    ASSERT_EQ(BuildTsbFacetLists(kListTechTips, 1, symptoms, systems, others), 0);
    EXPECT_EQ(Names(TsbSymptomList), QStringList{"BELT WEAR"});
    // The same variable served the bulletin call that listed CAMPAIGN, so the facet build has to
    // set this count even when it lists no others.
    EXPECT_EQ(others, 0);
}

// Codes of one kind are alternatives, while symptoms and systems must both match when both are
// given. Symptom 1 passes bulletins 1 and 3, and adding system 3 leaves only 3. Symptom 2 belongs
// to bulletin 2, which lacks system 1, so that pair finds nothing.
TEST_F(TsbTitleListTest, FilteredListsPassTheRecordTest) {
    const struct {
        const char* what;
        TsbFilterState filter;
        std::vector<uint32_t> bulletins;
    } cases[] = {
        {"a symptom alone", Filter({1}, {}), {1, 3}},
        {"symptom and system need one of each", Filter({1}, {3}), {3}},
        {"any of the symptoms", Filter({1, 2}, {}), {2, 1, 3}},
        {"a system alone", Filter({}, {2}), {2}},
        {"symptom of one, system of another", Filter({2}, {1}), {}},
        {"nothing chosen", Filter({}, {}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int result = build(false, kListBulletins, 1, c.filter);
        // An empty result has its own code instead of success with a count of 0, so the list is
        // read only after a 0.
        EXPECT_EQ(result, c.bulletins.empty() ? kTsbNoTitles : 0);
        if (result == 0) {
            EXPECT_EQ(Numbers(count), c.bulletins);
        }
    }

    // A mark beyond the 48th position still counts.
    TsbFilterState late;
    // The position in the table is not the facet code: code 2 stands at index 100 with unset
    // positions before it, and must still find bulletin 2.
    late.symptoms[100] = 2;
    ASSERT_EQ(build(false, kListBulletins, 1, late), 0);
    EXPECT_EQ(Numbers(count), std::vector<uint32_t>{2});

    ASSERT_EQ(build(false, kListBulletins, 1, Filter({1}, {})), 0);
    // The text is the 30-column title part followed by "2.0L ENGINE", 41 characters, filled to 55
    // and framed by one blank on either side, which makes 57.
    EXPECT_EQ(
        g_pArticleList[0].titleText(),
        QString(" %1 ").arg(QStringLiteral("HARD START WHEN COLD").leftJustified(30) + "2.0L ENGINE", -55));
    ASSERT_EQ(TsbFirstLines.size(), 2u);
    EXPECT_EQ(TsbFirstLines[0], g_pArticleList[0].titleBytes().left(kDisplayLineLength));
    // The second line exists but is empty, so both line lists can be read with the same index.
    EXPECT_TRUE(TsbSecondLines[0].isEmpty());

    // Select All passes every record of the category and shows the vehicle text after the title.
    g_navigationState.selectAll = true;
    // The same empty filter gave kTsbNoTitles above, so only the global flag lets these records
    // through.
    ASSERT_EQ(build(false, kListBulletins, 1, TsbFilterState()), 0);
    EXPECT_EQ(Numbers(count), (std::vector<uint32_t>{2, 1, 3}));
    EXPECT_EQ(g_pArticleList[1].titleText().mid(60).trimmed(), "94-03-01 TO 3/95");
    // Index 1 is bulletin 1, because the list runs 2, 1, 3.
    EXPECT_EQ(TsbFirstLines[1], " 94-03-01 TO 3/95         HARD START WHEN COLD           ");
    EXPECT_EQ(TsbSecondLines[1], "                          2.0L ENGINE                    ");
}

TEST_F(TsbTitleListTest, FacetCodesOutsideTheMapMatchNothing) {
    // A record whose system map follows its symptom map: code 49 must not read into it.
    QByteArray record(kTsbFacetRecordLength, '\0');
    // Sets the top bit of the first byte of the system map, which is system code 1, as the passing
    // check below shows. Counted on from the symptom map, the same bit would be symptom code 49.
    record[1 + kFacetMapBytes] = char(0x80);
    const QByteArrayView view(record);
    // The maps are views into the record's bytes, so the record must outlive them. They follow one
    // leading byte in the order symptoms, systems, others.
    const FacetMaps maps{view.sliced(1, kFacetMapBytes), view.sliced(1 + kFacetMapBytes, kFacetMapBytes),
                         view.sliced(1 + 2 * kFacetMapBytes, kFacetMapBytes)};
    // Valid codes are 1 to 48. Code 0 is an unused table position, 49 is the first past the map
    // and 200 lies far beyond it.
    for (uint8_t code : {uint8_t(0), uint8_t(49), uint8_t(200)}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(TsbRecordPasses(Filter({code}, {}), maps, false));
        EXPECT_FALSE(TsbRecordPasses(Filter({}, {}, {code}), maps, false));
    }
    EXPECT_TRUE(TsbRecordPasses(Filter({}, {1}), maps, false));
    // With the last argument true the record passes although the filter is empty.
    EXPECT_TRUE(TsbRecordPasses(Filter({}, {}), maps, true));
    // An other alone is enough.
    chooseVehicle(k1996, kVostok, 302, "1996", "VOSTOK", "SEVER 2.2L 4X4");
    ASSERT_EQ(build(false, kListBulletins, 5, Filter({}, {}, {1})), 0);
    EXPECT_EQ(Numbers(count), std::vector<uint32_t>{4});
}

TEST_F(TsbTitleListTest, NumberListingsHoldOneEntryPerLine) {
    // Category 0 and an empty filter still give three titles, so a number listing does not go
    // through the record test.
    ASSERT_EQ(build(true, kListBulletins, 0, TsbFilterState()), 0);
    // The vehicle texts lead, each with the number under which the vehicle lists its bulletin:
    // "94-03-01 TO 3/95", "95-02-01 ALL", "95-02-02 ALL 2.0L".
    EXPECT_EQ(Numbers(count), (std::vector<uint32_t>{1, 2, 3}));
    // The vehicle text fills 24 columns and the title's first part 30, so "2.0L ENGINE" starts at
    // column 54, counted from 0.
    EXPECT_EQ(g_pArticleList[0].titleText(), QStringLiteral("94-03-01 TO 3/95").leftJustified(24) +
                                                 QStringLiteral("HARD START WHEN COLD").leftJustified(30) +
                                                 "2.0L ENGINE");
    // Split at the last blank within the title's first 30 columns.
    EXPECT_EQ(TsbFirstLines[0], " 94-03-01 TO 3/95         HARD START WHEN COLD           ");
    // "HARD START WHEN COLD" has 20 characters, so the last blank of the 30 columns is padding,
    // and the second line starts with "2.0L ENGINE" below the title.
    EXPECT_EQ(TsbSecondLines[0], "                          2.0L ENGINE                    ");

    // Quick fixes of another vehicle, by their own files.
    chooseVehicle(k1996, kKestrel, 202, "1996", "KESTREL", "KESTREL ESTATE 2.0L");
    ASSERT_EQ(build(true, kListQuickFix, 0, TsbFilterState()), 0);
    ASSERT_EQ(count, 1);
    EXPECT_TRUE(g_pArticleList[0].titleText().contains("SQUEAK FROM FRONT BRAKES"));
    // The vehicle stays the same and only the mode changes, so the different title shows that the
    // mode decides which files are read.
    ASSERT_EQ(build(true, kListTechTips, 0, TsbFilterState()), 0);
    EXPECT_TRUE(g_pArticleList[0].titleText().contains("SCAN TOOL SHOWS NO DATA"));
}

TEST_F(TsbTitleListTest, PrefixedBulletinsRunDescendingWithTheirNumbers) {
    ASSERT_EQ(build(false, kListPrefixedBulletins, 1, Filter({1}, {})), 0);
    EXPECT_EQ(Numbers(count), (std::vector<uint32_t>{3, 1}));
    // The 27 characters are the bulletin's number and a blank, then the vehicle text "95-02-02 ALL
    // 2.0L" and a blank.
    EXPECT_EQ(g_pArticleList[0].titleText().left(27), "95-02-02 95-02-02 ALL 2.0L ");
    // The number is shown with its year last, 95-02-02 as 02-02/95. The vehicle text has 17
    // characters, too many for its 13 columns, so "ALL 2.0L" moves to the second line.
    EXPECT_EQ(TsbFirstLines[0], " 02-02/95 95-02-02       HARD START WHEN COLD           ");
    EXPECT_EQ(TsbSecondLines[0], "          ALL 2.0L      REVISED PROCEDURE              ");
    // "3/95" begins at the vehicle text's 13th character: too late to start the second line.
    EXPECT_EQ(TsbFirstLines[1].mid(10, 13), "94-03-01     ");
    EXPECT_EQ(TsbSecondLines[1].mid(10, 13), "TO 3/95      ");
    // By number the order is ascending.
    ASSERT_EQ(build(true, kListPrefixedBulletins, 0, TsbFilterState()), 0);
    EXPECT_EQ(Numbers(count), (std::vector<uint32_t>{1, 2, 3}));
}

// A text of up to 13 characters, trailing blanks aside, stays whole. A longer one breaks before a
// late token that still starts early enough: in "BUILT BEFORE 3/95" the "3/95" starts at the 14th
// character, so the break falls before "BEFORE". Without a usable token the text is cut after 13
// characters.
TEST(TsbDisplayLines, VehicleTextBreakShowsEveryCharacterOnce) {
    const struct {
        const char* text;
        const char* first;
        const char* second;
    } cases[] = {
        {"ALL", "ALL", ""},
        {"EXACTLY 13 CH", "EXACTLY 13 CH", ""},
        {"ALL 2.0L ENGINES", "ALL 2.0L ", "ENGINES"},
        {"BUILT BEFORE 3/95", "BUILT ", "BEFORE 3/95"},
        {"ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLM", "NOPQR"},  // no token: the fixed break
        {"A-BCDEFGHIJKLMNOPQ", "A-BCDEFGHIJKL", "MNOPQ"},  // the rest would not fit
        {"WITH-TRAILING      ", "WITH-TRAILING", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const VehicleTextBreak parts = BreakVehicleText(c.text);
        EXPECT_EQ(parts.first, c.first);
        EXPECT_EQ(parts.second, c.second);
        // The second part goes into a column of the same 13 characters, so a longer rest would
        // lose its end.
        EXPECT_LE(parts.second.size(), 13);
    }
}

// A missing file gives an open code and a file cut short gives a read code, one for each index
// file. A length such as 86 * 2 + 10 leaves two whole records and 10 bytes of the third, so the
// failure comes inside a record after good ones.
TEST_F(TsbTitleListTest, DamagedFilesGiveTheirOwnCodes) {
    const struct {
        const char* file;
        qint64 length;  // -1: removed
        bool categories;
        bool numberListing;
        int code;
    } cases[] = {
        {"INDEX4B.IDX", -1, true, false, kTsbOpen4B},
        {"INDEX4B.IDX", 6, true, false, kTsbRead4B},
        {"INDEX5C.IDX", 8, false, true, kTsbRead5C},
        {"INDEX7B.IDX", 9, false, true, kTsbRead7B},
        {"INDEX9.IDX", -1, false, false, kTsbOpen9},
        {"INDEX10.IDX", 19 * 2 + 5, false, false, kTsbRead10},
        {"INDEX3B.IDX", 86 * 2 + 10, false, true, kTsbRead3B},
        {"INDEX20.IDX", 2 + 17 + 2 + 5, false, true, kTsbRead20},  // inside bulletin 1's second line
        {"INDEX20.IDX", -1, false, true, kTsbOpen20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The files are written afresh in each round, so the code can only come from the one file
        // damaged next.
        writeSampleDiscs();
        if (c.length < 0)
            QFile::remove(indexFile(c.file));
        else
            truncate(indexFile(c.file), c.length);
        int categories = 0;
        // Symptoms 1 and 2 together match the vehicle's three bulletins, so the filtered build
        // goes on to the third record, where the cut lies.
        const int result = c.categories ? BuildTsbCategoryList(kListBulletins, categories)
                                        : build(c.numberListing, kListBulletins, 1, Filter({1, 2}, {}));
        EXPECT_EQ(result, c.code);
    }

    // A bulletin number of 0 in the vehicle's list lies before the start of its files.
    writeSampleDiscs();
    const QByteArray entries = testing_support::ReadFile(indexFile("INDEX5C.IDX"));
    // Vehicle numbers start at 1 and entries are 6 bytes long, so vehicle 3 has its entry at byte
    // 12. The entry's first four bytes, low byte first, give the position of the vehicle's first
    // bulletin number.
    const qint64 first = platform::BinaryReader(entries.mid((g_nVehicleIndex - 1) * 6, 4)).u32le();
    QFile numbers(indexFile("INDEX7B.IDX"));
    ASSERT_TRUE(numbers.open(QIODevice::ReadWrite));
    // Bulletin numbers take 4 bytes each, so the position is multiplied by 4 to reach the first
    // one.
    ASSERT_TRUE(numbers.seek(first * 4));
    numbers.write(QByteArray(4, '\0'));
    // QFile buffers writes, so the file is closed to put the zero on disc before the builds read
    // it.
    numbers.close();
    // The filtered build and the number listing look the bulletin up in different files, so the
    // same bad number gives two different seek codes.
    EXPECT_EQ(build(false, kListBulletins, 1, Filter({1}, {})), kTsbSeek9);
    EXPECT_EQ(build(true, kListBulletins, 1, TsbFilterState()), kTsbSeek3B);
}

}  // namespace
