/*
 * Checks the scan-tool boxes with no tool attached: how a typed snapshot name is corrected or
 * refused, how the sensor list keeps the choice within its limits, and which window a wait box
 * belongs to. The fixture records message boxes between begin and end, so a report is read back as
 * text from shown().
 */
#include "platform/message_box.h"
#include "scantool/choose_sensors_dlg.h"
#include "scantool/get_snapshot_dlg.h"
#include "scantool/scantool_wait_dlg.h"
#include "scantool/snapshot_file_dlg.h"
#include "shared/controls.h"

#include <gtest/gtest.h>
#include <QListWidget>
#include <QPushButton>
#include <QWindow>

namespace {

class ScantoolDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::MessageBoxScript::begin(); }
    void TearDown() override { platform::MessageBoxScript::end(); }
    static QStringList shown() {
        QStringList texts;
        for (const platform::MessageBoxRecord& box : platform::MessageBoxScript::shown())
            texts.append(box.text);
        return texts;
    }
};

}  // namespace

TEST(SnapshotNameTest, NamesBecomeAPlainFileWithTheSnapshotExtension) {
    // The folder before a backslash and everything from the first dot of the file name are
    // dropped, then .SNP is added: "run.old.snp" becomes "run" and then "run.SNP".
    const std::pair<QString, QString> accepted[] = {{"engine", "engine.SNP"},
                                                    {"a:\\x\\run.dat", "run.SNP"},
                                                    {"run.old.snp", "run.SNP"},
                                                    {"..\\up", "up.SNP"}};
    for (const auto& [typed, corrected] : accepted) {
        // The check rewrites its argument, so it gets a copy of the typed name.
        QString name = typed;
        EXPECT_TRUE(CSnapshotFileDlg::ValidateSnapshotName(name)) << typed.toStdString();
        EXPECT_EQ(name, corrected);
    }
    // A forward slash is refused, while a backslash is taken as the end of a folder.
    for (QString refused : {"", "my run", "x,y", "*.SNP", "a?b", "a/b"})
        EXPECT_FALSE(CSnapshotFileDlg::ValidateSnapshotName(refused)) << refused.toStdString();
}

TEST_F(ScantoolDialogsTest, ChooseSensorsKeepsBetweenEightAndFortyOne) {
    QList<QByteArray> names;
    for (int i = 0; i < 50; ++i)
        names.append("SENSOR " + QByteArray::number(i));
    CChooseSensorsDlg dialog(nullptr, names, nullptr);
    dialog.InitDialog();
    auto* list = qobject_cast<QListWidget*>(FindControl(&dialog, CChooseSensorsDlg::kSensorList));
    ASSERT_EQ(list->count(), 50);
    auto* ok = qobject_cast<QPushButton*>(FindControl(&dialog, 1));

    for (int row = 0; row < 7; ++row)
        list->item(row)->setSelected(true);
    ok->click();
    EXPECT_EQ(dialog.result(), 0) << "seven sensors keep the dialog open";
    EXPECT_EQ(shown(), QStringList{"Please select at least 8 items."});

    for (int row = 7; row < 42; ++row) {
        // The rows are added one at a time: rows 7 to 40 bring the choice to 41, and row 41 is the
        // one too many that raises the second box.
        list->setCurrentItem(list->item(row), QItemSelectionModel::Select);
    }
    EXPECT_EQ(list->selectedItems().size(), 41);
    EXPECT_FALSE(list->item(41)->isSelected()) << "the 42nd is unselected again";
    ASSERT_EQ(shown().size(), 2);
    EXPECT_EQ(shown()[1], "Please limit sensor selections to a maximum of 41 sensors.");

    ok->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    ASSERT_EQ(dialog.GetChosenCount(), 41);
    EXPECT_EQ(dialog.GetChosenName(40), "SENSOR 40");
}

TEST_F(ScantoolDialogsTest, WaitBoxStandsOverTheModalDialogItWasShownFrom) {
    QWidget view;
    view.resize(640, 480);
    view.show();
    {
        // The inner scope ends this box before the modal dialog appears, so the first case has the
        // view alone to stand over.
        CScantoolWaitDlg box(&view);
        EXPECT_EQ(box.windowHandle()->transientParent(), view.windowHandle());
    }
    QDialog modal(&view);
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    CScantoolWaitDlg box(&view);
    // The parent passed is still the view, yet the box attaches to the open modal dialog, which
    // would otherwise lie above it.
    EXPECT_EQ(box.windowHandle()->transientParent(), modal.windowHandle());
    // A download of frames -24 to 25 counts them from 1 of 50.
    CGetSnapshotDlg::ShowDownloadProgress(box, -24, 25, 0, -24);
    // Frame 0 counts as well: 25 - (-24) + 1 = 50.
    EXPECT_EQ(box.Message(), "Downloading frame 1 of 50.");
}
