// The start-up in its order: each failure shows its own message and ends the start; the start that
// succeeds leaves the frame shown, the title window closed and the libraries loaded until exit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "documents/figure/figure_template.h"
#include "platform/file_system.h"
#include "platform/module_table.h"
#include "platform/string_table.h"
#include "platform/version_info.h"
#include "shell/about_dialogs.h"
#include "shell/main_frame.h"
#include "shell/zov_app.h"
#include "shell_fixture.h"

namespace {

// Runs the application object's start-up against the fixture's fresh installation and judges it by
// the boxes shown, the frame and the libraries held. Most tests first change INI keys or files,
// then call Start, which pairs InitInstance with ExitInstance and lets a callback look at the
// application in between. What must hold while the program runs is therefore checked in the
// callback, and what must be released is checked after Start returns. The About tests drive the
// dialog or the application directly, since they need it alive across several steps.
class StartupTest : public ShellFixture {
protected:
    // Runs the start-up and takes it down again; the frame is inspected by the callback.
    bool Start(const std::function<void(CZovApp&)>& inspect = {}) {
        CZovApp app;
        const bool started = app.InitInstance();
        // Also called after a failed start, so a callback has to check the frame for null before
        // using it.
        if (inspect) inspect(app);
        // Runs after a failed start as well, taking down whatever part had been set up.
        app.ExitInstance();
        return started;
    }

    void WriteVersionedFile(const QString& relative, uint16_t major, uint16_t minor) {
        // The path is relative to the root of drive C. The last two version parts are zero, so 1
        // and 2 give 1.2.0.0.
        ASSERT_TRUE(testing_support::WriteFile(cRoot + u'/' + relative,
                                               "MZ" + platform::MakeVersionResource(major, minor, 0, 0)));
    }
};

struct FailureCase {
    const char* name;
    // Spoils one thing in an installation that would otherwise start.
    std::function<void(StartupTest&)> arrange;
    const char* expected;  // part of the one box shown
};

TEST_F(StartupTest, EachFailureShowsItsMessageAndEndsTheStart) {
    // In the case of the cut name, the first 14 characters of ABCDEFGHIJKLMNOPQ.DLL are
    // ABCDEFGHIJKLMN, so the extension is lost too; the final dot in the expected text ends the
    // sentence.
    const FailureCase cases[] = {
        {"no host path", [](StartupTest&) { Ini("DIZIZIRU.INI", "Varokin for Windows", "HostPath", ""); },
         "Could not retrieve host path."},
        {"no product library", [](StartupTest& t) { t.RemoveProgramFile("RVKRES.DLL"); },
         "Could not load C:\\ZOV\\RVKRES.DLL."},
        {"library name cut to 14",
         [](StartupTest&) { Ini(kZovIni, "DLL Names", "ApplicationDLLName", "ABCDEFGHIJKLMNOPQ.DLL"); },
         "Could not load C:\\ZOV\\ABCDEFGHIJKLMN."},
        {"no workstation directory",
         [](StartupTest&) { Ini(kSharedIni, "Paths", "WorkstationDirectory", ""); },
         "Could not retrieve workstation directory from C:\\WINDOWS\\KALTO.INI."},
        {"package versions differ",
         [](StartupTest&) {
             Ini(kZovIni, "Product", "InstallKind", "1");
             Ini(kHostIni, "Version", "Package", "2.0");
         },
         "The workstation and host versions of the application are not the same."},
        {"large fonts at 640 by 480",
         [](StartupTest&) {
             // Each case begins with SetUp, which puts the screen back to 800 by 600, so this size
             // does not reach the next case.
             CScreenScaler::SetScreenSizeOverride(QSize(640, 480));
             Ini("system.ini", "boot", "fonts.fon", "8514sys.fon");
         },
         "Please switch to Small Font video mode or to a higher screen resolution"},
        {"large fonts without scaling",
         [](StartupTest&) {
             // The screen stays at 800 by 600 here, so it is the missing scaling that brings up
             // the other wording.
             Ini(kZovIni, "SCALING", "resolution", "0");
             Ini("system.ini", "boot", "fonts.fon", "8514sys.fon");
         },
         "Please switch to Small Font video mode or turn scaling on"},
        {"no record manager", [](StartupTest& t) { t.RemoveProgramFile("WBTRCALL.DLL"); },
         "Unable to load the Btrieve DLL or initialize Btrieve."},
        {"resolution library missing", [](StartupTest& t) { t.RemoveProgramFile("ZOV800.DLL"); },
         "C:\\ZOV\\ZOV800.DLL"},
        {"no raster library", [](StartupTest& t) { t.RemoveProgramFile("gear16pw.dll"); },
         "Unable to load DLL."},
        {"resolution library older than listed",
         [](StartupTest&) { Ini(kDllList, "DLLs Installed", "ZOV800.DLL", "3.0"); }, "Error using a DLL."},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework prepares the fixture once per test, not per case. Taking it down and
        // setting it up again restores removed files and changed keys and starts a new list of
        // boxes; without it the second case would still suffer from the first one's damage.
        TearDown();
        SetUp();
        c.arrange(*this);
        EXPECT_FALSE(Start());
        const QStringList texts = BoxTexts();
        // Exactly one box: a start that went on after its failure could show more.
        ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.first().contains(QString::fromLatin1(c.expected))) << texts.first().toStdString();
    }
}

// [Memory] FreeMemory of the Windows directory's ZOV.INI: the memory-freeing library is called at
// the frame's creation only with the flag set and the library in the program's directory.
TEST_F(StartupTest, TheMemoryFreeingLibraryIsCalledOnlyWithItsFlagAndItsFile) {
    // A different file from kZovIni, which lies in the program directory.
    const QString windowsZovIni = QStringLiteral("C:\\WINDOWS\\ZOV.INI");
    const QString library = cRoot + QStringLiteral("/ZOV/GLFREE.DLL");
    // Makes sure that the refusals below come from the flag and not from a missing file.
    ASSERT_TRUE(QFile::exists(library));
    // The key has not been written yet, and a missing flag counts as off.
    EXPECT_FALSE(CZovApp().FreeGlobalMemoryPages());
    Ini(windowsZovIni, "Memory", "FreeMemory", "False");
    EXPECT_FALSE(CZovApp().FreeGlobalMemoryPages());
    Ini(windowsZovIni, "Memory", "FreeMemory", "True");
    Ini(windowsZovIni, "Memory", "FreeMemoryPages", "40");
    {
        CZovApp app;
        EXPECT_EQ(app.FreeMemoryPages(), 40);
        EXPECT_TRUE(app.FreeGlobalMemoryPages());
        // The call must not keep the library loaded: its use count is back at zero.
        EXPECT_EQ(platform::ModuleUsage(QStringLiteral("GLFREE.DLL")), 0);
    }
    EXPECT_TRUE(Start());
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
    ASSERT_TRUE(QFile::remove(library));
    // The flag is still True, so the missing file alone is the reason for the refusal.
    EXPECT_FALSE(CZovApp().FreeGlobalMemoryPages());
    // The library is optional; the start succeeds without it.
    EXPECT_TRUE(Start());
}

// Counts the paints of the front screen, wherever they come from.
class FrontScreenPaints : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The class is recognised by its meta-object name, namespace included. If the view were
        // renamed, this would still compile but count nothing.
        if (event->type() == QEvent::Paint && watched->inherits("shell::FrontScreenView")) ++count;
        // The filter only watches; returning true would swallow the event and the widget would
        // never be painted.
        return false;
    }
};

TEST_F(StartupTest, SucceedsWithTheFrameShownAndTheTitleWindowClosed) {
    Ini(kZovIni, "SCALING", "resolution", "1");
    FrontScreenPaints paints;
    // Installed on the application, it sees the events of every widget, including a frame that
    // does not exist yet.
    qApp->installEventFilter(&paints);
    const bool started = Start([&paints](CZovApp& app) {
        // The frame was updated as it was shown: painted before the posted messages are handled.
        EXPECT_GT(paints.count, 0);
        // An ASSERT leaves only the callback, so ExitInstance still runs after a failure here.
        ASSERT_NE(app.MainFrame(), nullptr);
        EXPECT_TRUE(app.MainFrame()->IsCreated());
        EXPECT_TRUE(app.MainFrame()->isVisible());
        EXPECT_TRUE(app.MainFrame()->isMaximized());
        // The title window is already gone when InitInstance returns, with no further turn of the
        // event loop.
        EXPECT_EQ(app.TitleWindowDialog(), nullptr);
        EXPECT_EQ(Shell(), app.MainFrame());
        EXPECT_TRUE(app.RasterLibrary().IsLoaded());
        EXPECT_EQ(FigureTemplate(), app.FigureDocTemplate());
        EXPECT_EQ(GetHostDirectory(), QStringLiteral("C:\\ZOV"));
        EXPECT_EQ(GetWorkstationDirectory(), QStringLiteral("C:\\ZOV"));
        EXPECT_EQ(app.MainFrame()->windowTitle(), QStringLiteral("Varokin for Windows"));
        ASSERT_NE(GetResolutionDllHandle(), nullptr);
        // The fixture's 800 by 600 screen selects this library.
        EXPECT_TRUE(GetResolutionDllHandle()->fileName().endsWith(u"ZOV800.DLL"));
    });
    qApp->removeEventFilter(&paints);
    EXPECT_TRUE(started);
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
    // Start has run ExitInstance by now, so both libraries must have been let go.
    EXPECT_EQ(GetResolutionDllHandle(), nullptr);
    EXPECT_EQ(ProductLibrary(), nullptr);
}

TEST_F(StartupTest, TheFrontScreenDrawnAtTheFirstStartIsReadBackAtTheNext) {
    QTemporaryDir cache;
    ASSERT_TRUE(cache.isValid());
    const QByteArray before = qgetenv("XDG_CACHE_HOME");
    // An empty cache folder of its own makes the first start draw the picture and keeps the user's
    // real cache out of the test.
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    const QString pictures = cache.path() + QStringLiteral("/zov/pictures");
    QImage shown[2];
    for (QImage& picture : shown) {
        EXPECT_TRUE(Start([&picture](CZovApp& app) {
            ASSERT_NE(app.MainFrame(), nullptr);
            // Without the bitmap there would be nothing to cache and the comparison would mean
            // little.
            ASSERT_TRUE(app.MainFrame()->UsesFrontScreenBitmap());
            picture = app.MainFrame()->centralWidget()->grab().toImage();
        }));
        // One entry, written whole.
        EXPECT_EQ(QDir(pictures).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
    qputenv("XDG_CACHE_HOME", before);
    ASSERT_FALSE(shown[0].isNull());
    // The second start finds the entry left by the first, and its screen must match pixel for
    // pixel.
    EXPECT_EQ(shown[0], shown[1]);
}

TEST_F(StartupTest, CategoryOnTitleScreenNeedsNoResolutionLibrary) {
    Ini(kZovIni, "Category Screen", "CategoryOnTitleScreen", "TRUE");
    Ini(kZovIni, "Front Screen", "UseBitmap", "False");
    // In the failure table the same removal ends the start. With the category on the title screen
    // and the bitmap off, the library is not needed and its handle stays null.
    RemoveProgramFile("ZOV800.DLL");
    EXPECT_TRUE(Start([](CZovApp&) { EXPECT_EQ(GetResolutionDllHandle(), nullptr); }));
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
}

TEST_F(StartupTest, WithoutTheDllCheckAnOlderLibraryStillLoads) {
    Ini(kDllList, "DLLs Installed", "ZOV800.DLL", "3.0");
    // The same 3.0 entry stops the start in the failure table; this key is the only difference.
    Ini(kZovIni, "DLL Names", "CheckDLLs", "0");
    EXPECT_TRUE(Start());
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
}

TEST_F(StartupTest, ListedLibrariesAreOnlyLoggedWhenOlder) {
    const QString list = QString::fromLatin1(kDllList);
    WriteVersionedFile(QStringLiteral("ZOV/OLD.DLL"), 1, 2);
    WriteVersionedFile(QStringLiteral("ZOV/NEW.DLL"), 2, 9);
    // The count says how many FileN keys to read; each name found there is in turn a key of the
    // same section that holds the minimum version. NOVERSION.DLL is listed but never written to
    // the disk.
    Ini(list, "DLLs Installed", "NumberOfFiles", "3");
    Ini(list, "DLLs Installed", "File1", "OLD.DLL");
    Ini(list, "DLLs Installed", "File2", "NEW.DLL");
    Ini(list, "DLLs Installed", "File3", "NOVERSION.DLL");
    Ini(list, "DLLs Installed", "OLD.DLL", "1.5");
    // Versions are compared as text, and "10" sorts before "9", so the installed 2.9 does not
    // count as older than 2.10 and must stay out of the log.
    Ini(list, "DLLs Installed", "NEW.DLL", "2.10");
    Ini(list, "DLLs Installed", "NOVERSION.DLL", "4.0");
    EXPECT_TRUE(Start());
    // An older listed library goes to the log only, unlike the resolution library, which shows a
    // box and ends the start.
    EXPECT_TRUE(BoxTexts().isEmpty());
    const QString log =
        QString::fromLatin1(testing_support::ReadFile(cRoot + QStringLiteral("/ZOV/ERRORS.LOG")));
    EXPECT_TRUE(log.contains(u"1.5 is the minimum version expected for OLD.DLL")) << log.toStdString();
    EXPECT_TRUE(log.contains(u"The older version installed is 1.2.0.0"));
    EXPECT_TRUE(log.contains(u"In module: zov\r\n")) << "not named after the start-up's module";
    EXPECT_FALSE(log.contains(u"NEW.DLL"));
    EXPECT_FALSE(log.contains(u"NOVERSION.DLL"));
}

TEST_F(StartupTest, EveryDifferingProductKeyRunsTheDataUpdateOnce) {
    Ini(kZovIni, "Product", "InstallKind", "1");
    Ini(kHostIni, "Version", "VYD", "002");
    Ini(kHostIni, "Version", "VYI", "003");
    // Without its setup program, each run the viewer tries is reported.
    platform::DeleteFile(QStringLiteral("C:\\ZOV\\DRAVLIN.EXE"));
    // The start succeeds even though neither update could be run.
    EXPECT_TRUE(Start());
    const QStringList texts = BoxTexts();
    // One box for each of the two changed keys: a differing key causes one attempt, not several.
    ASSERT_EQ(texts.size(), 2) << texts.join(u'|').toStdString();
    for (const QString& text : texts)
        EXPECT_TRUE(text.contains(u"Workstation Setup needs to be run."));
}

TEST_F(StartupTest, EqualVersionsRunNoDataUpdate) {
    // The same kind of installation as in the test above but with the host's keys untouched, so
    // the boxes there come from the differing keys.
    Ini(kZovIni, "Product", "InstallKind", "1");
    EXPECT_TRUE(Start());
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
}

TEST_F(StartupTest, WithoutDataPathsTheUserIsToldBeforeTheDiscCheck) {
    // No CD drive of its own and no paths to the host's data.
    Ini("C:\\ZOV\\QDCDREG.INI", "Setup", "UseLocalCDDrive", "FALSE");
    ASSERT_TRUE(platform::DeleteProfileSection(kSharedIni, "DataPaths"));
    for (const char* drive : {"Drive1", "Drive2"})
        ASSERT_TRUE(platform::DeleteProfileKey("ZOVSETUP.INI", "Varokin", drive));
    bool started = false;
    Start([&started](CZovApp& app) {
        // Having a frame is what counts as started here; the return value of Start is not checked.
        started = app.MainFrame() != nullptr;
        ASSERT_EQ(BoxTexts().size(), 1);
        EXPECT_EQ(BoxTexts().first(),
                  QStringLiteral("Please specify at least one data path in the following dialog box.\n"));
    });
    EXPECT_TRUE(started);
}

TEST_F(StartupTest, TitleWindowHasItsOkButtonOnlyForAbout) {
    int closed = 0;
    auto* title = new CMainAboutDlg(nullptr, [&closed] { ++closed; });
    // Becomes null if the dialog is deleted on closing, so the delete at the end then does nothing
    // instead of freeing it twice.
    QPointer<CMainAboutDlg> watched = title;
    EXPECT_TRUE(title->isVisible());
    auto* ok = title->findChild<QWidget*>(QStringLiteral("okButton"));
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isVisible());
    title->ShowOkButton();
    EXPECT_TRUE(ok->isVisible());
    title->accept();
    // Closing reports to the owner exactly once.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(title->isVisible());
    delete watched.data();
}

TEST_F(StartupTest, AboutCommandReplacesTheTitleWindowAndClosesWithOk) {
    // Start is not used because the application has to live through several commands; ExitInstance
    // is therefore called by hand at the end.
    CZovApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.TitleWindowDialog(), nullptr);
    app.OnAppAbout();
    QPointer<CMainAboutDlg> about = app.TitleWindowDialog();
    ASSERT_FALSE(about.isNull());
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Varokin for Windows"));
    EXPECT_EQ(about->CaptionText(), QStringLiteral("About Varokin for Windows"));
    EXPECT_TRUE(about->findChild<QWidget*>(QStringLiteral("okButton"))->isVisible());
    // Given while the first box is still open: the old box must be deleted and a new one take its
    // place.
    app.OnAppAbout();
    Settle();
    // The deletion is deferred, so it needs events to be delivered before the pointer turns null.
    EXPECT_TRUE(Gone(about));
    about = app.TitleWindowDialog();
    about->accept();
    // The application forgets the box as soon as it is accepted, before the deferred deletion has
    // run.
    EXPECT_EQ(app.TitleWindowDialog(), nullptr);
    Settle();
    EXPECT_TRUE(Gone(about));
    app.ExitInstance();
}

}  // namespace
