/*
 * Turns the bytes of a page-format record file into a layout and a set of records held in memory.
 * Open reads the file and passes the bytes to FromBytes, which takes the header, the keys, the
 * collating page and the records in that order; each step relies on fields that the earlier ones
 * have filled and checked. The first step to fail decides the status, and the half-built object is
 * dropped. After loading, lookups by position and by duplicate link use only the object's own
 * vectors.
 */
#include "platform/record_page_file.h"

#include <QFile>
#include <algorithm>
#include <cstdlib>

#include "platform/record_page_format.h"
#include "platform/record_status.h"

namespace platform {

namespace pf = page_format;

namespace {

constexpr uint32_t kLongestRecordFile = 0xFFFFFFFFu;  // positions are 32-bit offsets

// A seek that fails yields 0, so callers must treat 0 as a possible value and check what they
// read.
uint16_t WordAt(BinaryReader& reader, qsizetype offset) {
    return reader.seek(offset) ? reader.u16le() : 0;
}

uint32_t LongAt(BinaryReader& reader, qsizetype offset) {
    return reader.seek(offset) ? reader.u32HighWordFirst() : 0;
}

bool PlausibleVersion(int16_t word) {
    // The word is signed and its magnitude counts: 0x0500 gives 5, and 0xFC00, which is -1024,
    // gives 4. Widening to int first lets abs take -32768 as well.
    int high = std::abs(int(word)) >> 8;
    return high >= 3 && high <= 5;
}

bool ValidPageSize(int size) {
    return size >= pf::kMinPageSize && size <= pf::kMaxPageSize && size % pf::kMinPageSize == 0;
}

}  // namespace

bool RecordPageFile::Recognises(QByteArrayView head) {
    // The page size is the last field read here, so the head must reach to its end.
    if (head.size() < pf::kPageSize + 2) return false;
    BinaryReader reader(head);
    if (reader.u32le() != 0) return false;
    reader.seek(pf::kVersion);
    if (!PlausibleVersion(reader.s16le())) return false;
    // Read with no seek, because the page size word directly follows the version word.
    return ValidPageSize(reader.u16le());
}

std::unique_ptr<RecordPageFile> RecordPageFile::Open(const QString& realPath, int16_t* status) {
    QFile file(realPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *status = kStatusFileNotFound;
        return nullptr;
    }
    // Tested before the file is read into memory. Record positions are kept in 32 bits and could
    // not name a slot beyond this size.
    if (uint64_t(file.size()) > kLongestRecordFile) {
        *status = kStatusNotRecordFile;
        return nullptr;
    }
    QByteArray bytes = file.readAll();
    if (bytes.size() != file.size()) {
        *status = kStatusIoError;
        return nullptr;
    }
    // The bytes live only until this returns, so whatever the object keeps must be copied out of
    // them.
    return FromBytes(bytes, status);
}

std::unique_ptr<RecordPageFile> RecordPageFile::FromBytes(QByteArrayView bytes, int16_t* status) {
    // Four zero bytes also keep out every 6.x file, which starts with "FC".
    if (!Recognises(bytes)) {
        *status = kStatusNotRecordFile;
        return nullptr;
    }
    // The constructor is private, which rules out make_unique.
    std::unique_ptr<RecordPageFile> file(new RecordPageFile);
    BinaryReader reader(bytes);
    int16_t result = file->readHeader(reader, bytes.size());
    if (result == kStatusOk) result = file->readKeys(reader);
    if (result == kStatusOk) result = file->readCollatingPage(reader);
    if (result == kStatusOk) result = file->scanRecords(reader);
    // The reader's own state is asked last, even though each step has reported success.
    if (result == kStatusOk && !reader.ok()) result = kStatusIoError;
    *status = result;
    return result == kStatusOk ? std::move(file) : nullptr;
}

int16_t RecordPageFile::readHeader(BinaryReader& reader, qsizetype fileSize) {
    version_ = WordAt(reader, pf::kVersion);
    layout_.pageSize = WordAt(reader, pf::kPageSize);
    // The whole first page must be there, as the key entries are read from it up to the page size.
    if (fileSize < layout_.pageSize) return kStatusNotRecordFile;
    uint16_t flags = WordAt(reader, pf::kFileFlags);
    uint8_t mark = reader.byteAtOffset(pf::kVariableMark);
    // Options that this reader does not take give kStatusNotRecordFile; fields that contradict
    // each other give kStatusIoError further down.
    if (flags & (kFileBlankTruncation | kFileCompression | kFileKeyOnly)) return kStatusNotRecordFile;
    if (mark == pf::kVariableTruncated) return kStatusNotRecordFile;
    if (WordAt(reader, pf::kConsistency) == pf::kInconsistent) return kStatusIoError;
    bool variable = mark == pf::kVariable;
    // The flag and the mark must tell the same story: kFileVariable with a mark of 0 is refused,
    // and so is a mark that is neither 0 nor kVariable.
    if (variable != bool(flags & kFileVariable) || (mark != 0 && !variable)) return kStatusIoError;
    layout_.fileFlags = flags;

    firstFreePage_ = LongAt(reader, pf::kFirstFreePage);
    firstDeleted_ = LongAt(reader, pf::kFirstDeleted);
    layout_.recordLength = WordAt(reader, pf::kRecordLength);
    slotLength_ = WordAt(reader, pf::kSlotLength);
    liveCount_ = LongAt(reader, pf::kLiveRecords);
    fillingPage_ = LongAt(reader, pf::kFillingPage);
    pageCount_ = LongAt(reader, pf::kPageCount);
    unusedBytes_ = WordAt(reader, pf::kUnusedBytes);
    collatingPage_ = LongAt(reader, pf::kCollatingPage);
    if (reader.seek(pf::kCollatingName)) layout_.collatingName = reader.fixedText(pf::kCollatingNameSize);

    // Multiplied in 64 bits: 0x100000 pages of 4096 bytes make 2^32, which would wrap to 0 in 32
    // bits and pass the test.
    uint64_t needed = uint64_t(pageCount_) * layout_.pageSize;
    if (pageCount_ < 2 || needed > uint64_t(fileSize)) return kStatusIoError;
    int tailBytes = variable ? pf::kTailPointerSize : 0;
    // A slot must hold the fixed part and, in variable-length files, the tail pointer. As the
    // record length is not 0, the slot length is not 0 either, and the division below depends on
    // that.
    if (layout_.recordLength == 0 || slotLength_ < layout_.recordLength + tailBytes) return kStatusIoError;
    // At least one whole slot must fit behind the page's leading bytes.
    if ((layout_.pageSize - pf::kFirstSlot) / slotLength_ < 1) return kStatusIoError;
    if (unusedBytes_ > layout_.pageSize - pf::kFirstSlot) return kStatusIoError;
    return kStatusOk;
}

// Entries stand one after the other, one for each segment, while keyCount counts keys: a key of
// two segments followed by a key of one takes three entries with a count of 2.
int16_t RecordPageFile::readKeys(BinaryReader& reader) {
    int keyCount = WordAt(reader, pf::kKeyCount);
    int entry = pf::kFirstKeyEntry;
    // Duplicate links may start no earlier than this offset in the slot, behind the fixed part and
    // any tail pointer.
    int linkEnd = layout_.recordLength + (layout_.variable() ? pf::kTailPointerSize : 0);
    for (int k = 0; k < keyCount; ++k) {
        RecordKey key;
        int first = entry;
        bool more = true;
        while (more) {
            // Keeps the entries within the first page, and also ends a run of segments whose flags
            // keep announcing another.
            if (entry + pf::kKeyEntrySize > layout_.pageSize) return kStatusIoError;
            KeySegment segment;
            segment.flags = WordAt(reader, entry + pf::kEntryFlags);
            segment.offset = WordAt(reader, entry + pf::kEntryOffset);
            segment.length = WordAt(reader, entry + pf::kEntryLength);
            segment.type = reader.byteAtOffset(entry + pf::kEntryType);
            segment.nullValue = reader.byteAtOffset(entry + pf::kEntryNullValue);
            // Segments must lie in the fixed part, which is present in every record. The sum is
            // made in int, so two large 16-bit values cannot wrap.
            if (segment.length == 0 || segment.offset + segment.length > layout_.recordLength) {
                return kStatusIoError;
            }
            key.segments.push_back(segment);
            more = segment.flags & kKeySegmented;
            entry += pf::kKeyEntrySize;
        }
        // Values that belong to the key as a whole come from its first entry; the length there
        // must equal that of the segments just read.
        if (WordAt(reader, first + pf::kEntryKeyLength) != key.length()) return kStatusIoError;
        distinct_.push_back(LongAt(reader, first + pf::kEntryDistinct));
        if (key.linkedDuplicates()) {
            key.linkOffset = WordAt(reader, first + pf::kEntryLinkOffset);
            if (key.linkOffset < linkEnd || key.linkOffset + pf::kLinkSize > slotLength_)
                return kStatusIoError;
            // Numbers only the keys with links: linked, unlinked, linked gives 0, -1, 1 and leaves
            // linkedKeys_ at 2. distinct_, linkSlot_ and layout_.keys each gain one element per
            // key, so one key number indexes all three.
            linkSlot_.push_back(linkedKeys_++);
        } else {
            linkSlot_.push_back(-1);
        }
        layout_.keys.push_back(std::move(key));
    }
    return kStatusOk;
}

int16_t RecordPageFile::readCollatingPage(BinaryReader& reader) {
    bool wanted = std::any_of(layout_.keys.begin(), layout_.keys.end(), [](const RecordKey& key) {
        return std::any_of(key.segments.begin(), key.segments.end(),
                           [](const KeySegment& s) { return s.flags & kKeyAlternateCollating; });
    });
    // Page 0 means that there is no table, which is an error only when some segment asks for one.
    // A table that is present is read and checked even if no segment uses it.
    if (collatingPage_ == 0) return wanted ? kStatusIoError : kStatusOk;
    if (collatingPage_ >= pageCount_) return kStatusIoError;
    // Widened before multiplying, as the page number alone may take up 32 bits.
    qsizetype base = qsizetype(collatingPage_) * layout_.pageSize;
    if (reader.byteAtOffset(base + pf::kCollatingMarkOffset) != pf::kCollatingMark) return kStatusIoError;
    if (!reader.seek(base + pf::kCollatingTableOffset)) return kStatusIoError;
    QByteArrayView table = reader.bytes(256);
    // The table needs one entry for each byte value, so a shorter read is refused before the copy
    // into the fixed array.
    if (table.size() != 256) return kStatusIoError;
    CollatingTable collating;
    std::copy(table.begin(), table.end(), collating.begin());
    layout_.collating = collating;
    return kStatusOk;
}

bool RecordPageFile::isDataPage(BinaryReader& reader, uint32_t page) const {
    return WordAt(reader, qsizetype(page) * layout_.pageSize + pf::kPageWord) & pf::kDataPageBit;
}

int RecordPageFile::indexOfPosition(uint32_t position) const {
    // The binary search needs records_ in ascending order of position. With slots at 1030 and
    // 1130, a search for 1100 stops at 1130 and gives -1: a position inside a slot does not count.
    auto it = std::lower_bound(records_.begin(), records_.end(), position,
                               [](const Record& r, uint32_t p) { return r.position < p; });
    return it != records_.end() && it->position == position ? int(it - records_.begin()) : -1;
}

std::pair<uint32_t, uint32_t> RecordPageFile::links(int record, int key) const {
    int slot = linkSlot_.at(size_t(key));
    if (slot < 0) return {kNoPosition, kNoPosition};
    // links_ is one flat array with two numbers per record and linked key. With two linked keys,
    // record 3 and link slot 1 give (3 * 2 + 1) * 2 = 14: the previous position is at 14 and the
    // next at 15.
    size_t at = (size_t(record) * size_t(linkedKeys_) + size_t(slot)) * 2;
    return {links_.at(at), links_.at(at + 1)};
}

}  // namespace platform
