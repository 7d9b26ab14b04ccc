// kill_writer ini|snapshot PATH|notes GENERATION: writes without end, through the program's own
// writers, until it is killed. It goes on from what an earlier writer left, and says "ready" once it
// has begun. The notes are written in the steps that the article view and the Annotation Dialog take.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <memory>

#include "data/btrieve_api.h"
#include "documents/annotation/annotation_file.h"
#include "kill_writer.h"
#include "platform/dos_path.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/module_table.h"
#include "platform/record_status.h"
#include "scantool/scan_tool_snapshot.h"
#include "shared/app_paths.h"
#include "shared/watch_log.h"

namespace {

// Probes Key0, Key1 and so on until a key reads as empty, which marks the first one not yet
// written, since IniValue never gives an empty text. The keys decide where to go on, not Last,
// which can lag behind them.
int WriteSettings() {
    int next = 0;
    while (!platform::GetProfileString(kill_writer::kIniFile, kill_writer::kIniSection,
                                       kill_writer::IniKey(next))
                .isEmpty())
        ++next;
    // Output to a pipe is buffered, so without the flush the waiting parent would see nothing. Its
    // random delay runs from here, after the search for the next key.
    std::puts("ready");
    std::fflush(stdout);
    for (;; ++next) {
        // The key goes before Last, so Last never names a key that is absent. A kill after Key5
        // but before its Last leaves six keys and Last at 4; the next run writes Key6 and then
        // sets Last to 6.
        if (!platform::WriteProfileString(kill_writer::kIniFile, kill_writer::kIniSection,
                                          kill_writer::IniKey(next), kill_writer::IniValue(next)) ||
            !platform::WriteProfileString(kill_writer::kIniFile, kill_writer::kIniSection,
                                          kill_writer::kLastKey, QString::number(next)))
            return 1;
    }
}

// Saves over the same path without end, from generation 0 in each run. Frame counts alternate
// between 3 and 7 and the title tells which one belongs, so a mixture of two saves gives itself
// away.
int WriteSnapshots(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    std::puts("ready");
    std::fflush(stdout);
    const QList<QByteArray> names = {"RPM", "TPS", "ECT"};
    for (int generation = 0;; ++generation) {
        std::unique_ptr<scantool::ScanToolSnapshot> snapshot;
        if (scantool::CreateRealTimeBuffer(names, kill_writer::SnapshotFrames(generation), snapshot) != 0)
            return 1;
        snapshot->title = kill_writer::SnapshotTitle(generation);
        if (scantool::WriteSnapshotFile(path, *snapshot) != 0) return 1;
    }
}

// One change of the note of a line: added or changed, with a new recording or with the sound it had.
bool ChangeNote(AnnotationFile& notes, int generation, int line, bool exists, const QByteArray& record) {
    const QString earlier = exists ? RecordSoundName(record) : QString();
    int soundGeneration = -1;
    QString sound = earlier;
    // A sound that is kept must keep its generation in the new text, because the test compares the
    // samples with that number. A record that does not parse ends the writer.
    if (exists) {
        const std::optional<kill_writer::NoteContent> content =
            kill_writer::ParseNoteText(AnnotationText(record));
        if (!content) return false;
        soundGeneration = content->soundGeneration;
    }
    // A new recording goes to a name of its own (none is left once 999 is taken).
    QString saved = generation % 3 == 1 ? QString() : NewSoundName(kill_writer::kNotesArticle);
    // The sound is saved before the note that names it: a kill in between leaves an unused file,
    // not a note without its sound. With no new name, the note keeps its earlier sound, if it had
    // one.
    if (!saved.isEmpty()) {
        if (!platform::SaveWaveFile(platform::RealPath(SoundFilePath(saved)),
                                    kill_writer::NoteSound(generation), false))
            return false;
        sound = saved;
        soundGeneration = generation;
    }
    const QByteArray text = kill_writer::NoteText(line, generation, soundGeneration);
    const uint16_t checksum = Crc16Ccitt(text);
    // The sound name is padded or cut to its fixed width, so the fields after it stay in place.
    // The checksum goes low byte first: 0x1234 is stored as 0x34, 0x12.
    const QByteArray out = kill_writer::NoteKey(line) + char(kLocalNote) +
                           sound.toLatin1().leftJustified(kSoundNameLength, ' ', true) +
                           char(checksum & 0xFF) + char(checksum >> 8) + QByteArray(5, ' ') + text;
    const int16_t status = exists ? notes.Update(out) : notes.Insert(out);
    if (status != platform::kStatusOk) return false;
    // The old sound goes only once the stored note has stopped naming it. Names differing only in
    // case count as one file, which must not be deleted just after it was saved.
    if (!saved.isEmpty() && !earlier.isEmpty() && earlier.compare(saved, Qt::CaseInsensitive) != 0)
        platform::DeleteFile(SoundFilePath(earlier));
    return true;
}

// Returns only on a failure, which the test sees as a writer that stopped by itself. The test
// passes 0, 100000, 200000 and so on, so a generation number tells which run wrote it.
int WriteNotes(int firstGeneration) {
    platform::MessageBoxScript::begin();  // a report must not wait for a user
    platform::SetProgramDirectory(QStringLiteral("C:\\ZOV"));
    CBtrieveApi api;
    SetBtrieveApi(&api);
    if (api.Load(QString(), QString()) != 0) return 3;
    SetHostDirectory(QStringLiteral("C:\\HOST"));
    InitWatchLog(QStringLiteral("C:\\HOST\\ZOV.INI"), QStringLiteral("C:\\HOST"));
    AnnotationFile notes;
    // Said before Open, so a kill can also land while the notes file is being made or opened.
    std::puts("ready");
    std::fflush(stdout);
    if (!notes.Open()) return 4;
    for (int generation = firstGeneration;; ++generation) {
        const int line = 1 + generation % kill_writer::kNoteLines;
        QByteArray record;
        const bool exists = notes.Read(kill_writer::NoteKey(line), &record) == platform::kStatusOk;
        if (exists && generation % 5 == 0) {
            // The note goes first, then its sound.
            const QString sound = RecordSoundName(record);
            // Delete takes no key and relies on the Read just above. A kill after it leaves at
            // most a sound file that no note names.
            if (notes.Delete() != platform::kStatusOk) return 5;
            if (!sound.isEmpty()) platform::DeleteFile(SoundFilePath(sound));
        } else if (!ChangeNote(notes, generation, line, exists, record)) {
            return 6;
        }
        CWatchRecord watch;
        watch.title = QStringLiteral("G%1").arg(generation);
        WriteWatchRecord(kWatchArticleViewed, watch);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 2 && arguments[1] == QLatin1String("ini")) return WriteSettings();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("snapshot"))
        return WriteSnapshots(arguments[2]);
    if (arguments.size() == 3 && arguments[1] == QLatin1String("notes"))
        return WriteNotes(arguments[2].toInt());
    std::fputs("usage: kill_writer ini | snapshot PATH | notes GENERATION\n", stderr);
    return 2;
}
