// View, Annotate in the running program: enabled on an article whose notes file is open, it puts up
// the line picker as the frame's floating dialog; the picker's Cancel takes it down again.
#include <QPointer>
#include <QTimer>

#include "article_frame_fixture.h"
#include "documents/annotation/annotate_line_dlg.h"
#include "documents/annotation/annotation_dlg.h"
#include "shared/tool_bar_ex.h"

namespace {

using namespace shell;

using NotesFrameTest = ArticleFrameFixture;

TEST_F(NotesFrameTest, AnnotatePutsUpTheLinePicker) {
    EXPECT_EQ(Frame().StateOfCommand(kCmdAnnotate), CMainFrame::CommandState::Disabled);
    CArticleView* view = ToArticle();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->CanAnnotate());
    EXPECT_EQ(Frame().StateOfCommand(kCmdAnnotate), CMainFrame::CommandState::Enabled);
    EXPECT_TRUE(QFile::exists(cRoot + "/ZOV/annot.dat"));

    platform::PostCommand(&Frame(), kCmdAnnotate);
    ASSERT_TRUE(testing_support::WaitUntil(
        [this] { return qobject_cast<CAnnotateLineDlg*>(Frame().FloatingDialog()) != nullptr; }));
    QPointer<QWidget> picker = Frame().FloatingDialog();
    EXPECT_TRUE(view->IsAnnotateMode());
    // Its top right corner on the top right of the screen area.
    const QRect area(Frame().mapToGlobal(Frame().GetScreenRect().topLeft()), Frame().GetScreenRect().size());
    EXPECT_LE(std::abs(picker->frameGeometry().right() - area.right()), 8) << picker->frameGeometry().right();
    EXPECT_EQ(picker->frameGeometry().top(), area.top());

    auto* cancel = qobject_cast<QPushButton*>(FindControl(picker, CAnnotateLineDlg::kCancelId));
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    EXPECT_TRUE(Gone(picker));
    EXPECT_FALSE(view->IsAnnotateMode());

    // Picking a line opens its note and takes the picker down.
    platform::PostCommand(&Frame(), kCmdAnnotate);
    ASSERT_TRUE(testing_support::WaitUntil(
        [this] { return qobject_cast<CAnnotateLineDlg*>(Frame().FloatingDialog()) != nullptr; }));
    picker = Frame().FloatingDialog();
    bool opened = false;
    QTimer::singleShot(0, [&] {
        testing_support::WaitUntil([] { return QApplication::activeModalWidget() != nullptr; });
        if (auto* dialog = qobject_cast<CAnnotationDlg*>(QApplication::activeModalWidget())) {
            opened = true;
            dialog->reject();
        }
    });
    const uint16_t line = view->layout().topLine() + 3;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      QPoint(200, view->layout().RowTop(line) + view->layout().lineHeight() / 2));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(Gone(picker));
}

}  // namespace
