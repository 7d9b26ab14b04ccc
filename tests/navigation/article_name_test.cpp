/*
 * Checks how an article file name is split and turned into a place on disc. The stem comes from
 * the name, the disc letter from the extension and two bit masks, and the base path from the stem;
 * the file search then tries extensions on that base path. The last test also writes real files,
 * so its drive mapping has to be loaded before it searches.
 */
#include "documents/article/article_name.h"

#include <gtest/gtest.h>

#include <QDir>

#include "platform/machine.h"
#include "test_support.h"

namespace {

TEST(ArticleName, StemsDiscLettersAndBasePaths) {
    struct Case {
        const char* name;
        const char* stem;
        char letter;
        const char* basePath;
    };
    // The two folders are the last and the second last character of the stem, with their case
    // kept: ABC12345 lies under 5\4.
    const Case cases[] = {
        {"ABC12345.ADI", "ABC12345", 'A', "C:\\TEXT\\5\\4\\ABC12345"},
        {"XY7.B", "XY7", 'B', "C:\\TEXT\\7\\Y\\XY7"},
        {"abc.cxx  ", "abc", 'C', "C:\\TEXT\\c\\b\\abc"},  // trailing blanks of an index record
        {"AB.A", "", 0, ""},                               // a stem of two
        {"ABC", "", 0, ""},                                // no extension
        {"ABC.", "", 0, ""},
        {"..\\..\\X.A", "", 0, ""},  // cannot climb out of the text path
        {"A/B/C.A", "", 0, ""},
        {"AB:C.A", "", 0, ""},
        {"A*C.A", "", 0, ""},
        {"ABC.1DD", "ABC", 0, "C:\\TEXT\\C\\B\\ABC"},  // a stem, but no disc
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArticleStem(c.name), QString(c.stem)) << c.name;
        EXPECT_EQ(ArticleDiscLetter(c.name, 0x80, 0x80), c.letter ? QChar(c.letter) : QChar()) << c.name;
        EXPECT_EQ(ArticleBasePath("C:\\TEXT", c.name), QString(c.basePath)) << c.name;
    }
    // A text path that already ends in a backslash gets no second one, and an empty text path
    // gives an empty result.
    EXPECT_EQ(ArticleBasePath("C:\\TEXT\\", "ABC.A"), "C:\\TEXT\\C\\B\\ABC");
    EXPECT_EQ(ArticleBasePath("", "ABC.A"), "");
}

TEST(ArticleName, ImportDataOnBothKindsOfVehicleTakesTheThirdLetter) {
    struct Case {
        uint16_t mask;
        uint8_t vehicle;
        const char* name;
        char letter;
    };
    // Mask 0x40 takes the third extension letter when the vehicle has both 0x40 and 0x80 set; 0xC1
    // shows that a further bit changes nothing. An extension without a third letter falls back to
    // its first.
    const Case cases[] = {
        {0x40, 0xC0, "ABC.ADF", 'F'}, {0x40, 0xC1, "ABC.ADF", 'F'}, {0x40, 0x40, "ABC.ADF", 'A'},
        {0xC0, 0xC0, "ABC.ADF", 'A'}, {0x80, 0xC0, "ABC.ADF", 'A'}, {0x40, 0xC0, "ABC.AD", 'A'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArticleDiscLetter(c.name, c.mask, c.vehicle), QChar(c.letter))
            << c.name << " " << c.mask << " " << int(c.vehicle);
    EXPECT_EQ(ArticleDiscNumber('A'), 1);
    EXPECT_EQ(ArticleDiscNumber('Z'), 26);
    EXPECT_EQ(ArticleDiscNumber('@'), 0);
    EXPECT_EQ(ArticleDiscNumber('a'), 0);
}

TEST(ArticleName, CompressedFormIsTakenFirst) {
    ASSERT_TRUE(testing_support::WriteFile(testing_support::Home() + "/machine.ini", "[Drives]\r\nC=c\r\n"));
    platform::Machine::reload();
    // An AB123.VYZ left by an earlier run would make the first search below report the compressed
    // form.
    QDir(testing_support::Home() + "/c").removeRecursively();
    const QString folder = testing_support::Home() + "/c/text/3/2/";
    ASSERT_TRUE(testing_support::WriteFile(folder + "AB123.vy2", "plain"));
    const QString base = ArticleBasePath("C:\\TEXT", "AB123.A");
    auto found = FindArticleFile(base);
    ASSERT_TRUE(found);
    EXPECT_FALSE(found->compressed);
    EXPECT_EQ(found->path, "C:\\TEXT\\3\\2\\AB123.vy2");

    // Both forms now exist, and the packed one must win. Its extension is in capitals on disk, so
    // the search also has to ignore case.
    ASSERT_TRUE(testing_support::WriteFile(folder + "AB123.VYZ", "packed"));
    found = FindArticleFile(base);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->compressed);
    EXPECT_EQ(found->path, "C:\\TEXT\\3\\2\\AB123.vyz");

    EXPECT_FALSE(FindArticleFile(ArticleBasePath("C:\\TEXT", "ZZ999.A")));
    EXPECT_EQ(MissingArticleMessage(ArticleBasePath("C:\\TEXT", "ZZ999.A")),
              "C:\\TEXT\\9\\9\\ZZ999.vy2 or .vyz");
}

}  // namespace
