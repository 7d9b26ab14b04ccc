// The order of a disc file's records by one key. Records are sorted by their sort keys
// (record_layout.h); among equal values, a key with linked duplicates keeps its chains: the
// sequence starts at each record whose previous link is none and follows the next links, and is
// then sorted stably. Other keys keep file order among equal values. Records that the null rules
// leave out of the key have no rank. The order holds indexes into the file's records, so it lives
// no longer than the file object it was built from.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <vector>

#include "platform/record_page_file.h"

namespace platform {

class KeyOrder {
public:
    // 0, or 6 when the key cannot be ordered, or 2 when a duplicate chain is broken or loops.
    static int16_t Build(const RecordPageFile& file, int key, KeyOrder* out);

    int size() const { return int(order_.size()); }
    int recordAt(int rank) const { return order_[size_t(rank)]; }
    int rankOf(int record) const { return rank_[size_t(record)]; }
    QByteArrayView sortKeyAt(int rank) const { return sortKeyOf(order_[size_t(rank)]); }
    // The first rank whose sort key is not less than (lower), or greater than (upper), the given one.
    int lowerBound(QByteArrayView sortKey) const;
    int upperBound(QByteArrayView sortKey) const;

private:
    QByteArrayView sortKeyOf(int record) const {
        return QByteArrayView(sortKeys_.data() + size_t(record) * size_t(width_), width_);
    }

    std::vector<int> order_;
    std::vector<int> rank_;  // per record, -1 when left out
    // Every record's sort key, width_ bytes each, in one block: one allocation for the whole file.
    std::vector<char> sortKeys_;
    int width_ = 0;
};

}  // namespace platform
