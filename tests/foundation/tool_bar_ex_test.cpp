#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

#include "platform/fonts.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/string_table.h"
#include "shared/app_paths.h"
#include "shared/bubble.h"
#include "shared/controls.h"
#include "shared/frame_wnd_ex.h"
#include "shared/tool_bar_ex.h"
#include "test_support.h"

namespace {

constexpr unsigned kExit = 701, kHome = 715, kPrevious = 716, kYearControl = 900;

QString TestString(unsigned id) {
    static const QHash<unsigned, QString> strings{
        {kExit, "Exit the program\nExit"},
        {kHome, "Go to the front screen\nA rather long tip for the right edge of the screen"},
        {kPrevious, "Previous"},
        {kYearControl, "Choose a year\nYear"},
    };
    return strings.value(id, platform::ProgramString(id));
}

class TestBar : public CToolBarEx {
protected:
    QString CommandString(unsigned id) const override { return TestString(id); }
};

class TestFrame : public CFrameWndEx {
protected:
    QString CommandString(unsigned id) const override { return TestString(id); }
};

QString StatusText(QMainWindow& frame) {
    return frame.statusBar()->currentMessage();
}

// A frame at the screen's right edge with a bar: Exit, separator, Previous, a year box, Home.
class BubbleHelpTest : public testing::Test {
protected:
    void SetUp() override {
        bar = new TestBar;
        ASSERT_TRUE(bar->Create(&frame));
        exitButton = bar->AddButton(kExit);
        bar->AddButton(0);
        previousButton = bar->AddButton(kPrevious);
        auto* year = new QComboBox;
        SetControlId(year, kYearControl);
        yearBox = bar->addWidget(year);
        homeButton = bar->AddButton(kHome);
        frame.statusBar();
        frame.resize(400, 200);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        frame.move(screen.right() - frame.frameGeometry().width() + 1, screen.top() + 100);
        frame.show();
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        // The last button must end at the frame's right edge for the clamping case.
        bar->setLayoutDirection(Qt::LeftToRight);
    }
    void TearDown() override { CToolBarEx::SetBubbleCancelOnLeave(true); }

    // The cursor comes to rest over the button's middle; the move reaches the program as the window
    // system delivers it, to the button under the cursor.
    void moveOver(QAction* action) {
        QWidget* button = bar->widgetForAction(action);
        const QPoint local = button->rect().center();
        QCursor::setPos(button->mapToGlobal(local));
        QTest::mouseMove(button, local);
    }
    void leave() {
        QCursor::setPos(frame.geometry().bottomLeft() + QPoint(-50, 60));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(bar, &leave);
    }
    static bool visible() { return CToolBarEx::Bubble()->isVisible(); }
    static bool waitVisible(int timeoutMs) { return testing_support::WaitUntil(visible, timeoutMs); }

    TestFrame frame;
    TestBar* bar = nullptr;
    QAction* exitButton = nullptr;
    QAction* previousButton = nullptr;
    QAction* yearBox = nullptr;
    QAction* homeButton = nullptr;
};

}  // namespace

TEST(CommandStrings, TipFollowsTheLastNewlinePromptPrecedesIt) {
    const struct {
        const char* string;
        const char* prompt;
        const char* tip;
    } cases[] = {
        {"Exit the program\nExit", "Exit the program", "Exit"},
        {"Print", "Print", "Print"},
        {"First line\nsecond line\nTip", "First line\nsecond line", "Tip"},
        {"Prompt only\n", "Prompt only", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommandPrompt(c.string), c.prompt) << c.string;
        EXPECT_EQ(CommandTip(c.string), c.tip) << c.string;
    }
}

TEST(FrameWndEx, StatusBarShowsThePromptPartAndAnswersThePreviousId) {
    TestFrame frame;
    frame.statusBar();
    using platform::SendMessage;
    using platform::WM_SETMESSAGESTRING;
    EXPECT_EQ(SendMessage(&frame, WM_SETMESSAGESTRING, kExit), 0);
    EXPECT_EQ(StatusText(frame), "Exit the program");
    EXPECT_EQ(SendMessage(&frame, WM_SETMESSAGESTRING, kPrevious), kExit);
    EXPECT_EQ(StatusText(frame), "Previous");
    EXPECT_EQ(SendMessage(&frame, WM_SETMESSAGESTRING, CBubble::kIdlePrompt), kPrevious);
    EXPECT_EQ(StatusText(frame), "Ready");
    const QString text = "Printing page 3";
    EXPECT_EQ(SendMessage(&frame, WM_SETMESSAGESTRING, 0, reinterpret_cast<intptr_t>(&text)),
              CBubble::kIdlePrompt);
    EXPECT_EQ(StatusText(frame), text);
    EXPECT_EQ(SendMessage(&frame, platform::WM_USER, 1), 0);  // not ours

    CFrameWndEx bare;  // without a status bar the prompt goes nowhere, and none is made
    EXPECT_EQ(SendMessage(&bare, WM_SETMESSAGESTRING, CBubble::kIdlePrompt), 0);
    EXPECT_EQ(bare.findChild<QStatusBar*>(), nullptr);
}

TEST_F(BubbleHelpTest, FirstTipWaitsForRestThenNeighboursFollowAfterSettling) {
    // Passing quickly over buttons shows nothing: each new button restarts the wait.
    moveOver(exitButton);
    EXPECT_TRUE(CToolBarEx::IsTracking());
    QTest::qWait(600);
    moveOver(previousButton);
    QTest::qWait(100);
    QElapsedTimer rested;
    rested.start();
    moveOver(homeButton);
    QTest::qWait(800);
    EXPECT_FALSE(visible());
    ASSERT_TRUE(waitVisible(2000));
    EXPECT_GE(rested.elapsed(), CBubble::kDelayMilliseconds + 150);
    CBubble& bubble = *CToolBarEx::Bubble();
    EXPECT_EQ(bubble.text(), "A rather long tip for the right edge of the screen");
    EXPECT_EQ(StatusText(frame), "Go to the front screen");
    // Shown at the cursor plus the offset, but moved left to end at the screen's edge.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect tip = bubble.window()->geometry();
    EXPECT_EQ(tip.right(), screen.right());
    EXPECT_LT(tip.left(), QCursor::pos().x() + bubble.cursorOffset().x());
    EXPECT_EQ(tip.top(), QCursor::pos().y() + bubble.cursorOffset().y());
    // In the bubble font, made at the first tip: Arial of 8 points, regular.
    const QFont font = bubble.window()->font();
    EXPECT_EQ(font.family(), platform::MappedFamily(QStringLiteral("Arial")));
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_EQ(font,
              platform::MakeFont(QStringLiteral("Arial"),
                                 qRound(8 * QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 72),
                                 QFont::Normal));

    // A neighbour: the tip goes at once and the next one comes after the settle time only.
    rested.restart();
    moveOver(exitButton);
    EXPECT_FALSE(visible());
    EXPECT_EQ(StatusText(frame), "Ready");
    ASSERT_TRUE(waitVisible(800));
    EXPECT_GE(rested.elapsed(), 150);
    EXPECT_LT(rested.elapsed(), CBubble::kDelayMilliseconds);
    EXPECT_EQ(bubble.text(), "Exit");
    EXPECT_EQ(StatusText(frame), "Exit the program");

    // A child control gets its tip by its control id, without settling.
    moveOver(yearBox);
    EXPECT_TRUE(visible());
    EXPECT_EQ(bubble.text(), "Year");
    EXPECT_EQ(StatusText(frame), "Choose a year");
}

TEST_F(BubbleHelpTest, LeavingHidesOrCancelsAndAnyKeyEndsTracking) {
    moveOver(exitButton);
    ASSERT_TRUE(waitVisible(2000));
    CBubble& bubble = *CToolBarEx::Bubble();

    // Leaving only hides: coming back shows the tip at once.
    CToolBarEx::SetBubbleCancelOnLeave(false);
    leave();
    EXPECT_FALSE(visible());
    EXPECT_FALSE(CToolBarEx::IsTracking());
    EXPECT_TRUE(bubble.tipShown());
    moveOver(previousButton);
    EXPECT_TRUE(visible());
    EXPECT_EQ(bubble.text(), "Previous");
    EXPECT_EQ(StatusText(frame), "Previous");

    // A key press ends tracking wherever it goes, and lets the key through.
    CToolBarEx::SetBubbleCancelOnLeave(true);
    QLineEdit* edit = new QLineEdit;
    frame.setCentralWidget(edit);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Q);
    EXPECT_EQ(edit->text(), "q");
    EXPECT_FALSE(visible());
    EXPECT_FALSE(CToolBarEx::IsTracking());
    EXPECT_FALSE(bubble.tipShown());  // cancelled: the next tip waits again
    EXPECT_EQ(StatusText(frame), "Ready");
    moveOver(exitButton);
    EXPECT_FALSE(visible());
    EXPECT_TRUE(bubble.delayRunning());

    // A click on the bar ends tracking as well.
    QTest::mouseClick(bar->widgetForAction(exitButton), Qt::LeftButton);
    EXPECT_FALSE(CToolBarEx::IsTracking());
    EXPECT_FALSE(bubble.delayRunning());
}

TEST(ToolBarEx, BarsShareBubbleAndKeyFilterUntilTheLastIsGone) {
    ASSERT_EQ(CToolBarEx::Bubble(), nullptr);
    TestFrame frame;
    auto* first = new TestBar;
    auto* second = new TestBar;
    ASSERT_TRUE(first->Create(&frame));
    ASSERT_TRUE(second->Create(&frame, Qt::BottomToolBarArea));
    QAction* button = second->AddButton(kExit);
    CBubble* bubble = CToolBarEx::Bubble();
    ASSERT_NE(bubble, nullptr);
    const QPointer<QWidget> window = bubble->window();
    ASSERT_TRUE(window);
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));

    delete first;
    EXPECT_EQ(CToolBarEx::Bubble(), bubble);
    EXPECT_TRUE(window);
    const QPoint local = second->widgetForAction(button)->geometry().center();
    QCursor::setPos(second->mapToGlobal(local));
    QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(second->mapToGlobal(local)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(second, &move);
    ASSERT_TRUE(CToolBarEx::IsTracking());
    QTest::keyClick(&frame, Qt::Key_Escape);
    EXPECT_FALSE(CToolBarEx::IsTracking());

    delete second;
    EXPECT_EQ(CToolBarEx::Bubble(), nullptr);
    EXPECT_FALSE(window);
    QTest::keyClick(&frame, Qt::Key_Escape);  // no filter left to reach

    // Commands of buttons go to the bar's window as posted commands.
    TestBar third;
    EXPECT_NE(CToolBarEx::Bubble(), nullptr);
    EXPECT_FALSE(CToolBarEx::Bubble()->IsCreated());  // made by Create only
    EXPECT_TRUE(third.AddButton(0)->isSeparator());
    EXPECT_EQ(CToolBarEx::CommandId(third.AddButton(kHome)), kHome);
}

TEST(Bubble, CursorOffsetComesFromZovIniWithinBounds) {
    EXPECT_EQ(CBubble().cursorOffset(), QPoint(CBubble::kCursorSize / 2, CBubble::kCursorSize / 2));
    platform::Machine::reload();
    ASSERT_TRUE(testing_support::WriteFile(testing_support::Home() + "/c/zov/ZOV.INI",
                                           "[ToolBar]\r\nxCursorOffset=99999\r\nyCursorOffset=-7\r\n"));
    SetHostDirectory("C:\\ZOV");
    platform::FlushProfileCache();
    EXPECT_EQ(CBubble().cursorOffset(), QPoint(256, -7));
    SetHostDirectory(QString());
}
