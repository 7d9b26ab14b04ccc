// The data-page scan of the page-format reader: which slotAt hold live records, and the records'
// variable-length tails.
#include <algorithm>
#include <string>

#include "platform/record_page_file.h"
#include "platform/record_page_format.h"
#include "platform/record_status.h"

namespace platform {

namespace pf = page_format;

namespace {

constexpr qsizetype kLongestRecord = 0xFFFF;  // data lengths are 16-bit

uint32_t LongAt(BinaryReader& reader, qsizetype offset) {
    return reader.seek(offset) ? reader.u32HighWordFirst() : 0;
}

uint16_t WordAt(BinaryReader& reader, qsizetype offset) {
    return reader.seek(offset) ? reader.u16le() : 0;
}

}  // namespace

int16_t RecordPageFile::readFreePages(BinaryReader& reader, std::vector<bool>& isFree) const {
    for (uint32_t page = firstFreePage_; page != kNoPosition;) {
        if (page == 0 || page >= pageCount_ || isFree[page]) return kStatusIoError;
        isFree[page] = true;
        page = LongAt(reader, qsizetype(page) * layout_.pageSize + pf::kFreePageNext);
    }
    return kStatusOk;
}

int16_t RecordPageFile::scanRecords(BinaryReader& reader) {
    const qsizetype pageSize = layout_.pageSize;
    std::vector<bool> isFree(pageCount_, false);
    if (readFreePages(reader, isFree) != kStatusOk) return kStatusIoError;
    if (fillingPage_ == 0 || fillingPage_ >= pageCount_ || isFree[fillingPage_] ||
        !isDataPage(reader, fillingPage_)) {
        return kStatusIoError;
    }

    // Every slot of every data page, but only the used ones of the page being filled.
    std::vector<uint32_t> slotAt;
    const int perPage = int((pageSize - pf::kFirstSlot) / slotLength_);
    const int onFillingPage = int((pageSize - pf::kFirstSlot - unusedBytes_) / slotLength_);
    for (uint32_t page = 1; page < pageCount_; ++page) {
        if (isFree[page] || !isDataPage(reader, page)) continue;
        if (LongAt(reader, qsizetype(page) * pageSize + pf::kPageNumber) != page) return kStatusIoError;
        int count = page == fillingPage_ ? onFillingPage : perPage;
        for (int i = 0; i < count; ++i) {
            slotAt.push_back(uint32_t(page * pageSize + pf::kFirstSlot + i * slotLength_));
        }
    }

    // Deleted slotAt lie anywhere among the live ones; their contents are never judged.
    std::vector<bool> deleted(slotAt.size(), false);
    size_t deletedCount = 0;
    for (uint32_t position = firstDeleted_; position != kNoPosition;) {
        auto it = std::lower_bound(slotAt.begin(), slotAt.end(), position);
        if (it == slotAt.end() || *it != position) return kStatusIoError;
        size_t index = size_t(it - slotAt.begin());
        if (deleted[index]) return kStatusIoError;
        deleted[index] = true;
        ++deletedCount;
        position = LongAt(reader, position);
    }
    if (slotAt.size() - deletedCount != liveCount_) return kStatusIoError;

    records_.reserve(liveCount_);
    links_.reserve(size_t(liveCount_) * size_t(linkedKeys_) * 2);
    // One bit per fragment a page can hold, made at the first tail; a variable-length record is
    // put together in `whole`, which keeps its storage, so that the record gets one allocation.
    std::vector<uint64_t> fragmentsSeen;
    std::string whole;
    for (size_t i = 0; i < slotAt.size(); ++i) {
        if (deleted[i]) continue;
        Record record{slotAt[i], {}};
        if (!reader.seek(slotAt[i])) return kStatusIoError;
        const QByteArrayView fixed = reader.bytes(layout_.recordLength);
        if (layout_.variable()) {
            whole.assign(fixed.data(), size_t(fixed.size()));
            int16_t status = readTail(reader, slotAt[i] + layout_.recordLength, whole, fragmentsSeen);
            if (status != kStatusOk) return status;
            record.data = QByteArray(whole.data(), qsizetype(whole.size()));
        } else {
            record.data = fixed.toByteArray();
        }
        for (const RecordKey& key : layout_.keys) {
            if (!key.linkedDuplicates()) continue;
            links_.push_back(LongAt(reader, slotAt[i] + key.linkOffset));
            links_.push_back(LongAt(reader, slotAt[i] + key.linkOffset + 4));
        }
        records_.push_back(std::move(record));
    }
    return reader.ok() ? kStatusOk : kStatusIoError;
}

// A tail pointer "a b c d" names fragment d of page a * 65536 + c * 256 + b; four 0xFF bytes name
// none. A fragment is read at most once in the whole file, which also ends chains that loop.
int16_t RecordPageFile::readTail(BinaryReader& reader, qsizetype pointerAt, std::string& record,
                                 std::vector<uint64_t>& fragmentsSeen) const {
    constexpr uint64_t kFragmentsPerPage = 256;  // the fragment number is one byte
    constexpr uint64_t kWordBits = 64;
    if (fragmentsSeen.empty()) fragmentsSeen.assign(size_t(pageCount_ * kFragmentsPerPage / kWordBits), 0);
    const qsizetype pageSize = layout_.pageSize;
    while (true) {
        if (!reader.seek(pointerAt)) return kStatusIoError;
        uint32_t a = reader.u8(), b = reader.u8(), c = reader.u8(), fragment = reader.u8();
        if (a == 0xFF && b == 0xFF && c == 0xFF && fragment == 0xFF) return kStatusOk;
        uint32_t page = a << 16 | c << 8 | b;
        if (page == 0 || page >= pageCount_ || page == collatingPage_ || isDataPage(reader, page)) {
            return kStatusIoError;
        }
        const uint64_t seen = uint64_t(page) * kFragmentsPerPage + fragment;
        uint64_t& word = fragmentsSeen[size_t(seen / kWordBits)];
        const uint64_t bit = uint64_t{1} << (seen % kWordBits);
        if (word & bit) return kStatusIoError;
        word |= bit;

        qsizetype base = qsizetype(page) * pageSize;
        int count = WordAt(reader, base + pf::kFragmentCount);
        qsizetype tableStart = pageSize - 2 * (qsizetype(count) + 1);
        if (fragment >= uint32_t(count) || tableStart < pf::kFragmentData) return kStatusIoError;
        auto entry = [&](int i) { return WordAt(reader, base + pageSize - 2 * (i + 1)); };
        uint16_t own = entry(int(fragment));
        if (own == pf::kFragmentDeleted) return kStatusIoError;
        // A deleted fragment after this one is passed over when looking for the end.
        int next = int(fragment) + 1;
        while (next < count && entry(next) == pf::kFragmentDeleted)
            ++next;
        uint16_t endEntry = entry(next);
        if (endEntry == pf::kFragmentDeleted) return kStatusIoError;
        qsizetype start = own & pf::kFragmentOffsetMask, end = endEntry & pf::kFragmentOffsetMask;
        if (start < pf::kFragmentData || end < start || end > tableStart) return kStatusIoError;

        bool continues = own & pf::kFragmentContinues;
        if (continues) {
            if (end - start < pf::kTailPointerSize) return kStatusIoError;
            pointerAt = base + start;
            start += pf::kTailPointerSize;
        }
        if (qsizetype(record.size()) + (end - start) > kLongestRecord || !reader.seek(base + start))
            return kStatusIoError;
        const QByteArrayView piece = reader.bytes(end - start);
        record.append(piece.data(), size_t(piece.size()));
        if (!continues) return kStatusOk;
    }
}

}  // namespace platform
