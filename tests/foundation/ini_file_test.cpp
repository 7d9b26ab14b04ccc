/*
 * Exercises the profile calls that read, write and delete INI values by Windows file name. A name
 * is first resolved through the drives and Windows directory that Machine read from machine.ini,
 * and the real file is then read or changed, with a cache in between. The fixture gives each test
 * its own drive C and must reload Machine and flush that cache on both sides, since both outlive a
 * single test.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <climits>

#include "platform/machine.h"
#include "test_support.h"

using namespace platform;
using testing_support::Home;
using testing_support::ReadFile;
using testing_support::WriteFile;

namespace {

// Drive C in $ZOV_HOME/drive_c, the Windows directory C:\WIN.
class IniFile : public testing::Test {
protected:
    // The order matters: machine.ini has to be on disk before the reload that reads it. The folder
    // is made as win though the setting says WIN, so the tests also depend on case-blind path
    // lookup.
    void SetUp() override {
        ASSERT_TRUE(
            WriteFile(Home() + "/machine.ini", "[Drives]\nC=drive_c\n[Windows]\nDirectory=C:\\WIN\n"));
        Machine::reload();
        ASSERT_TRUE(QDir().mkpath(Home() + "/drive_c/win"));
        FlushProfileCache();
    }
    // The reload after machine.ini is gone keeps this drive mapping from reaching later tests.
    void TearDown() override {
        QDir(Home() + "/drive_c").removeRecursively();
        QFile::remove(Home() + "/machine.ini");
        Machine::reload();
        FlushProfileCache();
    }
};

}  // namespace

TEST_F(IniFile, BareNamesLieInTheWindowsDirectory) {
    const QString real = Home() + "/drive_c/win/zov.ini";
    const QByteArray before =
        "; colours and fonts\r\n"
        "[Article Text]\r\n"
        "FontName=Arial\r\n"
        "some line of another tool\r\n";
    ASSERT_TRUE(WriteFile(real, before));
    // The bare name resolves to the existing zov.ini despite the different case.
    EXPECT_EQ(IniRealPath("ZOV.INI"), real);
    EXPECT_EQ(GetProfileString("ZOV.INI", "ARTICLE TEXT", "fontname"), "Arial");

    EXPECT_TRUE(WriteProfileString("Zov.Ini", "Article Text", "FontHeight", "14"));
    // The new key follows the last line of the section, here the unknown one, which is left as it
    // was.
    EXPECT_EQ(ReadFile(real), before + "FontHeight=14\r\n");
    // The full DOS path and the bare name must lead to the same file.
    EXPECT_EQ(GetProfileString("c:\\win\\ZOV.INI", "article text", "FONTHEIGHT"), "14");

    // A path with a folder is a DOS path of its own.
    EXPECT_TRUE(WriteProfileString("C:\\DATA.INI", "S", "k", "v"));
    // A file that did not exist is created under the name as given, DATA.INI, and the lower-case
    // path below still finds it.
    EXPECT_TRUE(QFile::exists(Home() + "/drive_c/DATA.INI"));
    EXPECT_EQ(GetProfileSections("c:\\data.ini"), QStringList({"S"}));
    EXPECT_EQ(GetProfileKeys("C:\\DATA.INI", "s"), QStringList({"k"}));
}

TEST_F(IniFile, ReadsAndWritesAfterTheFileIsReplaced) {
    // Another program replaces the file by one of a differently cased name: both reads and the
    // next write follow it.
    const QString dir = Home() + "/drive_c/win/";
    ASSERT_TRUE(WriteFile(dir + "ZOV.INI", "[S]\r\nk=old\r\n"));
    EXPECT_EQ(GetProfileString("ZOV.INI", "S", "k"), "old");
    ASSERT_TRUE(QFile::remove(dir + "ZOV.INI"));
    ASSERT_TRUE(WriteFile(dir + "zov.ini", "[S]\r\nk=new\r\n"));
    // Neither the content nor the real path remembered for ZOV.INI may be reused here, as the old
    // file is gone.
    EXPECT_EQ(GetProfileString("ZOV.INI", "S", "k"), "new");
    EXPECT_TRUE(WriteProfileString("ZOV.INI", "S", "j", "1"));
    EXPECT_EQ(ReadFile(dir + "zov.ini"), "[S]\r\nk=new\r\nj=1\r\n");
    // Had the write gone to the remembered path, there would now be two files whose names differ
    // only in case.
    EXPECT_FALSE(QFile::exists(dir + "ZOV.INI"));
}

TEST_F(IniFile, IntegersAsTheOldCallsReadThem) {
    ASSERT_TRUE(WriteFile(Home() + "/drive_c/win/num.ini",
                          "[N]\r\n"
                          "plain=42\r\nspaced=  -17  \r\nplus=+5\r\ntrailing=12abc\r\nword=abc\r\nempty=\r\n"
                          "sign=-\r\nhuge=99999999999\r\nhugeNegative=-99999999999\r\nquoted=\"7\"\r\n"
                          "hex=0x10\r\nfraction=3.9\r\nsplit=- 4\r\n"));
    // Reading stops at the first character that is not a digit: 12abc gives 12, 3.9 gives 3, and
    // 0x10 gives 0. Numbers too large for an int are held at INT_MAX or INT_MIN. A key that exists
    // without a number gives 0, and only a missing key gives the default, -99.
    const std::pair<const char*, int> cases[] = {
        {"plain", 42}, {"spaced", -17}, {"plus", 5},       {"trailing", 12},          {"word", 0},
        {"empty", 0},  {"sign", 0},     {"huge", INT_MAX}, {"hugeNegative", INT_MIN}, {"quoted", 7},
        {"hex", 0},    {"fraction", 3}, {"split", 0},      {"missing", -99},
    };
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(GetProfileInt("NUM.INI", "n", key, -99), expected) << key;
    // A missing section or file gives the default, just as a missing key does.
    EXPECT_EQ(GetProfileInt("NUM.INI", "No Section", "plain", 8), 8);
    EXPECT_EQ(GetProfileInt("NO FILE.INI", "N", "plain", 9), 9);
}

TEST_F(IniFile, RefusesWhatWouldDamageTheFile) {
    const QString real = Home() + "/drive_c/win/safe.ini";
    const QByteArray bytes = "[S]\r\nk=v\r\n";
    ASSERT_TRUE(WriteFile(real, bytes));
    EXPECT_FALSE(WriteProfileString("SAFE.INI", "S", "k", "x\r\n[Injected]\r\nEvil=1"));
    EXPECT_FALSE(WriteProfileString("SAFE.INI", "S]", "k", "v"));
    EXPECT_FALSE(WriteProfileString("SAFE.INI", "S", "a=b", "v"));
    EXPECT_FALSE(WriteProfileString("SAFE.INI", "", "k", "v"));
    EXPECT_FALSE(WriteProfileString("", "S", "k", "v"));
    // No drive Q is configured, so the path cannot be resolved: writing fails, and reading falls
    // back to the default.
    EXPECT_FALSE(WriteProfileString("Q:\\NO DRIVE.INI", "S", "k", "v"));
    EXPECT_EQ(GetProfileString("Q:\\NO DRIVE.INI", "S", "k", "default"), "default");
    // The refused writes must leave the file exactly as it was, not partly changed.
    EXPECT_EQ(ReadFile(real), bytes);
}

TEST_F(IniFile, DeletesKeysAndSections) {
    ASSERT_TRUE(WriteFile(Home() + "/drive_c/win/del.ini", "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n"));
    EXPECT_TRUE(DeleteProfileKey("DEL.INI", "a", "X"));
    EXPECT_EQ(GetProfileString("DEL.INI", "A", "x", "gone"), "gone");
    EXPECT_TRUE(DeleteProfileSection("DEL.INI", "b"));
    EXPECT_EQ(GetProfileSections("DEL.INI"), QStringList({"A"}));
    // The blank line before [B] counts as part of [A], so it stays when [B] is removed.
    EXPECT_EQ(ReadFile(Home() + "/drive_c/win/del.ini"), "[A]\r\ny=2\r\n\r\n");

    // Removing what is not there succeeds and creates nothing.
    EXPECT_TRUE(DeleteProfileKey("DEL.INI", "A", "x"));
    EXPECT_TRUE(DeleteProfileSection("NEVER.INI", "A"));
    // Deleting succeeds even when the folder is missing, because the key is absent afterwards
    // either way.
    EXPECT_TRUE(DeleteProfileKey("C:\\NO FOLDER\\NEVER.INI", "A", "x"));
    EXPECT_FALSE(QFile::exists(Home() + "/drive_c/win/NEVER.INI"));
}
