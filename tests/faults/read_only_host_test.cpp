// The viewer on a host directory that it cannot write (a share mounted read-only): it says that its
// settings cannot be saved and goes on, articles open and read as ever (their working copies go to
// the workstation's own directory), and a note is refused with its report.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <functional>

#include "documents/annotation/annotation_dlg.h"
#include "documents/annotation/annotation_record.h"
#include "frame_road_fixture.h"
#include "own_volume.h"
#include "platform/created_record_file.h"

namespace {

TEST(ReadOnlyHostTest, TheViewerReportsReadsAndRefusesNotes) {
    QByteArray output;
    const own_volume::ChildRun run = own_volume::RunChild(QStringLiteral("ReadOnlyHostChild.*"), &output);
    if (run == own_volume::ChildRun::kNoNamespace)
        GTEST_SKIP() << "a read-only mount of the test's own needs root or user namespaces";
    EXPECT_EQ(run, own_volume::ChildRun::kPassed) << output.toStdString();
}

// The installed sample set with its host and program directory C:\ZOV mounted read-only and the
// workstation directory C:\WORK beside it.
class ReadOnlyHostChild : public FrameRoadTest {
protected:
    void SetUp() override {
        if (!own_volume::InChild()) GTEST_SKIP() << "runs in a child run of ReadOnlyHostTest";
        ShellFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(cRoot + QStringLiteral("/WORK")));
        Ini(kSharedIni, "Paths", "WorkstationDirectory", "C:\\WORK");
    }
    void TearDown() override {
        FrameRoadTest::TearDown();
        if (mounted_) own_volume::Unmount(cRoot + QStringLiteral("/ZOV"));
    }

    void Start(bool withNotesFile) {
        if (withNotesFile) {
            ASSERT_EQ(platform::CreateRecordFile(cRoot + QStringLiteral("/ZOV/annot.dat"),
                                                 AnnotationFileSpec(), false),
                      0);
        }
        ASSERT_TRUE(own_volume::MountReadOnly(cRoot + QStringLiteral("/ZOV")));
        mounted_ = true;
        ASSERT_FALSE(QFile(cRoot + QStringLiteral("/ZOV/PROBE")).open(QIODevice::WriteOnly));
        platform::FlushProfileCache();
        app = std::make_unique<CZovApp>();
        ASSERT_TRUE(app->InitInstance()) << BoxTexts().join(u'|').toStdString();
        Settle();
    }

    // Writes the text as the note of a line through the Annotation Dialog.
    static void Annotate(CArticleView& view, uint16_t line, const QString& text) {
        bool shown = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<CAnnotationDlg*>(QApplication::activeModalWidget());
            if (!dialog || shown) return;
            shown = true;
            poll.stop();
            qobject_cast<QPlainTextEdit*>(FindControl(dialog, 150))->setPlainText(text);
            qobject_cast<QPushButton*>(FindControl(dialog, 1))->click();
        });
        poll.start();
        view.WriteAnnotation(line);
        EXPECT_TRUE(shown) << "no Annotation Dialog";
    }

    bool mounted_ = false;
};

TEST_F(ReadOnlyHostChild, StartsWithItsReportAndArticlesRead) {
    Start(false);
    EXPECT_TRUE(BoxTexts().contains(QStringLiteral("Unable to save ini parameters.")))
        << BoxTexts().join(u'|').toStdString();
    platform::MessageBoxScript::begin();
    CArticleView* view = ToArticle();
    ASSERT_NE(view, nullptr) << BoxTexts().join(u'|').toStdString();
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
    CArticleDoc* document = view->GetDocument();
    ASSERT_GT(document->LineCount(), 2);
    ASSERT_NE(document->GetLine(1), nullptr);
    EXPECT_FALSE(document->GetLine(1)->text.isEmpty());
    // No notes file, and none can be made: the article has no notes.
    EXPECT_FALSE(view->CanAnnotate());
    EXPECT_FALSE(QFile::exists(cRoot + QStringLiteral("/ZOV/annot.dat")));
}

TEST_F(ReadOnlyHostChild, ANoteIsRefusedWithItsReport) {
    Start(true);
    platform::MessageBoxScript::begin();
    CArticleView* view = ToArticle();
    ASSERT_NE(view, nullptr) << BoxTexts().join(u'|').toStdString();
    ASSERT_TRUE(view->CanAnnotate());
    Annotate(*view, 2, QStringLiteral("Check the hose clamps"));
    const QString boxes = BoxTexts().join(u'|');
    EXPECT_TRUE(boxes.contains(QStringLiteral("Writing Annotation file."))) << boxes.toStdString();
    EXPECT_TRUE(boxes.contains(QStringLiteral("ACCESS TO FILE DENIED"))) << boxes.toStdString();
    EXPECT_EQ(view->GetDocument()->GetLine(2)->annotationType, kNoAnnotation);
}

}  // namespace
