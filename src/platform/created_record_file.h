// Record files that the programs create (the annotation file): SQLite databases, told apart from
// disc files by their first bytes. One table holds the records, with each key's sort key
// (record_layout.h) in an indexed column; a key without duplicates has a unique index. Positions
// are row ids, never reused, so a position stays valid while its record lives. Several processes
// and workstations may use one file at once: each operation is one short transaction, and a
// connection waits for another's lock up to a time limit. The layout is kept in the file as the
// file specification that created it.
//
// Failures are statuses of record_status.h: 2 for a database error (also a lock held too long),
// 18 for a full disc, 30 for a database that is not a record file, 5, 8, 10, 43, 46 as the operations say.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <memory>

#include "platform/record_source.h"

namespace platform {

// True when the first bytes are those of a created record file (any SQLite database).
bool IsCreatedRecordFile(QByteArrayView head);

// Creates an empty file from a file specification (record_file_spec.h: its statuses come first).
// The file is built
// under a temporary name beside the target and then put in place, so a file of that name is
// either the old one or the finished new one. Without overwrite an existing file stays and the
// result is 59. 25 when the file cannot be made.
int16_t CreateRecordFile(const QString& realPath, QByteArrayView spec, bool overwrite);

// Opens a created file; read-only refuses every write with 46.
std::unique_ptr<RecordSource> OpenCreatedRecordFile(const QString& realPath, bool readOnly, int16_t* status);

}  // namespace platform
