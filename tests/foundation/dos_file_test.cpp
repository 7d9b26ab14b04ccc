/*
 * Tests CDosFile on real files below the fixture's C: root, and the path, time and trimming
 * helpers that come with it. The file tests plant bytes on the host side, open the file by its DOS
 * path, and check what the reads return or what the writes leave on disk. The last two arguments
 * of Open decide whether a missing file is created and whether the file is handled in blocks
 * instead of text lines. The helpers need no drive, so their tests run without the fixture.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <cstring>
#include <ctime>

#include "drive_fixture.h"
#include "platform/file_handle.h"
#include "shared/dos_file.h"

using namespace platform;

namespace {

const QString kText = QStringLiteral("C:\\LIST.TXT");

// What one read gave: its return value, the text up to the terminator and the end flag.
struct Line {
    bool ok;
    QByteArray text;
    bool atEnd;
};

Line ReadLine(CDosFile& file, uint16_t size) {
    // Should Read leave out its terminator, the filler would show up in the text. The extra byte
    // keeps even a terminator written at index size inside the buffer.
    QByteArray buffer(size + 1, '#');
    bool atEnd = false;
    const bool ok = file.Read(buffer.data(), size, &atEnd);
    return {ok, QByteArray(buffer.constData()), atEnd};
}

}  // namespace

class DosFile : public DriveFixture {
protected:
    QString Real() const { return cRoot + QStringLiteral("/LIST.TXT"); }
};

TEST_F(DosFile, TextReadKeepsLineEndsAndFlagsTheEnd) {
    Put(Real(), "A\r\nB");
    CDosFile file;
    ASSERT_TRUE(file.Open(kText, OF_READ | OF_SHARE_DENY_WRITE, false, false));
    const Line first = ReadLine(file, 80);
    EXPECT_TRUE(first.ok);
    EXPECT_EQ(first.text, "A\r\n");
    EXPECT_FALSE(first.atEnd);
    const Line second = ReadLine(file, 80);
    EXPECT_EQ(second.text, "B");
    EXPECT_TRUE(second.atEnd);
    // Reading at the end still succeeds, with an empty text, so a loop has to stop on the end flag
    // and not on the return value.
    const Line third = ReadLine(file, 80);
    EXPECT_TRUE(third.ok);
    EXPECT_EQ(third.text, "");
    EXPECT_TRUE(third.atEnd);
}

TEST_F(DosFile, TextReadSplitsLongLinesIntoBufferSizedChunks) {
    Put(Real(), "ABCDEFG\nH\n");
    CDosFile file;
    ASSERT_TRUE(file.Open(kText, OF_READ, false, false));
    // A size of 5 leaves room for four characters and the terminator, so the first line comes in
    // two chunks. The end is not flagged with "H\n", although nothing follows it: the newline
    // completes the line before the end is met, and it takes one more read to find it.
    const QByteArray expected[] = {"ABCD", "EFG\n", "H\n"};
    for (const QByteArray& chunk : expected) {
        const Line line = ReadLine(file, 5);
        EXPECT_TRUE(line.ok);
        EXPECT_EQ(line.text, chunk);
        EXPECT_FALSE(line.atEnd);
    }
    const Line last = ReadLine(file, 5);
    EXPECT_EQ(last.text, "");
    EXPECT_TRUE(last.atEnd);
}

TEST_F(DosFile, ReadIntoEmptyBufferWritesNothing) {
    Put(Real(), "AB\n");
    for (const bool block : {false, true}) {
        CDosFile file;
        ASSERT_TRUE(file.Open(kText, OF_READ, false, block));
        // Read gets the middle byte with a size of zero, so even a lone terminator would overwrite
        // the 'y'. This is tried at the start and at the end of the file, in both modes.
        char guard[3] = {'x', 'y', 'z'};
        bool atEnd = true;
        EXPECT_TRUE(file.Read(guard + 1, 0, &atEnd));
        ASSERT_TRUE(file.Seek(0, kSeekEnd));
        EXPECT_TRUE(file.Read(guard + 1, 0, &atEnd));
        EXPECT_EQ(QByteArray(guard, 3), "xyz") << block;
    }
}

TEST_F(DosFile, BlockReadFlagsAShortRead) {
    Put(Real(), QByteArray(100, 'b'));
    CDosFile file;
    ASSERT_TRUE(file.Open(kText, OF_READ, false, true));
    // From offset 40 there are 60 bytes left. The first read gets its 50 in full, and the second
    // asks for 100 but finds 10, which sets the flag.
    ASSERT_TRUE(file.Seek(40, kSeekSet));
    char buffer[100];
    bool atEnd = true;
    EXPECT_TRUE(file.Read(buffer, 50, &atEnd));
    EXPECT_FALSE(atEnd);
    EXPECT_TRUE(file.Read(buffer, 100, &atEnd));
    EXPECT_TRUE(atEnd);
    ASSERT_TRUE(file.Close());
    EXPECT_FALSE(file.Close());
    EXPECT_FALSE(file.Read(buffer, 10, &atEnd));
}

TEST_F(DosFile, TextWriteAppendsWhereverThePositionIs) {
    Put(Real(), "one\r\n");
    CDosFile file;
    ASSERT_TRUE(file.Open(kText, OF_WRITE | OF_SHARE_EXCLUSIVE, true, false));
    ASSERT_TRUE(file.Seek(0, kSeekSet));
    // In text mode the length argument has no effect: 0 still writes the whole string, and 99
    // writes just the five characters of "three".
    EXPECT_TRUE(file.Write("two\r\n", 0));
    EXPECT_TRUE(file.Write("", 0));
    ASSERT_TRUE(file.Seek(1, kSeekSet));
    EXPECT_TRUE(file.Write("three", 99));
    file.Close();
    EXPECT_EQ(testing_support::ReadFile(Real()), "one\r\ntwo\r\nthree");
}

TEST_F(DosFile, CreatesOnlyAMissingFile) {
    CDosFile file;
    EXPECT_FALSE(file.Open(kText, OF_READWRITE | OF_SHARE_EXCLUSIVE, false, true));
    EXPECT_FALSE(QFile::exists(Real()));
    // The new file takes its case from the path given here, List.Txt, and the opens below still
    // find it under kText's capitals.
    ASSERT_TRUE(file.Open(QStringLiteral("c:\\List.Txt"), OF_READWRITE | OF_SHARE_EXCLUSIVE, true, true));
    EXPECT_TRUE(QFile::exists(cRoot + QStringLiteral("/List.Txt")));
    EXPECT_TRUE(file.Write("data", 4));
    file.Close();

    // A file that exists but is held by another open is not recreated empty.
    FileHandle holder;
    ASSERT_TRUE(holder.open(kText, OF_READWRITE | OF_SHARE_EXCLUSIVE));
    CDosFile again;
    EXPECT_FALSE(again.Open(kText, OF_WRITE | OF_SHARE_EXCLUSIVE, true, false));
    EXPECT_EQ(testing_support::ReadFile(cRoot + QStringLiteral("/List.Txt")), "data");
}

TEST(DosFileHelpers, AppendPathComponent) {
    // A single letter is taken as a drive, so "D" becomes "D:\\" before the name. Otherwise a
    // backslash is added only where the directory lacks one, and only one leading backslash of the
    // name is dropped: "\\\\X" keeps its second. An empty directory adds no separator at all.
    const struct {
        const char* directory;
        const char* name;
        const char* joined;
    } cases[] = {
        {"", "X.INI", "X.INI"},
        {"D", "X.INI", "D:\\X.INI"},
        {"D:", "X.INI", "D:\\X.INI"},
        {"D:\\", "\\X.INI", "D:\\X.INI"},
        {"D:\\DIR", "", "D:\\DIR\\"},
        {"D:\\DIR\\", "\\\\X", "D:\\DIR\\\\X"},
        {"C:\\DATA", "\\FILE.TXT", "C:\\DATA\\FILE.TXT"},
        {"", "\\FILE.TXT", "FILE.TXT"},
        {"\\", "X", "\\X"},
        {"C:\\DATA\\", "SUB\\F", "C:\\DATA\\SUB\\F"},
    };
    for (const auto& c : cases) {
        QString directory = QString::fromLatin1(c.directory);
        AppendPathComponent(directory, QString::fromLatin1(c.name));
        EXPECT_EQ(directory, QString::fromLatin1(c.joined)) << c.directory << " + " << c.name;
    }
}

TEST(DosFileHelpers, FormatTimeInLocalTimeAndEmptyWhenTooLong) {
    const int64_t stamp = 860000000;
    const time_t seconds = time_t(stamp);
    struct tm local;
    // The expected text is built from local time as well, so the test holds in any time zone.
    ASSERT_TRUE(localtime_r(&seconds, &local));
    char expected[64];
    std::strftime(expected, sizeof expected, "%Y-%m-%d %H:%M", &local);
    EXPECT_EQ(FormatTime("%Y-%m-%d %H:%M", stamp), QString::fromLatin1(expected));
    // 127 characters is the longest result; one more gives an empty string and not a shortened
    // one.
    EXPECT_EQ(FormatTime(std::string(127, 'x').c_str(), stamp).size(), 127);
    EXPECT_TRUE(FormatTime(std::string(128, 'x').c_str(), stamp).isEmpty());
    // A short format whose text outgrows the buffer.
    std::string weekdays;
    // The format has just 60 characters, but each "%A " grows to a weekday name and a blank, at
    // least 7 characters in English, so the result needs 140 or more.
    for (int i = 0; i < 20; ++i)
        weekdays += "%A ";
    EXPECT_TRUE(FormatTime(weekdays.c_str(), stamp).isEmpty());
    EXPECT_TRUE(FormatTime(nullptr, stamp).isEmpty());
}

TEST(DosFileHelpers, TrimTrailing) {
    QString text = QStringLiteral("C:\\DATA\\\\");
    TrimTrailingChar(text, u'\\');
    EXPECT_EQ(text, QStringLiteral("C:\\DATA"));
    text = QStringLiteral("   ");
    TrimTrailingChar(text, u' ');
    EXPECT_TRUE(text.isEmpty());
    text = QStringLiteral("name \r\n \n");
    TrimTrailingChars(text, QStringLiteral(" \r\n"));
    EXPECT_EQ(text, QStringLiteral("name"));

    // The char versions shorten the text in place, so they are given arrays and not string
    // literals.
    char bytes[] = "line\r\n\r\n";
    TrimTrailingChars(bytes, "\r\n");
    EXPECT_STREQ(bytes, "line");
    char only[] = "xxx";
    TrimTrailingChar(only, 'x');
    EXPECT_STREQ(only, "");
    char none[] = "abc";
    TrimTrailingChars(none, "");
    EXPECT_STREQ(none, "abc");
}
