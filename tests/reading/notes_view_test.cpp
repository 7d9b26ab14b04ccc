// Notes on article lines without sound: writing, the stored record, the icon, the changed-line
// warning, read-only notes, Delete (also where there is no note, or it fails) and the line picker.
#include <sqlite3.h>
#include <QFile>
#include <QLabel>
#include <QTest>

#include "dialog_layout.h"
#include "documents/annotation/annotate_line_dlg.h"
#include "documents/annotation/annotation_dlg.h"
#include "notes_fixture.h"
#include "platform/dos_path.h"

namespace {

using NotesViewTest = NotesFixture;

// Follows one note from the dialog to the stored bytes and back into a reopened document, with the
// icon read at each stage.
TEST_F(NotesViewTest, SavingWritesTheRecordAndTheIcon) {
    OpenArticle();
    ASSERT_TRUE(view->CanAnnotate());
    // The annotation file is there before any note is saved, while the line still has type 0,
    // which stands for no note.
    EXPECT_TRUE(QFile::exists(home + "/c/HOST/annot.dat"));
    EXPECT_EQ(IconOf(kNoteLine), 0);
    Annotate(kNoteLine, [](CAnnotationDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Annotation Dialog");
        // Without an audio device only the text can be written.
        EXPECT_FALSE(Button(dialog, 3)->isEnabled());
        EXPECT_FALSE(Button(dialog, 134)->isEnabled());
        EXPECT_FALSE(FindControl(&dialog, 146)->isVisible());
        Write(dialog, "Check the torque");
    });
    const QByteArray record = Stored(kNoteLine);
    // A record is 32 bytes of header and then the bare text with no terminator: "Check the torque"
    // has 16 characters, so 48 bytes.
    ASSERT_EQ(record.size(), 32 + 16);
    // The key takes the first 12 bytes: the title padded with spaces to eight characters, then the
    // line number. The checks on bytes 0 to 11, 13 to 24 and 27 to 31 leave byte 12 for the type
    // and bytes 25 and 26 for the 16-bit checksum.
    EXPECT_EQ(record.left(12), AnnotationKey("ART0    ", kNoteLine));
    EXPECT_EQ(AnnotationTypeOf(record), kLocalNote);
    // Twelve spaces mean that the note has no sound. The field is as wide as a name such as
    // ART00000.000.
    EXPECT_EQ(record.mid(13, 12), QByteArray(12, ' '));
    // The checksum covers the text of the article line, not the note, so a later visit can tell
    // that the line has changed.
    EXPECT_EQ(StoredChecksum(record), Crc16Ccitt(document->GetLine(kNoteLine)->text));
    EXPECT_EQ(record.mid(27, 5), QByteArray(5, ' '));
    EXPECT_EQ(record.mid(32), "Check the torque");
    EXPECT_EQ(IconOf(kNoteLine), kLocalNote);
    // A new document reads the type with the line.
    Reopen();
    EXPECT_EQ(IconOf(kNoteLine), kLocalNote);
    // The neighbouring line shows that the type is looked up by line number and not by title
    // alone.
    EXPECT_EQ(IconOf(kNoteLine + 1), 0);
    EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join(u'|').toStdString();
}

TEST_F(NotesViewTest, EmptyTextWritesNothingAndLongTextIsCutToWhatIsStored) {
    OpenArticle();
    Annotate(kNoteLine, [](CAnnotationDlg& dialog) { Write(dialog, QString()); });
    // Empty text leaves no record at all, not a bare 32-byte header.
    EXPECT_TRUE(Stored(kNoteLine).isEmpty());
    EXPECT_EQ(IconOf(kNoteLine), 0);

    Annotate(kNoteLine, [](CAnnotationDlg& dialog) {
        Text(dialog)->setPlainText(QString(1250, u'x'));
        // The edit itself holds no more than is stored.
        EXPECT_EQ(Text(dialog)->toPlainText().size(), 1200);
        Button(dialog, 1)->click();
    });
    // 1200 characters of one byte each and the 32-byte header make 1232; the last 50 of the 1250
    // are dropped.
    EXPECT_EQ(Stored(kNoteLine).size(), 1232);
}

TEST_F(NotesViewTest, AChangedLineIsFlaggedUntilTheNoteIsSavedAgain) {
    OpenArticle();
    Annotate(kNoteLine, [](CAnnotationDlg& dialog) { Write(dialog, "Before"); });
    // The same line number with other text.
    ArticleBuilder article;
    // The lines in front keep "Renamed step" at number kNoteLine, so the stored key still finds
    // the note and the checksum alone differs.
    article.AddLines(kNoteLine - 1, "Line ");
    article.AddLine("Renamed step");
    article.AddLines(25, "More ");
    PutPlain("ART0", article);
    Reopen();
    EXPECT_EQ(IconOf(kNoteLine), kLocalNote);
    // The warning does not withhold the note. Button 1 saves the same text again, now with the
    // checksum of the new line.
    Annotate(kNoteLine, [](CAnnotationDlg& dialog) {
        EXPECT_EQ(Text(dialog)->toPlainText(), "Before");
        Button(dialog, 1)->click();
    });
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(
        Boxes()[0].contains("This article has been changed since you wrote this note.  The exact line "
                            "to which you attached this note has changed."))
        << Boxes()[0].toStdString();
    // A second visit without saving: the count of boxes stays at one because the record now
    // matches the line.
    Annotate(kNoteLine, [](CAnnotationDlg& dialog) { dialog.reject(); });
    EXPECT_EQ(Boxes().size(), 1);
}

TEST_F(NotesViewTest, AReceivedNoteCanBeReadOnly) {
    OpenArticle();
    // Reopen must follow Store here, since the note's type is read together with the line when a
    // document loads it.
    Store(kNoteLine, kReceivedNote, {}, "From the publisher");
    Reopen();
    EXPECT_EQ(IconOf(kNoteLine), kReceivedNote);
    Annotate(kNoteLine, [](CAnnotationDlg& dialog) {
        EXPECT_EQ(Text(dialog)->toPlainText(), "From the publisher");
        // For this type both saving (1) and deleting (4) are switched off, although the text can
        // be read.
        EXPECT_FALSE(Button(dialog, 1)->isEnabled());
        EXPECT_FALSE(Button(dialog, 4)->isEnabled());
        EXPECT_TRUE(Button(dialog, 2)->isEnabled());
        dialog.reject();
    });
    EXPECT_EQ(AnnotationTypeOf(Stored(kNoteLine)), kReceivedNote);
}

TEST_F(NotesViewTest, DeleteRemovesTheNoteAndItsSoundAndTouchesNoOtherNote) {
    OpenArticle();
    // The sound lies beside annot.dat under the name held in the record. Four bytes are enough, as
    // the test looks at nothing but whether the file exists.
    ASSERT_TRUE(testing_support::WriteFile(home + "/c/HOST/ART00000.000", "RIFF"));
    Store(kNoteLine, kLocalNote, "ART00000.000", "With sound");
    Store(kNoteLine + 2, kLocalNote, {}, "Keep me");
    Reopen();
    // Delete on a line without a note changes nothing, least of all the note read last.
    Annotate(kNoteLine + 2, [](CAnnotationDlg&) {});
    Annotate(kNoteLine + 1, [](CAnnotationDlg& dialog) { Button(dialog, 4)->click(); });
    EXPECT_EQ(Stored(kNoteLine + 2).mid(32), "Keep me");
    EXPECT_EQ(Stored(kNoteLine).mid(32), "With sound");

    Annotate(kNoteLine, [](CAnnotationDlg& dialog) {
        EXPECT_EQ(dialog.SoundName(), "ART00000.000");
        Button(dialog, 4)->click();
    });
    EXPECT_TRUE(Stored(kNoteLine).isEmpty());
    // The sound file goes with its record; left behind, it would belong to no note.
    EXPECT_FALSE(QFile::exists(home + "/c/HOST/ART00000.000"));
    EXPECT_EQ(IconOf(kNoteLine), 0);
    EXPECT_EQ(IconOf(kNoteLine + 2), kLocalNote);
}

TEST_F(NotesViewTest, ASoundNameThatLeadsOutOfTheHostDirectoryIsNoSound) {
    OpenArticle();
    ASSERT_TRUE(testing_support::WriteFile(home + "/c/OUTSIDE.WAV", "RIFF"));
    // The name fills the 12 bytes of the sound field exactly: two dots, a backslash and the nine
    // characters of OUTSIDE.W.
    Store(kNoteLine, kLocalNote, "..\\OUTSIDE.W", "Odd name");
    Reopen();
    Annotate(kNoteLine, [](CAnnotationDlg& dialog) {
        EXPECT_EQ(dialog.SoundName(), "ART00000.000");  // a new name of its own
        Button(dialog, 4)->click();
    });
    EXPECT_TRUE(Stored(kNoteLine).isEmpty());
    EXPECT_TRUE(QFile::exists(home + "/c/OUTSIDE.WAV"));
}

TEST_F(NotesViewTest, AFailedDeleteIsReportedAndTheIconStays) {
    OpenArticle();
    Store(kNoteLine, kLocalNote, {}, "Locked");
    Reopen();
    // Another program holds the file's write lock for longer than a writer waits.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QString(home + "/c/HOST/annot.dat").toUtf8().constData(), &other), SQLITE_OK);
    Annotate(kNoteLine, [other](CAnnotationDlg& dialog) {
        // BEGIN IMMEDIATE takes SQLite's write lock at once without changing anything. It is taken
        // after the dialog has opened, so the lock meets the delete and not the opening of the
        // box.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        Button(dialog, 4)->click();
    });
    // The rollback frees the lock and leaves the file as it was, so the note read back below shows
    // what the failed delete did.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes()[0].contains("Writing Annotation file.")) << Boxes()[0].toStdString();
    // The icon follows the outcome in the file, not the press of the button.
    EXPECT_EQ(IconOf(kNoteLine), kLocalNote);
    EXPECT_EQ(Stored(kNoteLine).mid(32), "Locked");
}

TEST_F(NotesViewTest, TheLinePickerAnnotatesTheLineClicked) {
    OpenArticle();
    QWidget frame;
    frame.resize(800, 600);
    CAnnotateLineDlg picker(view.get(), QRect(0, 0, 800, 560), &frame);
    picker.show();
    EXPECT_EQ(picker.windowTitle(), "Annotation");
    EXPECT_FALSE(picker.findChild<QLabel*>("noteIcon")->pixmap().isNull());
    // Showing the picker is what puts the view into annotate mode; the one click further down ends
    // that mode again.
    EXPECT_TRUE(view->IsAnnotateMode());
    const uint16_t line = 9;
    const QPoint at(200, view->layout().RowTop(line) + view->layout().lineHeight() / 2);
    bool ran = false;
    // The click below does not return until the note box has closed, so the code that fills the
    // box in must be queued first. It waits for the box because the timer may fire before the box
    // is up, and `ran` shows that it was the expected dialog.
    QTimer::singleShot(0, [&] {
        testing_support::WaitUntil([] { return QApplication::activeModalWidget() != nullptr; });
        if (auto* dialog = qobject_cast<CAnnotationDlg*>(QApplication::activeModalWidget())) {
            ran = true;
            Write(*dialog, "Picked");
        }
    });
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(ran);
    EXPECT_EQ(Stored(line).mid(32), "Picked");
    EXPECT_FALSE(view->IsAnnotateMode());
    // Without the picker a click on a plain line only marks it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(view->mark().start, line);
}

// The first and the last line show the notice in their place; a note on either still shows its icon.
TEST_F(NotesViewTest, NotesOnTheNoticeLinesShowTheirIcons) {
    OpenArticle();
    Store(1, kLocalNote, {}, "First");
    view->GoToLine(30, false);
    Store(30, kReceivedNote, {}, "Last");
    Reopen();
    ASSERT_EQ(IconOf(1), kLocalNote);
    // Counts the pixels of one row's icon column whose grey value is below 160: black at 0 counts,
    // white at 255 does not. The row must be on screen, because its position is used directly in
    // the grabbed picture.
    auto darkInIconColumn = [this](uint16_t line) {
        const QImage shown = view->viewport()->grab().toImage();
        const int top = view->layout().RowTop(line);
        int dark = 0;
        for (int y = top; y < top + view->layout().lineHeight(); ++y)
            for (int x = 0; x < kAnnotationColumnWidth; ++x)
                if (qGray(shown.pixel(x, y)) < 160) ++dark;
        return dark;
    };
    EXPECT_GT(darkInIconColumn(1), 10);
    EXPECT_EQ(darkInIconColumn(2), 0);
    view->GoToLine(30, false);
    // Stops the test if the row is out of view, where the pixel count would mean nothing.
    ASSERT_TRUE(view->IsLineShown(30));
    EXPECT_GT(darkInIconColumn(30), 10);
}

// Neither the line picker nor the note box cuts a text or lays a control over another on the usual
// screens.
TEST_F(NotesViewTest, TheLinePickerAndTheNoteBoxCutNoText) {
    OpenArticle();
    for (const QSize size : dialog_layout::kScreenSizes) {
        // Declared before the picker so that it is destroyed after it; the picker stands on this
        // screen's frame.
        dialog_layout::ScreenOfSize screen(size);
        CAnnotateLineDlg picker(view.get(), QRect(QPoint(0, 0), size), screen.frame());
        picker.show();
        const QStringList faults = dialog_layout::Faults(picker);
        EXPECT_TRUE(faults.isEmpty()) << size.width() << ":\n" << faults.join('\n').toStdString();
    }
    const QStringList faults =
        dialog_layout::FaultsOnScreens([](QWidget* frame) { return new CAnnotationDlg(frame); });
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

}  // namespace
