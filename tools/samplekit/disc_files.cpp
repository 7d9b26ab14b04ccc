/*
 * Turns records into a finished keyed file in memory: FixedLayout describes record length, pages
 * and keys, and AppendRecordFile feeds the records to a writer with that layout and adds the
 * result to the caller's list.
 */
#include "disc_files.h"

#include "record_file_writer.h"

namespace samplekit {

// Lengths and offsets are narrowed to 16 bits without a check, so callers must pass values from 0
// to 65535.
platform::RecordLayout FixedLayout(int recordLength, std::initializer_list<KeySpec> keys, int pageSize) {
    platform::RecordLayout layout;
    layout.recordLength = uint16_t(recordLength);
    layout.pageSize = uint16_t(pageSize);
    for (const KeySpec& spec : keys) {
        platform::RecordKey key;
        for (const auto& [offset, length] : spec.segments) {
            platform::KeySegment segment;
            segment.offset = uint16_t(offset);
            segment.length = uint16_t(length);
            // The flag belongs to the whole key but is stored per segment, so a key of two
            // segments carries it twice.
            segment.flags = spec.duplicates ? uint16_t(platform::kKeyDuplicates) : uint16_t(0);
            key.segments.push_back(segment);
        }
        layout.keys.push_back(key);
    }
    return layout;
}

bool AppendRecordFile(const QString& name, const platform::RecordLayout& layout,
                      const std::vector<QByteArray>& records, NamedFiles* out, QString* error) {
    RecordFileWriter writer(layout);
    for (const QByteArray& record : records) {
        if (!writer.add(record)) {
            if (error) *error = name + ": a record does not fit the layout";
            return false;
        }
    }
    QByteArray bytes = writer.bytes();
    // Empty bytes mean that the writer refused the file as a whole; its own error text gives the
    // reason.
    if (bytes.isEmpty()) {
        if (error) *error = name + ": " + writer.error();
        return false;
    }
    // Reached only on success, so a failure leaves the list as it was.
    out->push_back({name, std::move(bytes)});
    return true;
}

}  // namespace samplekit
