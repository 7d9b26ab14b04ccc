/*
 * Checks how a tree of drives and directories is shown as flat rows of a QListWidget. Toggling a
 * row inserts or removes the rows below it, and the leading spaces of a row give its depth. Row
 * numbers therefore depend on the toggles made before them.
 */
#include "data/drive_tree_list.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>

#include "products_fixture.h"

namespace {

class DriveTree : public ProductsFixture {
protected:
    QStringList Items() const {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << list.item(i)->text();
        return texts;
    }
    void Toggle(int row) {
        // ToggleSelected works on the current row, so the row has to be selected first.
        list.setCurrentRow(row);
        tree.ToggleSelected();
    }

    QListWidget list;
    // Declared after list, whose address it takes, so that it is also destroyed before it.
    DriveTreeList tree{&list};
};

TEST_F(DriveTree, OpensAndClosesDirectoriesBelowTheirDrive) {
    for (const char* dir : {"HOST/zeta", "HOST/Alpha/deep/deeper", "HOST/beta", "EMPTY", ".hidden"})
        QDir().mkpath(Real(dir));
    ASSERT_TRUE(testing_support::WriteFile(Real("HOST/file.txt"), "not a directory"));
    const QString home = testing_support::Home();
    QDir().mkpath(home + "/d");
    ASSERT_TRUE(testing_support::WriteFile(home + "/machine.ini", "[Drives]\r\nC=c\r\nD=d\r\n"));
    platform::Machine::reload();
    ASSERT_TRUE(platform::SetCurrentDirectory("D:\\"));

    tree.FillDrives();
    EXPECT_EQ(Items(), (QStringList{"[-c-]", "[-d-]"}));
    EXPECT_EQ(list.currentRow(), 1);  // the current drive
    EXPECT_EQ(tree.SelectedPath(), "d:");

    Toggle(0);
    EXPECT_EQ(Items(), (QStringList{"[-c-]", " EMPTY", " HOST", " WINDOWS", "[-d-]"}));
    Toggle(2);
    EXPECT_EQ(Items(),
              (QStringList{"[-c-]", " EMPTY", " HOST", "  Alpha", "  beta", "  zeta", " WINDOWS", "[-d-]"}));
    // Opening Alpha puts deep at row 4, and opening deep adds deeper at row 5, which pushes beta
    // from row 4 to row 6. Level 3 counts HOST, Alpha and deep.
    Toggle(3);
    Toggle(4);
    EXPECT_EQ(tree.ItemPath(4), "c:\\HOST\\Alpha\\deep");
    EXPECT_EQ(tree.ItemLevel(4), 3);
    EXPECT_EQ(tree.ItemPath(6), "c:\\HOST\\beta");

    // A directory without subdirectories gets nothing.
    const int before = list.count();
    Toggle(1);
    EXPECT_EQ(list.count(), before);

    // Closing HOST takes every descendant with it.
    Toggle(2);
    EXPECT_EQ(Items(), (QStringList{"[-c-]", " EMPTY", " HOST", " WINDOWS", "[-d-]"}));
    Toggle(0);
    EXPECT_EQ(Items(), (QStringList{"[-c-]", "[-d-]"}));
    // Two rows are left, so row 7 is past the end and gives an empty path.
    EXPECT_TRUE(tree.ItemPath(7).isEmpty());
}

}  // namespace
