// What the kill writer writes, so that the test can tell a whole change from a torn one.
#pragma once

#include <QByteArray>
#include <QString>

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

}  // namespace kill_writer
