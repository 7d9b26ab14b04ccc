// File specifications, the form in which Create takes a file's layout and Stat hands it back:
// 16 bytes for the file (record length, page size, number of keys, number of records, flags, two
// reserved words), 16 for each key segment (position from 1, length, flags, distinct values,
// extended type, null value, four reserved bytes), then the alternate collating sequence (a mark,
// the name, the table) when a segment uses it. Numbers are little-endian.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <vector>

#include "platform/record_layout.h"

namespace platform {

// A layout from a specification, checked as Create checks it: 0, or 22 (too short), 24 (page
// size), 26 (number of keys), 27 (segment outside the record), 28 (record length), 29 (key length),
// 6 (a key type that cannot be ordered), 1 (a malformed collating sequence).
int16_t ParseFileSpec(QByteArrayView spec, RecordLayout* out);

// The description of a layout with its counts, as Stat gives it (distinct: per key, may be empty).
QByteArray FileSpecOf(const RecordLayout& layout, uint32_t records, const std::vector<uint32_t>& distinct);

}  // namespace platform
