// notes_writer N COUNT: one workstation of a shared host directory writing COUNT notes (and as
// many usage-log records) the way the article view and its user do, once the parent closes its pipe on
// standard input, so that all writers start together. Drive C and the host directory C:\HOST
// come from the parent's installation ($ZOV_HOME); the workstation directory is C:\WORKN.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

#include "data/btrieve_api.h"
#include "documents/annotation/annotation_file.h"
#include "documents/annotation/annotation_record.h"
#include "notes_writer.h"
#include "platform/created_record_schema.h"
#include "platform/dos_path.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/module_table.h"
#include "platform/record_status.h"
#include "shared/app_paths.h"
#include "shared/watch_log.h"

namespace {

constexpr int kSaveTries = 3;

// A Save that waited out the record manager's whole lock wait while the other workstations wrote is
// reported to its user, who saves again. Any other failure, a note that was written although its
// Save was reported failed (a second try finds its key taken) and a note that cannot be saved in a
// few tries end the writer.
int16_t Save(AnnotationFile& notes, int writer, int n) {
    int16_t status = platform::kStatusOk;
    for (int attempt = 1; attempt <= kSaveTries; ++attempt) {
        QElapsedTimer waited;
        waited.start();
        status = notes.Insert(notes_writer::Record(writer, n));
        if (status != platform::kStatusIoError || waited.elapsed() < platform::created_record::kBusyMs)
            return status;
        std::fprintf(stderr, "writer %d: note %d waited out the lock (try %d)\n", writer, n, attempt);
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) return 2;
    const int writer = arguments[1].toInt();
    const int count = arguments[2].toInt();

    platform::MessageBoxScript::begin();  // a report must not wait for a user
    platform::SetProgramDirectory(QStringLiteral("C:\\ZOV"));
    CBtrieveApi api;
    SetBtrieveApi(&api);
    if (api.Load(QString(), QString()) != 0) return 3;
    const QString workstation = QStringLiteral("C:\\WORK%1").arg(writer);
    QDir().mkpath(platform::RealPath(workstation));
    SetWorkstationDirectory(workstation);
    SetHostDirectory(QStringLiteral("C:\\HOST"));
    InitWatchLog(QStringLiteral("C:\\HOST\\ZOV.INI"), QStringLiteral("C:\\HOST"));

    char byte;
    while (std::fread(&byte, 1, 1, stdin) == 1) {
    }
    AnnotationFile notes;
    if (!notes.Open()) return 4;
    for (int n = 0; n < count; ++n) {
        if (Save(notes, writer, n) != platform::kStatusOk) return 5;
        CWatchRecord record;
        record.title = notes_writer::Title(writer, n);
        WriteWatchRecord(kWatchArticleViewed, record);
    }
    api.Unload();
    SetBtrieveApi(nullptr);
    return 0;
}
