// The notes of articles: the records of annot.dat, one per article line, keyed by the article's
// stem and the line number, and the wave files of their recorded sounds beside annot.dat in the host
// directory. Plain functions over bytes and names; nothing here shows a window.
//
// A sound name comes from a record, so it is used only when it is a bare file name; any other name
// counts as no sound.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

inline constexpr int kAnnotationKeyLength = 12;
inline constexpr int kAnnotationStemLength = 8;
inline constexpr int kAnnotationFixedLength = 32;
inline constexpr int kAnnotationTextLimit = 1200;
inline constexpr int kAnnotationBufferSize = 1400;
inline constexpr int kSoundNameLength = 12;

// Offsets in a record.
inline constexpr int kAnnotationTypeOffset = 12;
inline constexpr int kSoundNameOffset = 13;
inline constexpr int kChecksumOffset = 25;
inline constexpr int kAnnotationTextOffset = 32;

enum AnnotationType : uint8_t {
    kNoAnnotation = 0,
    kLocalNote = 1,
    kReceivedNote = 2,  // read only
    kNoteToSend = 3,
};

// CRC-16/XMODEM: polynomial 0x1021, initial 0, no reflection, no final XOR.
uint16_t Crc16Ccitt(const char* data, int count);
inline uint16_t Crc16Ccitt(const QByteArray& data) {
    return Crc16Ccitt(data.constData(), int(data.size()));
}

// The stem of an article name (before its first full stop), blank-padded or cut to 8 bytes.
QByteArray AnnotationStem(const QString& articleName);
// The key: the padded stem and the line number, 32 bits little-endian.
QByteArray AnnotationKey(const QByteArray& stem, uint32_t line);

// The 32-byte specification that creates annot.dat.
QByteArray AnnotationFileSpec();
// DOS paths: annot.dat, and a sound file beside it.
QString AnnotationFilePath();
QString SoundFilePath(const QString& soundName);

// Fields of a record image (blank or short records give empty values).
uint8_t AnnotationTypeOf(const QByteArray& record);
uint16_t StoredChecksum(const QByteArray& record);
// The record's sound name when it names a bare file; empty otherwise.
QString RecordSoundName(const QByteArray& record);
QByteArray AnnotationText(const QByteArray& record);

// The name for a new sound of the article: its first eight stem characters ('0' past a shorter
// stem), a full stop and one more than the highest three-digit number among the files of those eight
// characters, "000" for the first; empty when 999 is taken.
QString NewSoundName(const QString& articleName);
