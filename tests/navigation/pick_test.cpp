// The vehicle selection screen driven as a user drives it: keys and clicks in its lists, over the
// small vehicle database of the fixture.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "data/vehicle_database.h"
#include "screen_fixture.h"
#include "screens/vehicle/model_selection_dlg.h"
#include "screens/vehicle/pick.h"
#include "screens/vehicle/vehicle_selection.h"
#include "shared/controls.h"

using namespace screen_test;
using testing_support::WaitUntil;

namespace {

// The text need only be the beginning of a row.
void Click(QListWidget* list, const QString& text) {
    ClickItem(list, text, Qt::MatchStartsWith);
}

// Opens the selection screen inside the recording frame and reads its controls by id; what the
// screen hands over is seen in the messages and commands the frame has collected and in
// g_currentVehicle.
class PickTest : public ScreenTest {
protected:
    // The window is shown and made active before the screen asks for the focus, since a widget
    // gets the keyboard focus only in an active window. The caller owns the screen although the
    // frame window is its parent, so it must be destroyed before the frame.
    std::unique_ptr<CPick> Open(int templateId) {
        frame.window.resize(820, 560);
        frame.window.show();
        QApplication::setActiveWindow(&frame.window);
        auto pick = std::make_unique<CPick>(templateId, &frame.window, QRect(0, 0, 800, 500));
        pick->show();
        pick->setFocus();
        return pick;
    }
    // Null when the control with this id is not a list.
    static QListWidget* List(const CPick& pick, int id) {
        return qobject_cast<QListWidget*>(FindControl(&pick, id));
    }
    static bool Enabled(const CPick& pick, int id) { return FindControl(&pick, id)->isEnabled(); }
    // Stays true once the message has been recorded, so checks that nothing was chosen must come
    // before the choice.
    bool Chosen() const { return frame.window.messages.contains(kVehicleChosenMessage); }

    // List files in the program directory: the model list then holds model groups.
    void WriteListFiles() {
        using vehicle_test::Fixed;
        using vehicle_test::ListFile;
        using vehicle_test::Word16Be;
        // One byte of year, one of make and two of model make up the record of 4 bytes given to
        // ListFile. The other files add up the same way: 1 + 4 = 5, 1 + 24 = 25 and 2 + 40 = 42.
        auto ymm = [](uint8_t year, uint8_t make, uint16_t model) {
            return QByteArray(1, char(year)) + char(make) + Word16Be(model);
        };
        put(QStringLiteral("YMMLIST.DAT"), ListFile(4, 4, {ymm(91, 1, 12), ymm(91, 1, 500)}));
        put(QStringLiteral("YEARSTR.DAT"), ListFile(5, 1, {QByteArray(1, char(91)) + "1991"}));
        put(QStringLiteral("MAKESTR.DAT"),
            ListFile(25, 1, {QByteArray(1, char(1)) + Fixed("CHEVROLET", 24)}));
        // Holds a name for both model codes used in YMMLIST.DAT; 500 is a group and not a single
        // model.
        put(QStringLiteral("MODELSTR.DAT"),
            ListFile(42, 2, {Word16Be(12) + Fixed("MALIBU", 40), Word16Be(500) + Fixed("F-BODY", 40)}));
        // Has to be set before the screen is opened, as the test does, for the screen to come up
        // with the list files.
        ProductConfiguration configuration;
        configuration.vehicleListFiles = true;
        SetProductConfiguration(configuration);
    }
};

}  // namespace

TEST_F(PickTest, OneListWalksYearMakeAndModelAndHandsTheVehicleToTheFrame) {
    auto pick = Open(CPick::kSingleListTemplate);
    // The same list widget is refilled at each step, so this pointer serves for years, makes and
    // models.
    QListWidget* list = pick->CurrentList();
    ASSERT_NE(list, nullptr);
    // The newest year stands first; nothing is chosen yet.
    EXPECT_EQ(Rows(list), QStringList({"1992", "1991", "1990"}));
    EXPECT_EQ(pick->Step(), kStepYear);
    EXPECT_FALSE(Enabled(*pick, CPick::kOkButton));
    EXPECT_TRUE(WaitUntil([&] { return frame.helpContext == CPick::kHelpContext; }));

    // The cursor starts on 1992, so one Down reaches 1991, which Return then chooses.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_TRUE(Selected(list).isEmpty());  // moving does not choose
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return pick->Step() == kStepMake; }));
    EXPECT_EQ(Rows(list), QStringList({"CHEVROLET", "FORD"}));
    EXPECT_EQ(g_currentVehicle.yearName, "1991");
    EXPECT_EQ(qobject_cast<QLabel*>(FindControl(pick.get(), CPick::kStepLabel))->text(), "Select Make");

    // The letter jumps to FORD, Up goes back to CHEVROLET, and Space chooses like Return. The
    // models that follow are those of make 1, which shows that all three keys worked.
    QTest::keyClick(list, Qt::Key_F);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Space);
    ASSERT_TRUE(WaitUntil([&] { return pick->Step() == kStepModel; }));
    EXPECT_EQ(Rows(list), QStringList({"CAMARO", "FIREBIRD FORMULA TRANS AM CONVERTIBLE", "MALIBU"}));
    EXPECT_TRUE(Enabled(*pick, CPick::kModelButton));

    // A model chosen from the vehicle file opens the categories at once.
    Click(list, "MALIBU");
    ASSERT_TRUE(WaitUntil([&] { return Chosen(); }));
    EXPECT_EQ(g_currentVehicle.yearCode, 91);
    EXPECT_EQ(g_currentVehicle.makeCode, 1);
    EXPECT_EQ(g_currentVehicle.modelCode.value(), 12);
    // No group is recorded for this model, unlike model 13, for which the reopening test expects
    // group 500.
    EXPECT_EQ(g_currentVehicle.modelGroupCode.value(), 0);
    EXPECT_EQ(g_currentVehicle.modelName, "MALIBU");
    EXPECT_TRUE(g_currentVehicle.vehicleChosen);
    EXPECT_EQ(qobject_cast<QLabel*>(FindControl(pick.get(), CPick::kVehicleLine))->text(),
              "1991 CHEVROLET MALIBU");
    EXPECT_EQ(PickList(QStringLiteral("Varokin for Windows"), "Model"), "MALIBU");
    EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(PickTest, ReopeningRestoresTheChosenVehicle) {
    // Only codes are set; the screen has to find the names and the rows by itself.
    g_currentVehicle.yearCode = 91;
    g_currentVehicle.makeCode = 1;
    g_currentVehicle.modelCode = VehicleCode::fromValue(13);
    {
        // The inner block destroys this screen before the vehicle is reset and the second one
        // opens.
        auto pick = Open(CPick::kMultipleListsTemplate);
        EXPECT_EQ(Selected(List(*pick, CPick::kYearList)), "1991");
        EXPECT_EQ(Selected(List(*pick, CPick::kMakeList)), "CHEVROLET");
        EXPECT_EQ(Selected(List(*pick, CPick::kModelList)), "FIREBIRD FORMULA TRANS AM CONVERTIBLE");
        EXPECT_EQ(pick->Step(), kStepModel);
        EXPECT_EQ(pick->CurrentList(), List(*pick, CPick::kModelList));
        EXPECT_TRUE(Enabled(*pick, CPick::kOkButton));
        // The current model name keeps 24 characters; the group is found for the hand-over.
        EXPECT_EQ(g_currentVehicle.modelName, "FIREBIRD FORMULA TRANS A");
        EXPECT_EQ(g_currentVehicle.modelGroupCode.value(), 500);
    }
    // With only a year the makes are shown, in the one list too.
    g_currentVehicle = CurrentVehicle();
    g_currentVehicle.yearCode = 90;
    auto pick = Open(CPick::kSingleListTemplate);
    EXPECT_EQ(pick->Step(), kStepMake);
    EXPECT_EQ(Rows(pick->CurrentList()), QStringList({"CHEVROLET"}));
    // Models cannot be asked for until a make is known.
    EXPECT_FALSE(Enabled(*pick, CPick::kModelButton));
}

TEST_F(PickTest, AnotherYearKeepsTheSameMakeAndModelOrDropsThem) {
    g_currentVehicle.yearCode = 91;
    g_currentVehicle.makeCode = 1;
    // Model 10 is CAMARO, which 1990 also offers under the same make, so the first change of year
    // can keep both.
    g_currentVehicle.modelCode = VehicleCode::fromValue(10);
    auto pick = Open(CPick::kMultipleListsTemplate);
    QListWidget* years = List(*pick, CPick::kYearList);
    QListWidget* makes = List(*pick, CPick::kMakeList);
    QListWidget* models = List(*pick, CPick::kModelList);

    Click(years, "1990");
    ASSERT_TRUE(WaitUntil([&] { return g_currentVehicle.yearName == "1990"; }));
    EXPECT_EQ(Selected(makes), "CHEVROLET");
    EXPECT_EQ(Rows(models), QStringList({"CAMARO", "CORVETTE"}));
    EXPECT_EQ(Selected(models), "CAMARO");
    EXPECT_EQ(g_currentVehicle.yearCode, 90);
    EXPECT_EQ(g_currentVehicle.modelName, "CAMARO");
    EXPECT_TRUE(Enabled(*pick, CPick::kOkButton));
    // Carrying the model over to another year is no choice by the user, so nothing is handed to
    // the frame.
    EXPECT_FALSE(Chosen());

    // 1992 has no make 1. The make and model are dropped, the model list empties, and the make
    // list becomes the current one because the make is the next thing to choose.
    Click(years, "1992");
    ASSERT_TRUE(WaitUntil([&] { return g_currentVehicle.yearName == "1992"; }));
    EXPECT_EQ(Rows(makes), QStringList({"BUICK"}));
    EXPECT_TRUE(Selected(makes).isEmpty());
    EXPECT_TRUE(Rows(models).isEmpty());
    EXPECT_FALSE(Enabled(*pick, CPick::kModelButton));
    EXPECT_FALSE(Enabled(*pick, CPick::kOkButton));
    EXPECT_TRUE(g_currentVehicle.makeName.isEmpty());
    EXPECT_EQ(pick->CurrentList(), makes);
}

TEST_F(PickTest, ModelGroupOfSeveralModelsAsksWhichOne) {
    WriteListFiles();
    auto pick = Open(CPick::kSingleListTemplate);
    QListWidget* list = pick->CurrentList();
    ASSERT_EQ(Rows(list), QStringList({"1991"}));
    EXPECT_TRUE(FindControl(pick.get(), CPick::kRepairButton)->isVisible());
    EXPECT_FALSE(FindControl(pick.get(), CPick::kOkButton)->isVisible());
    Click(list, "1991");
    ASSERT_TRUE(WaitUntil([&] { return pick->Step() == kStepMake; }));
    Click(list, "CHEVROLET");
    ASSERT_TRUE(WaitUntil([&] { return pick->Step() == kStepModel; }));
    // The rows are sorted by name: the file lists MALIBU (12) before F-BODY (500).
    EXPECT_EQ(Rows(list), QStringList({"F-BODY", "MALIBU"}));
    // With the list files a model only enables Repair and Olvenmark.
    Click(list, "F-BODY");
    ASSERT_TRUE(WaitUntil([&] { return Enabled(*pick, CPick::kRepairButton); }));
    EXPECT_FALSE(Chosen());
    EXPECT_EQ(g_currentVehicle.modelGroupCode.value(), 500);
    // The group is known but the model within it is not, so the model code stays 0 until the
    // dialog settles it.
    EXPECT_EQ(g_currentVehicle.modelCode.value(), 0);

    // Cancelled: the screen stays and the lists come from the list files again.
    QStringList offered;
    // Set up before the click, because the dialog runs inside click() and has closed when that
    // returns. The rows are copied while the dialog still exists.
    OnNextDialog([&](QDialog* dialog) {
        offered = Rows(qobject_cast<QListWidget*>(FindControl(dialog, CModelSelectionDlg::kModelList)));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    qobject_cast<QPushButton*>(FindControl(pick.get(), CPick::kRepairButton))->click();
    // Just the two models of group 500 are offered; MALIBU is not among them.
    EXPECT_EQ(offered, QStringList({"CAMARO", "FIREBIRD FORMULA TRANS AM CONVERTIBLE"}));
    EXPECT_FALSE(Chosen());
    EXPECT_EQ(g_nVehicleDataMode, kVehicleListFiles);
    // The mode message goes out even though the dialog was cancelled.
    EXPECT_TRUE(frame.window.messages.contains(kRepairModeMessage));

    // Chosen with the keyboard: the second model of the group.
    OnNextDialog([](QDialog* dialog) {
        auto* models = qobject_cast<QListWidget*>(FindControl(dialog, CModelSelectionDlg::kModelList));
        // Down moves from CAMARO to the second row, the model with code 13.
        QTest::keyClick(models, Qt::Key_Down);
        QTest::keyClick(models, Qt::Key_Return);
    });
    qobject_cast<QPushButton*>(FindControl(pick.get(), CPick::kOlvenmarkButton))->click();
    ASSERT_TRUE(WaitUntil([&] { return Chosen(); }));
    EXPECT_TRUE(frame.window.messages.contains(kEstimateModeMessage));
    EXPECT_EQ(g_currentVehicle.modelCode.value(), 13);
    EXPECT_EQ(g_currentVehicle.modelName, "FIREBIRD FORMULA TRANS A");
    EXPECT_EQ(g_currentVehicle.saved.modelCode.value(), 13);  // Olvenmark keeps a copy
    // The record runs through the whole test and is compared in order, so an extra or missing
    // change in either the cancelled or the completed attempt fails here.
    EXPECT_EQ(frame.toolbarModes, QList<int>({0, 1, 0, 1}));
    EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(PickTest, GroupOfOneModelTakesItWithoutAsking) {
    g_currentVehicle.yearCode = 91;
    g_currentVehicle.makeCode = 2;
    g_currentVehicle.modelGroupCode = VehicleCode::fromValue(32001);
    // No selection screen is open in this test, so the data files are opened here before the
    // dialog reads them.
    ASSERT_EQ(OpenPickFiles(), 1);
    CModelSelectionDlg dialog(nullptr);
    // Counting has a side effect: when the group has exactly one model, its code is stored in the
    // current vehicle, here 20.
    EXPECT_EQ(dialog.GetGroupModelCount(), 1);
    EXPECT_EQ(g_currentVehicle.modelCode.value(), 20);
    g_currentVehicle.modelGroupCode = VehicleCode::fromValue(777);
    // Cleared first, so that the 0 below shows the unknown group stored nothing rather than
    // leaving the earlier 20.
    g_currentVehicle.modelCode = VehicleCode();
    EXPECT_EQ(dialog.GetGroupModelCount(), 0);
    EXPECT_EQ(g_currentVehicle.modelCode.value(), 0);
}

TEST_F(PickTest, NoProductOrEscapeLeavesTheScreen) {
    {
        auto pick = Open(CPick::kSingleListTemplate);
        QTest::keyClick(pick->CurrentList(), Qt::Key_Escape);
        EXPECT_EQ(frame.commands, QList<unsigned>({kPreviousScreenCommand}));
    }
    // Drops the command recorded for Escape, so the next comparison sees what the second screen
    // sends.
    frame.commands.clear();
    // Without a disc library there is no product: the screen shows one message box and sends the
    // frame home while it opens, with no key pressed.
    SetDiscLibrary(nullptr);
    auto pick = Open(CPick::kSingleListTemplate);
    EXPECT_EQ(frame.commands, QList<unsigned>({kHomeCommand}));
    const QStringList boxes = Boxes();
    // Stops the test here if there is no box, since the next line reads the first one.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("No data product")) << boxes[0].toStdString();
}
