// The vehicle selection's latching pair, driven in the running program: in the bulletin edition
// (installed from the bulletin disc) the search by equipment maker and back, and a walk from an
// equipment maker to its bulletin; in the standard edition the repair and estimating toggle.
#include <QLabel>

#include "data/product_list.h"
#include "frame_road_fixture.h"
#include "platform/ini_file.h"
#include "screens/bulletin/filter_titles_dlg.h"
#include "screens/bulletin/tsb_titles_dlg.h"
#include "screens/vehicle/pick_toggle_state.h"
#include "shared/bitmap_buttons.h"

namespace {

using testing_support::WaitUntil;

// What the screen shows and keeps: enough to tell that a way there and back changed nothing.
struct PickView {
    int step = -1;
    int yearIndex = -1, makeIndex = -1, modelIndex = -1;
    QString yearName, makeName, modelName, heading, vehicleLine;
    QStringList rows;  // of the current list
    int selectedRow = -1;
    QStringList yearList;    // the rows and selection of the year list, which three lists keep showing
    QStringList otherLists;  // the rows and selections of the make and model lists of three lists
    bool makeListEnabled = true, modelListEnabled = true;
    bool chooseGroup = false, yearButton = false, makeButton = false, modelButton = false;

    bool operator==(const PickView&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PickView& v) {
    return out << "step " << v.step << " at " << v.yearIndex << '/' << v.makeIndex << '/' << v.modelIndex
               << " [" << v.yearName.toStdString() << '|' << v.makeName.toStdString() << '|'
               << v.modelName.toStdString() << "] " << v.heading.toStdString() << " line '"
               << v.vehicleLine.toStdString() << "' rows " << v.rows.join(',').toStdString() << " selected "
               << v.selectedRow << " years " << v.yearList.join(',').toStdString() << " others "
               << v.otherLists.join(',').toStdString() << " lists " << v.makeListEnabled << v.modelListEnabled
               << " buttons " << v.chooseGroup << v.yearButton << v.makeButton << v.modelButton;
}

bool Enabled(const CPick& pick, int id) {
    const QWidget* control = FindControl(&pick, id);
    return control && control->isEnabled();
}

QString Text(const CPick& pick, int id) {
    const auto* label = qobject_cast<QLabel*>(FindControl(&pick, id));
    return label ? label->text() : QString();
}

PickView View(const CPick& pick) {
    PickView view;
    const PickSelection& s = pick.Selection();
    view.step = s.step;
    view.yearIndex = s.yearIndex;
    view.makeIndex = s.makeIndex;
    view.modelIndex = s.modelIndex;
    view.yearName = s.yearName.trimmed();
    view.makeName = s.makeName.trimmed();
    view.modelName = s.modelName.trimmed();
    view.heading = Text(pick, CPick::kStepLabel);
    view.vehicleLine = Text(pick, CPick::kVehicleLine);
    const QListWidget* list = pick.CurrentList();
    for (int i = 0; i < list->count(); ++i) {
        view.rows << list->item(i)->text();
        if (list->item(i)->isSelected()) view.selectedRow = i;
    }
    const auto* years = qobject_cast<QListWidget*>(FindControl(&pick, CPick::kYearList));
    for (int i = 0; i < years->count(); ++i)
        view.yearList << years->item(i)->text() + (years->item(i)->isSelected() ? "*" : "");
    for (int id : {CPick::kMakeList, CPick::kModelList}) {
        const auto* other =
            id == CPick::kYearList ? nullptr : qobject_cast<QListWidget*>(FindControl(&pick, id));
        if (!other) continue;
        for (int i = 0; i < other->count(); ++i)
            view.otherLists << other->item(i)->text() + (other->item(i)->isSelected() ? "*" : "");
        view.otherLists << "|";
        (id == CPick::kMakeList ? view.makeListEnabled : view.modelListEnabled) = other->isEnabled();
    }
    view.chooseGroup = Enabled(pick, CPick::kChooseGroup);
    view.yearButton = Enabled(pick, CPick::kYearButton);
    view.makeButton = Enabled(pick, CPick::kMakeButton);
    view.modelButton = Enabled(pick, CPick::kModelButton);
    return view;
}

class BulletinEditionTest : public FrameRoadTest {
protected:
    static void SetUpTestSuite() { InstallFrom({QStringLiteral("BULLETIN1")}); }
    void BeforeStart() override { Ini(kZovIni, "Product", "TsbEdition", "1"); }
    void TearDown() override {
        ResetPickToggleState();
        FrameRoadTest::TearDown();
    }

    CPick* OpenPick() {
        platform::PostCommand(&Frame(), shell::kCmdSelectVehicle);
        return WaitForScreen<CPick>();
    }

    static void Click(QListWidget* list, const QString& text) {
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchStartsWith);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        ClickRow(list, list->row(found.first()));
    }

    // A press of a latching button, as the user makes it; true once the screen has taken it.
    static bool Press(CPick& pick, int id, int stepAfter) {
        CCustomButton* button = pick.ToggleButton(id);
        if (!button) return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return WaitUntil([&] { return pick.Step() == stepAfter && button->IsLatched(); });
    }

    // The equipment makers stand in the year list, whole: with three lists it spans all three and the
    // make and model lists give way.
    static void ExpectMakersFit(const CPick& pick) {
        auto* years = qobject_cast<QListWidget*>(FindControl(&pick, CPick::kYearList));
        const QWidget* makes = FindControl(&pick, CPick::kMakeList);
        const QWidget* models = FindControl(&pick, CPick::kModelList);
        ASSERT_TRUE(years && makes && models);
        EXPECT_EQ(years->geometry().right(), models->geometry().right());
        EXPECT_FALSE(makes->isVisible() || models->isVisible());
        EXPECT_LE(years->sizeHintForColumn(0), years->viewport()->width());
    }

    static QString ByVehicle() {
        platform::FlushProfileCache();
        return platform::GetProfileString(QString::fromLatin1(kZovIni), QStringLiteral("Pick Screen"),
                                          QStringLiteral("GnrTsbsByVehicle"), QString());
    }
};

// Both templates: one list for every step, or three lists side by side.
class BulletinEditionListsTest : public BulletinEditionTest, public testing::WithParamInterface<bool> {
protected:
    void BeforeStart() override {
        BulletinEditionTest::BeforeStart();
        Ini(kZovIni, "Pick Screen", "MultipleListBoxes", GetParam() ? "TRUE" : "FALSE");
    }
};

INSTANTIATE_TEST_SUITE_P(Templates, BulletinEditionListsTest, testing::Bool());

TEST_P(BulletinEditionListsTest, ByEquipmentMakerAndBackShowsTheSearchByVehicleAsItWas) {
    CPick* pick = OpenPick();
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(Text(*pick, CPick::kToggleLabel), "Search TSB's By");
    CCustomButton* byVehicle = pick->ToggleButton(CPick::kRepairToggle);
    CCustomButton* byMaker = pick->ToggleButton(CPick::kEstimateToggle);
    ASSERT_TRUE(byVehicle && byMaker);
    EXPECT_TRUE(WaitUntil([&] { return byVehicle->IsLatched(); }));
    EXPECT_FALSE(byMaker->IsLatched());
    EXPECT_TRUE(byVehicle->isEnabled() && byMaker->isEnabled() && byMaker->isVisible());
    // The pseudo-year of the equipment makers is no year to choose.
    EXPECT_EQ(View(*pick).rows, (QStringList{"1996", "1995"}));

    // Nothing chosen; a year; a year and a make.
    const std::vector<QStringList> walks = {{}, {"1996"}, {"1996", "HARLAN"}};
    for (const QStringList& walk : walks) {
        SCOPED_TRACE(walk.join(u' ').toStdString());
        qobject_cast<QPushButton*>(FindControl(pick, CPick::kYearButton))->click();
        for (const QString& row : walk)
            Click(pick->CurrentList(), row);
        const int step = kStepYear + int(walk.size());
        ASSERT_TRUE(WaitUntil([&] { return pick->Step() == step; }));
        const PickView before = View(*pick);

        ASSERT_TRUE(Press(*pick, CPick::kEstimateToggle, kStepEquipment));
        EXPECT_FALSE(byVehicle->IsLatched());
        const PickView makers = View(*pick);
        EXPECT_EQ(makers.heading, "Select Equipment Manufacturer");
        EXPECT_EQ(makers.rows,
                  (QStringList{"BRAXTON LIFTS", "CORVAN AIR TOOLS", "MERIDIAN ALIGNMENT SYSTEMS"}));
        EXPECT_FALSE(makers.chooseGroup || makers.yearButton || makers.makeButton || makers.modelButton);
        // The three lists' make and model lists wait, untouched, for the way back.
        EXPECT_EQ(makers.otherLists, before.otherLists);
        EXPECT_FALSE(GetParam() && (makers.makeListEnabled || makers.modelListEnabled));
        EXPECT_EQ(ByVehicle(), "0");
        if (GetParam()) {
            // The makers have the room of all three lists, also after the screen is scaled again.
            for (int scaled = 0; scaled < 2; ++scaled) {
                ExpectMakersFit(*pick);
                pick->ScaleToScreen(pick->geometry());
            }
        }

        ASSERT_TRUE(Press(*pick, CPick::kRepairToggle, before.step));
        EXPECT_FALSE(byMaker->IsLatched());
        EXPECT_EQ(View(*pick), before);
        if (GetParam()) {
            const QWidget* years = FindControl(pick, CPick::kYearList);
            EXPECT_LT(years->geometry().right(), FindControl(pick, CPick::kMakeList)->geometry().left());
            EXPECT_TRUE(FindControl(pick, CPick::kMakeList)->isVisible());
            EXPECT_TRUE(FindControl(pick, CPick::kModelList)->isVisible());
        }
        EXPECT_EQ(g_currentVehicle.yearName.trimmed(), before.yearName);
        EXPECT_EQ(g_currentVehicle.makeIndex, before.makeIndex);
        EXPECT_EQ(ByVehicle(), "1");
    }
}

TEST_F(BulletinEditionTest, AnEquipmentMakerLeadsToItsBulletinsAndIsSelectedNextTime) {
    CPick* pick = OpenPick();
    ASSERT_NE(pick, nullptr);
    ASSERT_TRUE(Press(*pick, CPick::kEstimateToggle, kStepEquipment));
    Click(pick->CurrentList(), "BRAXTON LIFTS");

    CFilterTitlesDlg* filter = WaitForScreen<CFilterTitlesDlg>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(g_currentVehicle.yearName.trimmed(), "1902");
    EXPECT_EQ(g_currentVehicle.makeName.trimmed(), "ALL");
    EXPECT_EQ(g_currentVehicle.modelName.trimmed(), "BRAXTON LIFTS");
    EXPECT_EQ(g_navigationState.listMode, kListEquipmentBulletins);
    EXPECT_EQ(g_navigationState.sectionTitle, "TECH SERVICE BULLETINS");
    EXPECT_EQ(TsbToggleSave.chosenEquipment, 0);
    qobject_cast<QPushButton*>(FindControl(filter, CFilterTitlesDlg::kNumberButton))->click();
    CTSBTitlesDlg* titles = WaitForScreen<CTSBTitlesDlg>();
    ASSERT_NE(titles, nullptr);
    QListWidget* list = titles->TitleList();
    ASSERT_TRUE(WaitUntil([list] { return list->count() == 2; }));
    // The maker's two bulletins, number first.
    EXPECT_TRUE(list->item(0)->text().contains("HOIST ARM LOCK WEAR")) << list->item(0)->text().toStdString();
    EXPECT_TRUE(list->item(1)->text().contains("CAMBER READING DRIFTS"));
    ClickRow(list, 0);
    ASSERT_NE(WaitForScreen<CArticleView>(), nullptr);
    EXPECT_EQ(g_navigationState.chosenFileName.trimmed(), "E9607011.A A");

    // Vehicle selection opens on the makers, with the one chosen selected.
    pick = OpenPick();
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->Step(), kStepEquipment);
    EXPECT_TRUE(WaitUntil([&] { return pick->ToggleButton(CPick::kEstimateToggle)->IsLatched(); }));
    const PickView view = View(*pick);
    EXPECT_EQ(view.selectedRow, 0);
    EXPECT_EQ(view.vehicleLine, "BRAXTON LIFTS");
    EXPECT_FALSE(view.yearButton);
}

// The standard edition: the pair chooses the product.
class ProductToggleTest : public FrameRoadTest {};

TEST_F(ProductToggleTest, TheRepairAndEstimateButtonsTellTheFrameAndFindTheYearAgainByItsCode) {
    // The bulletin search setting means nothing here.
    Ini(kZovIni, "Pick Screen", "GnrTsbsByVehicle", "0");
    platform::PostCommand(&Frame(), shell::kCmdSelectVehicle);
    CPick* pick = WaitForScreen<CPick>();
    ASSERT_NE(pick, nullptr);
    CCustomButton* repair = pick->ToggleButton(CPick::kRepairToggle);
    CCustomButton* estimate = pick->ToggleButton(CPick::kEstimateToggle);
    ASSERT_TRUE(repair && estimate);
    EXPECT_NE(Text(*pick, CPick::kToggleLabel), "Search TSB's By");
    EXPECT_TRUE(repair->isEnabled());
    EXPECT_TRUE(estimate->isEnabled());
    EXPECT_TRUE(WaitUntil([&] { return repair->IsLatched(); }));

    ClickRow(pick->CurrentList(), 1);  // 1995
    ASSERT_TRUE(WaitUntil([&] { return pick->Step() == kStepMake; }));
    const int16_t year = pick->Selection().yearIndex;
    ClickRow(pick->CurrentList(), 0);  // HARLAN
    ASSERT_TRUE(WaitUntil([&] { return pick->Step() == kStepModel; }));

    // Estimating: the frame is told and selects the sample discs' Olvenmark data without a word.
    QTest::mouseClick(estimate, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return Frame().EstimateMode() && repair->IsLatched() == false; }));
    EXPECT_EQ(g_strCurrentProduct, "KOBUL");
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
    // Back to repair: the year is found again by its code and the walk goes on to its makes.
    QTest::mouseClick(repair, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return !Frame().EstimateMode() && pick->Step() == kStepMake; }));
    EXPECT_EQ(pick->Selection().yearIndex, year);
    EXPECT_EQ(pick->Selection().makeName.trimmed(), "HARLAN");
    EXPECT_EQ(View(*pick).rows.value(View(*pick).selectedRow), "HARLAN");
    EXPECT_EQ(g_currentVehicle.yearName.trimmed(), "1995");
    EXPECT_TRUE(repair->IsLatched());
    EXPECT_FALSE(estimate->IsLatched());
}

}  // namespace
