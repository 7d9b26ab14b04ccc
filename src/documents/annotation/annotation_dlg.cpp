/*
 * Edits one note record in memory together with its recorded sound. SetRecord and SetSoundName
 * have to come before the run, since OnInitDialog takes the text, the type and the button states
 * from them. A recording runs from StartRecording through the ticks to StopRecording and then
 * stays in the open wave device, marked by recordingMade_, until it is saved or dropped. Save and
 * Delete both end in the base class's OnOK, so the caller needs DeleteRequested to tell them
 * apart.
 */
#include "documents/annotation/annotation_dlg.h"

#include <QApplication>
#include <QMessageBox>

#include "documents/annotation/annotation_record.h"
#include "platform/clock.h"
#include "platform/ini_file.h"
#include "platform/sound_errors.h"
#include "shared/app_paths.h"
#include "shared/error_report.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "shared/wait_cursor.h"
#include "ui_annotation_dlg.h"

namespace {

constexpr uint32_t kMultimediaError = 12;
constexpr int kTimeLimitTextLength = 64;
// After a recording stops the device settles until the clock's whole seconds have moved on by this.
constexpr int kSettleSeconds = 3;
constexpr int kMsPerSecond = 1000;
constexpr int kMsPerTenth = 100;
const QString kSoundOnlyText = QStringLiteral("<Sound Annotation>");

// The limit is in milliseconds. A missing key gives 60000, and text that is no whole number, such
// as 60s, or a value of zero or less falls back to kDefaultTimeLimitMs.
int ReadTimeLimit() {
    const QString text =
        platform::GetProfileString(GetZovIniPath(), QStringLiteral("Annotation"),
                                   QStringLiteral("AnnotationTimeMS"), QStringLiteral("60000"))
            .left(kTimeLimitTextLength);
    bool ok = false;
    const int limit = text.trimmed().toInt(&ok);
    return ok && limit > 0 ? limit : CAnnotationDlg::kDefaultTimeLimitMs;
}

}  // namespace

CAnnotationDlg::CAnnotationDlg(QWidget* parent)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parent),
      ui_(std::make_unique<Ui::CAnnotationDlg>()),
      image_(kAnnotationBufferSize, ' '),
      timeLimitMs_(ReadTimeLimit()) {
    ui_->setupUi(this);
    tick_.setInterval(kTickMs);
    connect(&tick_, &QTimer::timeout, this, &CAnnotationDlg::OnTick);
    connect(ui_->saveButton, &QPushButton::clicked, this, &CAnnotationDlg::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CAnnotationDlg::reject);
    connect(ui_->recordButton, &QPushButton::clicked, this, &CAnnotationDlg::OnRecord);
    connect(ui_->playButton, &QPushButton::clicked, this, &CAnnotationDlg::OnPlay);
    connect(ui_->deleteButton, &QPushButton::clicked, this, &CAnnotationDlg::OnDelete);
    // The edit takes no more than what is stored.
    connect(ui_->noteText, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = ui_->noteText->toPlainText();
        if (text.size() <= kAnnotationTextLimit) return;
        // Setting the text raises textChanged again; that nested call finds the text within the
        // limit and returns, which ends the recursion. The cursor is moved because setPlainText
        // puts it back at the start.
        ui_->noteText->setPlainText(text.left(kAnnotationTextLimit));
        ui_->noteText->moveCursor(QTextCursor::End);
    });
    connect(ui_->helpButton, &QPushButton::clicked, this, [] {
        if (ShellLink* shell = Shell()) shell->ShowHelp();
    });
}

CAnnotationDlg::~CAnnotationDlg() = default;

void CAnnotationDlg::SetRecord(const QByteArray& image, int length) {
    // The image is padded or cut to the full buffer size, so the fixed offsets used later lie
    // inside it; length_ keeps the real length, so the padding is not shown as text.
    image_ = image.leftJustified(kAnnotationBufferSize, ' ', true);
    length_ = std::clamp(length, 0, kAnnotationBufferSize);
}

void CAnnotationDlg::SetSoundName(const QString& name, bool hasSoundFile) {
    soundName_ = name;
    hasSoundFile_ = hasSoundFile;
}

bool CAnnotationDlg::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    if (ShellLink* shell = Shell()) shell->SetHelpContext(kHelpContext);
    // A new note's image is all blanks, so its type byte means nothing and is not read.
    const uint8_t type = length_ > 0 ? AnnotationTypeOf(image_) : uint8_t(kNoAnnotation);
    if (type == kReceivedNote) {
        ui_->saveButton->setEnabled(false);
        ui_->deleteButton->setEnabled(false);
        ui_->sendCheck->setEnabled(false);
    } else if (type == kNoteToSend) {
        ui_->sendCheck->setChecked(true);
    }
    // A record shorter than the text offset gives an empty text instead of a negative count.
    ui_->noteText->setPlainText(
        QString::fromLatin1(image_.mid(kAnnotationTextOffset, std::max(0, length_ - kAnnotationTextOffset))));
    ui_->noteText->setFocus();
    delete_ = false;
    // The device is opened only to learn whether there is one; recording and playing open it
    // again.
    const bool device = wave_.Open(QString()) == platform::kSoundNoError;
    wave_.Close();
    if (!device || soundName_.isEmpty()) {
        ui_->playButton->setEnabled(false);
        ui_->recordButton->setEnabled(false);
    } else {
        recordingMade_ = false;
        if (!hasSoundFile_) ui_->playButton->setEnabled(false);
    }
    // The hidden box still carries the type: OnOK reads its state, so a note to send keeps that
    // type when saved.
    ui_->sendCheck->hide();
    CenterOverParent();
    return result;
}

void CAnnotationDlg::ReportSoundError(uint32_t error) {
    ReportError(kMultimediaError, kSourceProgram, platform::SoundErrorText(error), ZOV_HERE);
}

// The record button is left out because it serves as Stop while a recording runs.
void CAnnotationDlg::SetButtonsEnabled(bool enabled) {
    ui_->saveButton->setEnabled(enabled);
    ui_->deleteButton->setEnabled(enabled);
    ui_->playButton->setEnabled(enabled);
    ui_->cancelButton->setEnabled(enabled);
}

void CAnnotationDlg::CloseRecording() {
    if (recordingMade_) wave_.Close();
}

void CAnnotationDlg::OnRecord() {
    recording_ ? StopRecording() : StartRecording();
}

void CAnnotationDlg::StartRecording() {
    // A recording made earlier in this run and not saved is dropped.
    CloseRecording();
    uint32_t error = wave_.Open(QString());
    if (error != platform::kSoundNoError) {
        ReportSoundError(error);
        return;
    }
    // OnTick stops at the first tick past the limit, at 60100 ms for a limit of 60000, so the
    // device gets one tick more; with the bare limit it would run out before the dialog stopped
    // it.
    error = wave_.Record(timeLimitMs_ + kTickMs);
    if (error != platform::kSoundNoError) {
        ReportSoundError(error);
        // With the flag false CloseRecording would skip the device, so it is closed here.
        recordingMade_ = false;
        wave_.Close();
        return;
    }
    QApplication::beep();
    SetButtonsEnabled(false);
    recording_ = true;
    recordingMade_ = true;
    ui_->recordButton->setText(QStringLiteral("Stop"));
    ui_->lengthLabel->setText(QStringLiteral("Record Length"));
    ui_->elapsedLabel->setText(QStringLiteral("0"));
    elapsedMs_ = 0;
    tick_.start();
}

void CAnnotationDlg::OnTick() {
    // Time is counted in ticks, not read from a clock, so late ticks make it lag. At 12300 ms the
    // label shows 12.3.
    elapsedMs_ += kTickMs;
    ui_->elapsedLabel->setText(
        QStringLiteral("%1.%2").arg(elapsedMs_ / kMsPerSecond).arg(elapsedMs_ % kMsPerSecond / kMsPerTenth));
    if (elapsedMs_ > timeLimitMs_) StopRecording();
}

void CAnnotationDlg::StopRecording() {
    wave_.Stop();
    QApplication::beep();
    recording_ = false;
    ui_->recordButton->setText(QStringLiteral("&Record"));
    ui_->lengthLabel->clear();
    ui_->elapsedLabel->clear();
    // Once the limit is passed, a further tick would call StopRecording again.
    tick_.stop();
    {
        const WaitCursor wait;
        // Stopping 400 ms into a second waits 3000 - 400 = 2600 ms, so the wait ends on a whole
        // second.
        const int intoSecond = platform::Clock::Now().time().msec();
        platform::Clock::WaitKeepingPainted(kSettleSeconds * kMsPerSecond - intoSecond);
    }
    SetButtonsEnabled(true);
    if (ui_->noteText->toPlainText().isEmpty()) ui_->noteText->setPlainText(kSoundOnlyText);
    ui_->noteText->setFocus();
    ui_->noteText->selectAll();
}

void CAnnotationDlg::OnPlay() {
    // An unsaved recording is played from the device that is still open; otherwise the stored file
    // is opened.
    if (!recordingMade_) {
        const uint32_t error = wave_.Open(SoundFilePath(soundName_));
        if (error != platform::kSoundNoError) {
            ReportSoundError(error);
            return;
        }
    }
    ui_->saveButton->setEnabled(false);
    ui_->deleteButton->setEnabled(false);
    ui_->recordButton->setEnabled(false);
    ui_->cancelButton->setEnabled(false);
    {
        const WaitCursor wait;
        const uint32_t error = wave_.Play();
        if (error != platform::kSoundNoError) {
            ReportSoundError(error);
            // A failure also gives up an unsaved recording: the device is closed below and OnOK
            // finds no sound to save.
            recordingMade_ = false;
        }
    }
    ui_->saveButton->setEnabled(true);
    ui_->deleteButton->setEnabled(true);
    ui_->recordButton->setEnabled(true);
    ui_->cancelButton->setEnabled(true);
    if (!recordingMade_) wave_.Close();
}

void CAnnotationDlg::OnOK() {
    // This comes before the text is read, because stopping may put the sound-only text into an
    // empty note.
    if (recording_) StopRecording();
    const QByteArray text = ui_->noteText->toPlainText().toLatin1();
    // With neither text nor recording, Save acts as Cancel and leaves the image as it was.
    if (text.isEmpty() && !recordingMade_) return OnCancel();
    const int count = std::min<int>(int(text.size()), kAnnotationTextLimit);
    // As many bytes are replaced as are written, so the image keeps its size. The rest of a longer
    // old text stays behind length_ and does not count.
    image_.replace(kAnnotationTextOffset, count, text.left(count));
    length_ = kAnnotationTextOffset + count;
    image_[kAnnotationTypeOffset] = char(ui_->sendCheck->isChecked() ? kNoteToSend : kLocalNote);
    if (recordingMade_) {
        // The note's earlier sound is not overwritten: a note whose write fails keeps the sound it
        // had. Only when every number is taken does the recording replace it.
        QString target = hasSoundFile_ ? NewSoundName(soundName_) : soundName_;
        const bool replace = target.isEmpty();
        if (replace) target = soundName_;
        uint32_t error = wave_.Save(SoundFilePath(target), replace);
        // A name not yet owned may have been taken meanwhile; such a file is never replaced.
        if (error == platform::kSoundCannotWrite && !replace) {
            // One more name is tried. Getting the same name again, in any case, means that the
            // failure had another cause, so no second save is made.
            const QString again = NewSoundName(target);
            if (!again.isEmpty() && again.compare(target, Qt::CaseInsensitive) != 0) {
                error = wave_.Save(SoundFilePath(again), false);
                if (error == platform::kSoundNoError) target = again;
            }
        }
        if (error != platform::kSoundNoError) {
            // The text is still kept, and the image goes on naming the earlier sound.
            ReportSoundError(error);
        } else {
            soundName_ = target;
            savedSound_ = target;
            image_.replace(kSoundNameOffset, kSoundNameLength,
                           soundName_.toLatin1().leftJustified(kSoundNameLength, ' ', true));
        }
        wave_.Close();
    }
    CScalingDialog::OnOK();
}

void CAnnotationDlg::OnDelete() {
    delete_ = true;
    CloseRecording();
    // The base class is called directly, so this class's OnOK neither stores the text nor saves a
    // recording.
    CScalingDialog::OnOK();
}

void CAnnotationDlg::OnCancel() {
    // StopRecording is not used here: its settling wait and sound-only text are of no use to a
    // recording that CloseRecording drops next.
    if (recording_) {
        wave_.Stop();
        tick_.stop();
        recording_ = false;
    }
    CloseRecording();
    CScalingDialog::OnCancel();
}
