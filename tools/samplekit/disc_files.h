// Helpers shared by the writers of a disc's files: a finished file held in memory, and the layout
// of a fixed-length record file with its keys.
#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/record_layout.h"

namespace samplekit {

struct NamedFile {
    QString name;  // the file name on the disc, as the programs spell it
    QByteArray bytes;
};
using NamedFiles = std::vector<NamedFile>;

// One key: its segments as (offset, length), compared as unsigned bytes.
struct KeySpec {
    std::vector<std::pair<int, int>> segments;
    bool duplicates = false;
};

// A fixed-length record file of 512-byte pages (pageSize changes it) with the given keys.
platform::RecordLayout FixedLayout(int recordLength, std::initializer_list<KeySpec> keys, int pageSize = 512);

// The record file of the records in the order given; false and a reason when the writer refuses.
bool AppendRecordFile(const QString& name, const platform::RecordLayout& layout,
                      const std::vector<QByteArray>& records, NamedFiles* out, QString* error);

}  // namespace samplekit
