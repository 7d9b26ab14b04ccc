/*
 * Lays out a complete paged record file in memory and saves it. Page 0 is the header; then come
 * the collating page if there is a table, one root page per key, the data pages and the tail
 * pages. The constructor settles segment flags and link offsets, add collects records, and
 * positions tells where each one will lie. Those places follow from the layout and the order of
 * adding alone, so later records do not move earlier ones, and bytes builds the file on the same
 * places.
 */
#include "record_file_writer.h"

#include <QSaveFile>
#include <map>

#include "platform/record_page_format.h"
#include "platform/record_status.h"
#include "tail_packer.h"

namespace samplekit {

namespace pf = platform::page_format;
using platform::kNoPosition;

namespace {

constexpr int kLongestRecord = 0xFFFF;

void PutWord(QByteArray& file, qsizetype at, uint16_t value) {
    file[at] = char(value & 0xFF);
    file[at + 1] = char(value >> 8);
}

// The high word goes first, each word low byte first: 0x00051200 is stored as 05 00 00 12.
void PutLong(QByteArray& file, qsizetype at, uint32_t value) {
    PutWord(file, at, uint16_t(value >> 16));
    PutWord(file, at + 2, uint16_t(value & 0xFFFF));
}

bool UsesCollating(const platform::RecordLayout& layout) {
    for (const auto& key : layout.keys) {
        for (const auto& segment : key.segments) {
            if (segment.flags & platform::kKeyAlternateCollating) return true;
        }
    }
    return false;
}

}  // namespace

// Makes the layout consistent whatever flags the caller gave. A key of three segments has
// kKeySegmented on the first two and not on the last, which marks where the key ends. The links
// follow the fixed part and the tail pointer, in key order, with room only for keys that have
// linked duplicates.
RecordFileWriter::RecordFileWriter(platform::RecordLayout layout) : layout_(std::move(layout)) {
    for (auto& key : layout_.keys) {
        for (size_t i = 0; i < key.segments.size(); ++i) {
            bool last = i + 1 == key.segments.size();
            key.segments[i].flags = uint16_t(last ? key.segments[i].flags & ~platform::kKeySegmented
                                                  : key.segments[i].flags | platform::kKeySegmented);
        }
    }
    int link = layout_.recordLength + (layout_.variable() ? pf::kTailPointerSize : 0);
    for (auto& key : layout_.keys) {
        key.linkOffset = key.linkedDuplicates() ? uint16_t(link) : 0;
        if (key.linkedDuplicates()) link += pf::kLinkSize;
    }
}

// Must add up the same parts as the constructor does for the link offsets, or the last link would
// run into the next slot.
int RecordFileWriter::slotLength() const {
    int length = layout_.recordLength + (layout_.variable() ? pf::kTailPointerSize : 0);
    for (const auto& key : layout_.keys)
        length += key.linkedDuplicates() ? pf::kLinkSize : 0;
    return length;
}

// A refused record is not kept, so it takes no position. Without a variable part the size must
// match exactly; with one, the bytes beyond the fixed length become the tail. The order of adding
// decides both the slots and the chains of duplicates.
bool RecordFileWriter::add(const QByteArray& record) {
    if (record.size() < layout_.recordLength || record.size() > kLongestRecord) return false;
    if (!layout_.variable() && record.size() != layout_.recordLength) return false;
    records_.push_back(record);
    return true;
}

// Stops at the first fault and leaves its reason in error_. The order matters: a record length of
// 0 is refused before slotLength is used as a divisor.
bool RecordFileWriter::checkLayout() const {
    int pageSize = layout_.pageSize;
    int segments = 0;
    // The header has one entry per segment, not per key, so the segments are what must fit in its
    // page.
    for (const auto& key : layout_.keys)
        segments += int(key.segments.size());
    if (pageSize < pf::kMinPageSize || pageSize > pf::kMaxPageSize || pageSize % pf::kMinPageSize) {
        error_ = QStringLiteral("page size %1 is not a multiple of 512 up to 4096").arg(pageSize);
    } else if (layout_.recordLength == 0) {
        error_ = QStringLiteral("the fixed record length is 0");
    } else if (pf::kFirstKeyEntry + segments * pf::kKeyEntrySize > pageSize) {
        error_ = QStringLiteral("%1 key segments do not fit in the header").arg(segments);
    } else if ((pageSize - pf::kFirstSlot) / slotLength() < 1) {
        error_ = QStringLiteral("a slot of %1 bytes does not fit in a page").arg(slotLength());
    } else if (UsesCollating(layout_) && !layout_.collating) {
        error_ = QStringLiteral("a segment uses the alternate collating sequence, but there is no table");
    } else {
        for (const auto& key : layout_.keys) {
            for (const auto& segment : key.segments) {
                // With a fixed length of 100, offset 96 and length 4 just fit; offset 97 would end
                // at 101 and is refused.
                if (segment.length == 0 || segment.offset + segment.length > layout_.recordLength) {
                    error_ = QStringLiteral("a key segment lies outside the fixed part");
                    return false;
                }
            }
            if (key.segments.empty()) {
                error_ = QStringLiteral("a key has no segment");
                return false;
            }
        }
        return true;
    }
    return false;
}

// Gives file offsets in the order of adding; the result is empty for a refused layout as well as
// for no records. With two keys, no table and 4 slots a page, data starts at page 3, so the sixth
// record (i = 5) lies on page 4 in its second slot.
std::vector<uint32_t> RecordFileWriter::positions() const {
    if (!checkLayout()) return {};
    const int perPage = (layout_.pageSize - pf::kFirstSlot) / slotLength();
    const uint32_t firstData = 1 + (layout_.collating ? 1 : 0) + uint32_t(layout_.keys.size());
    std::vector<uint32_t> result;
    for (size_t i = 0; i < records_.size(); ++i) {
        uint32_t page = firstData + uint32_t(i / size_t(perPage));
        result.push_back(page * layout_.pageSize + pf::kFirstSlot +
                         uint32_t(i % size_t(perPage)) * slotLength());
    }
    return result;
}

QByteArray RecordFileWriter::bytes() const {
    std::vector<uint32_t> slotAt = positions();
    if (!checkLayout()) return {};
    const int pageSize = layout_.pageSize;
    const int slot = slotLength();
    const int perPage = (pageSize - pf::kFirstSlot) / slot;
    const uint32_t collatingPage = layout_.collating ? 1 : 0;
    const uint32_t firstRoot = 1 + collatingPage;
    const uint32_t firstData = firstRoot + uint32_t(layout_.keys.size());
    // Rounds up, so 9 records at 4 a page need 3 pages. A file without records still gets one data
    // page, which the header can name as the filling page.
    const uint32_t dataPages =
        records_.empty() ? 1 : uint32_t((records_.size() + size_t(perPage) - 1) / size_t(perPage));
    const uint32_t fillingPage = firstData + dataPages - 1;

    TailPacker tails(pageSize, firstData + dataPages);
    std::vector<TailRef> tailPointers;
    for (const QByteArray& record : records_) {
        // add has made sure that the record is at least this long; for a fixed layout the slice is
        // empty.
        tailPointers.push_back(tails.add(QByteArrayView(record).sliced(layout_.recordLength)));
    }
    // Read only after the last tail has gone in, since the packer's page count enters the size of
    // the file.
    const uint32_t pageCount = firstData + dataPages + uint32_t(tails.pageCount());

    QByteArray file(qsizetype(pageCount) * pageSize, '\0');
    // Each page after the header starts with its own number.
    for (uint32_t page = 1; page < pageCount; ++page)
        PutLong(file, qsizetype(page) * pageSize, page);

    // Header.
    PutWord(file, pf::kVersion, pf::kVersionWritten);
    PutWord(file, pf::kPageSize, uint16_t(pageSize));
    PutLong(file, pf::kFirstFreePage, kNoPosition);
    PutLong(file, pf::kFirstDeleted, kNoPosition);
    PutWord(file, pf::kKeyCount, uint16_t(layout_.keys.size()));
    PutWord(file, pf::kRecordLength, layout_.recordLength);
    PutWord(file, pf::kSlotLength, uint16_t(slot));
    PutLong(file, pf::kLiveRecords, uint32_t(records_.size()));
    PutLong(file, pf::kFillingPage, fillingPage);
    PutWord(file, pf::kAlwaysOne, 1);
    PutLong(file, pf::kPageCount, pageCount);
    // With 9 records at 4 a page this is 9 - 2 * 4 = 1, so the unused bytes below are the page's
    // slot area less one slot. With no records it is 0.
    int onFillingPage = int(records_.size()) - int(dataPages - 1) * perPage;
    PutWord(file, pf::kUnusedBytes, uint16_t(pageSize - pf::kFirstSlot - onFillingPage * slot));
    if (layout_.variable()) {
        file[pf::kVariableMark] = char(pf::kVariable);
        for (int i = 0; i < 3; ++i)
            file[pf::kFragmentWithRoom + i] = char(0xFF);
        PutWord(file, pf::kVariableThreshold, uint16_t(pageSize / pf::kThresholdDivisor));
    }
    PutWord(file, pf::kFileFlags, layout_.variable() ? platform::kFileVariable : 0);
    if (layout_.collating) {
        QByteArray name = layout_.collatingName.left(pf::kCollatingNameSize);
        // The replaced length equals the length of the name, so the file keeps its size and later
        // offsets stay right.
        file.replace(pf::kCollatingName, name.size(), name);
        qsizetype base = qsizetype(collatingPage) * pageSize;
        file[base + pf::kCollatingMarkOffset] = char(pf::kCollatingMark);
        file.replace(base + pf::kCollatingNameOffset, name.size(), name);
        for (int i = 0; i < 256; ++i)
            file[base + pf::kCollatingTableOffset + i] = char((*layout_.collating)[size_t(i)]);
        PutLong(file, pf::kCollatingPage, collatingPage);
    }

    // Keys, their empty root pages, and the duplicate links in the order the records were added.
    const platform::CollatingTable* table = layout_.collating ? &*layout_.collating : nullptr;
    // One pair for each record and key, at i * keys + k: first is the previous record with the
    // same value, second the next one. kNoPosition remains at both ends of a chain.
    std::vector<std::pair<uint32_t, uint32_t>> links(records_.size() * layout_.keys.size(),
                                                     {kNoPosition, kNoPosition});
    qsizetype entry = pf::kFirstKeyEntry;
    for (size_t k = 0; k < layout_.keys.size(); ++k) {
        const platform::RecordKey& key = layout_.keys[k];
        // Holds the last record seen for each key value. If records 0, 2 and 5 share a value, 0
        // points on to 2, 2 back to 0 and on to 5, and 5 back to 2. It is filled for keys without
        // links too, because its size is the count of distinct values.
        std::map<QByteArray, size_t> lastWithValue;
        for (size_t i = 0; i < records_.size(); ++i) {
            // A record that is not in this key is left out of the distinct count and keeps its
            // empty links.
            if (!platform::RecordInKey(key, records_[i])) continue;
            QByteArray sortKey = platform::SortKeyOfRecord(key, records_[i], table);
            auto [it, fresh] = lastWithValue.try_emplace(sortKey, i);
            if (!fresh && key.linkedDuplicates()) {
                links[it->second * layout_.keys.size() + k].second = slotAt[i];
                links[i * layout_.keys.size() + k].first = slotAt[it->second];
                it->second = i;
            }
        }
        uint32_t root = firstRoot + uint32_t(k);
        qsizetype rootBase = qsizetype(root) * pageSize;
        PutLong(file, rootBase + pf::kRootPageEmptyMark, kNoPosition);
        int keyLength = key.length();
        int indexEntry =
            keyLength + (key.duplicates() ? pf::kIndexEntryDuplicatesExtra : pf::kIndexEntryExtra);
        int entriesPerPage = (pageSize - pf::kIndexPageHeader) / indexEntry;
        // These values belong to the whole key and go into the entry of its first segment only, as
        // entry moves on in the segment loop. After that loop it stands at the first entry of the
        // next key.
        PutLong(file, entry + pf::kEntryRootPage, root);
        PutLong(file, entry + pf::kEntryDistinct, uint32_t(lastWithValue.size()));
        PutWord(file, entry + pf::kEntryKeyLength, uint16_t(keyLength));
        PutWord(file, entry + pf::kEntryIndexEntry, uint16_t(indexEntry));
        PutWord(file, entry + pf::kEntryPerPage, uint16_t(entriesPerPage));
        PutWord(file, entry + pf::kEntryHalfPerPage, uint16_t(entriesPerPage / 2));
        PutWord(file, entry + pf::kEntryLinkOffset, key.linkOffset);
        for (const platform::KeySegment& segment : key.segments) {
            PutWord(file, entry + pf::kEntryFlags, segment.flags);
            PutWord(file, entry + pf::kEntryOffset, segment.offset);
            PutWord(file, entry + pf::kEntryLength, segment.length);
            file[entry + pf::kEntryType] = char(segment.type);
            file[entry + pf::kEntryNullValue] = char(segment.nullValue);
            entry += pf::kKeyEntrySize;
        }
    }

    // Data pages.
    for (uint32_t page = firstData; page <= fillingPage; ++page) {
        PutWord(file, qsizetype(page) * pageSize + pf::kPageWord, pf::kDataPageBit);
    }
    for (size_t i = 0; i < records_.size(); ++i) {
        // slotAt, tailPointers and records_ share one index, the order of adding.
        qsizetype at = slotAt[i];
        file.replace(at, layout_.recordLength, records_[i].left(layout_.recordLength));
        if (layout_.variable()) PutTailPointer(file, at + layout_.recordLength, tailPointers[i]);
        for (size_t k = 0; k < layout_.keys.size(); ++k) {
            const platform::RecordKey& key = layout_.keys[k];
            if (!key.linkedDuplicates()) continue;
            // The previous position comes first and the next one four bytes later.
            PutLong(file, at + key.linkOffset, links[i * layout_.keys.size() + k].first);
            PutLong(file, at + key.linkOffset + 4, links[i * layout_.keys.size() + k].second);
        }
    }
    // The tail pages lie behind the data pages, in room that the page count has already reserved.
    tails.writeInto(file);
    return file;
}

// An empty result means that the layout was refused, since a valid file has at least its header
// page. QSaveFile replaces the target only on commit, so a failed write leaves an existing file as
// it was.
bool RecordFileWriter::write(const QString& realPath) const {
    QByteArray content = bytes();
    if (content.isEmpty()) return false;
    QSaveFile file(realPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) return false;
    return file.commit();
}

}  // namespace samplekit
