// Printing from the real program: File Print opens the Print dialog that fits the screen, and its
// Print button prints on the PDF printer and leaves the frame usable.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>

#include "documents/print/article_print_dlg.h"
#include "documents/print/printer_helpers.h"
#include "documents/print/screen_print_dlg.h"
#include "frame_road_fixture.h"
#include "print_fixture.h"

namespace {

using namespace shell;

class FramePrintTest : public FrameRoadTest {
protected:
    void SetUp() override {
        FrameRoadTest::SetUp();
        // The installation's machine.ini, with the PDF printer writing into the test's folder.
        QDir(print_test::PdfFolder()).removeRecursively();
        QFile machine(testing_support::Home() + "/machine.ini");
        ASSERT_TRUE(machine.open(QIODevice::Append));
        machine.write("\r\n[Printers]\r\nPdfFolder=" + print_test::PdfFolder().toUtf8() + "\r\n");
        machine.close();
        platform::Machine::reload();
    }
    CMainFrame::CommandState State(unsigned command) { return Frame().StateOfCommand(command); }
    template <typename Dialog>
    Dialog* WaitForDialog() {
        EXPECT_TRUE(
            testing_support::WaitUntil([this] { return qobject_cast<Dialog*>(Frame().FloatingDialog()); }));
        return qobject_cast<Dialog*>(Frame().FloatingDialog());
    }
};

TEST_F(FramePrintTest, TheSectionsListAndTheArticlePrintFromTheirDialogs) {
    EXPECT_EQ(State(kCmdPrint), CMainFrame::CommandState::Disabled);
    EXPECT_EQ(State(kCmdPrintPreferences), CMainFrame::CommandState::Enabled);
    CCategory* category = ToCategories();
    ASSERT_NE(category, nullptr);
    Button(*category, QStringLiteral("Engine"))->click();
    CSectionsDialog* sections = WaitForScreen<CSectionsDialog>();
    ASSERT_NE(sections, nullptr);
    Settle();
    EXPECT_EQ(State(kCmdPrint), CMainFrame::CommandState::Disabled);
    ClickRow(qobject_cast<QListWidget*>(FindControl(sections, CSectionsDialog::kSectionList)), 0);
    ASSERT_TRUE(testing_support::WaitUntil([sections] { return sections->TitleList()->count() > 0; }));
    EXPECT_EQ(State(kCmdPrint), CMainFrame::CommandState::Enabled);
    EXPECT_EQ(State(kCmdPrintPreferences), CMainFrame::CommandState::Disabled);

    platform::PostCommand(&Frame(), kCmdPrint);
    CScreenPrintDlg* listDialog = WaitForDialog<CScreenPrintDlg>();
    ASSERT_NE(listDialog, nullptr);
    qobject_cast<QPushButton*>(FindControl(listDialog, 1))->click();
    ASSERT_TRUE(testing_support::WaitUntil([] { return print_test::Printed().size() == 1; }));
    EXPECT_EQ(print_test::Printed()[0], "Title List.pdf");
    EXPECT_TRUE(
        print_test::PdfText("Title List.pdf").contains(sections->TitleList()->item(0)->text().trimmed()));
    EXPECT_TRUE(Frame().isEnabled());
    EXPECT_FALSE(IsPrintInProgress());
    // The user learns where the file went.
    EXPECT_EQ(Frame().StatusBarWidget()->currentMessage(),
              "Printed to " + QDir(print_test::PdfFolder()).filePath("Title List.pdf"));
    // The message stands alone in the status bar, also after the panes' updates, which show the
    // vehicle again once it has gone.
    const auto shownPanes = [this] {
        int shown = 0;
        for (const QLabel* pane : Frame().StatusBarWidget()->findChildren<QLabel*>())
            if (pane->property("paneId").isValid() && pane->isVisible()) ++shown;
        return shown;
    };
    Settle();
    EXPECT_EQ(shownPanes(), 0);
    Frame().StatusBarWidget()->clearMessage();
    Settle();
    EXPECT_GT(shownPanes(), 0);

    ClickRow(sections->TitleList(), 0);
    CArticleView* article = WaitForScreen<CArticleView>();
    ASSERT_NE(article, nullptr);
    Settle();
    platform::PostCommand(&Frame(), kCmdPrint);
    CArticlePrintDlg* articleDialog = WaitForDialog<CArticlePrintDlg>();
    ASSERT_NE(articleDialog, nullptr);
    qobject_cast<QPushButton*>(FindControl(articleDialog, 1))->click();
    ASSERT_TRUE(testing_support::WaitUntil([] { return print_test::Printed().size() == 2; }));
    EXPECT_TRUE(print_test::Printed().contains("Article Print.pdf"));
    EXPECT_TRUE(print_test::PdfText("Article Print.pdf").contains("TELLUS"));
    EXPECT_TRUE(Frame().isEnabled());
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
}

// File Print waits a moment first: a left-button press that came meanwhile only beeps, and the other
// messages that waited with it are handled.
TEST_F(FramePrintTest, ALeftClickWaitingBehindPrintIsDropped) {
    class Probe : public QWidget {
    public:
        QList<Qt::MouseButton> pressed;

    protected:
        void mousePressEvent(QMouseEvent* event) override { pressed << event->button(); }
    };
    Probe probe;
    probe.show();
    // The start-up's own messages are handled first.
    Settle();
    const auto press = [](Qt::MouseButton button) {
        return new QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), button, button,
                               Qt::NoModifier);
    };
    platform::PostCommand(&Frame(), kCmdPrint);
    QCoreApplication::postEvent(&probe, press(Qt::LeftButton));
    QCoreApplication::postEvent(&probe, press(Qt::RightButton));
    bool after = false;
    QMetaObject::invokeMethod(
        &probe, [&after] { after = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(testing_support::WaitUntil([&after] { return after; }));
    EXPECT_EQ(probe.pressed, QList<Qt::MouseButton>{Qt::RightButton});
}

}  // namespace
