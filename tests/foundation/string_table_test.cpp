/*
 * Checks the text format of string tables, one "id, tab, text" entry per line, first on small
 * tables written here and then on the tables compiled into the program. The last test looks up
 * known program strings by id.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/string_table.h"

using platform::StringTable;

TEST(StringTable, ParsesEscapesCommentsAndLineEnds) {
    StringTable table;
    EXPECT_TRUE(
        table.addText("# comment\r\n"
                      "1\tplain\r\n"
                      "\n"
                      "2\tline\\none\\ttab\\\\slash\n"
                      "3\tC:\\ZOV\\x stays\n"
                      "4\t\n"
                      "5\ttrailing backslash \\"));
    EXPECT_EQ(table.size(), 5);
    EXPECT_EQ(table.get(1), QStringLiteral("plain"));
    EXPECT_EQ(table.get(2), QStringLiteral("line\none\ttab\\slash"));
    EXPECT_EQ(table.get(3), QStringLiteral("C:\\ZOV\\x stays"));
    // An empty text is still an entry, unlike the absent id 6.
    EXPECT_EQ(table.get(4), QString(""));
    EXPECT_EQ(table.get(5), QStringLiteral("trailing backslash \\"));
    EXPECT_FALSE(table.get(6).has_value());
}

// The good line after each bad one shows that parsing goes on although addText returns false.
// Signs and leading blanks, which common number parsers accept, are refused, as is an id too big
// for 32 bits.
TEST(StringTable, MalformedLinesAreSkippedAndReported) {
    for (const char* bad :
         {"12 no tab", "\tno id", "+12\tsigned", " 12\tblank", "1x\tletters", "99999999999\tbig"}) {
        StringTable table;
        EXPECT_FALSE(table.addText(QByteArray(bad) + "\n7\tgood\n")) << bad;
        EXPECT_EQ(table.size(), 1) << bad;
        EXPECT_EQ(table.get(7), QStringLiteral("good"));
    }
}

TEST(StringTable, LaterEntriesReplaceEarlierOnes) {
    StringTable table;
    table.addText("1\tfirst\n");
    table.addText("1\tsecond\n");
    EXPECT_EQ(table.get(1), QStringLiteral("second"));
}

TEST(ProgramStrings, EveryCompiledInTableIsWellFormed) {
    QDir dir(QStringLiteral(":/zov/strings"));
    const QStringList files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files);
    // With no files the loop below would pass without checking anything.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        StringTable table;
        EXPECT_TRUE(table.addText(file.readAll())) << name.toStdString();
    }
}

TEST(ProgramStrings, HoldsTheErrorTexts) {
    EXPECT_EQ(platform::ProgramString(22009), QStringLiteral("END-OF-FILE"));
    EXPECT_EQ(platform::ProgramString(23815), QStringLiteral("Not enough memory."));
    EXPECT_EQ(
        platform::ProgramString(23015),
        QStringLiteral("The Btrieve transaction file directory is invalid.  \nCheck the \"trnfile\" field "
                       "in the BTI.INI file."));
    EXPECT_EQ(platform::ProgramString(21776), QStringLiteral("Unable to save ini parameters."));
    EXPECT_TRUE(platform::ProgramString(22033).isEmpty());
}
