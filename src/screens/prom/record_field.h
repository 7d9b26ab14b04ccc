// The fixed-width text fields of the PROM files' records: a field holds its text up to its width or
// its first NUL, and two fields are equal when their texts are.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct RecordField {
    int offset;
    int width;
};

// The field's bytes up to its first NUL; what lies beyond the record reads as nothing.
QByteArray FieldBytes(QByteArrayView record, RecordField field);
// The field's text, read in code page 1252.
QString FieldText(QByteArrayView record, RecordField field);
// Equal as the files compare a field with a value: over the width, ending at a NUL of both.
bool FieldEquals(QByteArrayView record, RecordField field, QByteArrayView value);
