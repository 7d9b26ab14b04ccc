/*
 * Checks the lookups on the product table and the path helpers that clean and join directory
 * names. The table tests and helper tests run as plain tests, while the host and program path test
 * runs on the fixture, which selects the viewer's product and fills its family INI first.
 * Selecting a product sets a current row that later calls read through CurrentProductIndex, so
 * each selection here comes just before the lookups that rely on it.
 */
#include "data/product_family.h"

#include <gtest/gtest.h>

#include "products_fixture.h"

namespace {

using ProductFamily = ProductsFixture;

TEST(ProductTable, FindsRowsIdsAndIniNames) {
    // Two negative answers exist: id 0 gives -1, while an id that no row holds gives -2.
    // SetCurrentProductId turns the unknown id 9 into a plain -1.
    EXPECT_EQ(FindProductIndex(0), -1);
    EXPECT_EQ(FindProductIndex(9), -2);
    EXPECT_EQ(FindProductIndex(-1), -2);  // the end mark is no product
    EXPECT_EQ(FindProductIndex(kViewerProductId), 3);
    EXPECT_EQ(SetCurrentProductId(9), -1);
    EXPECT_EQ(SetCurrentProductId(7), 0);
    EXPECT_EQ(GetProductSection(CurrentProductIndex()), "Gantrex");
    EXPECT_EQ(GetProductFamilyIni(CurrentProductIndex()), "GANTREX.INI");
    EXPECT_EQ(SetCurrentProductId(kViewerProductId), 0);
    // Ids and rows are different numbers: the viewer's id is 4 but its row is 3. The getters take
    // the row.
    EXPECT_EQ(GetProductId(3), 4);
    EXPECT_EQ(GetProductSection(3), "Varokin for Windows");
    EXPECT_EQ(GetProductFamilyIni(4), "QNCOLLSN.INI");
    EXPECT_EQ(GetProductFamilyTitle(0), "Quendral Repair");
    // Outside the table nothing is read past its end.
    EXPECT_EQ(GetProductId(8), 0);
    EXPECT_TRUE(GetProductSection(-1).isEmpty());
    EXPECT_TRUE(GetProductFamilyTitle(100).isEmpty());

    // The search ignores case but needs the extension, so "KALTO" alone finds nothing. It is not
    // the family INI that is matched: row 4 answers to "kalto.ini", yet its family INI is
    // QNCOLLSN.INI.
    EXPECT_EQ(FindProductByIniName("kalto.ini"), 4);
    EXPECT_EQ(FindProductByIniName("TQXWIN.INI"), 3);  // the first of two rows
    EXPECT_EQ(FindProductByIniName("KALTO"), -1);
    EXPECT_EQ(FindProductByIniName(""), -1);
    EXPECT_EQ(GetKeyName(kKeyHostPath, true), "HostPath");
    EXPECT_EQ(GetKeyName(kKeyProgramPath, false), "ProgramPath");
    EXPECT_TRUE(GetKeyName(-1, false).isEmpty());
}

TEST_F(ProductFamily, PathsComeBackWithOneTrailingBackslash) {
    const struct {
        const char* stored;
        int result;
        const char* path;
    } cases[] = {
        {"D:", 0, "D:\\"},                // a bare drive is its root
        {"C:\\", 0, "C:\\"},              // a root stays
        {"C:\\HOST", 0, "C:\\HOST\\"},    // one is added
        {"C:\\HOST\\", 0, "C:\\HOST\\"},  // and not doubled
        {"", kHostPathError, ""},         // an empty value is the error
    };
    for (const auto& c : cases) {
        // Each case goes through the INI file, so GetHostPath has to read the new value and not
        // one it kept from the case before.
        SetFamilyValue("HostPath", c.stored);
        QString path;
        EXPECT_EQ(GetHostPath(&path), c.result) << c.stored;
        if (c.result == 0) {
            EXPECT_EQ(path, c.path) << c.stored;
        }
    }
    // The last case left HostPath empty, yet the program path still comes back, so neither value
    // depends on the other.
    QString program;
    EXPECT_EQ(GetProgramPath(&program), 0);
    EXPECT_EQ(program, "C:\\HOST\\PROGRAM\\");
    SetFamilyValue("ProgramPath", "");
    EXPECT_EQ(GetProgramPath(&program), kProgramPathError);
    EXPECT_EQ(GetProgramPath(nullptr), kProgramPathError);
    EXPECT_EQ(GetHostPath(nullptr), kHostPathError);
}

TEST(PathHelpers, NormalizeDirectory) {
    const struct {
        const char* path;
        bool add;
        const char* expected;
    } cases[] = {
        {"", true, ""},
        {"C:", false, "C:\\"},
        {"C:\\", false, "C:\\"},
        {"C:\\A\\", false, "C:\\A"},
        {"C:\\A\\", true, "C:\\A\\"},
        {"C:\\A", true, "C:\\A\\"},
        {"A\\\\", false, "A\\"},  // only one backslash goes
    };
    for (const auto& c : cases) {
        QString path = c.path;
        NormalizeDirectory(path, c.add);
        EXPECT_EQ(path, c.expected) << c.path << " " << c.add;
    }
}

// The limit counts a terminator. "C:\DATA\X.INI" has 13 characters and needs 14. With 13 the
// separator is already added when the name fails to fit, so the directory comes back as
// "C:\DATA\".
TEST(PathHelpers, JoinPathLimited) {
    const struct {
        const char* directory;
        const char* name;
        int maxLength;
        int result;
        const char* expected;
    } cases[] = {
        {"C:\\DATA", "\\X.INI", 14, 0, "C:\\DATA\\X.INI"},  // exactly one separator
        {"C:\\DATA", "\\X.INI", 13, 1, "C:\\DATA\\"},       // no room for the terminator
        {"C:\\DATA", "X.INI", 14, 0, "C:\\DATA\\X.INI"},
        {"C:\\DATA", "X.INI", 13, 1, "C:\\DATA\\"},
        {"C:\\DATA", "X", 8, 1, "C:\\DATA"},  // not even the separator fits
        {"C", "X", 10, 0, "C:\\X"},
        {"C", "X", 3, 1, "C"},
        {"C:", "", 10, 0, "C:\\"},
        {"C:", "X", 3, 1, "C:"},
        {"C:\\", "X", 5, 0, "C:\\X"},
        {"", "", 5, 0, ""},
        {"C:\\DATA", "X", 0, 1, "C:\\DATA"},
        {"C:\\DATA", "X", 6, 1, "C:\\DATA"},  // the directory alone is too long
    };
    for (const auto& c : cases) {
        QString directory = c.directory;
        EXPECT_EQ(JoinPathLimited(directory, c.name, c.maxLength), c.result)
            << c.directory << " + " << c.name << " in " << c.maxLength;
        // The directory is compared after failures too, because a refused join may still have
        // added the separator.
        EXPECT_EQ(directory, c.expected) << c.directory << " + " << c.name << " in " << c.maxLength;
    }
}

}  // namespace
