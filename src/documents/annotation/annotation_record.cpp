/*
 * Turns article names, line numbers and raw record bytes into the values the notes work with. One
 * group of functions builds what the record manager is given (stem, key, file specification);
 * another picks fields out of a record at fixed offsets and yields an empty value when the record
 * is too short. NewSoundName lists the host directory to see which sound numbers are in use.
 */
#include "documents/annotation/annotation_record.h"

#include <algorithm>

#include "platform/dos_path.h"
#include "platform/file_system.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"

namespace {

constexpr uint16_t kCrcPolynomial = 0x1021;
constexpr int kHighestSoundNumber = 999;
constexpr int kSoundNumberDigits = 3;
const QString kAnnotationFileName = QStringLiteral("annot.dat");

// Low byte first: 1024 is stored as 00 04.
void PutU16(QByteArray& out, int offset, uint16_t value) {
    out[offset] = char(value & 0xFF);
    out[offset + 1] = char(value >> 8);
}

}  // namespace

// Each byte enters at the top of the register, and the polynomial is applied whenever a 1 leaves
// bit 15. The single byte 0x01 starts as 0x0100, reaches 0x8000 after seven shifts and ends as
// 0x1021. A count of 0 gives 0.
uint16_t Crc16Ccitt(const char* data, int count) {
    uint16_t crc = 0;
    for (int i = 0; i < count; ++i) {
        crc ^= uint16_t(uint8_t(data[i])) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? uint16_t((crc << 1) ^ kCrcPolynomial) : uint16_t(crc << 1);
    }
    return crc;
}

QByteArray AnnotationStem(const QString& articleName) {
    const int dot = int(articleName.indexOf(u'.'));
    QByteArray stem = (dot >= 0 ? articleName.left(dot) : articleName).toLatin1().left(kAnnotationStemLength);
    return stem.leftJustified(kAnnotationStemLength, ' ');
}

QByteArray AnnotationKey(const QByteArray& stem, uint32_t line) {
    QByteArray key = stem.left(kAnnotationStemLength).leftJustified(kAnnotationStemLength, ' ');
    for (int i = 0; i < 4; ++i)
        key.append(char((line >> (8 * i)) & 0xFF));
    return key;
}

QByteArray AnnotationFileSpec() {
    constexpr uint16_t kPageSize = 1024;
    constexpr uint16_t kVariableLength = 1;
    constexpr uint16_t kModifiableString = 2;
    // kAnnotationFixedLength serves twice: as the size of this specification (16 bytes for the
    // file, 16 for its one key) and as the fixed record length. Fields not set below stay 0.
    QByteArray spec(kAnnotationFixedLength, '\0');
    PutU16(spec, 0, kAnnotationFixedLength);  // record length
    PutU16(spec, 2, kPageSize);
    PutU16(spec, 4, 1);  // keys
    PutU16(spec, 10, kVariableLength);
    PutU16(spec, 16, 1);  // key position, from 1
    PutU16(spec, 18, kAnnotationKeyLength);
    PutU16(spec, 20, kModifiableString);
    return spec;
}

QString AnnotationFilePath() {
    QString path = GetHostDirectory();
    AppendPathComponent(path, kAnnotationFileName);
    return path;
}

QString SoundFilePath(const QString& soundName) {
    QString path = GetHostDirectory();
    AppendPathComponent(path, soundName);
    return path;
}

uint8_t AnnotationTypeOf(const QByteArray& record) {
    return record.size() > kAnnotationTypeOffset ? uint8_t(record[kAnnotationTypeOffset]) : 0;
}

// A record too short for the field and one whose stored checksum is 0 give the same answer.
uint16_t StoredChecksum(const QByteArray& record) {
    if (record.size() < kChecksumOffset + 2) return 0;
    return uint16_t(uint8_t(record[kChecksumOffset]) | (uint8_t(record[kChecksumOffset + 1]) << 8));
}

QString RecordSoundName(const QByteArray& record) {
    if (record.size() < kSoundNameOffset + kSoundNameLength) return {};
    QString name = QString::fromLatin1(record.mid(kSoundNameOffset, kSoundNameLength)).trimmed();
    if (name.isEmpty() || !platform::IsPlainFileName(name)) return {};
    return name;
}

QByteArray AnnotationText(const QByteArray& record) {
    return record.mid(kAnnotationTextOffset, kAnnotationTextLimit);
}

// Pads with '0' where the record key pads with blanks: for AB12.X, with AB120000.000 and
// AB120000.007 present, the result is AB120000.008.
QString NewSoundName(const QString& articleName) {
    const int dot = int(articleName.indexOf(u'.'));
    const QString stem = (dot >= 0 ? articleName.left(dot) : articleName).left(kAnnotationStemLength);
    const QString base = stem.leftJustified(kAnnotationStemLength, u'0');
    // The highest number in use, whatever order the directory lists them in: a new sound never
    // takes the name of one that is there.
    int highest = -1;
    for (const platform::DirEntry& entry :
         platform::FindFiles(SoundFilePath(base + QStringLiteral(".*")), 0)) {
        const QString name = entry.name;
        // The wildcard also finds other extensions; only names of 8 + 1 + 3 characters count.
        if (name.size() != base.size() + 1 + kSoundNumberDigits ||
            !name.startsWith(base + u'.', Qt::CaseInsensitive))
            continue;
        const QString digits = name.right(kSoundNumberDigits);
        if (std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
            highest = std::max(highest, digits.toInt());
    }
    if (highest >= kHighestSoundNumber) return {};
    return base + u'.' + QString::number(highest + 1).rightJustified(kSoundNumberDigits, u'0');
}
