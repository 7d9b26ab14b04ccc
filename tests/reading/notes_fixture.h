// An article screen for the notes tests (the view fixture of the navigation tests, with annot.dat
// in the host directory C:\HOST) and the means to drive the modal Annotation Dialog: an action runs
// on the dialog once it is up. Without a sound server of the test's own, the tests see no audio
// device.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "article_view_fixture.h"
#include "documents/annotation/annotation_dlg.h"
#include "documents/annotation/annotation_file.h"
#include "documents/annotation/annotation_record.h"
#include "platform/record_status.h"
#include "shared/controls.h"

class NotesFixture : public ArticleViewFixture {
protected:
    static constexpr int kNoteLine = 5;

    void SetUp() override {
        // No sound server but one a test starts itself.
        if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) qputenv("PULSE_SERVER", "unix:/nonexistent/native");
        ArticleViewFixture::SetUp();
    }

    // A one-title list whose article has lines "Line 1" to "Line 30", opened in a view.
    void OpenArticle() {
        SetTitles({"Notes"});
        PutPlain("ART0", Lines(30, "Line"));
        Open(0, "Notes", 20);
    }
    void Reopen() {
        view.reset();
        bar.reset();
        document.reset();
        Open(0, "Notes", 20);
    }

    // Runs the action on the next Annotation Dialog shown; then writes the line's note.
    void Annotate(uint16_t line, const std::function<void(CAnnotationDlg&)>& action) {
        bool ran = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<CAnnotationDlg*>(QApplication::activeModalWidget());
            if (!dialog || ran) return;
            ran = true;
            poll.stop();
            action(*dialog);
            // An action that leaves the dialog open ends it without a change.
            if (dialog->isVisible() && QApplication::activeModalWidget() == dialog) dialog->reject();
        });
        poll.start();
        view->WriteAnnotation(line);
        EXPECT_TRUE(ran) << "no Annotation Dialog for line " << line;
    }

    static QPushButton* Button(CAnnotationDlg& dialog, int id) {
        return qobject_cast<QPushButton*>(FindControl(&dialog, id));
    }
    static QPlainTextEdit* Text(CAnnotationDlg& dialog) {
        return qobject_cast<QPlainTextEdit*>(FindControl(&dialog, 150));
    }
    static void Write(CAnnotationDlg& dialog, const QString& text) {
        Text(dialog)->setPlainText(text);
        Button(dialog, 1)->click();
    }

    // The stored note of a line, read through a file object of its own; empty when none.
    static QByteArray Stored(uint16_t line) {
        AnnotationFile file;
        QByteArray record;
        if (!file.Open() || file.Read(AnnotationKey("ART0    ", line), &record) != platform::kStatusOk)
            return {};
        return record;
    }
    // A note as another program would have stored it, with the checksum of the line as shown.
    void Store(uint16_t line, uint8_t type, const QByteArray& sound, const QByteArray& text) {
        AnnotationFile file;
        ASSERT_TRUE(file.Open());
        CArticleLine* shown = document->GetLine(line);
        ASSERT_NE(shown, nullptr);
        const uint16_t checksum = Crc16Ccitt(shown->text);
        QByteArray record = AnnotationKey("ART0    ", line) + char(type) +
                            sound.leftJustified(kSoundNameLength, ' ', true) + char(checksum & 0xFF) +
                            char(checksum >> 8) + QByteArray(5, ' ') + text;
        ASSERT_EQ(file.Insert(record), platform::kStatusOk);
    }

    uint8_t IconOf(uint16_t line) const {
        CArticleLine* shown = document->GetLine(line);
        return shown ? shown->annotationType : 0xFF;
    }
};
