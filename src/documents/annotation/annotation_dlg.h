// The Annotation Dialog (template 127): the note of one article line, its text and its recorded
// sound. WriteAnnotation fills in the record image, its length and the sound name, runs the dialog
// modally and reads them back; Save leaves the new text, type and (after a recording was saved) the
// sound name in the image, Delete sets the delete flag. A new recording of a note that has a sound is
// saved under a name of its own, so that the earlier sound stays until the note naming the new one is
// written: WriteAnnotation then removes whichever of the two the stored note does not name.
//
// Sound goes through the one wave device the dialog owns: opened and closed within one run, so that
// a recording that is not saved is dropped when the dialog ends or a new recording starts. Without an
// audio device Record and Play are disabled and text notes still work. Multimedia failures are
// reported as error 12 with the device's text; the text note is saved all the same.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTimer>
#include <memory>

#include "platform/wave_audio.h"
#include "shared/scaling_dialog.h"

namespace Ui {
class CAnnotationDlg;
}

class CAnnotationDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 127;
    // Shared with the Select a Line to Annotate dialog.
    static constexpr uint32_t kHelpContext = 131199;
    static constexpr int kDefaultTimeLimitMs = 60000;
    static constexpr int kTickMs = 100;

    explicit CAnnotationDlg(QWidget* parent = nullptr);
    ~CAnnotationDlg() override;

    // Before the run: the record as read (or blanks and length 0 for a new note) and the sound name
    // (empty when none could be chosen), with whether the record named it.
    void SetRecord(const QByteArray& image, int length);
    void SetSoundName(const QString& name, bool hasSoundFile);
    // After the run.
    const QByteArray& RecordImage() const { return image_; }
    int RecordLength() const { return length_; }
    bool DeleteRequested() const { return delete_; }
    const QString& SoundName() const { return soundName_; }
    // The sound file that Save wrote in this run (a new file, never the note's earlier one unless
    // every number was taken); empty when none.
    const QString& SavedSound() const { return savedSound_; }
    int TimeLimitMs() const { return timeLimitMs_; }
    bool IsRecording() const { return recording_; }

    void OnRecord();
    void OnPlay();
    void OnDelete();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void StartRecording();
    void StopRecording();
    void OnTick();
    void SetButtonsEnabled(bool enabled);
    void CloseRecording();
    void ReportSoundError(uint32_t error);

    std::unique_ptr<Ui::CAnnotationDlg> ui_;
    QByteArray image_;
    int length_ = 0;
    QString soundName_;
    QString savedSound_;
    bool hasSoundFile_ = false;
    bool delete_ = false;
    bool recordingMade_ = false;
    bool recording_ = false;
    int elapsedMs_ = 0;
    int timeLimitMs_ = kDefaultTimeLimitMs;
    platform::WaveDevice wave_;
    QTimer tick_;
};
