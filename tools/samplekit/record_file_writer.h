// Writer of sample record files in the 5.x page format, for the sample discs and for test
// fixtures. It lays a file out as the format's writing rules say: the header, the collating page if
// any, one empty root page per key, the data pages filled in order, then the fragment pages, each
// filled before a tail goes on to the next. Duplicates are linked in the order the records were
// added. Such a file has no usable index, which the programs' reader does not need.
//
// The writer owns copies of the records. A layout or record that cannot be written is refused with
// a reason (error()); nothing is written then.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/record_layout.h"

namespace samplekit {

class RecordFileWriter {
public:
    // The layout's page size, fixed record length, file flags (kFileVariable or 0), keys and
    // collating table are written as given; the writer marks every segment but a key's last with
    // kKeySegmented and works out slot length and link offsets itself.
    explicit RecordFileWriter(platform::RecordLayout layout);

    // Adds a record after the others. False when it is shorter than the fixed length, longer in a
    // fixed-length file, or longer than 65535 bytes.
    bool add(const QByteArray& record);
    int recordCount() const { return int(records_.size()); }

    // The whole file; empty when the layout cannot be written.
    QByteArray bytes() const;
    bool write(const QString& realPath) const;
    // The slot positions of the records, in the order added (empty when the layout is refused).
    std::vector<uint32_t> positions() const;
    QString error() const { return error_; }

    // The slot length of the layout: fixed part, tail pointer, links of each linked-duplicates key.
    int slotLength() const;

private:
    bool checkLayout() const;

    platform::RecordLayout layout_;
    std::vector<QByteArray> records_;
    mutable QString error_;
};

}  // namespace samplekit
