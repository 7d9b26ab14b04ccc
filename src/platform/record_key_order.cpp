#include "platform/record_key_order.h"

#include <algorithm>

#include "platform/record_status.h"

namespace platform {

int16_t KeyOrder::Build(const RecordPageFile& file, int keyNumber, KeyOrder* out) {
    const RecordLayout& layout = file.layout();
    const RecordKey& key = layout.keys.at(size_t(keyNumber));
    if (!IsOrderable(key)) return kStatusInvalidKeyNumber;
    const auto& records = file.records();
    const CollatingTable* table = layout.collating ? &*layout.collating : nullptr;

    KeyOrder order;
    order.sortKeys_.resize(records.size());
    std::vector<bool> included(records.size(), false);
    size_t includedCount = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!RecordInKey(key, records[i].data)) continue;
        order.sortKeys_[i] = SortKeyOfRecord(key, records[i].data, table);
        included[i] = true;
        ++includedCount;
    }

    order.order_.reserve(includedCount);
    if (key.linkedDuplicates()) {
        std::vector<bool> visited(records.size(), false);
        for (size_t head = 0; head < records.size(); ++head) {
            if (!included[head] || file.links(int(head), keyNumber).first != kNoPosition) continue;
            for (int at = int(head);;) {
                if (visited[size_t(at)]) return kStatusIoError;
                visited[size_t(at)] = true;
                order.order_.push_back(at);
                uint32_t next = file.links(at, keyNumber).second;
                if (next == kNoPosition) break;
                at = file.indexOfPosition(next);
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

    std::stable_sort(order.order_.begin(), order.order_.end(), [&](int a, int b) {
        return CompareBytes(order.sortKeys_[size_t(a)], order.sortKeys_[size_t(b)]) < 0;
    });
    order.rank_.assign(records.size(), -1);
    for (size_t rank = 0; rank < order.order_.size(); ++rank)
        order.rank_[size_t(order.order_[rank])] = int(rank);
    *out = std::move(order);
    return kStatusOk;
}

int KeyOrder::lowerBound(QByteArrayView sortKey) const {
    auto it = std::partition_point(order_.begin(), order_.end(), [&](int record) {
        return CompareBytes(sortKeys_[size_t(record)], sortKey) < 0;
    });
    return int(it - order_.begin());
}

int KeyOrder::upperBound(QByteArrayView sortKey) const {
    auto it = std::partition_point(order_.begin(), order_.end(), [&](int record) {
        return CompareBytes(sortKeys_[size_t(record)], sortKey) <= 0;
    });
    return int(it - order_.begin());
}

}  // namespace platform
