/*
 * Covers the path helpers of the setup: the DOS path validator, the creation of directories,
 * forced deletion, the stripping of backslashes and the check for relative paths that stay inside
 * their directory. The functions are called directly on the fixture's drive, and the boxes they
 * raise are read back through Shown().
 */
#include "setup/path_helpers.h"

#include "platform/file_system.h"
#include "setup_fixture.h"

using namespace setup;

namespace {

class PathHelpersTest : public SetupFixture {};

TEST_F(PathHelpersTest, DosPathValidator) {
    struct Case {
        const char* path;
        bool valid;
        // The path as the validator leaves it in its argument; null for a refused path, where it
        // is not compared.
        const char* trimmed;
    };
    // The cases come in pairs around a limit: WORKSTAT with eight characters passes and WORKSTATN
    // with nine does not; CON is refused in either case of letters, while CONFIG merely begins
    // with it.
    const Case cases[] = {
        {"C:", true, "C:"},
        {"C:\\", true, "C:\\"},
        {"C:\\APPS\\STATION", true, "C:\\APPS\\STATION"},
        {"C:APPS", false, nullptr},
        {"1:\\APPS", false, nullptr},
        {"APPS", false, nullptr},
        {"C:\\WORKSTATN", false, nullptr},
        {"C:\\WORKSTAT", true, "C:\\WORKSTAT"},
        {"C:\\MY.DIR", false, nullptr},
        {"C:\\MY_DIR", true, "C:\\MY_DIR"},
        {"C:\\~TMP", true, "C:\\~TMP"},
        {"C:\\CON", false, nullptr},
        {"C:\\con\\X", false, nullptr},
        {"C:\\LPT1", false, nullptr},
        {"C:\\CONFIG", true, "C:\\CONFIG"},
        {"C:\\COM5", true, "C:\\COM5"},
        {"C:\\LPTX", true, "C:\\LPTX"},
        {"C:\\A B", false, nullptr},
        {"C:\\..\\X", false, nullptr},
        {"C:\\A\\\\B", true, "C:\\A\\\\B"},
        {"  C:\\APPS  \t", true, "C:\\APPS"},
        {"C:\\\xc3\xa9T\xc3\xa9", false, nullptr},
    };
    for (const Case& c : cases) {
        QString path = QString::fromUtf8(c.path);
        SCOPED_TRACE(c.path);
        EXPECT_EQ(IsValidDosPath(path), c.valid);
        if (c.valid) {
            EXPECT_EQ(path, QString::fromUtf8(c.trimmed));
        }
    }
}

TEST_F(PathHelpersTest, CheckOrCreateDirectory) {
    // The blanks and the final backslash are dropped, and all three levels are created in one
    // call.
    EXPECT_TRUE(CheckOrCreateDirectory("  C:\\ONE\\TWO\\THREE\\  ", nullptr));
    EXPECT_TRUE(platform::DirectoryExists("C:\\ONE\\TWO\\THREE"));
    EXPECT_TRUE(Shown().isEmpty());

    ASSERT_TRUE(Write("C:\\ONE\\FILE", "x"));
    EXPECT_FALSE(CheckOrCreateDirectory("C:\\ONE\\FILE", nullptr));
    EXPECT_FALSE(CheckOrCreateDirectory("C:\\MY.DIR", nullptr));
    ASSERT_EQ(Shown().size(), 2);
    EXPECT_TRUE(Shown()[0].contains("The path specified is not a directory.")) << Shown()[0].toStdString();
    EXPECT_TRUE(Shown()[1].contains("C:\\MY.DIR"));
}

TEST_F(PathHelpersTest, DeleteFileForceAndTrailingBackslashes) {
    ASSERT_TRUE(Write("C:\\RO.TXT", "x"));
    ASSERT_TRUE(platform::SetFileAttributes("C:\\RO.TXT", platform::kAttrReadOnly));
    EXPECT_EQ(DeleteFileForce("C:\\RO.TXT"), 0);
    EXPECT_FALSE(platform::FileExists("C:\\RO.TXT"));
    // Deleting a file that is already gone also counts as success.
    EXPECT_EQ(DeleteFileForce("C:\\RO.TXT"), 0);

    // The literal is C: with two backslashes; both go, even the one that marks the root.
    QString root = "C:\\\\";
    StripTrailingBackslashes(root);
    EXPECT_EQ(root, "C:");
}

TEST_F(PathHelpersTest, ContainedRelativePaths) {
    for (const char* good : {"A.EXE", "SUB\\A.EXE", "A\\B\\C.DLL"})
        EXPECT_TRUE(IsContainedRelativePath(good)) << good;
    for (const char* bad :
         {"", "..", "..\\A", "A\\..\\..\\B", "\\A", "C:A", "C:\\A", "A/B", "A\\\\B", ".\\A", "*.EXE"})
        EXPECT_FALSE(IsContainedRelativePath(bad)) << bad;
    // The flag admits wildcards in the last part of the path, but not in a directory part.
    EXPECT_TRUE(IsContainedRelativePath("SNAP\\*.SN?", true));
    EXPECT_FALSE(IsContainedRelativePath("*\\A.TXT", true));
}

}  // namespace
