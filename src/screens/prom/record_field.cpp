/*
 * Cuts a fixed-width field out of raw record bytes, clamped to the record's end and to the first
 * NUL; text and comparison both use that one cut.
 */
#include "screens/prom/record_field.h"

#include <algorithm>

#include "platform/code_page.h"

QByteArray FieldBytes(QByteArrayView record, RecordField field) {
    if (field.offset < 0 || field.offset >= record.size() || field.width <= 0) return {};
    const QByteArrayView view =
        record.sliced(field.offset, std::min<qsizetype>(field.width, record.size() - field.offset));
    const qsizetype nul = view.indexOf('\0');
    return (nul < 0 ? view : view.first(nul)).toByteArray();
}

QString FieldText(QByteArrayView record, RecordField field) {
    return platform::FromCp1252(FieldBytes(record, field));
}

bool FieldEquals(QByteArrayView record, RecordField field, QByteArrayView value) {
    // The value is cut to the width as well: at width 3, "AB12" equals a field holding "AB1".
    return FieldBytes(record, field) == FieldBytes(value, {0, field.width});
}
