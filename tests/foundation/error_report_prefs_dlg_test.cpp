/*
 * Drives the file name filter CqderrSubEdit and the dialog CErrorReportPrefsDlg with simulated
 * keys and clicks, then compares the widgets and the ini values left behind. The filter tests need
 * no fixture: they attach the filter to a bare QLineEdit. The dialog tests share a fixture that
 * writes a known ini file on drive C and builds the scaler and owner the dialog is given. Both
 * call InitDialog before touching a control, and then end the dialog with OK or Cancel to see
 * whether the ini changes.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/message_box.h"
#include "shared/controls.h"
#include "shared/error_report_prefs_dlg.h"
#include "shared/screen_scaler.h"
#include "test_support.h"

using platform::MessageBoxScript;

namespace {

// Ids by which FindControl looks the dialog's controls up; they have to match the ids the dialog
// gives them.
constexpr int kVerbose = 26500;
constexpr int kLogToFile = 26501;
constexpr int kLogFileName = 26502;
constexpr int kHelp = 56990;

TEST(CqderrSubEdit, KeepsTypedNamesToEightDotThree) {
    struct Case {
        const char* typed;
        const char* text;
        int beeps;
    };
    // A refused key leaves the text as it was. In "abcdefghi" the ninth letter beeps once and
    // "abcdefgh" stays, while in "abcdef.ghij" the j is dropped without a beep.
    const Case cases[] = {
        {"abcdefghi", "abcdefgh", 1},         // a ninth letter without a dot
        {"abcdef.ghij", "abcdef.ghi", 0},     // the fourth after the dot stops at the limit
        {"ab.c.d", "ab.cd", 1},               // a second dot
        {".log", "log", 1},                   // a dot first
        {"abcdefgh.txt", "abcdefgh.txt", 0},  // eight and a dot are fine
        {"a.b\bcd", "a.cd", 0},               // backspace is never refused
        {"abcdefgh\bx", "abcdefgx", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        MessageBoxScript::begin();
        QLineEdit edit;
        CqderrSubEdit filter;
        filter.Attach(&edit);
        // Keys go in one by one because the filter judges a key against the text already there: in
        // "abcdefgh\bx" the backspace makes room, so the x is taken.
        for (const char* p = c.typed; *p; ++p) {
            if (*p == '\b') {
                QTest::keyClick(&edit, Qt::Key_Backspace);
            } else {
                QTest::keyClicks(&edit, QString(QLatin1Char(*p)));
            }
        }
        EXPECT_EQ(edit.text(), c.text);
        EXPECT_EQ(MessageBoxScript::beeps(), c.beeps);
        MessageBoxScript::end();
    }
}

// The filter acts on typed keys and leaves text set beforehand whole, even a full path far longer
// than eight and three. The x typed at its end is still refused.
TEST(CqderrSubEdit, ALongerPresetNameIsNotCut) {
    QLineEdit edit;
    edit.setText("C:\\LOGS.DIR\\ERRORS.LOG");
    CqderrSubEdit filter;
    filter.Attach(&edit);
    MessageBoxScript::begin();
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, "x");
    EXPECT_EQ(edit.text(), "C:\\LOGS.DIR\\ERRORS.LOG");
    MessageBoxScript::end();
}

class ErrorReportPrefsDlgTest : public testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(platform::Machine::current().drive('C')->root);
        ini = "C:\\ERRPREFS.INI";
        QFile::remove(platform::IniRealPath(ini));
        // The ini was removed behind the profile cache, so the cache is flushed before the first
        // write; otherwise values from an earlier test could come back.
        platform::FlushProfileCache();
        ASSERT_TRUE(platform::WriteProfileString(ini, "Verbose", "Verbose", "YES"));
        ASSERT_TRUE(platform::WriteProfileString(ini, "LogFile", "LogToFile", "no"));
        ASSERT_TRUE(platform::WriteProfileString(ini, "LogFile", "LogFile", "ERR.LOG"));
        // The override is in place before the scaler is built, so the dialog size expected below
        // doesn't depend on the real screen.
        CScreenScaler::SetScreenSizeOverride(QSize(800, 600));
        scaler = std::make_unique<CScreenScaler>(true);
        owner = std::make_unique<QWidget>();
        owner->setGeometry(0, 0, 800, 600);
        MessageBoxScript::begin();
    }
    void TearDown() override {
        MessageBoxScript::end();
        // An empty size takes the override away again, so later tests don't inherit 800 by 600.
        CScreenScaler::SetScreenSizeOverride(QSize());
    }
    QString Value(const char* section, const char* key) const {
        // The default "-" makes a missing key differ from an empty or unchanged value.
        return platform::GetProfileString(ini, section, key, "-");
    }

    QString ini;
    std::unique_ptr<CScreenScaler> scaler;
    std::unique_ptr<QWidget> owner;
};

TEST_F(ErrorReportPrefsDlgTest, ShowsTheOptionsScaledAndWritesThemOnOk) {
    QList<std::pair<int, int>> contexts;
    int helps = 0;
    CErrorReportPrefsDlg dialog(
        scaler.get(), ini,
        [&](int kind, int context) {
            contexts.append({kind, context});
        },
        [&] { ++helps; }, owner.get());
    dialog.InitDialog();
    EXPECT_EQ(contexts, (QList<std::pair<int, int>>{{2, 26590}}));
    EXPECT_EQ(dialog.size(), QSize(505, 215));
    auto* verbose = static_cast<QCheckBox*>(FindControl(&dialog, kVerbose));
    auto* log = static_cast<QCheckBox*>(FindControl(&dialog, kLogToFile));
    auto* name = static_cast<QLineEdit*>(FindControl(&dialog, kLogFileName));
    EXPECT_TRUE(verbose->isChecked());
    EXPECT_FALSE(log->isChecked());
    EXPECT_EQ(name->text(), "ERR.LOG");
    // LogToFile is "no" in the ini, so the name field starts disabled; the click on the check box
    // below enables it together with its label.
    EXPECT_FALSE(name->isEnabled());

    log->click();
    EXPECT_TRUE(name->isEnabled());
    EXPECT_TRUE(dialog.findChild<QLabel*>("logFileLabel")->isEnabled());
    static_cast<QPushButton*>(FindControl(&dialog, kHelp))->click();
    EXPECT_EQ(helps, 1);

    verbose->click();
    name->setText("NEW.LOG");
    // Verbose went from YES to off and LogToFile from no to on, so each of the three values read
    // back differs from what SetUp wrote.
    static_cast<QPushButton*>(FindControl(&dialog, platform::IDOK))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Value("Verbose", "Verbose"), "NO");
    EXPECT_EQ(Value("LogFile", "LogToFile"), "YES");
    EXPECT_EQ(Value("LogFile", "LogFile"), "NEW.LOG");
}

TEST_F(ErrorReportPrefsDlgTest, CancelWritesNothing) {
    // Both callbacks are empty here, so the dialog has to cope without them.
    CErrorReportPrefsDlg dialog(scaler.get(), ini, {}, {}, owner.get());
    dialog.InitDialog();
    static_cast<QCheckBox*>(FindControl(&dialog, kVerbose))->click();
    static_cast<QPushButton*>(FindControl(&dialog, platform::IDCANCEL))->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Value("Verbose", "Verbose"), "YES");
    // The lower case "no" is still as SetUp wrote it. The OK path writes upper case, so a rewrite
    // of the same setting would show here.
    EXPECT_EQ(Value("LogFile", "LogToFile"), "no");
}

}  // namespace
