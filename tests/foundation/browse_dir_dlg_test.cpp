/*
 * Runs the directory dialog against two simulated drives and checks its list, path edit, drive box
 * and final path. The fixture builds the folders, maps them to C and D through machine.ini and
 * records message boxes instead of showing them. The tests then act on the controls by id, or call
 * accept and reject directly, and compare both the dialog's answer and the folders on disk.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "platform/dos_path.h"
#include "platform/machine.h"
#include "platform/message_box.h"
#include "shared/browse_dir_dlg.h"
#include "shared/controls.h"
#include "test_support.h"

using platform::MessageBoxScript;

namespace {

constexpr int kPathEdit = 26470;
constexpr int kDirectoryList = 26471;
constexpr int kDriveCombo = 26472;
constexpr int kHelpButton = 26473;

// Drives C and D in fresh folders; D holds directories in mixed case, a hidden one and a file.
class BrowseDirDlgTest : public testing::Test {
protected:
    // Leftovers of an earlier run are removed first, since the tests compare complete directory
    // lists. The mapping takes effect only with the reload after machine.ini is written.
    void SetUp() override {
        const QString home = testing_support::Home();
        cRoot = home + "/browse_c";
        dRoot = home + "/browse_d";
        QDir(cRoot).removeRecursively();
        QDir(dRoot).removeRecursively();
        for (const char* dir : {"Zeta", "alpha/one", "alpha/Two", "Beta", ".hidden"})
            QDir().mkpath(dRoot + "/" + dir);
        ASSERT_TRUE(testing_support::WriteFile(dRoot + "/file.txt", "x"));
        QDir().mkpath(cRoot);
        ASSERT_TRUE(
            testing_support::WriteFile(home + "/machine.ini", "[Drives]\r\nC=browse_c\r\nD=browse_d\r\n"));
        platform::Machine::reload();
        MessageBoxScript::begin();
    }
    // Deleting machine.ini is not enough: the second reload drops the drive mapping that is
    // already in memory.
    void TearDown() override {
        MessageBoxScript::end();
        QFile::remove(testing_support::Home() + "/machine.ini");
        platform::Machine::reload();
    }

    // The cast is unchecked, so the id must belong to a control of exactly this kind; the same
    // holds for the other lookups here.
    static QLineEdit* PathEdit(const QDialog& d) {
        return static_cast<QLineEdit*>(FindControl(&d, kPathEdit));
    }
    static QListWidget* List(const QDialog& d) {
        return static_cast<QListWidget*>(FindControl(&d, kDirectoryList));
    }
    static QStringList Items(const QDialog& d) {
        QStringList texts;
        for (int i = 0; i < List(d)->count(); ++i)
            texts << List(d)->item(i)->text();
        return texts;
    }
    // A real double click begins with a single click, so both are sent. The position is in the
    // coordinates of the list's viewport, which is therefore the widget that gets the events.
    static void DoubleClick(const QDialog& d, int row) {
        QListWidget* list = List(d);
        list->setCurrentRow(row);
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    static QStringList Texts() {
        QStringList texts;
        for (const auto& record : MessageBoxScript::shown())
            texts << record.text;
        return texts;
    }

    QString cRoot;
    QString dRoot;
};

// The list shows the root of the path's drive, sorted without regard to case, and leaves out
// .hidden and file.txt. Without callbacks for help, the Help button is hidden.
TEST_F(BrowseDirDlgTest, StartsOnTheDriveOfThePathWithSortedDirectories) {
    CBrowseDirDlg dialog("d:\\alpha", {}, {});
    const auto* drives = static_cast<QComboBox*>(FindControl(&dialog, kDriveCombo));
    EXPECT_EQ(drives->count(), 2);
    EXPECT_EQ(drives->currentText(), "[-d-]");
    EXPECT_EQ(Items(dialog), QStringList({"alpha", "Beta", "Zeta"}));
    EXPECT_EQ(PathEdit(dialog)->text(), "d:\\alpha");
    EXPECT_TRUE(FindControl(&dialog, kHelpButton)->isHidden());

    // A path without a drive starts on the current drive.
    CBrowseDirDlg relative("alpha", {}, {});
    EXPECT_EQ(static_cast<QComboBox*>(FindControl(&relative, kDriveCombo))->currentText(),
              QString("[-%1-]").arg(platform::CurrentDrive().toLower()));
}

// One leading blank marks a directory one level down, so " Two" in row 2 belongs to alpha, and
// selecting it gives d:\alpha\Two.
TEST_F(BrowseDirDlgTest, DoubleClickOpensAndClosesADirectory) {
    CBrowseDirDlg dialog("d:\\", {}, {});
    dialog.show();
    DoubleClick(dialog, 0);
    EXPECT_EQ(Items(dialog), QStringList({"alpha", " one", " Two", "Beta", "Zeta"}));
    List(dialog)->setCurrentRow(2);
    EXPECT_EQ(PathEdit(dialog)->text(), "d:\\alpha\\Two");

    DoubleClick(dialog, 2);  // no subdirectories: nothing changes
    DoubleClick(dialog, 0);
    EXPECT_EQ(Items(dialog), QStringList({"alpha", "Beta", "Zeta"}));
    EXPECT_EQ(PathEdit(dialog)->text(), "d:\\alpha");

    // Made while alpha is closed: opening it again has to read the disk, not repeat the earlier
    // list.
    QDir().mkpath(dRoot + "/alpha/Three");
    DoubleClick(dialog, 0);
    EXPECT_EQ(Items(dialog), QStringList({"alpha", " one", " Three", " Two", "Beta", "Zeta"}));

    auto* drives = static_cast<QComboBox*>(FindControl(&dialog, kDriveCombo));
    drives->setCurrentIndex(drives->findText("[-c-]"));
    EXPECT_TRUE(Items(dialog).isEmpty());
    EXPECT_EQ(PathEdit(dialog)->text(), "c:\\");
    dialog.hide();
}

// Neither NEW nor DEEPER exists, so OK must make both levels, without asking, and return the path
// without its final backslash.
TEST_F(BrowseDirDlgTest, OkCreatesAMissingPathWithItsParents) {
    CBrowseDirDlg dialog("c:\\", {}, {});
    dialog.show();
    PathEdit(dialog)->setText("c:\\NEW\\DEEPER\\");
    static_cast<QPushButton*>(FindControl(&dialog, platform::IDOK))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Path(), "c:\\NEW\\DEEPER");
    EXPECT_TRUE(QFileInfo(cRoot + "/NEW/DEEPER").isDir());
    EXPECT_TRUE(MessageBoxScript::shown().isEmpty());
}

TEST_F(BrowseDirDlgTest, AFileOrAPathThatCannotBeMadeIsRefused) {
    CBrowseDirDlg dialog("d:\\", {}, {});
    dialog.show();
    // These are an existing file, a directory below that file spelled in another case, and a drive
    // that machine.ini does not define.
    for (const char* path : {"d:\\file.txt", "d:\\FILE.TXT\\sub", "q:\\nowhere"}) {
        SCOPED_TRACE(path);
        // Starting the script afresh in each pass leaves only this path's box for Texts to return.
        MessageBoxScript::begin();
        PathEdit(dialog)->setText(path);
        dialog.accept();
        EXPECT_EQ(Texts(), QStringList({"Invalid directory name."}));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(QFileInfo::exists(dRoot + "/file.txt/sub"));
    dialog.hide();
}

// A final backslash is dropped, even a double one, except at a root: "c:\DATA\\" becomes "c:\DATA"
// but "c:\" stays, as "c:" alone would mean the current directory of that drive.
TEST_F(BrowseDirDlgTest, DriveRootsKeepTheirBackslashAndCancelEmpties) {
    QDir().mkpath(cRoot + "/DATA");
    struct Case {
        const char* typed;
        const char* returned;
    };
    for (const Case& c :
         {Case{"c:\\", "c:\\"}, Case{"c:\\DATA\\", "c:\\DATA"}, Case{"c:\\DATA\\\\", "c:\\DATA"}}) {
        SCOPED_TRACE(c.typed);
        CBrowseDirDlg dialog("c:\\", {}, {});
        PathEdit(dialog)->setText(c.typed);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Path(), c.returned);
    }
    CBrowseDirDlg dialog("c:\\DATA", {}, {});
    // Before the dialog is closed, Path gives the starting path; rejecting is what empties it.
    EXPECT_EQ(dialog.Path(), "c:\\DATA");
    dialog.reject();
    EXPECT_TRUE(dialog.Path().isEmpty());
    EXPECT_TRUE(dialog.Cancelled());
    EXPECT_TRUE(MessageBoxScript::shown().isEmpty());
}

TEST_F(BrowseDirDlgTest, HelpNamesTheContextAndShowsHelp) {
    QList<std::pair<int, int>> contexts;
    int shown = 0;
    // The callbacks hold references to contexts and shown, which are declared first so that they
    // outlive the dialog.
    CBrowseDirDlg dialog(
        "c:\\",
        [&](int kind, int context) {
            contexts.append({kind, context});
        },
        [&] { ++shown; });
    auto* help = static_cast<QPushButton*>(FindControl(&dialog, kHelpButton));
    EXPECT_FALSE(help->isHidden());
    help->click();
    // One click names the same context twice but shows help once.
    EXPECT_EQ(contexts, (QList<std::pair<int, int>>{{2, 26480}, {2, 26480}}));
    EXPECT_EQ(shown, 1);
}

}  // namespace
