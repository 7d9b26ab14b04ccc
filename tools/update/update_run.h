// One run of the update: find the installation, read the disc's list, wait until the viewer has
// ended, copy the new program files in, record the new version; afterwards start the program again.
// The steps run from the event loop, one file at a time, and say what they do through progress();
// finished() comes once, with the result for the user. Holds no widget.
//
// The viewer is seen running while its announcement (platform/running_program.h) answers; the run
// stays connected to it and goes on when the connection ends, which at the latest is when the
// viewer's process ends. A viewer that has not ended within kViewerWaitMs stops the run unchanged.
#pragma once

#include <QLocalSocket>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

#include "installation_record.h"
#include "program_files_update.h"

namespace update {

class UpdateRun : public QObject {
    Q_OBJECT

public:
    static constexpr int kViewerWaitMs = 120000;

    // updateDirectory: the real directory of the update disc that holds UPDATE.INI and the files.
    UpdateRun(const QString& updateDirectory, const QString& setupIni, const QString& section,
              QObject* parent = nullptr);
    ~UpdateRun() override;

    void Start();
    // Gives up while it waits; nothing has changed then.
    void Cancel();

    bool succeeded() const { return succeeded_; }
    bool isWaiting() const { return waiting_; }
    // The program to start when the run has ended: the updated one, or the old one when the update
    // failed after the viewer had ended; empty when the viewer may still run.
    QString ProgramToStart() const;
    QString programDirectory() const { return installation_ ? installation_->programDirectory : QString(); }

signals:
    void progress(const QString& text, int percent);
    void finished(bool succeeded, const QString& message);

private:
    void WaitForViewer();
    void CopyNext();
    void Complete();
    void Stop(const QString& message);

    QString updateDirectory_;
    QString setupIni_;
    QString section_;
    std::optional<InstallationRecord> installation_;
    std::optional<UpdateList> list_;
    std::unique_ptr<ProgramFilesUpdate> files_;
    QString newVersion_;
    QLocalSocket viewer_;
    QTimer viewerTimeout_;
    bool waiting_ = false;
    bool viewerEnded_ = false;
    bool succeeded_ = false;
    bool done_ = false;
};

}  // namespace update
