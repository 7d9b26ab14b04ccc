// The notes file annot.dat: any bytes in its place are refused at opening, or give notes that read,
// insert, update and delete with a status, and whose fields stay within the record.
#include <cstdlib>

#include "documents/annotation/annotation_file.h"
#include "documents/annotation/annotation_record.h"
#include "fuzz_disc.h"
#include "platform/record_status.h"
#include "shared/app_paths.h"

namespace {

// Twice the three notes of the seed, so that an unchanged seed meets both keys that are found and
// keys that are not.
constexpr uint32_t kLines = 6;

QString RealFile() {
    return QDir(fuzz::ScratchDir().path()).filePath(QStringLiteral("c/HOST/annot.dat"));
}

// Runs its body once per process. The host directory set here must be the folder that RealFile()
// gives on the scratch drive, or the input would be written where the notes file is not opened.
void Prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    fuzz::PrepareDiscDrive();
    SetHostDirectory(QStringLiteral("C:\\HOST"));
}

// Builds a record in stored order: key, type byte, sound name padded with zeros to its full
// length, zeros up to the text offset, then the text.
QByteArray Note(const QByteArray& stem, uint32_t line, uint8_t type, const QByteArray& text) {
    QByteArray record = AnnotationKey(stem, line);
    record.append(char(type));
    record.append(QByteArray("K40011.000").leftJustified(kSoundNameLength, '\0'));
    record.append(QByteArray(kAnnotationTextOffset - record.size(), '\0'));
    return record + text;
}

// A notes file of three notes, made by the program's own file.
void WriteSeedsWhenAsked() {
    const QString seeds = qEnvironmentVariable("ZOV_FUZZ_SEEDS");
    if (seeds.isEmpty()) return;
    Prepare();
    // Starts from no file, so that the seed holds just the three notes.
    QFile::remove(RealFile());
    {
        // The block ends the file object's life before the bytes are read back below.
        AnnotationFile file;
        if (!file.Open()) std::exit(2);
        for (uint32_t line = 1; line <= 3; ++line)
            file.Insert(Note(AnnotationStem(QStringLiteral("LINK01.A")), line, uint8_t(line),
                             "A note of line " + QByteArray::number(line)));
    }
    QDir().mkpath(seeds);
    fuzz::WriteReal(seeds + QStringLiteral("/annot"), fuzz::ReadReal(RealFile()));
    std::exit(0);
}

void CheckNote(const QByteArray& record) {
    if (AnnotationText(record).size() > record.size()) std::abort();
    // A separator in the name could lead to a sound outside its folder.
    const QString sound = RecordSoundName(record);
    if (sound.contains(QLatin1Char('\\')) || sound.contains(QLatin1Char('/'))) std::abort();
    (void)AnnotationTypeOf(record);
    (void)StoredChecksum(record);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSeedsWhenAsked();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Prepare();
    // Replaces the whole file, so changes made under the previous input do not carry over.
    fuzz::WriteReal(RealFile(), fuzz::Bytes(data, size));
    const QByteArray stem = AnnotationStem(QStringLiteral("LINK01.A"));
    AnnotationFile file;
    if (!file.Open()) return 0;
    for (uint32_t line = 1; line <= kLines; ++line) {
        const QByteArray key = AnnotationKey(stem, line);
        QByteArray record;
        if (file.Read(key, &record) == platform::kStatusOk) {
            CheckNote(record);
            if (line % 2 == 0)
                (void)file.Update(Note(stem, line, kLocalNote, "changed"));
            else
                (void)file.Delete();
        } else {
            (void)file.Insert(Note(stem, line, kNoteToSend, "new"));
        }
        (void)file.TypeOf(key);
    }
    return 0;
}
