// Every edition and screen setting of an installation, walked as a user walks it: the installation is
// switched to the row's edition by the installer and given the row's ZOV.INI settings, the program
// starts, and the vehicle selection, the screens after it and the opened article or bulletin are
// taken by clicks. Each row names the screens it must meet, in order, and what it must see on the way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <array>
#include <map>
#include <optional>

#include "data/current_vehicle.h"
#include "data/disc_lib.h"
#include "data/navigation_state.h"
#include "data/product_list.h"
#include "documents/article/article_view.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/messages.h"
#include "running_program_fixture.h"
#include "screens/bulletin/filter_titles_dlg.h"
#include "screens/bulletin/tsb_titles_dlg.h"
#include "screens/sections/category.h"
#include "screens/sections/sections_dialog.h"
#include "screens/vehicle/model_selection_dlg.h"
#include "screens/vehicle/pick.h"
#include "shared/app_paths.h"
#include "shared/bitmap_buttons.h"
#include "shared/controls.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"

namespace {

using Observations = std::map<std::string, std::string>;
using Setting = std::array<const char*, 3>;  // ZOV.INI: section, key, value

// A vehicle as the vehicle selection lists it; groupModel is the model taken in Model Selection.
struct Choice {
    const char* year;
    const char* make;
    const char* model;
    const char* groupModel = nullptr;
};

struct EditionRow {
    const char* name;
    const char* edition;            // the installer's --edition
    std::vector<Setting> settings;  // ZOV.INI keys an administrator sets
    Choice vehicle;
    const char* category = nullptr;  // the category button, or the category listed on the sections screen
    const char* section = nullptr;   // the section listed on the sections screen
    std::vector<const char*> road;   // the screens and dialogs met, in order
    Observations expected;           // what the walk must have seen (only the names given)
    std::optional<Choice> missing = std::nullopt;  // chosen first: a vehicle the data does not hold
    // Before the vehicle: Olvenmark mode (the vehicle then only selects its data, and repair mode
    // takes it on), or the bulletins by equipment maker (the vehicle is the maker).
    enum { kVehicle, kOlvenmarkFirst, kByEquipment } way = kVehicle;
    std::vector<const char*> discs = {"DISC1", "DISC2"};  // the sample discs installed from
    unsigned start = shell::kCmdSelectVehicle;            // the front screen's button taken
};

void PrintTo(const EditionRow& row, std::ostream* out) {
    *out << row.name;
}

std::string Join(const QStringList& texts) {
    return texts.join(u'|').toStdString();
}

QStringList Rows(const QListWidget* list) {
    QStringList rows;
    for (int i = 0; list && i < list->count(); ++i)
        rows << list->item(i)->text().trimmed();
    return rows;
}

QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; combo && i < combo->count(); ++i)
        items << combo->itemText(i).trimmed();
    return items;
}

// The item chosen as the user chooses it, which the screen hears of through activated().
void ChooseItem(QComboBox* combo, const char* text) {
    combo->setCurrentIndex(int(Items(combo).indexOf(QLatin1String(text))));
    emit combo->activated(combo->currentIndex());
}

class EditionsTest : public RunningProgramFixture, public testing::WithParamInterface<EditionRow> {
protected:
    // The program starts only once the row's installation stands.
    void SetUp() override { ShellFixture::SetUp(); }

    // The installer run once more on this installation's discs, as an administrator switches its
    // edition.
    static bool Reinstall(const EditionRow& row) {
        QStringList arguments{QStringLiteral("--home"), testing_support::Home(), QStringLiteral("--edition"),
                              QLatin1String(row.edition)};
        // The sample discs lie side by side, where the suite's installation found its first disc.
        const std::optional<platform::DriveInfo> first = platform::Machine::current().drive(u'D');
        if (!first) return false;
        for (const char* disc : row.discs)
            arguments << QFileInfo(first->root).absolutePath() + u'/' + QLatin1String(disc);
        QProcess installer;
        installer.setProcessChannelMode(QProcess::ForwardedChannels);
        installer.start(QStringLiteral(ZOV_BIN_DIR "/zov-install"), arguments);
        constexpr int kInstallMs = 60000;
        return installer.waitForFinished(kInstallMs) && installer.exitStatus() == QProcess::NormalExit &&
               installer.exitCode() == 0;
    }

    void Install(const EditionRow& row) {
        ASSERT_TRUE(Reinstall(row));
        for (const auto& [section, key, value] : row.settings)
            Ini(kZovIni, section, key, value);
        Ini(kZovIni, "Setup", "ExitDelay", "0");
        platform::Machine::reload();
        platform::FlushProfileCache();
        app = std::make_unique<CZovApp>();
        ASSERT_TRUE(app->InitInstance()) << BoxTexts().join(u'|').toStdString();
        Settle();
        seen["panes"] = std::to_string(Frame().StatusBarWidget()->findChildren<QLabel*>().size());
        seen["select vehicle"] = Frame().IsButtonHidden(shell::kCmdSelectVehicle) ? "hidden" : "shown";
        seen["products"] = std::to_string(DiscLibGetProductCount(GetDiscLibrary()));
    }

    // Notes the screen, unless it is the one noted last.
    void Meet(const QWidget* screen) {
        const char* name = screen->metaObject()->className();
        if (road.empty() || road.back() != name) road.emplace_back(name);
    }

    // The next screen other than `current`.
    QWidget* NextScreen(const QWidget* current) {
        QWidget* next = nullptr;
        testing_support::WaitUntil([&] {
            next = Frame().CurrentScreen();
            return next && next != current;
        });
        return next == current ? nullptr : next;
    }

    // False when the row does not come, or the list goes away meanwhile (its screen replaced).
    static bool ClickText(QListWidget* list, const QString& text) {
        const QPointer<QListWidget> alive(list);
        if (!testing_support::WaitUntil([&] { return !alive || Rows(alive).contains(text); }) || !alive)
            return false;
        ClickRow(list, int(Rows(list).indexOf(text)));
        return true;
    }

    // The bulletin filter, as a screen or over one: its section is noted and the titles by number taken.
    void OnFilter(CFilterTitlesDlg& filter) {
        seen["bulletin section"] = g_navigationState.sectionTitle.toStdString();
        qobject_cast<QPushButton*>(FindControl(&filter, CFilterTitlesDlg::kNumberButton))->click();
    }

    // Model Selection, whenever it comes up: its models are noted and the row's model is taken.
    void AnswerModelSelection(const Choice& choice) {
        modelAnswer.disconnect();
        modelAnswer.setInterval(10);
        QObject::connect(&modelAnswer, &QTimer::timeout, [this, choice] {
            if (auto* filter = qobject_cast<CFilterTitlesDlg*>(QApplication::activeModalWidget());
                filter && filter->isVisible()) {
                road.emplace_back(filter->metaObject()->className());
                OnFilter(*filter);
                return;
            }
            auto* dialog = qobject_cast<CModelSelectionDlg*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            road.emplace_back(dialog->metaObject()->className());
            auto* models = qobject_cast<QListWidget*>(FindControl(dialog, CModelSelectionDlg::kModelList));
            seen["models"] = Join(Rows(models));
            const int row = int(Rows(models).indexOf(QLatin1String(choice.groupModel)));
            if (row < 0) {
                dialog->reject();
                return;
            }
            models->setCurrentRow(row);
            QTest::keyClick(models, Qt::Key_Return);
        });
        modelAnswer.start();
    }

    bool Press(CPick& pick, int id) {
        auto* button = qobject_cast<QPushButton*>(FindControl(&pick, id));
        if (!button || !testing_support::WaitUntil([button] { return button->isEnabled(); })) return false;
        button->click();
        return true;
    }

    // Year, make and model clicked in the list; with the list files Repair (or Olvenmark) takes it.
    bool Choose(CPick& pick, const Choice& choice, bool repair) {
        AnswerModelSelection(choice);
        for (const char* name : {choice.year, choice.make, choice.model})
            if (name && !ClickText(pick.CurrentList(), QLatin1String(name))) return false;
        return !repair || Press(pick, CPick::kRepairButton);
    }

    static void Toggle(CPick& pick, int id) {
        CCustomButton* button = pick.ToggleButton(id);
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static std::string Text(const CPick& pick, int id) {
        const auto* label = qobject_cast<QLabel*>(FindControl(&pick, id));
        return label ? label->text().toStdString() : std::string();
    }

    void OnPick(CPick& pick, const EditionRow& row) {
        QStringList buttons;
        const std::pair<int, const char*> named[] = {{CPick::kOkButton, "OK"},
                                                     {CPick::kRepairButton, "Repair"},
                                                     {CPick::kOlvenmarkButton, "Olvenmark"}};
        for (const auto& [id, name] : named)
            if (QWidget* button = FindControl(&pick, id); button && button->isVisible()) buttons << name;
        for (const int id : {CPick::kRepairToggle, CPick::kEstimateToggle})
            if (CCustomButton* toggle = pick.ToggleButton(id); toggle && toggle->isVisible())
                buttons << toggle->text();
        seen["pick buttons"] = Join(buttons);
        seen["pick step"] = Text(pick, CPick::kStepLabel);
        const bool listFiles = !FindControl(&pick, CPick::kOkButton)->isVisible();
        if (row.missing) {
            const qsizetype boxes = platform::MessageBoxScript::shown().size();
            ASSERT_TRUE(Choose(pick, *row.missing, listFiles));
            ASSERT_TRUE(testing_support::WaitUntil(
                [&] { return platform::MessageBoxScript::shown().size() > boxes; }));
            seen["not found"] = platform::MessageBoxScript::shown().last().text.trimmed().toStdString();
            ASSERT_EQ(Frame().CurrentScreen(), &pick);
            // The choice can be changed: back to the years.
            qobject_cast<QPushButton*>(FindControl(&pick, CPick::kYearButton))->click();
        }
        if (row.way == EditionRow::kByEquipment) {
            Toggle(pick, CPick::kEstimateToggle);
            ASSERT_TRUE(testing_support::WaitUntil([&] { return pick.Step() == kStepEquipment; }));
            seen["toggle"] = Text(pick, CPick::kToggleLabel);
            seen["pick step"] = Text(pick, CPick::kStepLabel);
        } else if (row.way == EditionRow::kOlvenmarkFirst) {
            // Olvenmark mode by the list files' button, or else by the product toggle.
            if (!listFiles) Toggle(pick, CPick::kEstimateToggle);
            ASSERT_TRUE(Choose(pick, row.vehicle, false));
            if (listFiles) {
                ASSERT_TRUE(Press(pick, CPick::kOlvenmarkButton));
            }
            Settle();  // the vehicle-chosen message
            seen["olvenmark"] =
                (g_strCurrentProduct + u' ' + Frame().CurrentScreen()->metaObject()->className())
                    .toStdString();
            if (listFiles) {
                ASSERT_TRUE(Press(pick, CPick::kRepairButton));
                return;
            }
            Toggle(pick, CPick::kRepairToggle);
            ASSERT_TRUE(testing_support::WaitUntil([&] { return !Frame().EstimateMode(); }));
            qobject_cast<QPushButton*>(FindControl(&pick, CPick::kYearButton))->click();
        }
        ASSERT_TRUE(Choose(pick, row.vehicle, listFiles));
    }

    void OnCategory(CCategory& category, const EditionRow& row) {
        QStringList shown;
        QPushButton* chosen = nullptr;
        for (int i = 0; i < kCategoryButtons; ++i) {
            QPushButton* button = category.CategoryButton(i);
            if (!button || !button->isVisible()) continue;
            // The caption doubles an ampersand so that it shows as one.
            shown << button->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
            if (shown.last() == QLatin1String(row.category)) chosen = button;
        }
        seen["category buttons"] = Join(shown);
        ASSERT_NE(chosen, nullptr) << row.category;
        chosen->click();
    }

    void OnSections(CSectionsDialog& sections, const EditionRow& row) {
        auto* label = qobject_cast<QLabel*>(FindControl(&sections, CSectionsDialog::kSectionsLabel));
        QWidget* categories = sections.CategoryControl();
        if (categories && categories->isVisible()) {
            if (auto* list = qobject_cast<QListWidget*>(categories)) {
                seen["categories on screen"] = "list " + Join(Rows(list));
                ASSERT_TRUE(ClickText(list, QLatin1String(row.category)));
            } else if (auto* combo = qobject_cast<QComboBox*>(categories)) {
                seen["categories on screen"] = "combo " + Join(Items(combo));
                ChooseItem(combo, row.category);
            }
        }
        if (label) seen["sections label"] = label->text().toStdString();
        if (!row.section) {
            // The bulletins of the category: its button opens the filter over this screen.
            AnswerModelSelection({});
            auto* bulletins =
                qobject_cast<QPushButton*>(FindControl(&sections, CSectionsDialog::kBulletinsButton));
            ASSERT_TRUE(bulletins && bulletins->isEnabled());
            bulletins->click();
        } else if (auto* list =
                       qobject_cast<QListWidget*>(FindControl(&sections, CSectionsDialog::kSectionList));
                   list && list->isVisible()) {
            ASSERT_TRUE(ClickText(list, QLatin1String(row.section)));
        } else {
            auto* combo = qobject_cast<QComboBox*>(FindControl(&sections, CSectionsDialog::kSectionCombo));
            ASSERT_NE(combo, nullptr);
            ASSERT_TRUE(testing_support::WaitUntil(
                [&] { return Items(combo).contains(QLatin1String(row.section)); }));
            ChooseItem(combo, row.section);
        }
        QListWidget* titles = sections.TitleList();
        ASSERT_TRUE(testing_support::WaitUntil([titles] { return titles->count() > 0; }));
        ClickRow(titles, 0);
    }

    // From the front screen to an open article, meeting each screen in turn.
    void Walk(const EditionRow& row) {
        platform::PostCommand(&Frame(), row.start);
        QWidget* screen = NextScreen(nullptr);
        for (int steps = 0; screen && steps < 8; ++steps) {
            Meet(screen);
            if (auto* pick = qobject_cast<CPick*>(screen)) {
                OnPick(*pick, row);
            } else if (auto* category = qobject_cast<CCategory*>(screen)) {
                OnCategory(*category, row);
            } else if (auto* sections = qobject_cast<CSectionsDialog*>(screen)) {
                OnSections(*sections, row);
            } else if (auto* filter = qobject_cast<CFilterTitlesDlg*>(screen)) {
                OnFilter(*filter);
            } else if (auto* bulletins = qobject_cast<CTSBTitlesDlg*>(screen)) {
                ASSERT_TRUE(testing_support::WaitUntil([&] { return bulletins->TitleList()->count() > 0; }));
                ClickRow(bulletins->TitleList(), 0);
            } else if (qobject_cast<CArticleView*>(screen)) {
                seen["vehicle"] = (g_currentVehicle.yearName + u' ' + g_currentVehicle.makeName + u' ' +
                                   g_currentVehicle.modelName)
                                      .toStdString();
                seen["article"] = g_navigationState.chosenFileName.trimmed().toStdString();
                seen["back to"] = std::to_string(Frame().RepostCommand());
                return;
            }
            if (testing::Test::HasFatalFailure()) return;
            screen = NextScreen(screen);
        }
        FAIL() << "no article at the end of the road";
    }

    std::vector<std::string> road;
    Observations seen;
    QTimer modelAnswer;
};

TEST_P(EditionsTest, WalksFromStartToAnArticle) {
    const EditionRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(Install(row));
    ASSERT_NO_FATAL_FAILURE(Walk(row));
    modelAnswer.stop();
    EXPECT_EQ(road, std::vector<std::string>(row.road.begin(), row.road.end()));
    for (const auto& [what, value] : row.expected)
        EXPECT_EQ(seen[what], value) << what;
}

const Choice kTellus{"1995", "HARLAN", "TELLUS 2.0L SEDAN"};
const Choice kOrval{"1996", "ORVAL", "ORVAL 1.4L CITY"};
const Choice kOrvalVan{"1996", "ORVAL", "ORVAL 1.4L VAN"};
const Choice kHarlanRange{"1995", "HARLAN", "HARLAN 1995 PASSENGER RANGE", "TELLUS 2.0L SEDAN"};
const Setting kCategoryOnTitle{"Category Screen", "CategoryOnTitleScreen", "TRUE"};
// The road to a repair article, and the same without the category screen (the category taken on the
// sections screen, or the only one skipped).
const std::vector<const char*> kRepairRoad = {"CPick", "CCategory", "CSectionsDialog", "CArticleView"};
const std::vector<const char*> kSectionsRoad = {"CPick", "CSectionsDialog", "CArticleView"};

const EditionRow kRows[] = {
    {.name = "Standard",
     .edition = "standard",
     .vehicle = kTellus,
     .category = "Engine",
     .section = "ENGINE MECHANICAL",
     .road = kRepairRoad,
     .expected = {{"select vehicle", "shown"},
                  {"pick buttons", "OK|Repair|Estimate"},
                  {"pick step", "Select Year"},
                  {"panes", "4"},
                  {"products", "3"},
                  {"not found", "Repair information does not exist for this selected vehicle."},
                  {"sections label", "Sections for ENGINE"},
                  {"article", "HBR10041.A A"},
                  {"back to", "32789"}},
     .missing = kOrvalVan},
    // The lists come from the list files, which list the generic groups; Repair takes the group's model.
    {.name = "VehicleListFiles",
     .edition = "list-files",
     .vehicle = kHarlanRange,
     .category = "Engine",
     .section = "ENGINE MECHANICAL",
     .road = {"CPick", "CModelSelectionDlg", "CCategory", "CSectionsDialog", "CArticleView"},
     .expected = {{"pick buttons", "Repair|Olvenmark"},
                  {"panes", "6"},
                  {"models", "TELLUS 2.0L SEDAN|TELLUS 2.4L WAGON|PELLAM 3.1L VAN"},
                  {"article", "HBR10041.A A"}}},
    // The maintenance data is one product more, and a vehicle without data is told in its own words.
    {.name = "MaintenanceEdition",
     .edition = "maintenance",
     .vehicle = kTellus,
     .category = "Engine",
     .section = "ENGINE MECHANICAL",
     .road = kRepairRoad,
     .expected = {{"pick buttons", "OK|Repair|Estimate"},
                  {"products", "4"},
                  {"not found", "Maintenance information does not exist for this selected vehicle."},
                  {"article", "HBR10041.A A"}},
     .missing = kOrvalVan},
    // In Olvenmark mode the chosen vehicle only selects the Olvenmark data; repair mode goes on.
    {.name = "OlvenmarkProduct",
     .edition = "olvenmark",
     .vehicle = kTellus,
     .category = "Engine",
     .section = "ENGINE MECHANICAL",
     .road = kRepairRoad,
     .expected = {{"olvenmark", "KOBUL CPick"}, {"article", "HBR10041.A A"}},
     .way = EditionRow::kOlvenmarkFirst},
    {.name = "OlvenmarkProductWithListFiles",
     .edition = "list-files,olvenmark",
     .vehicle = kHarlanRange,
     .category = "Engine",
     .section = "ENGINE MECHANICAL",
     .road = {"CPick", "CModelSelectionDlg", "CModelSelectionDlg", "CCategory", "CSectionsDialog",
              "CArticleView"},
     .expected = {{"olvenmark", "KOBUL CPick"}, {"article", "HBR10041.A A"}},
     .way = EditionRow::kOlvenmarkFirst},
    {.name = "SingleCategoryShown",
     .edition = "standard",
     .settings = {Setting{"Category Screen", "SkipIfSingle", "0"}},
     .vehicle = kOrval,
     .category = "Engine",
     .section = "ENGINE MECHANICAL",
     .road = kRepairRoad,
     .expected = {{"category buttons", "Engine"}, {"article", "ORV10011.A A"}}},
    {.name = "SingleCategorySkipped",
     .edition = "standard",
     .settings = {Setting{"Category Screen", "SkipIfSingle", "1"}},
     .vehicle = kOrval,
     .category = "Engine",
     .section = "ENGINE MECHANICAL",
     .road = kSectionsRoad,
     .expected = {{"sections label", "Sections for ENGINE"}, {"article", "ORV10011.A A"}}},
    {.name = "CategoryOnTitleScreen",
     .edition = "standard",
     .settings = {kCategoryOnTitle},
     .vehicle = kTellus,
     .category = "ENGINE",
     .section = "ENGINE MECHANICAL",
     .road = kSectionsRoad,
     .expected =
         {{"categories on screen",
           "list ENGINE|FUEL & EMISSIONS|ELECTRICAL|BODY|TSB & SERVICE INFO|TOP TEN|Table of Contents"},
          {"sections label", "Sections"},
          {"article", "HBR10041.A A"}}},
    {.name = "CategoryOnTitleScreenWithDropDowns",
     .edition = "standard",
     .settings = {kCategoryOnTitle, Setting{"Section Screen", "UseDropDowns", "TRUE"}},
     .vehicle = kTellus,
     .category = "ENGINE",
     .section = "ENGINE MECHANICAL",
     .road = kSectionsRoad,
     .expected =
         {{"categories on screen",
           "combo ENGINE|FUEL & EMISSIONS|ELECTRICAL|BODY|TSB & SERVICE INFO|TOP TEN|Table of Contents"},
          {"article", "HBR10041.A A"}}},
    // The bulletin disc: the vehicle leads straight to its bulletins, no category or sections screen
    // on the way; or the bulletins of an equipment maker.
    {.name = "TsbEditionByVehicle",
     .edition = "tsb",
     .vehicle = kTellus,
     .road = {"CPick", "CFilterTitlesDlg", "CTSBTitlesDlg", "CArticleView"},
     .expected = {{"pick buttons", "OK|By Vehicle|By Maker"},
                  {"bulletin section", "TECH SERVICE BULLETINS"},
                  {"article", "B9505011.A A"},
                  {"back to", "32871"}},
     .discs = {"BULLETIN1"}},
    {.name = "TsbEditionByEquipment",
     .edition = "tsb",
     .vehicle = {nullptr, nullptr, "BRAXTON LIFTS"},
     .road = {"CPick", "CFilterTitlesDlg", "CTSBTitlesDlg", "CArticleView"},
     .expected = {{"toggle", "Search TSB's By"},
                  {"pick step", "Select Equipment Manufacturer"},
                  {"bulletin section", "TECH SERVICE BULLETINS"},
                  {"article", "E9607011.A A"},
                  {"back to", "32871"}},
     .way = EditionRow::kByEquipment,
     .discs = {"BULLETIN1"}},
    // Vehicle selection skipped: the vehicle that stands for every vehicle is taken, and the
    // front screen's Repair Screen leads to its category.
    {.name = "VehicleSelectionSkipped",
     .edition = "tsb",
     .settings = {Setting{"Pick Screen", "SkipIfSingle", "1"}},
     .category = "TSB & Service",
     .road = {"CCategory", "CSectionsDialog", "CFilterTitlesDlg", "CArticleView"},
     .expected = {{"select vehicle", "hidden"},
                  {"category buttons", "TSB & Service"},
                  {"bulletin section", "TECH SERVICE BULLETINS"},
                  {"vehicle", "1901 ALL ALL"},
                  {"article", "E9607011.A A"}},
     .discs = {"BULLETIN1"},
     .start = shell::kCmdRepairScreen},
};

INSTANTIATE_TEST_SUITE_P(Editions, EditionsTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<EditionRow>& info) { return info.param.name; });

}  // namespace
