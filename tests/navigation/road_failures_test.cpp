// Failures along the road, each met as a user meets it: a missing index file, a missing article and
// a cancelled disc prompt. Each shows its message, and the program goes on: the screen it was on
// still works, Home leads to the front screen and the road can be taken again.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDirIterator>
#include <QLabel>
#include <QTimer>

#include "data/swap_disc_dlg.h"
#include "frame_road_fixture.h"

namespace {

using namespace shell;

constexpr uint8_t kVostok = 3;
constexpr uint16_t kKirovHatchback = 301;

class RoadFailuresTest : public FrameRoadTest {
protected:
    // The first real file of that base name under a folder, whatever its case and extension.
    static QString FindFile(const QString& folder, const QString& baseName) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (it.fileInfo().completeBaseName().compare(baseName, Qt::CaseInsensitive) == 0) return path;
        }
        return {};
    }

    // The machine's drive `letter` moved to a copy of its folder in this test's home, or to an empty folder.
    void MoveDrive(char letter, bool copy) {
        const QString ini = testing_support::Home() + QStringLiteral("/machine.ini");
        QString text = QString::fromLatin1(testing_support::ReadFile(ini));
        const QString key = QLatin1Char(letter) + QStringLiteral("=");
        const qsizetype at = text.indexOf(u'\n' + key) + 1;
        ASSERT_GT(at, 0);
        const qsizetype end = text.indexOf(u'\n', at);
        const QString from = text.mid(at + key.size(), end - at - key.size()).trimmed();
        const QString to = testing_support::Home() + QStringLiteral("/drive") + QLatin1Char(letter);
        QDir(to).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(to));
        if (copy) {
            QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString source = it.next();
                const QString target = to + source.mid(from.size());
                QDir().mkpath(QFileInfo(target).absolutePath());
                ASSERT_TRUE(QFile::copy(source, target));
            }
        }
        text.replace(at, end - at, key + to);
        ASSERT_TRUE(testing_support::WriteFile(ini, text.toLatin1()));
        platform::Machine::reload();
        drives_[letter] = to;
    }

    // A vehicle whose articles lie on disc B.
    static constexpr SampleVehicle kKirov{kYear1995, "1995",          kVostok,
                                          "VOSTOK",  kKirovHatchback, "KIROV 1.6L HATCHBACK"};

    // The program goes on: Home shows the front screen and the road to an article is open again.
    void ExpectUsable() {
        platform::PostCommand(&Frame(), kCmdHome);
        ASSERT_TRUE(testing_support::WaitUntil([this] { return Frame().CurrentScreen() == nullptr; }));
        platform::MessageBoxScript::begin();
        EXPECT_NE(ToArticle(), nullptr);
        EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
    }

    std::map<char, QString> drives_;
};

TEST_F(RoadFailuresTest, MissingIndexFileIsReportedAndTheSectionsScreenStaysUsable) {
    // The vehicle's article entries: read when a section's titles are listed.
    const QString index = cRoot + QStringLiteral("/ZOV/INDEX/VYD/INDEX5A.IDX");
    const QString aside = index + QStringLiteral(".aside");
    ASSERT_TRUE(QFile::rename(index, aside));
    CCategory* category = ToCategories();
    ASSERT_NE(category, nullptr);
    QPushButton* engine = Button(*category, QStringLiteral("Engine"));
    ASSERT_NE(engine, nullptr);
    engine->click();
    CSectionsDialog* sections = WaitForScreen<CSectionsDialog>();
    ASSERT_NE(sections, nullptr);
    auto* list = qobject_cast<QListWidget*>(FindControl(sections, CSectionsDialog::kSectionList));
    ASSERT_NE(list, nullptr);
    ClickRow(list, 0);
    ASSERT_TRUE(testing_support::WaitUntil([] { return !BoxTexts().isEmpty(); }));
    Settle();
    ASSERT_EQ(BoxTexts().size(), 1) << BoxTexts().join(u'|').toStdString();
    EXPECT_TRUE(BoxTexts().first().contains(QStringLiteral("Unable to open INDEX5A.")))
        << BoxTexts().first().toStdString();
    EXPECT_EQ(sections->TitleList()->count(), 0);
    EXPECT_EQ(Frame().CurrentScreen(), sections);

    // With the file back, the same section lists its titles.
    ASSERT_TRUE(QFile::rename(aside, index));
    ClickRow(list, 0);
    EXPECT_TRUE(testing_support::WaitUntil([sections] { return sections->TitleList()->count() > 0; }));
    ExpectUsable();
}

TEST_F(RoadFailuresTest, MissingArticleIsReportedAndTheTitlesStayOpen) {
    MoveDrive('D', true);
    const QString article = FindFile(drives_['D'] + QStringLiteral("/TEXT"), QStringLiteral("HBR10041"));
    ASSERT_FALSE(article.isEmpty());
    const QString aside = article + QStringLiteral(".aside");
    ASSERT_TRUE(QFile::rename(article, aside));

    CSectionsDialog* sections = ToEngineTitles();
    ASSERT_NE(sections, nullptr);
    ClickRow(sections->TitleList(), 0);
    ASSERT_TRUE(testing_support::WaitUntil([] { return !BoxTexts().isEmpty(); }));
    Settle();
    ASSERT_EQ(BoxTexts().size(), 1) << BoxTexts().join(u'|').toStdString();
    EXPECT_TRUE(BoxTexts().first().contains(QStringLiteral("HBR10041.vy2 or .vyz")))
        << BoxTexts().first().toStdString();
    EXPECT_EQ(Frame().CurrentScreen(), sections);
    EXPECT_EQ(Frame().ArticleBar(), nullptr);

    // The next title of the same list opens.
    platform::MessageBoxScript::begin();
    ClickRow(sections->TitleList(), 1);
    EXPECT_NE(WaitForScreen<CArticleView>(), nullptr);
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();

    ASSERT_TRUE(QFile::rename(aside, article));
    ExpectUsable();
}

TEST_F(RoadFailuresTest, CancelledDiscPromptLeavesTheTitlesOpen) {
    // Disc B is not in any drive.
    MoveDrive('E', false);
    CSectionsDialog* sections = ToEngineTitles(kKirov);
    ASSERT_NE(sections, nullptr);

    QString prompt;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<CSwapDiscDlg*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        poll.stop();
        if (auto* text = qobject_cast<QLabel*>(FindControl(dialog, CSwapDiscDlg::kMessageId)))
            prompt = text->text();
        dialog->reject();
    });
    poll.start();
    ClickRow(sections->TitleList(), 0);
    ASSERT_TRUE(testing_support::WaitUntil([&] { return !prompt.isEmpty(); })) << "no disc prompt";
    Settle();
    EXPECT_TRUE(prompt.contains(QStringLiteral("SAMPLE SERVICE DATA DISC B"))) << prompt.toStdString();
    EXPECT_EQ(Frame().CurrentScreen(), sections);
    EXPECT_EQ(Frame().ArticleBar(), nullptr);
    ExpectUsable();
}

}  // namespace
