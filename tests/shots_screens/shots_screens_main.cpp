// zov_shots_screens: starts the viewer in an installation of the sample discs, opens one screen in
// its frame and saves a picture of the whole screen.
//   zov_shots_screens --home DIR --view NAME --out FILE.png [--screen WxH] [--scaling on|off] [--dark]
// NAME: pick (one list, a year chosen), picklists (three lists, a vehicle chosen), model (Model
// Selection over the one list), makers (the bulletin edition's equipment makers), category, sections
// (sections only, a section chosen), sectionlists (category and section lists, every section), sectiondrops
// (the drop-downs, a section chosen). DIR is an installation made by zov-install (its drive C holds C:\ZOV);
// it is changed in place.
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QKeyEvent>
#include <QListWidget>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "data/btrieve_api.h"
#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "data/product_list.h"
#include "data/vehicle_lists.h"
#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/message_box.h"
#include "platform/module_table.h"
#include "screens/sections/category.h"
#include "screens/sections/category_navigation.h"
#include "screens/sections/section_choice.h"
#include "screens/sections/sections_dialog.h"
#include "screens/vehicle/model_selection_dlg.h"
#include "screens/vehicle/pick.h"
#include "screens/vehicle/vehicle_selection.h"
#include "shared/bitmap_buttons.h"
#include "shared/controls.h"
#include "shared/dialog_style.h"
#include "shared/screen_scaler.h"
#include "shell/main_frame.h"
#include "shell/zov_app.h"
#include "shot_support.h"

namespace {

constexpr int kStartMs = 800;
constexpr int kSettleMs = 2500;
const QString kZovIni = QStringLiteral("C:\\ZOV\\ZOV.INI");

// 1995 HARLAN TELLUS 2.4L WAGON of the sample discs.
void ChooseSampleVehicle() {
    g_currentVehicle.yearCode = 3;
    g_currentVehicle.makeCode = 1;
    g_currentVehicle.modelCode = VehicleCode::fromValue(102);
    g_currentVehicle.yearName = QStringLiteral("1995");
    g_currentVehicle.makeName = QStringLiteral("HARLAN");
    g_currentVehicle.modelName = QStringLiteral("TELLUS 2.4L WAGON");
    OpenPickFiles();
    SelectVehicle(false);
}

void ChooseCategory(int index) {
    LoadCategoryList();
    g_navigationState.categoryIndex = int16_t(index);
    BuildCategoryTitle();
}

void ClickFirstRow(QWidget* screen, int id) {
    auto* list = qobject_cast<QListWidget*>(FindControl(screen, id));
    if (!list || list->count() == 0) return;
    list->setCurrentRow(0);
    emit list->itemClicked(list->item(0));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    qt.setQuitOnLastWindowClosed(false);
    QCommandLineParser parser;
    parser.addOptions({{"home", "installation folder", "dir"},
                       {"view", "the screen", "name"},
                       {"out", "PNG file", "file"},
                       {"screen", "forced screen size", "WxH"},
                       {"scaling", "on or off", "state", "on"},
                       {"dark", "dark desktop palette"}});
    parser.process(qt);
    const QString view = parser.value("view");
    const QString out = parser.value("out");
    const QStringList views = {"pick",     "picklists", "model",        "makers",
                               "category", "sections",  "sectionlists", "sectiondrops"};
    if (out.isEmpty() || parser.value("home").isEmpty() || !views.contains(view)) {
        std::fprintf(stderr, "usage: zov_shots_screens --home DIR --view %s --out FILE.png\n",
                     qPrintable(views.join('|')));
        return 2;
    }
    qputenv("ZOV_HOME", parser.value("home").toLocal8Bit());
    shots::ForceScreenSize(parser.value("screen"));
    ApplyDialogStyle();
    if (parser.isSet("dark")) QApplication::setPalette(shots::DarkPalette());
    platform::Machine::reload();
    platform::SetProgramDirectory(QStringLiteral("C:\\ZOV"));
    platform::SetCurrentDirectory(QStringLiteral("C:\\ZOV"));
    platform::WriteProfileString(kZovIni, "SCALING", "resolution",
                                 parser.value("scaling") == "on" ? "1" : "0");
    const bool categories = view == "sectionlists" || view == "sectiondrops";
    platform::WriteProfileString(kZovIni, "Category Screen", "CategoryOnTitleScreen",
                                 categories ? "TRUE" : "FALSE");
    platform::WriteProfileString(kZovIni, "Section Screen", "UseDropDowns",
                                 view == "sectiondrops" ? "TRUE" : "FALSE");
    platform::WriteProfileString(kZovIni, "Pick Screen", "MultipleListBoxes",
                                 view == "picklists" ? "1" : "0");

    // Message boxes are answered and written to the log instead of standing over the picture.
    platform::MessageBoxScript::begin();
    auto logBoxes = [] {
        for (const platform::MessageBoxRecord& box : platform::MessageBoxScript::shown())
            std::fprintf(stderr, "box: %s\n", qPrintable(box.text));
        platform::MessageBoxScript::begin();
    };
    CZovApp app;
    if (!app.InitInstance()) {
        logBoxes();
        return 1;
    }
    CMainFrame* frame = app.MainFrame();
    // The frame of this build may not bind the record manager or start the disc library yet.
    CBtrieveApi btrieve;
    if (!GetBtrieveApi()) SetBtrieveApi(&btrieve);
    if ((GetBtrieveApi() == &btrieve && InitBtrieve() == 0) || (!GetDiscLibrary() && !StartDiscLibrary())) {
        logBoxes();
        return 1;
    }
    std::unique_ptr<CModelSelectionDlg> model;
    QTimer::singleShot(kStartMs, [&] {
        const QRect area = frame->GetScreenRect();
        if (view == "pick" || view == "model") {
            g_currentVehicle.yearCode = 3;
            auto* pick = new CPick(CPick::kSingleListTemplate, frame, area);
            frame->SetCurrentScreen(pick);
            if (view == "model") {
                g_currentVehicle.makeCode = 1;
                g_currentVehicle.makeName = QStringLiteral("HARLAN");
                g_currentVehicle.modelGroupCode = VehicleCode::fromValue(32001);
                model = std::make_unique<CModelSelectionDlg>(frame);
                model->GetGroupModelCount();
                model->show();
            }
        } else if (view == "makers") {
            // An installation of the bulletin disc in the bulletin edition: search by equipment maker.
            auto* pick = new CPick(CPick::kSingleListTemplate, frame, area);
            frame->SetCurrentScreen(pick);
            if (CCustomButton* byMaker = pick->ToggleButton(CPick::kEstimateToggle))
                QTimer::singleShot(300, byMaker, [byMaker] {
                    // Pressed by the space bar, as the keyboard latches it.
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                    QCoreApplication::sendEvent(byMaker, &press);
                    QCoreApplication::sendEvent(byMaker, &release);
                });
        } else if (view == "picklists") {
            ChooseSampleVehicle();
            frame->SetCurrentScreen(new CPick(CPick::kMultipleListsTemplate, frame, area));
        } else if (view == "category") {
            ChooseSampleVehicle();
            frame->SetCurrentScreen(new CCategory(frame, area));
        } else {
            ChooseSampleVehicle();
            const int templateId = SectionsTemplateFor(ReadSectionScreenSettings());
            if (view == "sectionlists") {
                ChooseCategory(kAllCategories);
                g_navigationState.sectionIndex = -1;
            } else {
                ChooseCategory(0);
            }
            auto* screen = new CSectionsDialog(area, templateId, frame);
            frame->SetCurrentScreen(screen);
            if (view == "sections") ClickFirstRow(screen, CSectionsDialog::kSectionList);
            if (view == "sectiondrops") {
                // The screen drops the categories down; the first is chosen, then its first section.
                QPointer<QComboBox> categories =
                    qobject_cast<QComboBox*>(FindControl(screen, CSectionsDialog::kCategoryCombo));
                QPointer<QComboBox> sections =
                    qobject_cast<QComboBox*>(FindControl(screen, CSectionsDialog::kSectionCombo));
                auto choose = [](QComboBox* combo) {
                    if (!combo || combo->count() == 0) return;
                    combo->hidePopup();
                    combo->setCurrentIndex(0);
                    emit combo->activated(0);
                };
                QTimer::singleShot(300, [=] { choose(categories); });
                QTimer::singleShot(600, [=] { choose(sections); });
            }
        }
    });
    QTimer::singleShot(kSettleMs, [&] {
        logBoxes();
        const bool saved = shots::SaveScreen(out);
        if (!saved) std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        qt.exit(saved ? 0 : 1);
    });
    const int result = QApplication::exec();
    model.reset();
    app.ExitInstance();
    if (GetBtrieveApi() == &btrieve) SetBtrieveApi(nullptr);
    return result;
}
