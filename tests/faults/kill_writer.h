// What the kill writer writes, so that the test can tell a whole change from a torn one.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "documents/annotation/annotation_record.h"
#include "platform/wave_file.h"

namespace kill_writer {

inline const QString kIniFile = QStringLiteral("C:\\KILL.INI");
inline const QString kIniSection = QStringLiteral("Written");
inline const QString kLastKey = QStringLiteral("Last");
inline const QString kSnapshotPath = QStringLiteral("snapshots/KILL.SNP");

// The value of key number n: long enough that a torn write would show.
inline QString IniValue(int n) {
    return QStringLiteral("value-%1-").arg(n) + QString(40 + n % 17, QChar(u'a' + n % 26));
}
inline QString IniKey(int n) {
    return QStringLiteral("Key%1").arg(n);
}

// A snapshot of generation n holds 3 frames when n is even and 7 when it is odd, and names its
// generation in its title.
inline int SnapshotFrames(int generation) {
    return generation % 2 == 0 ? 3 : 7;
}
inline QByteArray SnapshotTitle(int generation) {
    return QByteArray("generation ") + QByteArray::number(generation);
}

// Notes: the writer adds, changes and deletes the notes of lines 1 to kNoteLines of one article,
// with and without sound, through the steps the article view takes. A note's text names its line,
// the generation that wrote it and the generation of its sound (-1 for none), and ends in a tail
// whose length the generation gives, so that a torn note would show; a sound's samples tell its
// generation.
inline const QString kNotesArticle = QStringLiteral("KILLNOTE.VYZ");
constexpr int kNoteLines = 8;

inline QByteArray NoteKey(int line) {
    return AnnotationKey(AnnotationStem(kNotesArticle), uint32_t(line));
}
inline QByteArray NoteText(int line, int generation, int soundGeneration) {
    return QByteArray("line ") + QByteArray::number(line) + " generation " + QByteArray::number(generation) +
           " sound " + QByteArray::number(soundGeneration) + ' ' + QByteArray(1 + generation % 41 * 25, 't') +
           " end";
}
struct NoteContent {
    int line = 0;
    int generation = 0;
    int soundGeneration = -1;
};
// What a whole note text says; nothing for a text that is not one.
inline std::optional<NoteContent> ParseNoteText(const QByteArray& text) {
    const QList<QByteArray> words = text.split(' ');
    if (words.size() != 8 || words[0] != "line" || words[2] != "generation" || words[4] != "sound" ||
        words[7] != "end")
        return std::nullopt;
    NoteContent note{words[1].toInt(), words[3].toInt(), words[5].toInt()};
    if (text != NoteText(note.line, note.generation, note.soundGeneration)) return std::nullopt;
    return note;
}
inline platform::WaveData NoteSound(int generation) {
    return {8000, 1, 8, QByteArray(3000 + generation % 11 * 700, char(0x20 + generation % 200))};
}

}  // namespace kill_writer
