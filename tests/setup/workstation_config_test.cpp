/*
 * Runs the setup steps of a workstation one by one and checks what they leave behind in INI files,
 * copied or removed libraries and shown messages. The fixture opens an installation and fills a
 * session with the host directory and product keys. A test then prepares files, calls a setup
 * function with that session and reads the result back through the platform layer. Messages add up
 * in Shown() during a test, so the expected counts are running totals.
 */
#include "setup/workstation_config.h"

#include "platform/file_system.h"
#include "platform/installation.h"
#include "platform/version_info.h"
#include "setup_fixture.h"

using namespace setup;

namespace {

// Supplies an installed product library, an open installation and a filled session, so that a test
// body only adds the files its own case needs.
class WorkstationConfigTest : public SetupFixture {
protected:
    void SetUp() override {
        SetupFixture::SetUp();
        InstallProductLibrary();
        installation_ = platform::Installation::Open(platform::InstallMode::Install, 4, "C:\\HOST");
        // A failed ASSERT here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs with a null installation.
        ASSERT_TRUE(installation_);
        session_.hostDirectory = "C:\\HOST";
        session_.productKeys = {"VYD", "KPD"};
        session_.productCode = 4;
        // The session only borrows this pointer; installation_ keeps ownership.
        session_.installation = installation_.get();
    }
    // Declared before session_, so it is destroyed after it and the borrowed pointer stays valid
    // for the session's whole life.
    std::unique_ptr<platform::Installation> installation_;
    SetupSession session_;
};

const QString kShared = QStringLiteral("C:\\WINDOWS\\KALTO.INI");
const QString kBti = QStringLiteral("C:\\WINDOWS\\BTI.INI");

TEST_F(WorkstationConfigTest, SharedIniGetsPathsMinimumAndSequenceNumbers) {
    // Only VYD gets a host version; KPD stays without one to cover the missing case. The leading
    // zeros of 0042 must survive, so the number has to be carried over as text.
    Ini("C:\\HOST\\HOST.INI", "Version", "VYD", "0042");
    ASSERT_TRUE(WriteProductIni(session_, false, "C:\\HOST\\INDEXES", "C:\\WS\\INDEXES"));
    EXPECT_EQ(platform::GetProfileString(kShared, "Paths", "IndexDirectory"), "C:\\WS\\INDEXES");
    EXPECT_EQ(platform::GetProfileString(kShared, "Paths", "HostDirectory"), "C:\\HOST");
    EXPECT_EQ(platform::GetProfileString(kShared, "Paths", "HostIndexDirectory"), "C:\\HOST\\INDEXES");
    EXPECT_EQ(platform::GetProfileString(kShared, "Setup", "Minimum"), "FALSE");
    EXPECT_EQ(platform::GetProfileString(kShared, "VYD", "SequenceNumber"), "0042");
    // A key without a host version still gets its (empty) value.
    EXPECT_TRUE(platform::GetProfileKeys(kShared, "KPD").contains("SequenceNumber"));
    EXPECT_TRUE(Shown().isEmpty());

    // A read-only target makes the write fail, which must give false and exactly one message that
    // names the file.
    ASSERT_TRUE(platform::SetFileAttributes(kShared, platform::kAttrReadOnly));
    EXPECT_FALSE(WriteProductIni(session_, true, "C:\\HOST\\INDEXES", "C:\\HOST\\INDEXES"));
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_TRUE(Shown()[0].contains("Cannot update the configuration file.")) << Shown()[0].toStdString();
    EXPECT_TRUE(Shown()[0].contains(kShared));
}

TEST_F(WorkstationConfigTest, PackageVersionAndCtl3d) {
    QString version;
    // HOST.INI has no Package entry yet: the call fails and reports it, and the same call succeeds
    // once the entry is there.
    EXPECT_FALSE(GetPackageVersion(session_, &version));
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_TRUE(Shown()[0].contains("Package version"));
    Ini("C:\\HOST\\HOST.INI", "Version", "Package", "1.41.000");
    EXPECT_TRUE(GetPackageVersion(session_, &version));
    EXPECT_EQ(version, "1.41.000");

    // The source DLL is not on the host yet. The message from the package version is still in the
    // list, so this one is the second, at index 1.
    EXPECT_FALSE(InstallCtl3d(session_));
    EXPECT_EQ(Shown().size(), 2);
    EXPECT_TRUE(Shown()[1].contains("Copying From: C:\\HOST\\CTL3D.DLL To: C:\\WINDOWS\\SYSTEM\\CTL3D.DLL"));
    ASSERT_TRUE(Write("C:\\HOST\\CTL3D.DLL", "3d"));
    EXPECT_TRUE(InstallCtl3d(session_));
    EXPECT_EQ(Read("C:\\WINDOWS\\SYSTEM\\CTL3D.DLL"), "3d");
}

TEST_F(WorkstationConfigTest, ClientOptionsAreRaisedToTheirMinimums) {
    // Each pair is the option text before and after. The minimums are m 512, t 15, l 20, h 20 and
    // f 20. Missing options go in front, each followed by a blank, which is why the empty text
    // ends in one. Present options keep their place: /M:64 /F:30 becomes /m:512 /f:30 behind the
    // added ones, so letter case does not matter and a larger value such as 30 stays.
    const std::pair<const char*, const char*> cases[] = {
        {"", "/o /m:512 /t:15 /l:20 /h:20 /f:20 "},
        {"/M:64 /F:30", "/o /t:15 /l:20 /h:20 /m:512 /f:30"},
        {"/o /m:600 /t:20 /l:25 /h:20 /f:5", "/o /m:600 /t:20 /l:25 /h:20 /f:20"},
        {"/o /f:20 /h:20 /l:20 /m:512 /t:5", "/o /f:20 /h:20 /l:20 /m:512 /t:15"},
        // A value beyond the range of an int is still larger than the minimum.
        {"/o /m:2147483648 /t:15 /l:20 /h:20 /f:20", "/o /m:2147483648 /t:15 /l:20 /h:20 /f:20"},
    };
    for (const auto& [options, raised] : cases)
        EXPECT_EQ(RaiseClientOptions(options), raised) << options;
}

TEST_F(WorkstationConfigTest, BtrieveTasksSharingAndTheHostsCopy) {
    // Pairs of the tasks value before and after: 50 comes down to 30, 0 is kept, and a missing
    // entry becomes 30.
    for (const auto& [tasks, written] : {std::pair{"50", "30"}, std::pair{"0", "0"}, std::pair{"", "30"}}) {
        // Removes what the previous round wrote, since the empty case needs the key to be absent.
        platform::DeleteProfileKey(kBti, "Btrieve", "tasks");
        if (*tasks) Ini(kBti, "Btrieve", "tasks", tasks);
        // Set anew in each round because the update changes it to MultiEngine; the lower-case
        // spelling shows that the value is matched without regard to case.
        Ini(kBti, "Btrieve Client", "SharingOnLocalFiles", "singleengine");
        UpdateBtrieveSettings(session_);
        EXPECT_EQ(platform::GetProfileString(kBti, "Btrieve", "tasks"), written) << tasks;
        EXPECT_EQ(platform::GetProfileString(kBti, "Btrieve Client", "SharingOnLocalFiles"), "MultiEngine");
    }
    // A copy of the host's file is not adjusted beyond its sharing.
    ASSERT_TRUE(platform::DeleteFile(kBti));
    // With no local BTI.INI left, the update takes over this file. Its tasks=50 and /m:64 would
    // both be changed in the other cases, so finding them unaltered proves that only the sharing
    // was touched.
    ASSERT_TRUE(Write("C:\\HOST\\BTI.INI",
                      "[Btrieve]\r\ntasks=50\r\n[Btrieve Client]\r\noptions=/m:64\r\n"
                      "SharingOnLocalFiles=SingleEngine\r\n"));
    UpdateBtrieveSettings(session_);
    EXPECT_EQ(platform::GetProfileString(kBti, "Btrieve", "tasks"), "50");
    EXPECT_EQ(platform::GetProfileString(kBti, "Btrieve Client", "options"), "/m:64");
    EXPECT_EQ(platform::GetProfileString(kBti, "Btrieve Client", "SharingOnLocalFiles"), "MultiEngine");
}

TEST_F(WorkstationConfigTest, CdAudioAndLibrariesBesideAnOlderViewer) {
    EnsureCdAudioDriver();
    EXPECT_EQ(platform::GetProfileString("SYSTEM.INI", "mci", "CDAudio"), "mcicda.drv");
    // Written by full path and read back by bare name below: both reach the same file in the
    // Windows directory. A driver that is already entered must not be replaced.
    Ini("C:\\WINDOWS\\SYSTEM.INI", "mci", "CDAudio", "other.drv");
    EnsureCdAudioDriver();
    EXPECT_EQ(platform::GetProfileString("SYSTEM.INI", "mci", "CDAudio"), "other.drv");

    ASSERT_TRUE(Write("C:\\OLD\\CRPE.DLL", "c"));
    ASSERT_TRUE(Write("C:\\OLD\\CTL3D.DLL", "c"));
    SetupSession session;
    session.hostDirectory = "C:\\HOST";
    RemoveLibrariesBesideOlderViewer(session);  // no ProgramPath: nothing goes
    EXPECT_TRUE(platform::FileExists("C:\\OLD\\CRPE.DLL"));
    // A minimum workstation's program path is the host directory, whose files serve all of them.
    ASSERT_TRUE(Write("C:\\HOST\\CTL3D.DLL", "c"));
    // This version is old enough for removal, as the last step of the test shows, so only the
    // match with the host directory can keep the DLL.
    ASSERT_TRUE(Write("C:\\HOST\\ZOV.EXE", platform::MakeVersionResource(1, 3, 9, 0)));
    // Lower case and a closing backslash, unlike hostDirectory, so the comparison must ignore both
    // differences.
    Ini("DIZIZIRU.INI", "Varokin for Windows", "ProgramPath", "c:\\host\\");
    RemoveLibrariesBesideOlderViewer(session);
    EXPECT_TRUE(platform::FileExists("C:\\HOST\\CTL3D.DLL"));
    Ini("DIZIZIRU.INI", "Varokin for Windows", "ProgramPath", "C:\\OLD\\");
    // Version 1.4.0 counts as new enough and keeps its libraries; 1.3.9, written over the same
    // file below, loses both.
    ASSERT_TRUE(Write("C:\\OLD\\ZOV.EXE", platform::MakeVersionResource(1, 4, 0, 0)));
    RemoveLibrariesBesideOlderViewer(session);
    EXPECT_TRUE(platform::FileExists("C:\\OLD\\CRPE.DLL"));
    ASSERT_TRUE(Write("C:\\OLD\\ZOV.EXE", platform::MakeVersionResource(1, 3, 9, 0)));
    RemoveLibrariesBesideOlderViewer(session);
    EXPECT_FALSE(platform::FileExists("C:\\OLD\\CRPE.DLL"));
    EXPECT_FALSE(platform::FileExists("C:\\OLD\\CTL3D.DLL"));
}

TEST_F(WorkstationConfigTest, InterfaceVersionOnlyIntoAPlainFileName) {
    // A name with a directory part is refused with one message; the section entry stays valid, so
    // the later success depends on the file name alone.
    Ini("ZOVSETUP.INI", "Varokin", "InterfaceVersionFile", "..\\EVIL.INI");
    Ini("ZOVSETUP.INI", "Varokin", "InterfaceVersionSection", "Interface");
    EXPECT_FALSE(WriteInterfaceVersion(session_));
    EXPECT_EQ(Shown().size(), 1);
    Ini("ZOVSETUP.INI", "Varokin", "InterfaceVersionFile", "TQX.INI");
    EXPECT_TRUE(WriteInterfaceVersion(session_));
    EXPECT_EQ(platform::GetProfileString("TQX.INI", "Interface", "InterfaceVersion"), "100");
}

}  // namespace
