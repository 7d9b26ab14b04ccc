// notes_writer N COUNT: one workstation of a shared host directory writing COUNT notes (and as
// many usage-log records) the way the article view does, once the parent closes its pipe on
// standard input, so that all writers start together. Drive C and the host directory C:\HOST
// come from the parent's installation ($ZOV_HOME); the workstation directory is C:\WORKN.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "data/btrieve_api.h"
#include "documents/annotation/annotation_file.h"
#include "documents/annotation/annotation_record.h"
#include "notes_writer.h"
#include "platform/dos_path.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/module_table.h"
#include "platform/record_status.h"
#include "shared/app_paths.h"
#include "shared/watch_log.h"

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
        if (notes.Insert(notes_writer::Record(writer, n)) != platform::kStatusOk) return 5;
        CWatchRecord record;
        record.title = notes_writer::Title(writer, n);
        WriteWatchRecord(kWatchArticleViewed, record);
    }
    api.Unload();
    SetBtrieveApi(nullptr);
    return 0;
}
