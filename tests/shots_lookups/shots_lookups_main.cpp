// zov_shots_lookups: starts the viewer in an installation of the sample discs and walks through the
// look-up screens in its frame as a user would, saving a picture of the whole screen at each step.
//   zov_shots_lookups --home DIR --out FOLDER [--screen WxH] [--scaling on|off] [--prefixed]
// Bulletins: the filter by symptom and system over the sections screen, a bulletin opened and
// Previous Screen back to the same title, then the filter as the frame's screen listing by number.
// PROMs: the selection narrowed by engine, the information screen, the supersession list into
// another model year, the bulletin its comment names, and Previous Screen back screen by screen.
// Last the carburettor box of a "GM CARB SPEC" title. --prefixed gives the make a bulletin-number
// prefix (DAVUVIR.INI), so that the bulletin lists show their prefixed form.
#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <functional>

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
#include "screens/bulletin/filter_titles_dlg.h"
#include "screens/prom/prom_dlg3.h"
#include "screens/prom/prom_selection_dlg.h"
#include "screens/sections/category_navigation.h"
#include "screens/sections/sections_dialog.h"
#include "screens/vehicle/vehicle_resolution.h"
#include "screens/vehicle/vehicle_selection.h"
#include "shared/app_paths.h"
#include "shared/controls.h"
#include "shared/dialog_style.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"
#include "shell/zov_app.h"
#include "shot_support.h"

namespace {

// Wait before the first step; the ones after it follow at intervals of kStepMs.
constexpr int kStartMs = 1000;
constexpr int kStepMs = 900;
const QString kZovIni = QStringLiteral("C:\\ZOV\\ZOV.INI");

// Fills the shared current vehicle as if it had been picked on screen. Make code 1 and model code
// 101 are fixed, so the callers vary just the year and the model's name. The fields are set before
// the pick files are opened and the vehicle selected.
void ChooseVehicle(uint8_t yearCode, const char* year, const char* model) {
    g_currentVehicle.yearCode = yearCode;
    g_currentVehicle.makeCode = 1;
    g_currentVehicle.modelCode = VehicleCode::fromValue(101);
    g_currentVehicle.yearName = QLatin1String(year);
    g_currentVehicle.makeName = QStringLiteral("HARLAN");
    g_currentVehicle.modelName = QLatin1String(model);
    OpenPickFiles();
    SelectVehicle(false);
    // As the vehicle selection screen does when the make is chosen.
    g_currentVehicle.makePrefix = HasMakePrefix();
}

void ChooseCategory(const QString& beginning) {
    LoadCategoryList();
    // Bounded by both the stored count and the real length of the list, so that neither can lead
    // past the other. There is no break, so the last matching category wins; with no match the
    // index stays as it was.
    for (int i = 0; i < g_navigationState.categoryCount && i < int(g_pCategoryList.size()); ++i) {
        if (g_pCategoryList[size_t(i)].nameText().startsWith(beginning))
            g_navigationState.categoryIndex = int16_t(i);
    }
    // Reset so that a section chosen under the previous category is not carried into the new one.
    g_navigationState.sectionIndex = -1;
    BuildCategoryTitle();
}

// Gives null for a null dialog, an unknown id or a control of another type. The helpers below
// build on that: a step whose screen did not appear does nothing, and the walk goes on to the next
// picture.
template <typename T>
T* Control(const QWidget* dialog, int id) {
    return dialog ? qobject_cast<T*>(FindControl(dialog, id)) : nullptr;
}

// Making a row current does not send itemClicked, so the signal is emitted by hand to run the
// handlers of a real click. A missing list or one with too few rows is passed over.
void ClickRow(QListWidget* list, int row) {
    if (!list || row >= list->count()) return;
    list->setCurrentRow(row);
    emit list->itemClicked(list->item(row));
}

void Click(QWidget* dialog, int id) {
    if (auto* button = Control<QAbstractButton>(dialog, id)) button->click();
}

// Null when no modal window is up, so the steps test the result before using it.
QDialog* Modal() {
    return qobject_cast<QDialog*>(QApplication::activeModalWidget());
}

// Steps run one after another; a step that opens a modal box has the next one scheduled first, so
// that the walk goes on inside the box's loop.
class Walk {
public:
    void add(std::function<void()> step) { steps_.push_back(std::move(step)); }
    void start(int delayMs) {
        QTimer::singleShot(delayMs, [this] { next(); });
    }
    void next() {
        if (steps_.empty()) return;
        // Taken off the queue before it runs: a step that opens a modal box does not return until
        // the box closes, and meanwhile next() is entered again from the box's loop and changes
        // the queue.
        auto step = std::move(steps_.front());
        steps_.pop_front();
        // If a step opens a box at time t, the next one runs at t + 900 ms inside the box's loop,
        // where it can fill in or accept the box and so let the first step return. The timer holds
        // this object's address, so the walk must outlive the event loop.
        QTimer::singleShot(kStepMs, [this] { next(); });
        step();
    }

private:
    std::deque<std::function<void()>> steps_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    // Closing a window during the walk must not end the event loop; the last step does that with
    // an explicit exit.
    qt.setQuitOnLastWindowClosed(false);
    QCommandLineParser parser;
    parser.addOptions({{"home", "installation folder", "dir"},
                       {"out", "folder for the PNG files", "dir"},
                       {"screen", "forced screen size", "WxH"},
                       {"scaling", "on or off", "state", "on"},
                       {"prefixed", "the make has a bulletin-number prefix"}});
    parser.process(qt);
    const QString out = parser.value("out");
    if (out.isEmpty() || parser.value("home").isEmpty()) {
        std::fprintf(stderr, "usage: zov_shots_lookups --home DIR --out FOLDER\n");
        return 2;
    }
    QDir().mkpath(out);
    // The home folder has to be in the environment before Machine::reload, and the settings below
    // are then written through paths on C:.
    qputenv("ZOV_HOME", parser.value("home").toLocal8Bit());
    shots::ForceScreenSize(parser.value("screen"));
    ApplyDialogStyle();
    platform::Machine::reload();
    platform::SetProgramDirectory(QStringLiteral("C:\\ZOV"));
    platform::SetCurrentDirectory(QStringLiteral("C:\\ZOV"));
    // These settings are written before InitInstance, so that the viewer starts with them whatever
    // the given installation held before.
    platform::WriteProfileString(kZovIni, "SCALING", "resolution",
                                 parser.value("scaling") == "on" ? "1" : "0");
    platform::WriteProfileString(kZovIni, "Category Screen", "CategoryOnTitleScreen", "FALSE");
    platform::WriteProfileString(kZovIni, "Section Screen", "UseDropDowns", "FALSE");
    const QString prefix = parser.isSet("prefixed") ? QStringLiteral("H") : QString();
    // Both keys are written on every run, with H as the value when --prefixed is given.
    platform::WriteProfileString(QStringLiteral("C:\\ZOV\\DAVUVIR.INI"), "Makes to Prefix", "HARLAN", prefix);
    platform::WriteProfileString(QStringLiteral("C:\\ZOV\\DAVUVIR.INI"), "Division to Prefix", "HARLAN",
                                 prefix);

    // Begun before the viewer starts, so that boxes from a failed start are recorded too and can
    // be printed.
    platform::MessageBoxScript::begin();
    auto logBoxes = [] {
        for (const platform::MessageBoxRecord& box : platform::MessageBoxScript::shown())
            std::fprintf(stderr, "box: %s: %s\n", qPrintable(box.caption), qPrintable(box.text));
        // Starts a new record, so that the next call prints just the boxes shown since this one.
        platform::MessageBoxScript::begin();
    };
    CZovApp app;
    if (!app.InitInstance()) {
        logBoxes();
        return 1;
    }
    CMainFrame* frame = app.MainFrame();
    CBtrieveApi btrieve;
    // The local object is used just when the viewer has not set one of its own. It is then
    // initialised here, where a result of 0 counts as failure, and unregistered at the end of
    // main. The disc library is likewise started if there is none yet.
    if (!GetBtrieveApi()) SetBtrieveApi(&btrieve);
    if ((GetBtrieveApi() == &btrieve && InitBtrieve() == 0) || (!GetDiscLibrary() && !StartDiscLibrary())) {
        logBoxes();
        return 1;
    }
    int shot = 0;
    bool failed = false;
    // Returns a step and does not save at once. The number is counted when the step runs, so the
    // files are numbered in the order of the walk: the first is 01-sections.png. The name is kept
    // as a pointer, which suits string literals.
    auto save = [&](const char* name) {
        return [&, name] {
            logBoxes();
            const QString file =
                QStringLiteral("%1/%2-%3.png").arg(out).arg(++shot, 2, 10, QLatin1Char('0')).arg(name);
            // A failed save is remembered and the walk goes on; it shows up in the exit code.
            if (!shots::SaveScreen(file)) failed = true;
            std::fprintf(stderr, "%s\n", qPrintable(file));
        };
    };
    // Asked anew on each call, because the frame's screen changes during the walk and a pointer
    // kept from an earlier step could be stale.
    auto screen = [frame] { return frame->CurrentScreen(); };
    auto post = [frame](unsigned command) { return [frame, command] { frame->PostFrameCommand(command); }; };

    Walk walk;
    // Bulletins.
    walk.add([frame] {
        // The vehicle and the category are chosen before the command is posted, so the sections
        // screen opens over both.
        ChooseVehicle(3, "1995", "TELLUS 2.0L SEDAN");
        ChooseCategory(QStringLiteral("TSB"));
        frame->PostFrameCommand(shell::kCmdSections);
    });
    walk.add(save("sections"));
    // The filter comes up as a modal box from this click, so the next steps run inside its loop
    // and reach it through Modal().
    walk.add([&] { Click(screen(), CSectionsDialog::kBulletinsButton); });
    walk.add([] {
        QDialog* filter = Modal();
        ClickRow(Control<QListWidget>(filter, CFilterTitlesDlg::kCategoryList), 0);
        ClickRow(Control<QListWidget>(filter, CFilterTitlesDlg::kSymptomList), 0);
        ClickRow(Control<QListWidget>(filter, CFilterTitlesDlg::kSystemList), 0);
    });
    walk.add(save("filter-symptom-and-system"));
    walk.add([] { Click(Modal(), CFilterTitlesDlg::kSearchButton); });
    walk.add(save("bulletins-found"));
    walk.add([&] {
        if (auto* sections = qobject_cast<CSectionsDialog*>(screen())) ClickRow(sections->TitleList(), 1);
    });
    // An empty step that gives the bulletin more time: the picture is taken 1800 ms after the
    // click instead of 900.
    walk.add([] {});
    walk.add(save("bulletin-opened"));
    walk.add(post(shell::kCmdPreviousScreen));
    walk.add(save("back-at-the-same-title"));
    walk.add(post(shell::kCmdFilterTitles));
    walk.add(save("filter-as-screen"));
    // Here the filter is the frame's own screen and not a box, so it is reached through screen()
    // and not Modal().
    walk.add([&] { Click(screen(), CFilterTitlesDlg::kNumberButton); });
    walk.add(save("bulletins-by-number"));
    // PROMs.
    walk.add([frame] {
        ChooseVehicle(2, "1994", "TELLUS 2.0L SEDAN");
        ChooseCategory(QStringLiteral("TSB"));
        frame->PostFrameCommand(shell::kCmdPromSelection);
    });
    walk.add(save("prom-selection"));
    walk.add([&] { Click(screen(), CPromSelectionDlg::kEngineButton); });
    walk.add(save("engine-selection"));
    walk.add([] {
        if (QDialog* dialog = Modal()) dialog->accept();
    });
    walk.add(save("proms-of-the-engine"));
    walk.add([&] {
        if (auto* selection = qobject_cast<CPromSelectionDlg*>(screen())) ClickRow(selection->PromList(), 0);
    });
    walk.add(save("prom-information"));
    walk.add([&] { Click(screen(), CPromDlg3::kSupercessionButton); });
    walk.add([] {
        // Only selects the second row. The box is accepted two steps later, so that the picture in
        // between shows the list with the row marked.
        if (QDialog* dialog = Modal()) dialog->findChild<QListWidget*>()->setCurrentRow(1);
    });
    walk.add(save("supersession-list"));
    walk.add([] {
        if (QDialog* dialog = Modal()) dialog->accept();
    });
    walk.add(save("prom-of-the-next-year"));
    walk.add([&] { Click(screen(), CPromDlg3::kTsbButton); });
    walk.add(save("select-tsb"));
    walk.add([] {
        if (QDialog* dialog = Modal()) dialog->accept();
    });
    walk.add(save("related-bulletin"));
    walk.add(post(shell::kCmdPreviousScreen));
    walk.add(save("back-prom-information"));
    walk.add(post(shell::kCmdPreviousScreen));
    walk.add(save("back-prom-selection"));
    walk.add(post(shell::kCmdPreviousScreen));
    walk.add(save("back-sections"));
    // The carburettor box.
    walk.add([frame] {
        ChooseCategory(QStringLiteral("FUEL"));
        // Puts a sections screen in the frame directly, without a posted command, since this part
        // wants the template with the sections only.
        frame->SetCurrentScreen(new CSectionsDialog(frame->GetScreenRect(), kSectionsOnlyTemplate, frame));
    });
    walk.add([&] {
        auto* sections = qobject_cast<CSectionsDialog*>(screen());
        auto* list = sections ? Control<QListWidget>(sections, CSectionsDialog::kSectionList) : nullptr;
        if (!list) return;
        const QList<QListWidgetItem*> found = list->findItems("CARBURETOR", Qt::MatchStartsWith);
        // The title list is read in the next step, which gives the click's handlers time to fill
        // it for the chosen section.
        if (!found.isEmpty()) ClickRow(list, list->row(found.first()));
    });
    walk.add([&] {
        if (auto* sections = qobject_cast<CSectionsDialog*>(screen())) ClickRow(sections->TitleList(), 0);
    });
    walk.add([] {
        // Types into the first line edit found in the box. The box stays open for the picture and
        // is accepted in the step after it.
        if (QDialog* dialog = Modal()) dialog->findChild<QLineEdit*>()->setText("SP200101");
    });
    walk.add(save("carburettor"));
    walk.add([] {
        if (QDialog* dialog = Modal()) dialog->accept();
    });
    walk.add(save("carburettor-article"));
    // Prints the boxes shown since the last save, then ends the event loop. The timer already set
    // for a following step would find the queue empty and do nothing.
    walk.add([&] {
        logBoxes();
        qt.exit(failed ? 1 : 0);
    });
    // Started after the whole queue is filled; the steps begin to run inside exec() below.
    walk.start(kStartMs);
    const int result = QApplication::exec();
    app.ExitInstance();
    // Taken back after ExitInstance, which may still need it, and before the local object is
    // destroyed. An object set by the viewer itself is left alone.
    if (GetBtrieveApi() == &btrieve) SetBtrieveApi(nullptr);
    return result;
}
