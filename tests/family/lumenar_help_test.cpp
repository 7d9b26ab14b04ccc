// Help files of our own format, and the Lumenar and advertiser commands that open them from the
// Lumenar directory of the installed sample disc.
#include <gtest/gtest.h>

#include <QFile>
#include <QTextBrowser>

#include "frame_road_fixture.h"
#include "platform/dos_path.h"
#include "platform/help_file.h"
#include "platform/help_window.h"
#include "platform/messages.h"
#include "test_support.h"

namespace {

using platform::HelpFileStatus;
using platform::HelpPageFromText;

// Line ends are mixed on purpose, with CR LF in most lines and a bare LF in the last two. The text
// before the first @topic line is the index.
const QByteArray kHelpText = QByteArrayLiteral(
    "ZOVHELP\r\n# Parts catalogue\r\nThe index.\r\n@topic 25\r\n## Brake lines\r\nBleed them.\r\n"
    "@topic 26\n## Hoses\n");

TEST(HelpFile, PagesByContextAndFilesOfOtherFormats) {
    struct Case {
        const char* name;
        QByteArray bytes;
        int context;
        HelpFileStatus status;
        const char* page;
    };
    // The signature and the @topic lines are not part of a page, and CR LF becomes LF. The last
    // topic ends in two line ends because the text after the final LF counts as one more, empty
    // line. The file that is too large has a valid signature, so only its size can be the reason
    // for refusing it.
    const Case cases[] = {
        {"index", kHelpText, 0, HelpFileStatus::Shown, "# Parts catalogue\nThe index.\n"},
        {"topic", kHelpText, 25, HelpFileStatus::Shown, "## Brake lines\nBleed them.\n"},
        {"last topic", kHelpText, 26, HelpFileStatus::Shown, "## Hoses\n\n"},
        {"no such topic", kHelpText, 7, HelpFileStatus::NoSuchTopic, ""},
        {"a binary help file", QByteArray("?_\x03\x00\x10\x00\x00\x00", 8), 0, HelpFileStatus::OtherFormat,
         ""},
        {"no signature", QByteArrayLiteral("# Parts\n"), 0, HelpFileStatus::OtherFormat, ""},
        {"empty", QByteArray(), 0, HelpFileStatus::OtherFormat, ""},
        {"too large", QByteArray("ZOVHELP\n") + QByteArray(platform::kMaxHelpFileBytes, 'x'), 0,
         HelpFileStatus::OtherFormat, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::HelpPage page = HelpPageFromText(c.bytes, c.context);
        EXPECT_EQ(page.status, c.status);
        // For the refused files this also checks that no text comes along with the status.
        EXPECT_EQ(page.markdown, QString::fromUtf8(c.page));
    }
}

class LumenarCommands : public FrameRoadTest {
protected:
    // The paths kept are real ones and need no translation here. A file written twice is listed
    // twice; the second removal finds nothing and its result is ignored.
    void TearDown() override {
        for (const QString& file : written_)
            QFile::remove(file);
        FrameRoadTest::TearDown();
    }

    // Opening for writing only empties an existing file, so a second call replaces the content.
    void Write(const QString& dosPath, const QByteArray& bytes) {
        const QString real = platform::RealPath(dosPath);
        QFile file(real);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << real.toStdString();
        file.write(bytes);
        written_ << real;
    }

    QString Shown() const {
        platform::HelpWindow* window = app->HelpWindow();
        return window && window->isVisible() ? window->Browser()->toPlainText() : QString();
    }

    static QString Watch() {
        QFile file(platform::RealPath(QStringLiteral("C:\\ZOV\\WATCH.TXT")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    QStringList written_;
};

TEST_F(LumenarCommands, AdvertiserAndLumenarHelpOpenTheirFilesFromTheLumenarDirectory) {
    // The value is the name and the menu text, parted by a comma. The first eight letters of the
    // name give the file, hence PARTSCAT.HLP below.
    Ini(QStringLiteral("C:\\ZOV\\ADVERT.INI"), "Advertiser", "Advertiser1", "PARTSCATALOGUE,Parts Catalogue");
    Ini(QStringLiteral("C:\\ZOV\\ADVERT.INI"), "Advertiser", "Advertiser2", "..\\..\\ZOV\\ZOV,Elsewhere");
    Write(QStringLiteral("D:\\LUMENAR\\PARTSCAT.HLP"), kHelpText);

    // The menus offer the items enabled.
    EXPECT_EQ(Frame().StateOfCommand(shell::kCmdFirstAdvertiser), CMainFrame::CommandState::Enabled);
    EXPECT_EQ(Frame().StateOfCommand(shell::kCmdLumenarHelp), CMainFrame::CommandState::Enabled);

    platform::PostCommand(&Frame(), shell::kCmdFirstAdvertiser);
    ASSERT_TRUE(testing_support::WaitUntil([this] { return !Shown().isEmpty(); }));
    EXPECT_TRUE(Shown().startsWith(QStringLiteral("Parts catalogue"))) << Shown().toStdString();
    // The log keeps the full name, not the eight letters used for the file.
    EXPECT_TRUE(Watch().contains(QStringLiteral("PARTSCATALOGUE")));
    app->HelpWindow()->hide();

    // A stem that names a path opens nothing and says so; an advertiser without a value is not there.
    platform::PostCommand(&Frame(), shell::kCmdFirstAdvertiser + 1);
    platform::PostCommand(&Frame(), shell::kCmdFirstAdvertiser + 2);
    // Both posted commands run during this pause. Exactly one box afterwards means that the
    // advertiser without a value stayed silent.
    Settle(100);
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_EQ(BoxTexts(), QStringList({QStringLiteral("Unable to show help information")}));

    // A help file of another format gets a plain message.
    Write(QStringLiteral("D:\\LUMENAR\\LUMENAR.HLP"), QByteArray("?_\x03\x00\x10\x00\x00\x00", 8));
    platform::PostCommand(&Frame(), shell::kCmdLumenarHelp);
    // The boxes are counted from the start of the test, so the second one belongs to this command.
    ASSERT_TRUE(testing_support::WaitUntil([] { return BoxTexts().size() == 2; }));
    EXPECT_TRUE(BoxTexts().last().contains(QStringLiteral("LUMENAR.HLP")));
    EXPECT_TRUE(Shown().isEmpty());

    Write(QStringLiteral("D:\\LUMENAR\\LUMENAR.HLP"), kHelpText);
    // The same command that has just failed now succeeds, so the file is read again each time and
    // the failure is not remembered.
    platform::PostCommand(&Frame(), shell::kCmdLumenarHelp);
    ASSERT_TRUE(testing_support::WaitUntil([this] { return !Shown().isEmpty(); }));
    EXPECT_TRUE(Watch().contains(QStringLiteral("LUMENAR")));
}

}  // namespace
