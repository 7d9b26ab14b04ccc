/*
 * Checks how article markers get their colours: from built-in defaults, from ARTCLMKR.INI in the
 * program directory, or from the caller where a marker has none. GetArticleMarkers builds one
 * shared scheme and keeps it until FreeArticleMarkers, whereas GetArticleMarker just looks a
 * marker up in the scheme that exists. A test therefore writes its INI file first, then builds the
 * scheme, then looks at markers.
 */
#include "documents/article/article_markers.h"

#include <gtest/gtest.h>

#include <QFile>

#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/message_box.h"
#include "platform/module_table.h"
#include "test_support.h"

namespace {

class ArticleMarkersTest : public testing::Test {
protected:
    // The order matters: machine.ini maps drive C before the reload reads it, the INI file is
    // deleted before the cached profile is flushed, and the scheme is freed so that the test's
    // first call builds a new one.
    void SetUp() override {
        ASSERT_TRUE(
            testing_support::WriteFile(testing_support::Home() + "/machine.ini", "[Drives]\r\nC=c\r\n"));
        platform::Machine::reload();
        QFile::remove(IniPath());
        platform::FlushProfileCache();
        platform::SetProgramDirectory("C:\\ZOV");
        FreeArticleMarkers();
    }
    void TearDown() override { FreeArticleMarkers(); }
    // The real path behind C:\ZOV\ARTCLMKR.INI.
    static QString IniPath() { return testing_support::Home() + "/c/ZOV/ARTCLMKR.INI"; }

    // Foreground and background of a marker, as colour numbers.
    static std::pair<int, int> Pair(int kind, int code) {
        const CArticleMarker* marker = GetArticleMarker(kind, code);
        // -1 stands for a missing marker, which differs from 255, the number of a marker colour
        // that is not set.
        if (!marker) return {-1, -1};
        return {marker->foreground(), marker->background()};
    }
};

TEST_F(ArticleMarkersTest, WithoutAnIniEveryMarkerTakesItsDefault) {
    // Needed before any lookup, as GetArticleMarker gives null while there is no scheme.
    ASSERT_NE(GetArticleMarkers(), nullptr);
    using P = std::pair<int, int>;
    // Each entry is a code with its foreground and background: code 14 is colour 14 on colour 7.
    const std::pair<int, P> colours[] = {
        {1, {1, 15}},  {10, {10, 15}}, {14, {14, 7}},  {15, {15, 7}},  {16, {16, 15}},
        {17, {2, 15}}, {18, {4, 15}},  {19, {15, 12}}, {20, {14, 7}},  {21, {3, 15}},
        {22, {4, 15}}, {23, {1, 15}},  {36, {14, 7}},  {38, {16, 15}}, {39, {1, 15}},
        {53, {15, 7}}, {54, {16, 15}}, {55, {14, 1}},  {56, {15, 2}},
    };
    for (const auto& [code, pair] : colours)
        EXPECT_EQ(Pair(kColourMarker, code), pair) << code;
    const std::pair<char, P> letters[] = {{'A', {12, 15}}, {'D', {8, 15}},  {'E', {15, 2}},
                                          {'F', {2, 15}},  {'H', {16, 15}}, {'K', {1, 15}}};
    for (const auto& [letter, pair] : letters)
        EXPECT_EQ(Pair(kAttributeMarker, letter), pair) << letter;
    // Colour codes run from 1 to 56, so the numbers on either side have no marker; nor do the
    // letters B and I.
    EXPECT_EQ(GetArticleMarker(kColourMarker, 0), nullptr);
    EXPECT_EQ(GetArticleMarker(kColourMarker, 57), nullptr);
    EXPECT_EQ(GetArticleMarker(kAttributeMarker, 'B'), nullptr);
    EXPECT_EQ(GetArticleMarker(kAttributeMarker, 'I'), nullptr);
}

TEST_F(ArticleMarkersTest, TheIniNamesColoursWithoutRegardToCase) {
    // Sections stand for single markers: TITLE is the letter A, NOTICE is D, COLOR10 is code 10,
    // STEP3 is code 25 and HYPERLINK is code 56. A key that is left out keeps its default, as the
    // background of COLOR1 stays 15.
    ASSERT_TRUE(testing_support::WriteFile(IniPath(),
                                           "[TITLE]\r\nFOREGROUND=lightred\r\nBACKGROUND=Pink\r\n"
                                           "[COLOR10]\r\nFOREGROUND=BLACK\r\nBACKGROUND=\r\n"
                                           "[COLOR1]\r\nFOREGROUND=yellow\r\n"
                                           "[COLOR0]\r\nFOREGROUND=RED\r\n"
                                           "[STEP3]\r\nBACKGROUND=cyan\r\n"
                                           "[NOTICE]\r\nFOREGROUND=Blue\r\n"
                                           "[HYPERLINK]\r\nFOREGROUND=white\r\nBACKGROUND=LIGHTMAGENTA\r\n"));
    ASSERT_NE(GetArticleMarkers(), nullptr);
    EXPECT_EQ(Pair(kAttributeMarker, 'A'), std::make_pair(12, 255));  // an unknown name is no colour
    EXPECT_EQ(Pair(kColourMarker, 10), std::make_pair(16, 15));       // an empty value is the default
    EXPECT_EQ(Pair(kColourMarker, 1), std::make_pair(6, 15));
    EXPECT_EQ(Pair(kColourMarker, 25), std::make_pair(3, 3));
    EXPECT_EQ(Pair(kAttributeMarker, 'D'), std::make_pair(1, 15));
    EXPECT_EQ(Pair(kColourMarker, 56), std::make_pair(15, 13));

    // The colours that callers get: the marker's where it has one, their own where it has none.
    const CArticleMarker* title = GetArticleMarker(kAttributeMarker, 'A');
    // Both start as green, which is neither colour of the marker, so it shows whether a call wrote
    // to its argument. Foreground 12 replaces it with red; the unknown background leaves it alone.
    QColor text = Qt::green, back = Qt::green;
    title->GetForeground(text);
    title->GetBackground(back);
    EXPECT_EQ(text, QColor(255, 0, 0));
    EXPECT_EQ(back, QColor(Qt::green));
}

TEST_F(ArticleMarkersTest, OneSchemePerRunUntilFreed) {
    CArticleMarkerScheme* first = GetArticleMarkers();
    ASSERT_NE(first, nullptr);
    // The file changes while a scheme exists, so the colours already read must stay: H keeps 16
    // until the scheme is freed and built again, and then has 4.
    ASSERT_TRUE(testing_support::WriteFile(IniPath(), "[NORMAL]\r\nFOREGROUND=RED\r\n"));
    EXPECT_EQ(GetArticleMarkers(), first);
    EXPECT_EQ(Pair(kAttributeMarker, 'H'), std::make_pair(16, 15));  // takes effect in the next run
    FreeArticleMarkers();
    // The lookup does not build a scheme by itself. From here on the pointer in first must not be
    // used.
    EXPECT_EQ(GetArticleMarker(kAttributeMarker, 'H'), nullptr);
    ASSERT_NE(GetArticleMarkers(), nullptr);
    EXPECT_EQ(Pair(kAttributeMarker, 'H'), std::make_pair(4, 15));
}

TEST_F(ArticleMarkersTest, WithoutAProgramDirectoryThereIsNoScheme) {
    platform::SetProgramDirectory(QString());
    // Scripting the message boxes lets the test read the report of the failed call.
    platform::MessageBoxScript::begin();
    EXPECT_EQ(GetArticleMarkers(), nullptr);
    ASSERT_EQ(platform::MessageBoxScript::shown().size(), 1);
    EXPECT_TRUE(
        platform::MessageBoxScript::shown()[0].text.contains("Unable to get current working directory"));
    platform::MessageBoxScript::end();
    // Puts the directory back; the failure is not remembered, so a scheme can now be built.
    platform::SetProgramDirectory("C:\\ZOV");
    EXPECT_NE(GetArticleMarkers(), nullptr);  // the next call tries again
}

// Needs no fixture, as the colour table depends on neither the INI file nor a scheme. Valid
// numbers are 1 to 16, with black at 16 and not at 0; others give an empty result.
TEST(ArticleColours, NumbersAndValues) {
    EXPECT_EQ(ArticleColour(1), QColor(0, 0, 128));
    EXPECT_EQ(ArticleColour(7), QColor(192, 192, 192));
    EXPECT_EQ(ArticleColour(12), QColor(255, 0, 0));
    EXPECT_EQ(ArticleColour(16), QColor(0, 0, 0));
    EXPECT_FALSE(ArticleColour(0));
    EXPECT_FALSE(ArticleColour(17));
    EXPECT_FALSE(ArticleColour(kNoArticleColour));
}

}  // namespace
