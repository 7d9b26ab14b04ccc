/*
 * Checks how the numbered file lists in the setup's INI files are read and written, on the fresh
 * drive that SetupFixture makes for each test. Most tests write a section key by key, read it back
 * through ReadCopySection, ReadRelativeFiles or ReadNumberedFiles, and compare the names and their
 * order. The last two go the other way: AddCopyListFiles and RecordInstalledFile write lists that
 * the readers must understand, and a hand-off file is checked key by key after an install and a
 * removal.
 */
#include "setup/setup_files.h"

#include "platform/file_system.h"
#include "setup/main_frame.h"
#include "setup_fixture.h"

using namespace setup;

namespace {

const QString kCopyList = QStringLiteral("C:\\HOST\\COPYLIST.INI");
const QString kSection = QStringLiteral("Maximum Program Files");

class SetupFilesTest : public SetupFixture {};

// Keeps list order and spelling, so one comparison shows which entries were taken, in what order
// and how they were written.
QStringList Files(const QList<CopyEntry>& entries) {
    QStringList files;
    for (const CopyEntry& entry : entries)
        files.append(entry.file);
    return files;
}

// Besides parent steps, drive letters and rooted paths, the reader has to refuse an empty name, a
// "." component, a doubled backslash, climbing by forward slashes and a wildcard.
TEST_F(SetupFilesTest, CopySectionLeavesOutEntriesThatLeaveTheirDirectory) {
    const QStringList entries = {
        "ZOV.EXE", "SUB\\A.DLL",    "..\\EVIL.EXE", "C:\\AUTOEXEC.BAT", "\\ROOT.EXE", "SUB\\..\\..\\X.EXE",
        "",        "SUB\\.\\B.DLL", "SUB\\\\C.DLL", "A/../../D.EXE",    "W*.EXE"};
    // Keys count from 1 while the list counts from 0, so entries[0] becomes File1 and entries[10]
    // File11. The count follows the list, so a new case needs no second edit here.
    Ini(kCopyList, kSection, "NumberOfFiles", QString::number(entries.size()));
    for (int i = 0; i < entries.size(); ++i)
        Ini(kCopyList, kSection, QStringLiteral("File%1").arg(i + 1), entries[i]);
    CopySectionRead read;
    ReadCopySection(kCopyList, kSection, kKindProgram, false, read);
    // A refused entry is dropped whole, not cut down to its last part: neither ROOT.EXE nor
    // EVIL.EXE turns up.
    EXPECT_EQ(Files(read.entries), QStringList({"ZOV.EXE", "SUB\\A.DLL"}));
}

TEST_F(SetupFilesTest, CopySectionSharedFlagsDataFlagsAndModuleTool) {
    Ini(kCopyList, kSection, "Shared", "FALSE");
    Ini(kCopyList, kSection, "NumberOfFiles", "4");
    Ini(kCopyList, kSection, "File1", "ZOV.EXE");
    Ini(kCopyList, kSection, "File1Data", "TRUE");
    Ini(kCopyList, kSection, "File2", "COMMON.DLL");
    // Overrides the section's Shared=FALSE for this one file. The lower-case value must count just
    // like the TRUE above.
    Ini(kCopyList, kSection, "ShareFile2", "true");
    Ini(kCopyList, kSection, "File3", "KREVANTO.EXE");
    Ini(kCopyList, kSection, "File4", "bti.ini");

    CopySectionRead interactive;
    ReadCopySection(kCopyList, kSection, kKindSystem, false, interactive);
    // bti.ini is installed only where the system directory already has one.
    EXPECT_EQ(Files(interactive.entries), QStringList({"ZOV.EXE", "COMMON.DLL", "KREVANTO.EXE"}));
    EXPECT_FALSE(interactive.entries[0].shared);
    EXPECT_TRUE(interactive.entries[1].shared);
    // The module tool stays an ordinary entry of the list and is also reported by its full path,
    // here in the system directory because of kKindSystem.
    EXPECT_EQ(interactive.moduleToolPath, "C:\\WINDOWS\\SYSTEM\\KREVANTO.EXE");

    ASSERT_TRUE(Write("C:\\WINDOWS\\SYSTEM\\BTI.INI", "[Btrieve]\r\n"));
    // A new result object for each read, so the count of four cannot include entries left from the
    // first one.
    CopySectionRead again;
    ReadCopySection(kCopyList, kSection, kKindSystem, false, again);
    EXPECT_EQ(again.entries.size(), 4);

    CopySectionRead update;
    // With the data update argument true, only File1 passes, being the one entry with a Data key.
    ReadCopySection(kCopyList, kSection, kKindProgram, true, update);
    EXPECT_EQ(Files(update.entries), QStringList({"ZOV.EXE"}));
}

// With the last argument true a wildcard may stand in the file name, as in SNAPSHOT\*.SNP, but not
// in a directory, as in *\X.TXT. What is kept comes back joined to the given directory.
TEST_F(SetupFilesTest, DeleteListsStayInTheWorkstationDirectory) {
    const QString list = QStringLiteral("C:\\HOST\\Wspklist.ini");
    const QString section = QStringLiteral("Workstation Files");
    Ini(list, section, "NumberOfFiles", "7");
    Ini(list, section, "File1", "SNAPSHOT\\*.SNP");
    Ini(list, section, "File2", "..\\*.*");
    Ini(list, section, "File3", "*\\X.TXT");
    Ini(list, section, "File4", "D:\\DATA.DAT");
    Ini(list, section, "File5", "TEMP0001.VY2");
    // File6 and File7 are missing: a count larger than the entries yields nothing more.
    EXPECT_EQ(ReadRelativeFiles(list, section, "C:\\WS", true),
              QStringList({"C:\\WS\\SNAPSHOT\\*.SNP", "C:\\WS\\TEMP0001.VY2"}));
    EXPECT_EQ(ReadRelativeFiles(list, section, "C:\\WS", false), QStringList({"C:\\WS\\TEMP0001.VY2"}));
}

TEST_F(SetupFilesTest, AHugeCountIsBounded) {
    const QString list = QStringLiteral("C:\\HOST\\DELLIST.INI");
    Ini(list, "Program Files", "NumberOfFiles", "2000000000");
    Ini(list, "Program Files", "File1", "OLD.EXE");
    EXPECT_EQ(ReadNumberedFiles(list, "Program Files"), QStringList({"OLD.EXE"}));
}

TEST_F(SetupFilesTest, CopyListWriterListsTheSectionOnceAndEachFileOnce) {
    const QString index = QStringLiteral("Maximum Index Files");
    Ini(kCopyList, "COPYLIST", "NumberOfSections", "1");
    Ini(kCopyList, "COPYLIST", "Section1", kSection);
    ASSERT_TRUE(AddCopyListFiles(kCopyList, index, {"VYD\\INDEX43.IDX", "VYD\\VEHICLE.DAT"}, false, true));
    // Again, with one file new and one known in another case: the known one keeps its place.
    ASSERT_TRUE(AddCopyListFiles(kCopyList, index, {"vyd\\vehicle.dat", "VYI\\INDEX43.IDX"}, false, false));
    EXPECT_EQ(platform::GetProfileString(kCopyList, "COPYLIST", "NumberOfSections"), "2");
    EXPECT_EQ(platform::GetProfileString(kCopyList, "COPYLIST", "Section2"), index);
    EXPECT_EQ(platform::GetProfileString(kCopyList, index, "Shared"), "FALSE");
    // The whole relative path decides whether a file is known: INDEX43.IDX is listed twice, under
    // VYD and under VYI.
    EXPECT_EQ(ReadNumberedFiles(kCopyList, index),
              QStringList({"VYD\\INDEX43.IDX", "VYD\\VEHICLE.DAT", "VYI\\INDEX43.IDX"}));
    // What the workstation setup reads back: a data update takes the files still marked as data.
    CopySectionRead update;
    ReadCopySection(kCopyList, index, kKindIndex, true, update);
    // VEHICLE.DAT was data after the first call, but the second call passed false and took the
    // mark away without moving the entry; the file added by that call never had it.
    EXPECT_EQ(Files(update.entries), QStringList({"VYD\\INDEX43.IDX"}));
}

TEST_F(SetupFilesTest, PackageListAndHandoffIni) {
    const QString packList = QStringLiteral("C:\\WS\\PACKLIST.INI");
    ASSERT_TRUE(platform::MakeDirectory("C:\\WS"));
    ASSERT_TRUE(RecordInstalledFile(packList, "C:\\WS\\ZOV.EXE", false, true));
    // Recording a file twice gives two entries, unlike AddCopyListFiles, so whoever reads the
    // package list must cope with a name that comes up again.
    ASSERT_TRUE(RecordInstalledFile(packList, "C:\\WS\\ZOV.EXE", false, true));
    ASSERT_TRUE(RecordInstalledFile(packList, "C:\\WINDOWS\\SYSTEM\\C.DLL", true, false));
    EXPECT_EQ(ReadNumberedFiles(packList, "Maximum Application Files"),
              QStringList({"C:\\WS\\ZOV.EXE", "C:\\WS\\ZOV.EXE"}));
    EXPECT_EQ(ReadNumberedFiles(packList, "Shared Files"), QStringList({"C:\\WINDOWS\\SYSTEM\\C.DLL"}));

    // The temporary directory is made for it.
    ASSERT_FALSE(platform::FileExists("C:\\WINDOWS\\TEMP"));
    HandoffIni install(CMainFrame::GetHandoffFileName());
    EXPECT_EQ(install.path(), "C:\\WINDOWS\\TEMP\\QNZWSPRG.INI");
    EXPECT_TRUE(platform::DirectoryExists("C:\\WINDOWS\\TEMP"));
    ASSERT_TRUE(install.WriteHeader("Caption"));
    ASSERT_TRUE(install.AddProgramItem("Group", "G.GRP", "C:\\WS\\ZOV.EXE", "Title"));
    ASSERT_TRUE(install.AddProgramItem("Group", "G.GRP", "C:\\WINDOWS\\KREVANTO.EXE", "Show Modules"));
    ASSERT_TRUE(install.WriteType("ADD"));
    // A removal afterwards counts only its own item; the install's second item stays uncounted.
    HandoffIni removal(CMainFrame::GetHandoffFileName());
    ASSERT_TRUE(removal.WriteHeader("Caption"));
    ASSERT_TRUE(removal.AddProgramItem("Group", "G.GRP", "C:\\WS\\ZOV.EXE", "Title"));
    ASSERT_TRUE(removal.WriteType("DELETE"));
    const QString path = removal.path();
    // Counting starts over with each HandoffIni object, so the removal's item is written over
    // Item1 although two items were added before.
    EXPECT_EQ(platform::GetProfileString(path, "Parameters", "NumberOfItems"), "1");
    EXPECT_EQ(platform::GetProfileString(path, "Parameters", "Type"), "DELETE");
    EXPECT_EQ(platform::GetProfileString(path, "Item2", "Title"), "Show Modules");
    EXPECT_EQ(platform::GetProfileString(path, "Item1", "ProgramPath"), "C:\\WS\\ZOV.EXE");
}

}  // namespace
