/*
 * Checks how modules are found by name, counted and freed, on a drive laid out afresh for each
 * test. LoadModule answers with one int that is either an error code or a handle above 32, and
 * that handle then leads to ModuleName and FreeModule. Usage is counted per module, whichever
 * spelling or path it was loaded by, and the handle dies with the last free.
 */
#include <gtest/gtest.h>

#include "drive_fixture.h"
#include "platform/module_table.h"

using namespace platform;

namespace {

class ModuleTableTest : public DriveFixture {
protected:
    // The base class goes first because the files are put under its cRoot. The files' letter case
    // differs on purpose from the names that the tests ask for.
    void SetUp() override {
        DriveFixture::SetUp();
        SetProgramDirectory(QStringLiteral("C:\\ZOV"));
        Put(cRoot + QStringLiteral("/zov/WBTRCALL.DLL"));
        Put(cRoot + QStringLiteral("/work/gear16pw.dll"));
        Put(cRoot + QStringLiteral("/WINDOWS/Ctl3d.Dll"));
        // The length is given because the data holds zero bytes; without it the array would end
        // after "qres".
        Put(cRoot + QStringLiteral("/zov/RVKRES.DLL"), QByteArray("qres\0\0\0\3", 8));
        Put(cRoot + QStringLiteral("/zov/OTHER.DLL"), "MZ not ours");
        ASSERT_TRUE(SetCurrentDirectory(QStringLiteral("C:\\WORK")));
    }
};

}  // namespace

TEST_F(ModuleTableTest, FindsFilesWhereTheNameLeadsAndReportsWhatIsMissing) {
    const struct {
        const char* name;
        int error;  // 0: loads
        const char* path;
    } cases[] = {
        {"WBTRCALL.DLL", 0, "C:\\ZOV\\WBTRCALL.DLL"},       // program directory
        {"GEAR16PW.DLL", 0, "C:\\WORK\\GEAR16PW.DLL"},      // current directory, any case
        {"ctl3d.dll", 0, "C:\\WINDOWS\\ctl3d.dll"},         // Windows directory
        {"C:\\ZOV\\RVKRES.DLL", 0, "C:\\ZOV\\RVKRES.DLL"},  // a resource library under any name
        {"GLFREE.DLL", kModuleNotFound, ""},                // built in, but no file
        {"C:\\ZOV\\PKWDCL.DLL", kModuleNotFound, ""},
        {"C:\\NOWHERE\\PKWDCL.DLL", kModulePathNotFound, ""},
        {"Q:\\PKWDCL.DLL", kModulePathNotFound, ""},
        {"C:\\ZOV\\OTHER.DLL", kModuleInvalid, ""},  // a file, but not a library we provide
        {"C:\\ZOV", kModuleNotFound, ""},
        {"", kModuleNotFound, ""},
    };
    for (const auto& c : cases) {
        const int handle = LoadModule(QString::fromLatin1(c.name));
        if (c.error != 0) {
            EXPECT_EQ(handle, c.error) << c.name;
            continue;
        }
        EXPECT_GT(handle, 32) << c.name;
        EXPECT_EQ(ModuleName(handle), DosFileName(QString::fromLatin1(c.name)).toUpper()) << c.name;
        // Compared in upper case, since only the place matters here and not the spelling.
        EXPECT_EQ(LoadedModulePath(QString::fromLatin1(c.name)).toUpper(),
                  QString::fromLatin1(c.path).toUpper());
        EXPECT_TRUE(FreeModule(handle));
    }
    // RVKRES.DLL loaded above because of its content, not because its name is on the built-in
    // list.
    EXPECT_FALSE(BuiltInModules().contains(QStringLiteral("RVKRES.DLL")));
}

TEST_F(ModuleTableTest, CountsLoadsOfOneName) {
    const int first = LoadModule(QStringLiteral("WBTRCALL.DLL"));
    const int second = LoadModule(QStringLiteral("c:\\zov\\wbtrcall.dll"));
    ASSERT_GT(first, 32);
    EXPECT_EQ(second, first);
    // Loaded once by bare name and once by full path: both count for the same module.
    EXPECT_EQ(ModuleUsage(QStringLiteral("wbtrcall.dll")), 2);
    EXPECT_TRUE(FreeModule(first));
    EXPECT_EQ(ModuleUsage(QStringLiteral("WBTRCALL.DLL")), 1);
    EXPECT_EQ(ModuleName(first), QStringLiteral("WBTRCALL.DLL"));
    EXPECT_TRUE(FreeModule(second));
    EXPECT_EQ(ModuleUsage(QStringLiteral("WBTRCALL.DLL")), 0);
    // At a count of zero the handle and the name lead nowhere, and a further free is refused.
    EXPECT_TRUE(ModuleName(first).isEmpty());
    EXPECT_TRUE(LoadedModulePath(QStringLiteral("WBTRCALL.DLL")).isEmpty());
    EXPECT_FALSE(FreeModule(first));
    EXPECT_FALSE(FreeModule(0));

    // A new load after the last free gets a new handle, so the stale one stays dead.
    const int again = LoadModule(QStringLiteral("WBTRCALL.DLL"));
    EXPECT_NE(again, first);
    EXPECT_FALSE(FreeModule(first));
    EXPECT_TRUE(FreeModule(again));
}
