/*
 * Converts between the bytes of a file specification and a RecordLayout. ParseFileSpec reads the
 * fields in order through one BinaryReader and checks them as it goes; FileSpecOf writes the same
 * fields in the same order, so a change of order or width in one must be made in the other. Both
 * use UsesCollating to decide whether a collating sequence follows the key segments.
 */
#include "platform/record_file_spec.h"

#include <algorithm>

#include "platform/binary_reader.h"
#include "platform/record_status.h"

namespace platform {

namespace {

// One byte of mark and eight of name leave 256 for the table, one entry for each byte value.
constexpr int kCollatingSpecSize = 265;
constexpr uint8_t kCollatingMark = 0xAC;
constexpr int kCollatingNameSize = 8;
constexpr int kMinRecordLength = 4;
constexpr int kPageOverhead = 6;
constexpr int kMinPageSize = 512;
constexpr int kMaxPageSize = 4096;
constexpr int kMaxKeys = 24;
constexpr int kMaxKeyLength = 255;

void PutWord(QByteArray& out, uint16_t value) {
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void PutLong(QByteArray& out, uint32_t value) {
    PutWord(out, uint16_t(value & 0xFFFF));
    PutWord(out, uint16_t(value >> 16));
}

bool UsesCollating(const RecordLayout& layout) {
    return std::any_of(layout.keys.begin(), layout.keys.end(), [](const RecordKey& key) {
        return std::any_of(key.segments.begin(), key.segments.end(),
                           [](const KeySegment& s) { return s.flags & kKeyAlternateCollating; });
    });
}

}  // namespace

// The layout is built in a local and moved to out at the end, so an error leaves the caller's
// layout as it was. Bytes beyond the last field read are not reported.
int16_t ParseFileSpec(QByteArrayView spec, RecordLayout* out) {
    BinaryReader reader(spec);
    RecordLayout layout;
    layout.recordLength = reader.u16le();
    layout.pageSize = reader.u16le();
    int keyCount = reader.u16le();
    reader.skip(4);  // records: not used at creation
    layout.fileFlags = reader.u16le();
    reader.skip(4);  // reserved, preallocation
    if (!reader.ok()) return kStatusDataBufferTooShort;
    // Multiples of 512 up to 4096 pass: 1536 is accepted, 1000 is not.
    if (layout.pageSize < kMinPageSize || layout.pageSize > kMaxPageSize || layout.pageSize % kMinPageSize) {
        return kStatusPageSizeError;
    }
    // A record must fit in one page beside the overhead, so a 512-byte page takes records of up to
    // 506 bytes.
    if (layout.recordLength < kMinRecordLength || layout.recordLength > layout.pageSize - kPageOverhead) {
        return kStatusInvalidRecordLength;
    }
    if (keyCount < 1 || keyCount > kMaxKeys) return kStatusNumberOfKeys;
    for (int k = 0; k < keyCount; ++k) {
        RecordKey key;
        bool more = true;
        // The header counts keys, not segments. A segment with kKeySegmented set says that the
        // next one belongs to the same key.
        while (more) {
            int position = reader.u16le();
            KeySegment segment;
            segment.length = reader.u16le();
            segment.flags = reader.u16le();
            reader.skip(4);  // distinct values
            segment.type = reader.u8();
            segment.nullValue = reader.u8();
            reader.skip(4);
            // Tested for each segment, so a run of kKeySegmented flags ends with an error once the
            // data runs out.
            if (!reader.ok()) return kStatusDataBufferTooShort;
            if (segment.length == 0) return kStatusInvalidKeyLength;
            // Positions count from 1. In a 100-byte record, a 4-byte segment may start at 97 (96 +
            // 4 = 100) but not at 98.
            if (position < 1 || position - 1 + segment.length > layout.recordLength) {
                return kStatusInvalidKeyPosition;
            }
            segment.offset = uint16_t(position - 1);
            key.segments.push_back(segment);
            more = segment.flags & kKeySegmented;
        }
        // The limit holds for the sum of the segments, so it can be tested only when the key is
        // complete.
        if (key.length() > kMaxKeyLength) return kStatusInvalidKeyLength;
        if (!IsOrderable(key)) return kStatusInvalidKeyNumber;
        layout.keys.push_back(std::move(key));
    }
    // One sequence serves the whole file, after the last key, however many segments use it.
    if (UsesCollating(layout)) {
        QByteArrayView sequence = reader.bytes(kCollatingSpecSize);
        if (sequence.isEmpty()) return kStatusDataBufferTooShort;
        if (uint8_t(sequence[0]) != kCollatingMark) return kStatusInvalidOperation;
        layout.collatingName = sequence.sliced(1, kCollatingNameSize).toByteArray();
        CollatingTable table;
        std::copy(sequence.begin() + 1 + kCollatingNameSize, sequence.end(), table.begin());
        layout.collating = table;
    }
    *out = std::move(layout);
    return kStatusOk;
}

QByteArray FileSpecOf(const RecordLayout& layout, uint32_t records, const std::vector<uint32_t>& distinct) {
    QByteArray out;
    PutWord(out, layout.recordLength);
    PutWord(out, layout.pageSize);
    PutWord(out, uint16_t(layout.keys.size()));
    PutLong(out, records);
    PutWord(out, layout.fileFlags);
    PutWord(out, 0);
    PutWord(out, 0);
    for (size_t k = 0; k < layout.keys.size(); ++k) {
        bool first = true;
        for (const KeySegment& segment : layout.keys[k].segments) {
            PutWord(out, uint16_t(segment.offset + 1));
            PutWord(out, segment.length);
            PutWord(out, segment.flags);
            // The distinct count belongs to the whole key and goes into its first segment; later
            // segments, and keys beyond the end of distinct, get 0.
            PutLong(out, first && k < distinct.size() ? distinct[k] : 0);
            out.append(char(segment.type));
            out.append(char(segment.nullValue));
            PutLong(out, 0);
            first = false;
        }
    }
    if (UsesCollating(layout) && layout.collating) {
        out.append(char(kCollatingMark));
        // Padding or cutting the name to exactly eight bytes keeps the table at the offset where
        // ParseFileSpec reads it.
        out.append(layout.collatingName.leftJustified(kCollatingNameSize, '\0', true));
        for (uint8_t value : *layout.collating)
            out.append(char(value));
    }
    return out;
}

}  // namespace platform
