/*
 * Carries an update from lookup to version record as a chain of steps: Start reads the inputs,
 * WaitForViewer holds until the socket ends, CopyNext stages the files and Complete swaps them in.
 * Failures along the way go through Stop, and done_ lets just one result out. Cancel acts only
 * while waiting_ is set.
 */
#include "update_run.h"

#include <QFileInfo>

#include "platform/dos_path.h"
#include "platform/running_program.h"

namespace update {

namespace {

constexpr int kWaitingPercent = 0;
constexpr int kCopyingPercent = 10;
constexpr int kAllPercent = 100;

QString ShortName(const QString& program) {
    return QFileInfo(program).completeBaseName();
}

}  // namespace

UpdateRun::UpdateRun(const QString& updateDirectory, const QString& setupIni, const QString& section,
                     QObject* parent)
    : QObject(parent), updateDirectory_(updateDirectory), setupIni_(setupIni), section_(section) {
    viewerTimeout_.setSingleShot(true);
    viewerTimeout_.setInterval(kViewerWaitMs);
    connect(&viewerTimeout_, &QTimer::timeout, this, [this] {
        Stop(QStringLiteral("%1 has not closed. The software was not updated.")
                 .arg(ShortName(list_->program)));
    });
}

UpdateRun::~UpdateRun() = default;

void UpdateRun::Start() {
    QString error;
    installation_ = FindInstallation(setupIni_, section_, &error);
    // Skipped without an installation, so error still holds the first failure's text.
    if (installation_) list_ = ReadUpdateList(updateDirectory_, &error);
    if (!installation_ || !list_) return Stop(error + QStringLiteral("\nThe software was not updated."));
    files_ = std::make_unique<ProgramFilesUpdate>(
        updateDirectory_, platform::RealPath(installation_->programDirectory), list_->files);
    const QString program = files_->SourceOf(list_->program);
    newVersion_ = program.isEmpty() ? QString() : ProgramFileVersion(program);
    // Covers both a program that SourceOf does not find and one without a readable version. It is
    // checked before the wait, so nobody closes the viewer for nothing.
    if (newVersion_.isEmpty())
        return Stop(
            QStringLiteral("The update disc does not hold a version of %1.\nThe software was not updated.")
                .arg(list_->program));
    WaitForViewer();
}

void UpdateRun::WaitForViewer() {
    // Set before progress is emitted, because the window's slot reads isWaiting() to enable its
    // button.
    waiting_ = true;
    emit progress(QStringLiteral("Waiting for %1 to close...").arg(ShortName(list_->program)),
                  kWaitingPercent);
    // Both socket signals can arrive for one ending; the first clears waiting_, so CopyNext is
    // scheduled once.
    const auto ended = [this] {
        if (!waiting_) return;
        waiting_ = false;
        viewerEnded_ = true;
        viewerTimeout_.stop();
        // Out of the socket's own signal before the work begins.
        QTimer::singleShot(0, this, &UpdateRun::CopyNext);
    };
    connect(&viewer_, &QLocalSocket::disconnected, this, ended);
    connect(&viewer_, &QLocalSocket::errorOccurred, this, [this, ended](QLocalSocket::LocalSocketError) {
        // A refused connection means no viewer answers, which counts as ended. An error on a live
        // connection does not.
        if (viewer_.state() != QLocalSocket::ConnectedState) ended();
    });
    viewerTimeout_.start();
    viewer_.connectToServer(platform::RunningProgramSocket(list_->program));
}

void UpdateRun::Cancel() {
    if (!waiting_) return;
    // Cleared before abort(), which can emit disconnected at once; otherwise ended would schedule
    // the copying.
    waiting_ = false;
    viewer_.abort();
    Stop(QStringLiteral("The update was cancelled. The software was not updated."));
}

void UpdateRun::CopyNext() {
    if (done_) return;
    QString error;
    if (!files_->StageNext(&error)) return Stop(error + QStringLiteral("\nThe software was not updated."));
    if (files_->staged() < files_->count()) {
        // Multiplies before dividing, since integer division first would give 0. With 1 of 4 files
        // staged: 10 + 90 * 1 / 4 = 32.
        const int percent =
            kCopyingPercent + (kAllPercent - kCopyingPercent) * files_->staged() / files_->count();
        emit progress(QStringLiteral("Copying the new program files..."), percent);
        // Returning to the event loop between files lets the window repaint.
        QTimer::singleShot(0, this, &UpdateRun::CopyNext);
        return;
    }
    Complete();
}

void UpdateRun::Complete() {
    QString error;
    if (!files_->Replace(&error)) return Stop(error + QStringLiteral("\nThe software was not updated."));
    if (!RecordVersion(*installation_, newVersion_, &error)) {
        // The new files are already in place here, so they are taken back to keep program and
        // recorded version in step. Finish() therefore comes only after the record is written.
        files_->Restore();
        return Stop(error + QStringLiteral("\nThe software was not updated."));
    }
    files_->Finish();
    succeeded_ = true;
    done_ = true;
    emit progress(QStringLiteral("Done."), kAllPercent);
    emit finished(true, QStringLiteral("The software has been updated to version %1.\n%2 is started again.")
                            .arg(newVersion_, ShortName(list_->program)));
}

void UpdateRun::Stop(const QString& message) {
    if (done_) return;
    done_ = true;
    waiting_ = false;
    viewerTimeout_.stop();
    // Whatever was copied goes; the old files stay as they were.
    files_.reset();
    emit finished(false, message);
}

QString UpdateRun::ProgramToStart() const {
    // viewerEnded_ stays false after a cancel or a timeout, so neither starts a second viewer.
    if (!viewerEnded_ || !installation_ || !list_) return {};
    QString directory = installation_->programDirectory;
    if (!directory.endsWith(u'\\')) directory += u'\\';
    return directory + list_->program;
}

}  // namespace update
