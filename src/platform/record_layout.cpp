/*
 * Turns key fields into byte strings whose plain comparison gives the key's order. WriteSegment
 * chooses a writer by segment type, and each segment keeps its length, so a sort key is exactly
 * key.length() bytes. SortKeyOfValue starts from joined key bytes such as ExtractKey returns,
 * WriteSortKeyOfRecord from the record itself; both yield the same bytes for the same value.
 * Segments must pass SegmentOrderable before they reach the writers, which do not check again.
 */
#include "platform/record_layout.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

constexpr int kLongestInteger = 8;

uint8_t SegmentType(const KeySegment& segment) {
    // The type byte counts only when the extended flag is set; otherwise the binary flag chooses
    // between unsigned and string.
    if (segment.flags & kKeyExtendedType) return segment.type;
    return segment.flags & kKeyBinary ? kKeyTypeUnsigned : kKeyTypeString;
}

bool SegmentOrderable(const KeySegment& segment) {
    switch (SegmentType(segment)) {
        case kKeyTypeString:
        case kKeyTypeInteger:
        case kKeyTypeLengthString:
        case kKeyTypeZeroString:
        case kKeyTypeUnsigned:
            return segment.length > 0;
        case kKeyTypeAutoIncrement:
            // WriteMagnitude gathers the value in 64 bits, hence the limit of eight bytes.
            return segment.length > 0 && segment.length <= kLongestInteger;
        default:
            return false;
    }
}

// Each writer fills exactly the segment's width at out.
void WriteText(char* out, QByteArrayView text, int width, const CollatingTable* table) {
    // The text must not be longer than width. The zero fill bypasses the collating table and puts
    // a shorter text first: 41 42 00 comes before 41 42 43.
    if (!table) {
        if (!text.isEmpty()) std::memcpy(out, text.data(), size_t(text.size()));
    } else {
        for (qsizetype i = 0; i < text.size(); ++i)
            out[i] = static_cast<char>((*table)[static_cast<uint8_t>(text[i])]);
    }
    std::memset(out + text.size(), 0, size_t(width - text.size()));
}

void WriteReversed(char* out, QByteArrayView bytes, bool flipSign) {
    // Stored numbers are low byte first, but bytes compare from the front. Flipping the sign bit
    // puts negatives first: as two bytes, -1 becomes 7F FF and 1 becomes 80 01.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = bytes[bytes.size() - 1 - i];
    if (flipSign) out[0] = static_cast<char>(out[0] ^ 0x80);
}

// Auto-increment values order by their absolute value.
void WriteMagnitude(char* out, QByteArrayView bytes) {
    uint64_t raw = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        raw |= uint64_t(uint8_t(bytes[i])) << (8 * i);
    int bits = int(bytes.size()) * 8;
    bool negative = raw >> (bits - 1) & 1;
    uint64_t magnitude = raw;
    if (negative) {
        // Shifting a 64-bit value by 64 is undefined, so the full width has its own mask. For two
        // bytes holding -5, raw is 0xFFFB, and negating and masking gives 5, written as 00 05.
        uint64_t mask = bits == 64 ? ~uint64_t(0) : (uint64_t(1) << bits) - 1;
        magnitude = (~raw + 1) & mask;
    }
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = static_cast<char>(magnitude >> (8 * (bytes.size() - 1 - i)));
}

// One segment's part of a sort key, segment.length bytes at out.
void WriteSegment(char* out, const KeySegment& segment, QByteArrayView bytes, const CollatingTable* table) {
    const CollatingTable* collate = segment.flags & kKeyAlternateCollating ? table : nullptr;
    switch (SegmentType(segment)) {
        case kKeyTypeZeroString: {
            // Bytes after the terminator are ignored, so values that differ only there get equal
            // sort keys.
            qsizetype end = bytes.indexOf('\0');
            WriteText(out, end < 0 ? bytes : bytes.first(end), segment.length, collate);
            break;
        }
        case kKeyTypeLengthString: {
            // The first byte is the text's length, held to what the segment can contain: 200 in a
            // 10-byte segment counts as 9. Reading bytes[0] relies on a length above zero.
            qsizetype textLength = std::min<qsizetype>(uint8_t(bytes[0]), bytes.size() - 1);
            WriteText(out, bytes.sliced(1, textLength), segment.length, collate);
            break;
        }
        case kKeyTypeInteger:
            // A one-byte integer counts as unsigned.
            WriteReversed(out, bytes, bytes.size() > 1);
            break;
        case kKeyTypeUnsigned:
            WriteReversed(out, bytes, false);
            break;
        case kKeyTypeAutoIncrement:
            WriteMagnitude(out, bytes);
            break;
        default:
            WriteText(out, bytes, segment.length, collate);
            break;
    }
    // Complementing every byte reverses the order, and must include the fill: AB gives BE BD FF
    // and ABC gives BE BD BC, so ABC now comes first.
    if (segment.flags & kKeyDescending) {
        for (int i = 0; i < segment.length; ++i)
            out[i] = static_cast<char>(~out[i]);
    }
}

bool AllNull(const KeySegment& segment, QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [&](char c) { return uint8_t(c) == segment.nullValue; });
}

}  // namespace

int RecordKey::length() const {
    int total = 0;
    for (const KeySegment& segment : segments)
        total += segment.length;
    return total;
}

bool IsOrderable(const RecordKey& key) {
    return !key.segments.empty() && std::all_of(key.segments.begin(), key.segments.end(), SegmentOrderable);
}

// Joins the segments in key order without converting them. A segment that reaches beyond the
// record makes the whole result empty, not shorter.
QByteArray ExtractKey(const RecordKey& key, QByteArrayView record) {
    QByteArray value;
    value.reserve(key.length());
    for (const KeySegment& segment : key.segments) {
        if (qsizetype(segment.offset) + segment.length > record.size()) return {};
        value.append(record.sliced(segment.offset, segment.length));
    }
    return value;
}

bool RecordInKey(const RecordKey& key, QByteArrayView record) {
    uint16_t flags = key.flags();
    // Without a null rule the record counts as included before its length is looked at;
    // WriteSortKeyOfRecord makes that check itself.
    if (!(flags & (kKeyNullAll | kKeyNullAny))) return true;
    int nullSegments = 0;
    for (const KeySegment& segment : key.segments) {
        if (qsizetype(segment.offset) + segment.length > record.size()) return false;
        if (AllNull(segment, record.sliced(segment.offset, segment.length))) ++nullSegments;
    }
    // With one null segment of three, kKeyNullAny leaves the record out, while kKeyNullAll keeps
    // it until all three are null. If both flags are set, kKeyNullAny decides.
    if (flags & kKeyNullAny) return nullSegments == 0;
    return nullSegments < int(key.segments.size());
}

QByteArray SortKeyOfValue(const RecordKey& key, QByteArrayView value, const CollatingTable* table) {
    if (!IsOrderable(key) || value.size() < key.length()) return {};
    QByteArray out(key.length(), Qt::Uninitialized);
    qsizetype at = 0;
    for (const KeySegment& segment : key.segments) {
        // Within a key value the segments lie one after another, so the running position is used
        // here and not segment.offset.
        WriteSegment(out.data() + at, segment, value.sliced(at, segment.length), table);
        at += segment.length;
    }
    return out;
}

bool WriteSortKeyOfRecord(const RecordKey& key, QByteArrayView record, const CollatingTable* table,
                          char* out) {
    // All segments are checked before the first is written, so a false result leaves out
    // untouched. The caller provides key.length() bytes there.
    for (const KeySegment& segment : key.segments) {
        if (qsizetype(segment.offset) + segment.length > record.size() || !SegmentOrderable(segment))
            return false;
    }
    if (key.segments.empty()) return false;
    for (const KeySegment& segment : key.segments) {
        WriteSegment(out, segment, record.sliced(segment.offset, segment.length), table);
        out += segment.length;
    }
    return true;
}

QByteArray SortKeyOfRecord(const RecordKey& key, QByteArrayView record, const CollatingTable* table) {
    QByteArray out(key.length(), Qt::Uninitialized);
    return WriteSortKeyOfRecord(key, record, table, out.data()) ? out : QByteArray();
}

int CompareBytes(QByteArrayView a, QByteArrayView b) {
    qsizetype common = std::min(a.size(), b.size());
    // memcmp compares bytes as unsigned, which the sort keys depend on. If one is the start of the
    // other, the shorter comes first.
    int result = common ? std::memcmp(a.data(), b.data(), size_t(common)) : 0;
    if (result != 0) return result;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace platform
