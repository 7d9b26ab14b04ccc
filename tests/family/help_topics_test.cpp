// The help window and its topics: every help context that the program sets has a topic that the
// contents page links, the topics' links lead to topics, and F1 on each screen of the road opens that
// screen's own topic.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>

#include "frame_road_fixture.h"
#include "platform/help_window.h"
#include "platform/messages.h"
#include "shell/help_topics.h"
#include "test_support.h"

namespace {

using platform::HelpWindow;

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
        ASSERT_TRUE(HelpWindow::HasTopic(topic));
        EXPECT_TRUE(HelpWindow::TopicText(topic).startsWith(QStringLiteral("# ")));
        EXPECT_TRUE(fromContents.contains(topic));
        EXPECT_EQ(HelpTopicFor(entry.context), topic);
    }
    EXPECT_TRUE(fromContents.contains(QLatin1String(kFrontScreenTopic)));
    EXPECT_EQ(HelpTopicFor(0), QLatin1String(kFrontScreenTopic));
    EXPECT_EQ(HelpTopicFor(0x2FFFF), QLatin1String(HelpWindow::kContentsTopic));
}

TEST(HelpTopics, EveryLinkLeadsToATopicAndEveryTopicIsReachable) {
    const QStringList topics = AllTopics();
    ASSERT_FALSE(topics.isEmpty());
    const QStringList fromContents = LinkedTopics(HelpWindow::TopicText(HelpWindow::kContentsTopic));
    for (const QString& topic : topics) {
        for (const QString& target : LinkedTopics(HelpWindow::TopicText(topic))) {
            EXPECT_TRUE(HelpWindow::HasTopic(target))
                << topic.toStdString() << " -> " << target.toStdString();
        }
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

    window.Browser()->setSource(QUrl(QStringLiteral("article.md")));
    EXPECT_EQ(window.CurrentTopic(), QStringLiteral("article"));
    EXPECT_TRUE(window.Browser()->toPlainText().startsWith(QStringLiteral("Reading an article")));

    // Names that are not plain topic stems never reach the file system.
    for (const QString& bad :
         {QStringLiteral("../strings/shell"), QStringLiteral("no_such_topic"), QString()}) {
        EXPECT_FALSE(window.ShowTopic(bad)) << bad.toStdString();
        EXPECT_EQ(window.CurrentTopic(), QLatin1String(HelpWindow::kContentsTopic));
    }
}

class HelpOnScreens : public FrameRoadTest {
protected:
    // F1 as the frame's accelerator gives it; the help window then shows the topic.
    QString HelpOn(QWidget* screen) {
        if (screen) {
            Frame().activateWindow();
            screen->setFocus();
            testing_support::WaitUntil([&] { return QApplication::focusWidget() != nullptr; });
        }
        platform::PostCommand(&Frame(), shell::kCmdHelp);
        if (!testing_support::WaitUntil(
                [this] { return app->HelpWindow() && app->HelpWindow()->isVisible(); }))
            return {};
        const QString topic = app->HelpWindow()->CurrentTopic();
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
    ASSERT_TRUE(testing_support::WaitUntil([this] { return app->HelpWindow()->isVisible(); }));
    EXPECT_EQ(app->HelpWindow()->CurrentTopic(), QLatin1String(HelpWindow::kContentsTopic));
}

}  // namespace
