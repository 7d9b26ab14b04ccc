// The notes of the article view: the icons of annotated lines, the line picker's mode and the
// whole annotation of one line through the Annotation Dialog.
#include <QApplication>
#include <QPainter>

#include "documents/annotation/annotation_dlg.h"
#include "documents/annotation/annotation_file.h"
#include "documents/annotation/annotation_record.h"
#include "documents/article/article_doc.h"
#include "documents/article/article_line.h"
#include "documents/article/article_view.h"
#include "platform/file_system.h"
#include "platform/record_status.h"
#include "shared/error_report.h"
#include "shared/pictures.h"
#include "shared/shell_link.h"

namespace {

constexpr uint32_t kLineChanged = 34;
constexpr int kIconLeft = 5;
constexpr int kIconSize = 32;
const QString kWritingAnnotationFile = QStringLiteral("Writing Annotation file.");

QString IconName(uint8_t type) {
    switch (type) {
        case kReceivedNote:
            return QStringLiteral("M_IN_NOTE");
        case kNoteToSend:
            return QStringLiteral("M_OUT_NOTE");
        default:
            return QStringLiteral("L_NOTE");
    }
}

void PutChecksum(QByteArray& record, uint16_t checksum) {
    record[kChecksumOffset] = char(checksum & 0xFF);
    record[kChecksumOffset + 1] = char(checksum >> 8);
}

}  // namespace

bool CArticleView::CanAnnotate() const {
    return document_ && document_->AnnotationsAvailable();
}

void CArticleView::EnterAnnotateMode() {
    annotateMode_ = true;
    annotatePending_ = true;
    viewport()->setCursor(Qt::CrossCursor);
}

void CArticleView::LeaveAnnotateMode() {
    annotateMode_ = false;
    viewport()->unsetCursor();
}

void CArticleView::DrawAnnotationIcon(QPainter& painter, const CArticleLine& line, int y) {
    // The icon fits its row, so that icons of neighbouring lines stay apart.
    const int size = std::min(kIconSize, layout_.lineHeight());
    const QIcon icon = LoadIconResource(IconName(line.annotationType));
    icon.paint(&painter, QRect(kIconLeft, y + (layout_.lineHeight() - size) / 2, size, size));
}

void CArticleView::WriteAnnotation(uint16_t lineNumber) {
    if (!CanAnnotate()) return;
    CAnnotationDlg dialog(window());
    CArticleLine* line = document_->GetLine(lineNumber);
    if (!line) return;
    AnnotationFile& file = *document_->Annotations();
    const QByteArray key = AnnotationKey(document_->AnnotationStem(), lineNumber);

    QByteArray record;
    if (file.Read(key, &record) == platform::kStatusOk) {
        dialog.SetRecord(record, int(record.size()));
        if (Crc16Ccitt(line->text) != StoredChecksum(record))
            ReportErrorBrief(kLineChanged, kSourceProgram, QString(), ZOV_HERE);
    } else {
        record.clear();
        dialog.SetRecord(QByteArray(kAnnotationBufferSize, ' '), 0);
    }
    // A sound name from the record counts only when it is a bare file name.
    const QString recordSound = RecordSoundName(record);
    if (recordSound.isEmpty())
        dialog.SetSoundName(NewSoundName(document_->ArticleName()), false);
    else
        dialog.SetSoundName(recordSound, true);

    ShellLink* shell = Shell();
    if (shell) shell->EnableToolbar(0);
    const int answer = dialog.exec();
    if (shell) shell->EnableToolbar(1);
    if (answer != QDialog::Accepted) return;

    QByteArray current;
    const bool exists = file.Read(key, &current) == platform::kStatusOk;
    line = document_->GetLine(lineNumber);
    if (dialog.DeleteRequested()) {
        // Without a note of this line there is nothing to delete: no other record is touched.
        if (!exists) return;
        const int16_t status = file.Delete();
        if (status != platform::kStatusOk) {
            ReportError(uint32_t(uint16_t(status)), kSourceDatabase, kWritingAnnotationFile, ZOV_HERE);
            return;
        }
        const QString sound = RecordSoundName(current);
        if (!sound.isEmpty()) platform::DeleteFile(SoundFilePath(sound));
        if (line) line->annotationType = kNoAnnotation;
        viewport()->update();
        return;
    }
    QByteArray out = dialog.RecordImage().left(dialog.RecordLength());
    if (out.size() < kAnnotationFixedLength) return;
    out.replace(0, kAnnotationKeyLength, key);
    if (line) PutChecksum(out, Crc16Ccitt(line->text));
    const int16_t status = exists ? file.Update(out) : file.Insert(out);
    // Of the note's earlier sound and one saved in this run, the one the stored note does not name goes.
    const QString saved = dialog.SavedSound();
    const QString earlier = exists ? RecordSoundName(current) : QString();
    const bool twoFiles = !saved.isEmpty() && saved.compare(earlier, Qt::CaseInsensitive) != 0;
    if (status != platform::kStatusOk) {
        if (twoFiles) platform::DeleteFile(SoundFilePath(saved));
        ReportError(uint32_t(uint16_t(status)), kSourceDatabase, kWritingAnnotationFile, ZOV_HERE);
        return;
    }
    if (twoFiles && !earlier.isEmpty()) platform::DeleteFile(SoundFilePath(earlier));
    if (line) line->annotationType = AnnotationTypeOf(out);
    viewport()->update();
}
