// The notes that a notes writer makes, so that the test can find each one afterwards.
#pragma once

#include <QByteArray>
#include <QString>

#include "documents/annotation/annotation_record.h"

namespace notes_writer {

// The note of writer w, number n: article "NOTESw", line n + 1, a text that names both.
inline QByteArray Key(int writer, int n) {
    return AnnotationKey(AnnotationStem(QStringLiteral("NOTES%1.VYZ").arg(writer)), uint32_t(n + 1));
}
inline QByteArray Text(int writer, int n) {
    return QByteArray("note ") + QByteArray::number(n) + " of writer " + QByteArray::number(writer);
}
inline QByteArray Record(int writer, int n) {
    QByteArray record(kAnnotationFixedLength, '\0');
    record.replace(0, kAnnotationKeyLength, Key(writer, n));
    record[kAnnotationTypeOffset] = char(kLocalNote);
    record.append(Text(writer, n));
    return record;
}
inline QString Title(int writer, int n) {
    return QStringLiteral("W%1 N%2").arg(writer).arg(n);
}

}  // namespace notes_writer
