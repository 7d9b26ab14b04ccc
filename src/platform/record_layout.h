// The layout of a record file as both kinds of file share it: fixed record length, keys and their
// segments, the alternate collating table. Also the byte strings that order records by a key: a
// sort key compares as unsigned bytes exactly as the key's segments compare by their types, so that
// the page-format reader and the created files (which keep sort keys in indexed columns) agree.
// Plain values; nothing here fails other than by returning empty or false.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// Key and segment flags, as files and file specifications hold them.
enum RecordKeyFlag : uint16_t {
    kKeyDuplicates = 0x0001,
    kKeyModifiable = 0x0002,
    kKeyBinary = 0x0004,
    kKeyNullAll = 0x0008,
    kKeySegmented = 0x0010,  // another segment follows
    kKeyAlternateCollating = 0x0020,
    kKeyDescending = 0x0040,
    kKeySupplemental = 0x0080,
    kKeyExtendedType = 0x0100,
    kKeyNullAny = 0x0200,
};

// Extended key types that can be ordered; the others (float, date, decimal, ...) cannot.
enum RecordKeyType : uint8_t {
    kKeyTypeString = 0,
    kKeyTypeInteger = 1,
    kKeyTypeLengthString = 10,
    kKeyTypeZeroString = 11,
    kKeyTypeUnsigned = 14,
    kKeyTypeAutoIncrement = 15,
};

// File flags as Stat reports them.
enum RecordFileFlag : uint16_t {
    kFileVariable = 0x0001,
    kFileBlankTruncation = 0x0002,
    kFilePreallocation = 0x0004,
    kFileCompression = 0x0008,
    kFileKeyOnly = 0x0010,
};

struct KeySegment {
    uint16_t offset = 0;  // in the record, from 0
    uint16_t length = 0;
    uint16_t flags = 0;
    uint8_t type = 0;  // extended type; applies with kKeyExtendedType
    uint8_t nullValue = 0;
};

struct RecordKey {
    std::vector<KeySegment> segments;
    uint16_t linkOffset = 0;  // disc files: this key's duplicate links within a slot

    // The key's own flags are those of its first segment.
    uint16_t flags() const { return segments.empty() ? 0 : segments.front().flags; }
    bool duplicates() const { return flags() & kKeyDuplicates; }
    // Duplicates that are chained by links in the slots (not supplemental keys).
    bool linkedDuplicates() const { return duplicates() && !(flags() & kKeySupplemental); }
    int length() const;
};

using CollatingTable = std::array<uint8_t, 256>;

struct RecordLayout {
    uint16_t recordLength = 0;  // the fixed part
    uint16_t pageSize = 0;
    uint16_t fileFlags = 0;
    std::vector<RecordKey> keys;
    std::optional<CollatingTable> collating;
    QByteArray collatingName;  // up to 8 bytes

    bool variable() const { return fileFlags & kFileVariable; }
};

// False when a segment has a type that cannot be ordered (floats, dates, decimals, ...).
bool IsOrderable(const RecordKey& key);

// The segments' bytes as they stand in the record, one after the other: the key value that Get calls
// hand back. The record must hold every segment (empty otherwise).
QByteArray ExtractKey(const RecordKey& key, QByteArrayView record);

// False when the null rules leave the record out of the key.
bool RecordInKey(const RecordKey& key, QByteArrayView record);

// The sort key of a key value (segments one after the other, as ExtractKey gives them). Each segment
// keeps its width, so sort keys of one key have one length. Empty when the value is too short or a
// segment cannot be ordered.
QByteArray SortKeyOfValue(const RecordKey& key, QByteArrayView value, const CollatingTable* table);
QByteArray SortKeyOfRecord(const RecordKey& key, QByteArrayView record, const CollatingTable* table);
// The same, written to out (key.length() bytes) without taking memory; false where the above is empty.
bool WriteSortKeyOfRecord(const RecordKey& key, QByteArrayView record, const CollatingTable* table,
                          char* out);

// Unsigned byte comparison (negative, 0, positive); a prefix sorts first.
int CompareBytes(QByteArrayView a, QByteArrayView b);

}  // namespace platform
