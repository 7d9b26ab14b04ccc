/*
 * Checks the list of recently opened articles, which lives in an INI file and holds ten at most.
 * The ArticleHistory section keeps the count and, in ArticleId1 onwards, the slot number at each
 * position, while the sections Article1 onwards keep the data of the slots. Saving fills a slot
 * and brings it to position 1, so positions shift while the data stays where it is. Each test
 * starts from an empty file.
 */
#include "documents/article/article_history.h"

#include <gtest/gtest.h>

#include <QFile>

#include "platform/ini_file.h"
#include "platform/machine.h"
#include "test_support.h"

namespace {

const QString kIni = QStringLiteral("C:\\HISTORY.INI");

class ArticleHistoryTest : public testing::Test {
protected:
    void SetUp() override {
        const QString home = testing_support::Home();
        // Maps drive C: to the folder c, so that kIni and the file written next are the same one.
        ASSERT_TRUE(testing_support::WriteFile(home + "/machine.ini", "[Drives]\r\nC=c\r\n"));
        ASSERT_TRUE(testing_support::WriteFile(home + "/c/HISTORY.INI", ""));
        // The drive map and the profile cache may still hold the previous test's state, so both
        // are renewed after the files are written.
        platform::Machine::reload();
        platform::FlushProfileCache();
    }

    // Answers the slot used, counted from 1, or 0 when nothing could be written. Only the title
    // number and the model vary, which is enough to tell entries apart.
    static int Save(int title, const QString& model = QStringLiteral("TELLUS")) {
        ArticleHistoryEntry entry;
        entry.yearCode = 3;
        entry.makeCode = 1;
        entry.modelGroupCode = 500;
        entry.modelCode = 101;
        entry.categoryIndex = 0;
        entry.sectionIndex = 2;
        entry.titleIndex = uint32_t(title);
        entry.fileName = QStringLiteral("ART%1.A").arg(title);
        entry.sectionTitle = QStringLiteral("Cylinder head");
        return SaveArticleHistoryEntry(entry, Names(title, model), kIni);
    }
    static ArticleHistoryNames Names(int title, const QString& model = QStringLiteral("TELLUS")) {
        return {QStringLiteral("1995"), QStringLiteral("HARLAN"), model,
                QStringLiteral("Title %1").arg(title)};
    }
    static QString Value(const QString& section, const QString& key) {
        // The fallback text tells an absent key from one that is present but empty.
        return platform::GetProfileString(kIni, section, key, QStringLiteral("<missing>"));
    }
};

TEST_F(ArticleHistoryTest, EntriesComeBackNewestFirstWithEveryField) {
    EXPECT_EQ(Save(0), 1);
    EXPECT_EQ(Save(1), 2);
    EXPECT_EQ(GetHistoryCount(kIni), 2);
    // Takes a position, answers a slot: the newest article is at position 1 but sits in slot 2.
    EXPECT_EQ(GetHistorySlot(1, kIni), 2);
    EXPECT_EQ(GetHistoryDescription(1, kIni), "1995 HARLAN TELLUS - \"Title 1\"");
    ArticleHistoryEntry entry;
    // Position 2 leads to slot 1, the first article saved, hence ART0.A below.
    EXPECT_EQ(ReadArticleHistoryEntry(2, &entry, kIni), 1);
    EXPECT_EQ(entry.modelGroupCode, 500u);
    EXPECT_EQ(entry.modelCode, 101u);
    EXPECT_EQ(entry.sectionIndex, 2u);
    EXPECT_EQ(entry.fileName, "ART0.A");
    EXPECT_EQ(entry.sectionTitle, "Cylinder head");
    EXPECT_EQ(Value("Article1", "DoingWhat"), "0");

    // An entry opened again moves to the front; nothing else changes.
    EXPECT_EQ(MoveHistorySlotToFront(1, kIni), 0);
    EXPECT_EQ(GetHistorySlot(1, kIni), 1);
    EXPECT_EQ(GetHistorySlot(2, kIni), 2);
    EXPECT_EQ(GetHistoryCount(kIni), 2);
    ArticleHistoryEntry untouched;
    untouched.fileName = "kept";
    // Only two entries exist, so position 3 answers 0 and must leave the caller's entry as it was.
    EXPECT_EQ(ReadArticleHistoryEntry(3, &untouched, kIni), 0);
    EXPECT_EQ(untouched.fileName, "kept");
}

TEST_F(ArticleHistoryTest, TheEleventhArticleReusesTheLeastRecentSlot) {
    for (int i = 0; i < 10; ++i)
        Save(i);
    EXPECT_EQ(GetHistorySlot(kHistoryEntries, kIni), 1);
    // All ten slots are in use, so the one at the last position, slot 1, is overwritten and moves
    // to the front. Slot 2 is then the oldest.
    EXPECT_EQ(Save(10), 1);
    EXPECT_EQ(GetHistoryCount(kIni), 10);
    EXPECT_EQ(GetHistorySlot(1, kIni), 1);
    EXPECT_EQ(GetHistorySlot(kHistoryEntries, kIni), 2);
    EXPECT_EQ(Value("Article1", "ArticlePos"), "10");
}

TEST_F(ArticleHistoryTest, DescriptionsDecideWhatIsNew) {
    Save(4);
    EXPECT_FALSE(IsNewHistoryDescription(Names(4), kIni));
    EXPECT_TRUE(IsNewHistoryDescription(Names(4, QStringLiteral("PELLAM")), kIni));
    // Descriptions are compared with their case: "tellus" is not "TELLUS".
    EXPECT_TRUE(IsNewHistoryDescription(Names(4, QStringLiteral("tellus")), kIni));
    // A hand-written count above ten counts as full and is not searched.
    ASSERT_TRUE(platform::WriteProfileString(kIni, "ArticleHistory", "NumberSaved", "12"));
    EXPECT_TRUE(IsNewHistoryDescription(Names(4), kIni));
    ASSERT_TRUE(platform::WriteProfileString(kIni, "ArticleHistory", "ArticleId10", "7"));
    // A full history takes its next slot from the last position, here the 7 just written.
    EXPECT_EQ(NextHistorySlot(kIni), 7);
}

TEST_F(ArticleHistoryTest, ClearingEmptiesThePositionsAndKeepsTheSlots) {
    Save(0);
    Save(1);
    EXPECT_TRUE(ClearArticleHistory(kIni));
    EXPECT_EQ(Value("ArticleHistory", "NumberSaved"), "0");
    EXPECT_EQ(Value("ArticleHistory", "ArticleId1"), "");
    EXPECT_EQ(Value("Article2", "TSBFilename"), "ART1.A");
    EXPECT_EQ(GetHistoryDescription(1, kIni), "");
    // With the count back at 0 the numbering starts again at slot 1, over the old data left there.
    EXPECT_EQ(Save(5), 1);
    EXPECT_EQ(GetHistoryCount(kIni), 1);
}

TEST_F(ArticleHistoryTest, AHistoryThatCannotBeWrittenAnswersFailure) {
    const QString file = testing_support::Home() + "/c/HISTORY.INI";
    QFile::setPermissions(file, QFile::ReadOwner);
    platform::FlushProfileCache();
    EXPECT_EQ(Save(0), 0);
    // Failure is -1 here, since 0 means success for this function; Save uses 0 for failure.
    EXPECT_EQ(MoveHistorySlotToFront(1, kIni), -1);
    EXPECT_FALSE(ClearArticleHistory(kIni));
    // Without this the next SetUp could not empty the file.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace
