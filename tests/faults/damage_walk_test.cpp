// The real program over damaged copies of the installed sample set: a few files of the index, list,
// article, figure, label and PROM files are damaged at random (the seed is printed), the program is
// started and walked through vehicle, categories, sections, titles, an article and its figure, the
// bulletins and the PROMs, every box answered by script and every other modal dialog closed. Each
// copy must end in reports and a program that still shows a screen and exits: no crash, no
// sanitizer complaint, and no hang (a watchdog ends the test when a copy takes too long).
//
// ZOV_DAMAGE_SEED (first seed, default 1), ZOV_DAMAGE_COPIES (default 3) and ZOV_DAMAGE_FILES (files
// damaged per copy, default 3) choose the copies, ZOV_DAMAGE_LIMIT the seconds a copy may take
// (default 100); fuzz/damage-walk runs many, one process each.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "data/vehicle_lists.h"
#include "disc_damage.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_line.h"
#include "documents/article/article_view.h"
#include "documents/figure/figure_frame.h"
#include "documents/figure/figure_template.h"
#include "running_program_fixture.h"
#include "screens/bulletin/filter_titles_dlg.h"
#include "screens/prom/prom_dlg3.h"
#include "screens/prom/prom_selection_dlg.h"
#include "screens/sections/category.h"
#include "screens/sections/category_navigation.h"
#include "screens/sections/sections_dialog.h"
#include "screens/vehicle/pick.h"
#include "shared/controls.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"
#include "shell/zov_app.h"

namespace {

using namespace shell;

constexpr int kScreenWaitMs = 4000;
constexpr int kModalPollMs = 40;
constexpr uint32_t kCopyLimitSeconds = 100;
constexpr int kMostSections = 3;

uint32_t EnvNumber(const char* name, uint32_t fallback) {
    bool ok = false;
    const uint32_t value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// Ends the process when a copy's walk outlives its limit: a hang fails the test instead of stalling it.
class Watchdog {
public:
    Watchdog(uint32_t seed, uint32_t seconds)
        : thread_([this, seed, seconds] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::seconds(seconds), [this] { return finished_; })) {
                  std::fprintf(stderr, "damage walk: seed %u did not end within its limit\n", seed);
                  std::fflush(stderr);
                  std::abort();
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

void ClickRow(QListWidget* list, int row) {
    if (!list || row >= list->count()) return;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Answers the modal dialogs of the walk as a user would, and closes any other.
class ModalAnswerer {
public:
    ModalAnswerer() {
        timer_.setInterval(kModalPollMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }
    int closed() const { return closed_; }

private:
    void answer() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A dialog made on the stack again may have the address of the one before: a mark tells them apart.
        if (!dialog || dialog->property(kAnswered).toBool()) return;
        dialog->setProperty(kAnswered, true);
        ++closed_;
        if (auto* filter = qobject_cast<CFilterTitlesDlg*>(dialog)) {
            for (int list : {CFilterTitlesDlg::kCategoryList, CFilterTitlesDlg::kSymptomList,
                             CFilterTitlesDlg::kSystemList})
                ClickRow(qobject_cast<QListWidget*>(FindControl(filter, list)), 0);
            if (auto* search =
                    qobject_cast<QPushButton*>(FindControl(filter, CFilterTitlesDlg::kSearchButton));
                search && search->isEnabled()) {
                search->click();
                return;
            }
            dialog->reject();
            return;
        }
        // The supersession list and the bulletin choice: their second row, or the first.
        if (auto* list = dialog->findChild<QListWidget*>(); list && list->count() > 0) {
            list->setCurrentRow(std::min(1, list->count() - 1));
            dialog->accept();
            return;
        }
        dialog->reject();
    }

    static constexpr const char* kAnswered = "damageWalkAnswered";
    QTimer timer_;
    int closed_ = 0;
};

class DamageWalkTest : public ShellFixture, public testing::WithParamInterface<uint32_t> {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The discs of this copy: the installed ones, copied beside the installation.
        discs = testing_support::Home() + QStringLiteral("/discs");
        QDir(discs).removeRecursively();
        CopyTree(InstalledRoot() + QStringLiteral("/discs"), discs);
        ASSERT_TRUE(testing_support::WriteFile(
            testing_support::Home() + QStringLiteral("/machine.ini"),
            QStringLiteral("[Drives]\r\nC=c\r\nD=%1/DISC1\r\nE=%1/DISC2\r\n\r\n[Drive Types]\r\nD=cdrom\r\n"
                           "E=cdrom\r\n\r\n[Windows]\r\nDirectory=C:\\WINDOWS\r\n")
                .arg(discs)
                .toLocal8Bit()));
        platform::Machine::reload();
        platform::FlushProfileCache();
    }
    void TearDown() override {
        if (app) app->ExitInstance();
        app.reset();
        g_currentVehicle = {};
        g_navigationState = {};
        ShellFixture::TearDown();
    }

    CMainFrame& Frame() const { return *app->MainFrame(); }
    void Post(unsigned command) { platform::PostCommand(&Frame(), command); }

    template <typename Screen>
    Screen* Reach() {
        testing_support::WaitUntil([this] { return qobject_cast<Screen*>(Frame().CurrentScreen()); },
                                   kScreenWaitMs);
        Settle();
        return qobject_cast<Screen*>(Frame().CurrentScreen());
    }

    // A step of the walk: its name, whether it reached its screen, and the boxes it brought.
    void Step(const char* name, bool reached) {
        const int boxes = int(platform::MessageBoxScript::shown().size());
        QWidget* screen = Frame().CurrentScreen();
        log << QStringLiteral("%1: %2 (%3), %4 boxes")
                   .arg(QLatin1String(name), reached ? "reached" : "not reached",
                        QLatin1String(screen ? screen->metaObject()->className() : "no screen"))
                   .arg(boxes - boxesSoFar);
        if (!reached && boxes == boxesSoFar) log.back() += QStringLiteral(" (silent)");
        boxesSoFar = boxes;
        // Whatever the data, the program stays up, on a screen or on its front screen.
        EXPECT_TRUE(Frame().isVisible()) << name;
    }

    void WalkArticle() {
        CArticleView* article = Reach<CArticleView>();
        Step("article", article);
        if (!article) return;
        CArticleDoc* document = article->GetDocument();
        if (document && !document->FigureLines().empty()) {
            const uint16_t line = document->FigureLines().front();
            article->GoToLine(line, false);
            article->viewport()->repaint();
            if (CArticleLine* shown = document->GetLine(line); shown && shown->linkStartX < shown->linkEndX) {
                QTest::mouseClick(article->viewport(), Qt::LeftButton, {},
                                  QPoint(shown->linkStartX + 2, article->layout().RowTop(line) + 2));
                Settle();
            }
            CFigureFrame* figure = GetFigureFrame();
            Step("figure", figure);
            if (figure) figure->close();
            Settle();
        }
        GoBack();
    }

    // Previous Screen, and what it posts in its turn, handled before the walk goes on.
    void GoBack() {
        QWidget* from = Frame().CurrentScreen();
        Post(kCmdPreviousScreen);
        testing_support::WaitUntil([&] { return Frame().CurrentScreen() != from; }, kScreenWaitMs);
        Settle();
    }

    void WalkSections(CSectionsDialog* sections) {
        auto* list = qobject_cast<QListWidget*>(FindControl(sections, CSectionsDialog::kSectionList));
        const int count = list ? std::min(list->count(), kMostSections) : 0;
        for (int row = 0; row < count; ++row) {
            sections = Reach<CSectionsDialog>();
            if (!sections) return;
            list = qobject_cast<QListWidget*>(FindControl(sections, CSectionsDialog::kSectionList));
            ClickRow(list, row);
            QListWidget* titles = sections->TitleList();
            testing_support::WaitUntil([titles] { return titles->count() > 0; }, kScreenWaitMs);
            Step("titles", titles->count() > 0);
            if (titles->count() == 0) continue;
            ClickRow(titles, 0);
            WalkArticle();
        }
    }

    void WalkCategories() {
        Post(kCmdSelectVehicle);
        Step("vehicle selection", Reach<CPick>());
        if (!qobject_cast<CPick*>(Frame().CurrentScreen())) return;
        const bool chosen = ChooseVehicle(RunningProgramFixture::Tellus());
        Step("vehicle", chosen);
        if (!chosen) return;
        platform::PostMessage(&Frame(), kVehicleChosenMessage);
        CCategory* category = Reach<CCategory>();
        Step("categories", category);
        for (int i = 0; category && i < kMaxCategoryButtons; ++i) {
            category = Reach<CCategory>();
            QPushButton* button = category ? category->CategoryButton(i) : nullptr;
            if (!button || !button->isVisible() || !button->isEnabled()) continue;
            button->click();
            CSectionsDialog* sections = Reach<CSectionsDialog>();
            Step("sections", sections);
            if (sections) WalkSections(sections);
            if (!qobject_cast<CCategory*>(Frame().CurrentScreen())) GoBack();
            category = Reach<CCategory>();
        }
    }

    void WalkBulletins() {
        if (!ChooseVehicle(RunningProgramFixture::Tellus())) return;
        LoadCategoryList();
        for (int i = 0; i < g_navigationState.categoryCount && size_t(i) < g_pCategoryList.size(); ++i)
            if (g_pCategoryList[size_t(i)].nameText().startsWith(QStringLiteral("TSB")))
                g_navigationState.categoryIndex = int16_t(i);
        BuildCategoryTitle();
        Post(kCmdSections);
        CSectionsDialog* sections = Reach<CSectionsDialog>();
        Step("bulletin sections", sections);
        if (!sections) return;
        auto* bulletins =
            qobject_cast<QPushButton*>(FindControl(sections, CSectionsDialog::kBulletinsButton));
        if (!bulletins || !bulletins->isVisible() || !bulletins->isEnabled()) return;
        bulletins->click();
        Settle();
        sections = Reach<CSectionsDialog>();
        if (!sections) return;
        QListWidget* titles = sections->TitleList();
        Step("bulletin titles", titles->count() > 0);
        if (titles->count() == 0) return;
        ClickRow(titles, 0);
        WalkArticle();
    }

    void WalkProms() {
        if (!ChooseVehicle(RunningProgramFixture::Tellus(2, "1994"))) return;
        LoadCategoryList();
        BuildCategoryTitle();
        Post(kCmdPromSelection);
        CPromSelectionDlg* selection = Reach<CPromSelectionDlg>();
        Step("PROM selection", selection);
        if (!selection || selection->PromList()->count() == 0) return;
        ClickRow(selection->PromList(), 0);
        CPromDlg3* information = Reach<CPromDlg3>();
        Step("PROM information", information);
        if (!information) return;
        information->OnSupercessionList();
        Settle();
        if ((information = Reach<CPromDlg3>())) information->OnRelatedTsb();
        Settle();
        Step("PROM bulletin", qobject_cast<CArticleView*>(Frame().CurrentScreen()));
    }

    QString discs;
    std::unique_ptr<CZovApp> app;
    QStringList log;
    int boxesSoFar = 0;
};

TEST_P(DamageWalkTest, EveryScreenOverADamagedCopyEndsInAReport) {
    const uint32_t seed = GetParam();
    // The index, list and PROM files as the installation copied them; the rest on the discs.
    QStringList folders = {cRoot + QStringLiteral("/ZOV/INDEX/VYD")};
    for (const char* disc : {"/DISC1", "/DISC2"})
        folders << discs + disc + QStringLiteral("/TEXT") << discs + disc + QStringLiteral("/FIGURES")
                << discs + disc + QStringLiteral("/QUENDRAL.TXT");
    const auto files = faults::DamageableFiles(folders);
    ASSERT_EQ(files.size(), 6u);
    const auto damage = faults::DamageAtRandom(files, seed, int(EnvNumber("ZOV_DAMAGE_FILES", 3)));
    QStringList done;
    for (const faults::Damage& d : damage)
        done << faults::DescribeDamage(d).replace(testing_support::Home(), QStringLiteral("$ZOV_HOME"));
    std::fprintf(stderr, "damage walk: seed %u\n  %s\n", seed, qPrintable(done.join(QStringLiteral("\n  "))));

    Watchdog watchdog(seed, EnvNumber("ZOV_DAMAGE_LIMIT", kCopyLimitSeconds));
    ModalAnswerer answerer;
    app = std::make_unique<CZovApp>();
    if (!app->InitInstance()) {
        // A start that fails says why.
        EXPECT_FALSE(BoxTexts().isEmpty()) << "seed " << seed;
        return;
    }
    Settle();
    WalkCategories();
    WalkBulletins();
    WalkProms();
    Post(kCmdSelectVehicle);
    Step("back to the vehicle selection", Reach<CPick>());
    std::fprintf(stderr, "  %s\n  %d dialogs closed; boxes: %s\n", qPrintable(log.join(QStringLiteral("; "))),
                 answerer.closed(), qPrintable(BoxTexts().join(QStringLiteral(" | "))));
    EXPECT_EQ(app->ExitInstance(), 0) << "seed " << seed;
    app.reset();
}

INSTANTIATE_TEST_SUITE_P(Seeds, DamageWalkTest,
                         testing::Range(EnvNumber("ZOV_DAMAGE_SEED", 1),
                                        EnvNumber("ZOV_DAMAGE_SEED", 1) + EnvNumber("ZOV_DAMAGE_COPIES", 3)));

}  // namespace
