// The help window and its topics: every help context that the program sets has a topic that the
// contents page links, the topics' links lead to topics, and F1 on each screen of the road opens that
// screen's own topic.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QWindow>
#include <functional>

#include "frame_road_fixture.h"
#include "platform/help_window.h"
#include "platform/messages.h"
#include "screen_helpers.h"
#include "shell/help_topics.h"
#include "test_support.h"

namespace {

using platform::HelpWindow;

// Takes every Markdown link target in the text and strips a trailing ".md", so
// "[Reading](article.md)" gives "article". Repeated links stay in the list, and a target with any
// other ending is kept as written, so it must itself name a topic to pass the checks below.
QStringList LinkedTopics(const QString& text) {
    static const QRegularExpression link(QStringLiteral(R"(\]\(([^)]*)\))"));
    QStringList topics;
    for (const QRegularExpressionMatch& match : link.globalMatch(text)) {
        QString target = match.captured(1);
        if (target.endsWith(QStringLiteral(".md"))) target.chop(3);
        topics << target;
    }
    return topics;
}

QStringList AllTopics() {
    QStringList topics;
    // The iterator doesn't descend into subdirectories, and completeBaseName() cuts only the last
    // suffix, so each entry directly under this resource folder counts as one topic.
    for (QDirIterator it(QStringLiteral(":/zov/help")); it.hasNext();)
        topics << QFileInfo(it.next()).completeBaseName();
    return topics;
}

TEST(HelpTopics, EveryContextOfTheTableHasATitledTopicThatTheContentsLink) {
    const QStringList fromContents = LinkedTopics(HelpWindow::TopicText(HelpWindow::kContentsTopic));
    QSet<uint32_t> contexts;
    for (const HelpTopicEntry& entry : HelpTopicTable()) {
        const QString topic = QLatin1String(entry.topic);
        SCOPED_TRACE(QStringLiteral("context %1 topic %2").arg(entry.context).arg(topic).toStdString());
        EXPECT_NE(entry.context, 0u);
        EXPECT_FALSE(contexts.contains(entry.context)) << "listed twice";
        contexts.insert(entry.context);
        // Fatal, unlike the checks around it: the ones that follow read the topic's text and would
        // say nothing useful about a topic that isn't there.
        ASSERT_TRUE(HelpWindow::HasTopic(topic));
        EXPECT_TRUE(HelpWindow::TopicText(topic).startsWith(QStringLiteral("# ")));
        EXPECT_TRUE(fromContents.contains(topic));
        // The round trip: looking the context up must give back the topic of the same entry.
        EXPECT_EQ(HelpTopicFor(entry.context), topic);
    }
    EXPECT_TRUE(fromContents.contains(QLatin1String(kFrontScreenTopic)));
    // Context 0 stands for the front screen, so no table entry may use it. The next check expects
    // 0x2FFFF to fall back to the contents page.
    EXPECT_EQ(HelpTopicFor(0), QLatin1String(kFrontScreenTopic));
    EXPECT_EQ(HelpTopicFor(0x2FFFF), QLatin1String(HelpWindow::kContentsTopic));
}

TEST(HelpTopics, EveryLinkLeadsToATopicAndEveryTopicIsReachable) {
    const QStringList topics = AllTopics();
    // With an empty list the loops below would pass without having checked anything.
    ASSERT_FALSE(topics.isEmpty());
    const QStringList fromContents = LinkedTopics(HelpWindow::TopicText(HelpWindow::kContentsTopic));
    for (const QString& topic : topics) {
        for (const QString& target : LinkedTopics(HelpWindow::TopicText(topic))) {
            EXPECT_TRUE(HelpWindow::HasTopic(target))
                << topic.toStdString() << " -> " << target.toStdString();
        }
        // Reachable means linked directly from the contents page; a topic linked only from another
        // topic fails here. The contents page itself is exempt, as it needn't link to itself.
        if (topic != QLatin1String(HelpWindow::kContentsTopic)) {
            EXPECT_TRUE(fromContents.contains(topic)) << topic.toStdString();
        }
    }
}

TEST(HelpTopics, WindowShowsTheTopicFollowsLinksAndFallsBackToTheContents) {
    HelpWindow window;
    EXPECT_TRUE(window.ShowTopic(QStringLiteral("sections")));
    EXPECT_EQ(window.CurrentTopic(), QStringLiteral("sections"));
    EXPECT_TRUE(window.Browser()->toPlainText().startsWith(QStringLiteral("Sections and titles")));

    // The browser is moved directly, not through ShowTopic(), so CurrentTopic() must follow the
    // page on show and not just the last topic asked for.
    window.Browser()->setSource(QUrl(QStringLiteral("article.md")));
    EXPECT_EQ(window.CurrentTopic(), QStringLiteral("article"));
    EXPECT_TRUE(window.Browser()->toPlainText().startsWith(QStringLiteral("Reading an article")));

    // Names that are not plain topic stems never reach the file system.
    for (const QString& bad :
         {QStringLiteral("../strings/shell"), QStringLiteral("no_such_topic"), QString()}) {
        EXPECT_FALSE(window.ShowTopic(bad)) << bad.toStdString();
        // The first bad name finds the window on "article", so that round shows the move to the
        // contents page; the later ones start from there already.
        EXPECT_EQ(window.CurrentTopic(), QLatin1String(HelpWindow::kContentsTopic));
    }
}

class HelpOnScreens : public FrameRoadTest {
protected:
    // F1 as the frame's accelerator gives it; the help window then shows the topic.
    QString HelpOn(QWidget* screen) {
        // With a null screen the focus stays where it is, which is how the front screen is asked
        // for its topic.
        if (screen) {
            Frame().activateWindow();
            screen->setFocus();
            testing_support::WaitUntil([&] { return QApplication::focusWidget() != nullptr; });
        }
        platform::PostCommand(&Frame(), shell::kCmdHelp);
        // The window may not exist before the first request, hence the null test. On a timeout the
        // empty string returned makes the caller's comparison fail.
        if (!testing_support::WaitUntil(
                [this] { return app->HelpWindow() && app->HelpWindow()->isVisible(); }))
            return {};
        const QString topic = app->HelpWindow()->CurrentTopic();
        // Hidden again so that the next call waits for a fresh showing; a window left visible
        // would end that wait at once and give the old topic.
        app->HelpWindow()->hide();
        return topic;
    }
};

TEST_F(HelpOnScreens, F1OnEachScreenOfTheRoadOpensItsOwnTopic) {
    EXPECT_EQ(HelpOn(nullptr), QStringLiteral("front_screen"));

    CCategory* category = ToCategories();
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(HelpOn(category), QStringLiteral("category"));

    CArticleView* article = ToArticle();
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(HelpOn(article), QStringLiteral("article"));

    platform::PostCommand(&Frame(), shell::kCmdPreviousScreen);
    auto* sections = WaitForScreen<CSectionsDialog>();
    ASSERT_NE(sections, nullptr);
    EXPECT_EQ(HelpOn(sections), QStringLiteral("sections"));

    platform::PostCommand(&Frame(), shell::kCmdSelectVehicle);
    auto* pick = WaitForScreen<CPick>();
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(HelpOn(pick), QStringLiteral("vehicle_selection"));

    // Help Index always opens the contents page.
    platform::PostCommand(&Frame(), shell::kCmdHelpIndex);
    // The earlier HelpOn() calls have already made the window and left it hidden, so its being
    // visible can only come from this command.
    ASSERT_TRUE(testing_support::WaitUntil([this] { return app->HelpWindow()->isVisible(); }));
    EXPECT_EQ(app->HelpWindow()->CurrentTopic(), QLatin1String(HelpWindow::kContentsTopic));
}

// Whether Qt holds the help window's input back for a modal window, as it last said.
class BlockedWatch : public QObject {
public:
    bool blocked = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Installed on the application, the filter sees the events of every object, so those not
        // sent to a help window are passed over.
        if (qobject_cast<HelpWindow*>(watched)) {
            if (event->type() == QEvent::WindowBlocked) blocked = true;
            if (event->type() == QEvent::WindowUnblocked) blocked = false;
        }
        // Nothing is swallowed: the watch only listens, and each event goes on to its receiver.
        return false;
    }
};

class HelpOverDialogs : public HelpOnScreens {
protected:
    void SetUp() override {
        HelpOnScreens::SetUp();
        // Installed before the test body can open a dialog, so that the first blocking of the help
        // window isn't missed.
        qApp->installEventFilter(&watch);
    }
    void TearDown() override {
        qApp->removeEventFilter(&watch);
        if (app->HelpWindow()) app->HelpWindow()->hide();
        HelpOnScreens::TearDown();
    }
    // Whether the help window is on show over that dialog and takes input.
    bool OverAndTakingInput(const QWidget* dialog) const {
        // Over the dialog means more than visible: the window must have become a Qt::Dialog whose
        // transient parent is that very dialog's window, with no block in force. Visibility is
        // tested before windowHandle() is used, since a widget has no handle until its native
        // window is made.
        const HelpWindow* window = app->HelpWindow();
        return window && window->isVisible() && !watch.blocked && window->windowType() == Qt::Dialog &&
               window->windowHandle()->transientParent() == dialog->windowHandle();
    }
    // Opens Error Logging, hands it to the handler, and waits until it has closed again.
    void WithErrorLogging(const std::function<void(QDialog*)>& handler) {
        bool answered = false;
        // The handler is set up before the command is posted, because a modal dialog runs its own
        // event loop and has to be answered from inside it.
        screen_helpers::OnNextDialog(
            [&](QDialog* dialog) {
                handler(dialog);
                answered = true;
                dialog->reject();
            },
            &Frame());
        platform::PostCommand(&Frame(), shell::kCmdErrorLogging);
        // Both conditions are needed: no modal widget is up before the dialog opens either, and
        // "answered" is already set just before the dialog is rejected.
        ASSERT_TRUE(
            testing_support::WaitUntil([&] { return answered && !QApplication::activeModalWidget(); }));
    }
    // After the dialogs have gone the help window stands on its own, on show, and goes on working.
    void ExpectOnItsOwnAndWorking() {
        HelpWindow* window = app->HelpWindow();
        ASSERT_NE(window, nullptr);
        // The change back to a plain window may come after the dialog has closed, so it is waited
        // for. Qt hides a widget when its window flags change, so the visibility check below also
        // proves that it was shown again.
        EXPECT_TRUE(testing_support::WaitUntil([&] { return window->windowType() == Qt::Window; }));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowHandle()->transientParent(), nullptr);
        EXPECT_FALSE(watch.blocked);
        // Leaves the contents page first; otherwise the last check could pass without the Contents
        // button having done anything.
        window->Browser()->setSource(QUrl(QStringLiteral("article.md")));
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("&Contents")) button->click();
        EXPECT_EQ(window->CurrentTopic(), QLatin1String(HelpWindow::kContentsTopic));
    }

    BlockedWatch watch;
};

TEST_F(HelpOverDialogs, HelpFromAModalDialogStandsOverItTakesInputAndStaysAfterIt) {
    // The help window is made while the dialog is up.
    bool over = false;
    WithErrorLogging([&](QDialog* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("helpButton"))->click();
        // Noted while the dialog is still up, as WithErrorLogging() rejects it as soon as this
        // handler returns.
        over = OverAndTakingInput(dialog);
    });
    EXPECT_TRUE(over);
    ExpectOnItsOwnAndWorking();
}

TEST_F(HelpOverDialogs, OpenHelpMovesOverADialogOverADialogAndBackDownTheStack) {
    // Here the help window exists before any dialog, so the test covers moving an open window: on
    // its own, over the outer dialog's inner one, back to the outer, then on its own again.
    platform::PostCommand(&Frame(), shell::kCmdHelpIndex);
    ASSERT_TRUE(
        testing_support::WaitUntil([this] { return app->HelpWindow() && app->HelpWindow()->isVisible(); }));
    bool overInner = false;
    bool backOverOuter = false;
    WithErrorLogging([&](QDialog* outer) {
        QDialog inner(outer);
        // Set up before inner.exec(), which returns only once this handler has rejected the inner
        // dialog.
        screen_helpers::OnNextDialog(
            [&](QDialog* dialog) {
                app->ShowHelpHook()();
                // The comparison with &inner makes sure that the handler was given the inner
                // dialog and not the outer one, which is still open beneath it.
                overInner = dialog == &inner && OverAndTakingInput(&inner);
                dialog->reject();
            },
            outer);
        inner.exec();
        // Waited for inside the outer dialog's handler, while that dialog is still open; once the
        // handler returns there is no outer dialog left to stand over.
        backOverOuter = testing_support::WaitUntil([&] { return OverAndTakingInput(outer); });
    });
    EXPECT_TRUE(overInner);
    EXPECT_TRUE(backOverOuter);
    ExpectOnItsOwnAndWorking();
}

}  // namespace
