/*
 * Sorts a file's records by one key and answers searches in that order. Build writes the included
 * records' sort keys into one block, takes a starting sequence from the duplicate chains or from
 * file order, sorts it and derives the ranks. It works on a local object, so the caller's changes
 * only on success. The two bound searches compare bytes in the order that Build sorted by.
 */
#include "platform/record_key_order.h"

#include <algorithm>
#include <cstring>

#include "platform/record_status.h"

namespace platform {

namespace {

constexpr size_t kPrefixBytes = sizeof(uint64_t);

// Up to the first eight bytes, high first and zero-filled, so that numbers order as the bytes do.
uint64_t Prefix(const char* bytes, size_t width) {
    // The bytes 01 02 03 become 0x0102030000000000. All keys of one order have the same width, so
    // the zero fill cannot make different keys look equal.
    uint64_t prefix = 0;
    for (size_t i = 0; i < kPrefixBytes; ++i)
        prefix = prefix << 8 | (i < width ? uint8_t(bytes[i]) : 0);
    return prefix;
}

}  // namespace

int16_t KeyOrder::Build(const RecordPageFile& file, int keyNumber, KeyOrder* out) {
    const RecordLayout& layout = file.layout();
    // at() throws for a key number outside the layout, so the caller must pass an existing one.
    const RecordKey& key = layout.keys.at(size_t(keyNumber));
    if (!IsOrderable(key)) return kStatusInvalidKeyNumber;
    const auto& records = file.records();
    const CollatingTable* table = layout.collating ? &*layout.collating : nullptr;

    KeyOrder order;
    order.width_ = key.length();
    // A slot's place follows from the record's index, so records left out of the key have a slot
    // as well, which stays zero.
    order.sortKeys_.resize(records.size() * size_t(order.width_));
    std::vector<bool> included(records.size(), false);
    size_t includedCount = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!RecordInKey(key, records[i].data)) continue;
        // The file's layout keeps every segment within the fixed part of each record.
        char* sortKey = order.sortKeys_.data() + i * size_t(order.width_);
        if (!WriteSortKeyOfRecord(key, records[i].data, table, sortKey)) return kStatusIoError;
        included[i] = true;
        ++includedCount;
    }

    order.order_.reserve(includedCount);
    if (key.linkedDuplicates()) {
        std::vector<bool> visited(records.size(), false);
        for (size_t head = 0; head < records.size(); ++head) {
            // A chain starts at a record without a previous link; the others are reached through
            // their next links.
            if (!included[head] || file.links(int(head), keyNumber).first != kNoPosition) continue;
            for (int at = int(head);;) {
                // The marks are shared by all chains, so this stops a loop and also two chains
                // that run into the same record.
                if (visited[size_t(at)]) return kStatusIoError;
                visited[size_t(at)] = true;
                order.order_.push_back(at);
                uint32_t next = file.links(at, keyNumber).second;
                if (next == kNoPosition) break;
                at = file.indexOfPosition(next);
                // A link must lead to a record of this file that is itself in the key.
                if (at < 0 || !included[size_t(at)]) return kStatusIoError;
            }
        }
        // Records that no chain reaches (a chain without a head) mean the links are broken.
        if (order.order_.size() != includedCount) return kStatusIoError;
    } else {
        for (size_t i = 0; i < records.size(); ++i) {
            if (included[i]) order.order_.push_back(int(i));
        }
    }

    // The first bytes of each sort key as one number decide most comparisons without a call.
    const size_t width = size_t(order.width_);
    const size_t rest = width > kPrefixBytes ? width - kPrefixBytes : 0;
    const char* keys = order.sortKeys_.data();
    std::vector<uint64_t> prefixes(records.size());
    for (int record : order.order_)
        prefixes[size_t(record)] = Prefix(keys + size_t(record) * width, width);
    // Stability is what keeps chain order, or file order, among equal keys; a plain sort could
    // shuffle them.
    std::stable_sort(order.order_.begin(), order.order_.end(), [&](int a, int b) {
        const uint64_t prefixA = prefixes[size_t(a)], prefixB = prefixes[size_t(b)];
        if (prefixA != prefixB) return prefixA < prefixB;
        // With keys of up to eight bytes, equal prefixes mean equal keys, and nothing is left to
        // compare.
        return rest > 0 && std::memcmp(keys + size_t(a) * width + kPrefixBytes,
                                       keys + size_t(b) * width + kPrefixBytes, rest) < 0;
    });
    // The inverse of order_: records left out keep -1.
    order.rank_.assign(records.size(), -1);
    for (size_t rank = 0; rank < order.order_.size(); ++rank)
        order.rank_[size_t(order.order_[rank])] = int(rank);
    *out = std::move(order);
    return kStatusOk;
}

// For sort keys A, B, B, D, the lower bound of B is 1 and the upper bound 3, so their difference
// counts the matches. For C both are 3, and beyond D both equal size().
int KeyOrder::lowerBound(QByteArrayView sortKey) const {
    auto it = std::partition_point(order_.begin(), order_.end(),
                                   [&](int record) { return CompareBytes(sortKeyOf(record), sortKey) < 0; });
    return int(it - order_.begin());
}

int KeyOrder::upperBound(QByteArrayView sortKey) const {
    auto it = std::partition_point(order_.begin(), order_.end(),
                                   [&](int record) { return CompareBytes(sortKeyOf(record), sortKey) <= 0; });
    return int(it - order_.begin());
}

}  // namespace platform
