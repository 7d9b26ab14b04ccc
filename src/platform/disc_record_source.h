// Disc record files behind the record manager: the page-format reader (record_page_file.h) with
// the key orders built on first use. A file read once is kept, with its orders, while its size
// and modification time stay the same, so that opening it again costs nothing; a few files that
// are no longer open stay kept as well. Every write is refused with 46.
#pragma once

#include <QString>
#include <memory>

#include "platform/record_source.h"

namespace platform {

// The file at a real path, or null with the reader's status (12, 30 or 2).
std::unique_ptr<RecordSource> OpenDiscRecordFile(const QString& realPath, int16_t* status);

}  // namespace platform
