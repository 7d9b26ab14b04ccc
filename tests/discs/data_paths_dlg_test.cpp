/*
 * Drives the data path and index path dialogs through their real widgets and checks what they
 * show, refuse, store and apply. The fixture writes the INI settings first, because the library
 * handle is created from them and the dialog is then built on that handle. Tests change the lists
 * and edits directly, press buttons by control id, and compare the INI files, the drive and
 * library behind the handle, the recorded message boxes and the directories on disk. Edits stay in
 * the widgets until OK passes its checks, so several tests look for the old values after a refusal
 * or a cancel.
 */
#include "data/data_paths_dlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "data/disc_drive.h"
#include "data/disc_library.h"
#include "data/index_path_dlg.h"
#include "data/workstation_settings.h"
#include "disc_fixture.h"
#include "platform/file_system.h"
#include "shared/controls.h"

namespace {

// Two sections with similar names: this one holds the numbered Path_n entries, the next one the
// index directories.
const QString kPaths = QStringLiteral("DataPaths");
const QString kPathsSection = QStringLiteral("Paths");

class DataPathsDialogs : public DiscFixture {
protected:
    void SetUp() override {
        DiscFixture::SetUp();
        Ini(kCdRegIni, "Setup", "UseLocalCDDrive", "false");
        Ini(kWorkstationIni, kPaths, "Path_1", "D:\\");
        Ini(kWorkstationIni, kPaths, "Path_2", "E:\\");
        Ini(kWorkstationIni, kPathsSection, "IndexDirectory", "C:\\INDEX");
        // Disc 1 is bound to the second data path, so a test that drops E: can see the data source
        // move to another root.
        Ini(kWorkstationIni, "VYD", "Disc_1", "E:\\");
        DataSource("VYD", "AAA", {1});
        QDir().mkpath(testing_support::Home() + "/c/HOST/Sub");
    }
    void TearDown() override {
        // The dialog works on the handle, so it has to go before the handle is destroyed.
        dialog.reset();
        DiscLibDestroy(handle);
        DiscFixture::TearDown();
    }

    // singlePc decides whether the index path is offered and stored. Call this after any INI
    // changes the library should see.
    void Open(bool singlePc = true) {
        handle = Create(QStringLiteral("VYD 102"), singlePc);
        ASSERT_NE(handle, nullptr);
        dialog = std::make_unique<CDataPathsDlg>(
            handle,
            [this](int kind, int context) {
                contexts.append({kind, context});
            },
            [this] { ++helpShown; }, &frame);
        dialog->show();
        // These pointers belong to the dialog and are valid until it is reset. OK and Cancel
        // merely hide it, so tests can still read its result afterwards.
        paths = qobject_cast<QListWidget*>(FindControl(dialog.get(), CDataPathsDlg::kDataPathList));
        tree = qobject_cast<QListWidget*>(FindControl(dialog.get(), CDataPathsDlg::kDriveTree));
        indexEdit = qobject_cast<QLineEdit*>(FindControl(dialog.get(), CDataPathsDlg::kIndexPathEdit));
        ASSERT_TRUE(paths && tree && indexEdit);
    }
    // Ids 1 and 2 are OK and Cancel; the other buttons have named constants in the dialog class.
    void Click(int id) {
        auto* button = qobject_cast<QPushButton*>(FindControl(dialog.get(), id));
        ASSERT_TRUE(button) << id;
        button->click();
    }
    QStringList Items(const QListWidget* list) const {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    QString Ws(const char* section, const char* key) const { return Value(kWorkstationIni, section, key); }

    // The parent of the dialog, declared before it so that it is destroyed after it. The other way
    // round, the frame would delete a child that the unique_ptr still owns.
    QWidget frame;
    DiscLibHandle handle = nullptr;
    std::unique_ptr<CDataPathsDlg> dialog;
    QListWidget* paths = nullptr;
    QListWidget* tree = nullptr;
    QLineEdit* indexEdit = nullptr;
    QList<std::pair<int, int>> contexts;
    int helpShown = 0;
};

TEST_F(DataPathsDialogs, ShowsPathsAndTreeAndBuildsTheList) {
    Open();
    EXPECT_EQ(Items(paths), (QStringList{"D:\\", "E:\\"}));
    EXPECT_EQ(indexEdit->text(), "C:\\INDEX");
    EXPECT_TRUE(indexEdit->isVisible());
    EXPECT_EQ(Items(tree), (QStringList{"[-c-]", "[-d-]", "[-e-]"}));
    EXPECT_EQ(tree->currentRow(), 0);
    // Showing the dialog reports its help context once.
    EXPECT_EQ(contexts, (QList<std::pair<int, int>>{{2, 26586}}));

    // Open C, then HOST, and add C:\HOST\Sub.
    tree->setCurrentRow(0);
    // The signal is emitted directly in place of a mouse double click. Each level opened is listed
    // with one more leading blank, hence " HOST" and "  Sub" below.
    emit tree->itemDoubleClicked(tree->item(0));
    const auto host = tree->findItems(" HOST", Qt::MatchExactly);
    ASSERT_EQ(host.size(), 1);
    tree->setCurrentItem(host.first());
    emit tree->itemDoubleClicked(host.first());
    const auto sub = tree->findItems("  Sub", Qt::MatchExactly);
    ASSERT_EQ(sub.size(), 1);
    tree->setCurrentItem(sub.first());
    Click(CDataPathsDlg::kAddPathButton);
    // The path is put together from the levels above the selected item; the drive letter keeps the
    // lower case of its "[-c-]" entry.
    EXPECT_EQ(Items(paths), (QStringList{"D:\\", "E:\\", "c:\\HOST\\Sub"}));

    // Removing the last item selects the new last one; a double click removes too.
    paths->setCurrentRow(2);
    Click(CDataPathsDlg::kRemovePathButton);
    EXPECT_EQ(paths->currentRow(), 1);
    paths->setCurrentRow(0);
    emit paths->itemDoubleClicked(paths->item(0));
    EXPECT_EQ(Items(paths), QStringList{"E:\\"});
    EXPECT_EQ(paths->currentRow(), 0);

    Click(CDataPathsDlg::kHelpButton);
    EXPECT_EQ(helpShown, 1);
    // The help button reports the context a second time as well as calling the help function.
    EXPECT_EQ(contexts.size(), 2);
}

TEST_F(DataPathsDialogs, OkNeedsOneToTwentySixPaths) {
    Open();
    paths->clear();
    Click(1);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, "At least one data path must be specified.");
    EXPECT_EQ(Boxes()[0].flags, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    EXPECT_TRUE(dialog->isVisible());
    // 27 entries is one above the limit, so the count check is hit exactly at its edge.
    for (int i = 0; i < 27; ++i)
        paths->addItem(QStringLiteral("C:\\P%1").arg(i));
    Click(1);
    ASSERT_EQ(Boxes().size(), 2);
    EXPECT_EQ(Boxes()[1].text, "Exceeded the allowable number of paths.");
    EXPECT_TRUE(dialog->isVisible());
    // The count is checked before the INI file is touched, so the fixture's paths must still be
    // there.
    EXPECT_EQ(Ws("DataPaths", "Path_1"), "D:\\");  // nothing written
    EXPECT_TRUE(Ws("DataPaths", "Path_3").isEmpty());

    // takeItem hands the item over to the caller, so it must be deleted here. Row 26 is the 27th
    // entry; P0 to P25 remain.
    delete paths->takeItem(26);
    Click(1);
    EXPECT_EQ(Boxes().size(), 2);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Rows count from 0 and keys from 1, so P0 lands in Path_1 and P25 in Path_26.
    EXPECT_EQ(Ws("DataPaths", "Path_1"), "C:\\P0");
    EXPECT_EQ(Ws("DataPaths", "Path_26"), "C:\\P25");
    EXPECT_EQ(handle->drive->DataPathCount(), 26);
}

TEST_F(DataPathsDialogs, OkWritesThePathsRebindsAndStoresTheIndexPath) {
    Open();
    paths->clear();
    paths->addItem("D:\\");
    // The trailing blanks and the backslash before them must both be gone from what is stored:
    // C:\NEW\INDEX.
    indexEdit->setText("C:\\NEW\\INDEX\\  ");
    Click(1);
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(handle->drive->DataPaths(), QStringList{"D:\\"});
    EXPECT_EQ(Ws("DataPaths", "Path_1"), "D:\\");
    // Looks at the list of keys, because a key that was merely blanked would read the same as a
    // missing one.
    EXPECT_FALSE(platform::GetProfileKeys(kWorkstationIni, kPaths).contains("Path_2"));
    // The data source on E: no longer has a data path and goes to the first one.
    EXPECT_EQ(Ws("VYD", "Disc_1"), "D:\\");
    // The library in memory has to follow the INI file, or open data sources would keep using the
    // removed drive.
    EXPECT_EQ(handle->library->dataSources.front()->root, "D:\\");
    EXPECT_EQ(Ws("Paths", "IndexDirectory"), "C:\\NEW\\INDEX");
    // On a single PC the same directory is stored for the host as well, and OK creates it on disk.
    EXPECT_EQ(Ws("Paths", "HostIndexDirectory"), "C:\\NEW\\INDEX");
    EXPECT_TRUE(QDir(testing_support::Home() + "/c/NEW/INDEX").exists());
}

TEST_F(DataPathsDialogs, AWorkstationIniThatCannotBeWrittenIsReportedAndChangesNothing) {
    Open();
    ASSERT_TRUE(platform::SetFileAttributes(kWorkstationIni, platform::kAttrReadOnly));
    paths->clear();
    paths->addItem("F:\\");
    indexEdit->setText("C:\\NEW\\INDEX");
    Click(1);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes()[0].text.contains("Cannot update the configuration file."))
        << Boxes()[0].text.toStdString();
    EXPECT_TRUE(Boxes()[0].text.contains(kWorkstationIni)) << Boxes()[0].text.toStdString();
    EXPECT_TRUE(dialog->isVisible());
    // The write has to succeed before anything else changes: the drive's paths, the data source's
    // root and the new directory all wait for it.
    EXPECT_EQ(handle->drive->DataPaths(), (QStringList{"D:\\", "E:\\"}));
    EXPECT_EQ(handle->library->dataSources.front()->root, "E:");
    EXPECT_FALSE(QDir(testing_support::Home() + "/c/NEW/INDEX").exists());
    // With the attribute cleared, the same dialog and the same entries go through, so the failed
    // try must not have lost them.
    ASSERT_TRUE(platform::SetFileAttributes(kWorkstationIni, 0));
    Click(1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Ws("DataPaths", "Path_1"), "F:\\");
}

TEST_F(DataPathsDialogs, ANetworkWorkstationHasNoIndexPath) {
    Open(false);
    EXPECT_FALSE(indexEdit->isVisible());
    EXPECT_FALSE(FindControl(dialog.get(), CDataPathsDlg::kBrowseButton)->isVisible());
    // The edit still exists while hidden; OK must ignore its text and leave the stored directory
    // as it was.
    indexEdit->setText("C:\\ELSEWHERE");
    Click(1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Ws("Paths", "IndexDirectory"), "C:\\INDEX");
    EXPECT_TRUE(Ws("Paths", "HostIndexDirectory").isEmpty());
}

TEST_F(DataPathsDialogs, CancelWritesNothing) {
    Open();
    paths->clear();
    indexEdit->setText("C:\\OTHER");
    // All changes so far are in the widgets alone, so closing with Cancel leaves both sections as
    // the fixture wrote them.
    Click(2);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(Ws("DataPaths", "Path_2"), "E:\\");
    EXPECT_EQ(Ws("Paths", "IndexDirectory"), "C:\\INDEX");
}

TEST_F(DataPathsDialogs, IndexPathDialogWritesHostIndexOnlyWhereItMust) {
    // The host directory is written if the machine is a single PC or Minimum is TRUE; the third
    // case has neither.
    const struct {
        bool singlePc;
        const char* minimum;
        bool hostWritten;
    } cases[] = {{true, "FALSE", true}, {false, "TRUE", true}, {false, "FALSE", false}};
    for (const auto& c : cases) {
        Ini(kWorkstationIni, "Setup", "Minimum", c.minimum);
        // Removes what the previous case wrote, so the third case cannot see an old value. In the
        // first case there is no key yet and the call must still succeed.
        ASSERT_TRUE(platform::DeleteProfileKey(kWorkstationIni, kPathsSection, "HostIndexDirectory"));
        handle = Create(QStringLiteral("VYD 102"), c.singlePc);
        ASSERT_NE(handle, nullptr);
        CIndexPathDlg index(handle, {}, {}, &frame);
        index.show();
        auto* edit = qobject_cast<QLineEdit*>(FindControl(&index, CIndexPathDlg::kIndexPathEdit));
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->text(), "C:\\INDEX");
        edit->setText("C:\\IDX\\ONE\\");
        qobject_cast<QPushButton*>(FindControl(&index, 1))->click();
        EXPECT_EQ(index.result(), QDialog::Accepted);
        EXPECT_EQ(Ws("Paths", "IndexDirectory"), "C:\\IDX\\ONE");
        EXPECT_EQ(Ws("Paths", "HostIndexDirectory"), c.hostWritten ? "C:\\IDX\\ONE" : "") << c.minimum;
        EXPECT_TRUE(QDir(testing_support::Home() + "/c/IDX/ONE").exists());
        // Puts the starting directory back, since the next case expects the edit to show C:\INDEX.
        Ini(kWorkstationIni, kPathsSection, "IndexDirectory", "C:\\INDEX");
        DiscLibDestroy(handle);
        // Cleared so that TearDown does not destroy the same handle again.
        handle = nullptr;
    }
}

}  // namespace
