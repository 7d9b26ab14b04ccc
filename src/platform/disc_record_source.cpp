/*
 * Answers record requests from files held entirely in memory, through a cache shared by the whole
 * process. `Load` finds or reads a `DiscFile`, and a `DiscRecordSource` holds a shared pointer to
 * it, so several opens use the same records and key orders. Keyed requests are turned into a rank
 * in a `KeyOrder`, physical ones into an index in the record list, and both end in `copy`. Two
 * locks are involved: `cacheMutex` for the list of files, and one in each `DiscFile` for building
 * its orders.
 */
#include "platform/disc_record_source.h"

#include <sys/stat.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <mutex>

#include "platform/record_key_order.h"
#include "platform/record_page_file.h"
#include "platform/record_status.h"

namespace platform {

namespace {

// How many files that are no longer open stay read.
constexpr size_t kKeptClosedFiles = 4;

// One read file and the orders of its keys, shared by every open of it.
class DiscFile {
public:
    // `orders_` gets its full size here and is not resized later, so the pointers that `order`
    // hands out stay good while the `DiscFile` lives.
    explicit DiscFile(std::unique_ptr<RecordPageFile> file)
        : file_(std::move(file)), orders_(file_->layout().keys.size()) {}

    const RecordPageFile& file() const { return *file_; }

    // The order is built by the first caller that asks, with the lock held, so others wait for it
    // instead of building it twice. A failed build is remembered too: later calls get the same
    // status without another try.
    const KeyOrder* order(int key, int16_t* status) {
        std::lock_guard lock(mutex_);
        Built& built = orders_[size_t(key)];
        if (!built.done) {
            built.status = KeyOrder::Build(*file_, key, &built.order);
            built.done = true;
        }
        *status = built.status;
        return built.status == kStatusOk ? &built.order : nullptr;
    }

private:
    struct Built {
        bool done = false;
        int16_t status = kStatusOk;
        KeyOrder order;
    };
    // Must stay declared before `orders_`, whose initialiser reads the layout through it.
    std::unique_ptr<RecordPageFile> file_;
    std::mutex mutex_;
    std::vector<Built> orders_;
};

struct CacheEntry {
    QString path;
    qint64 size = 0;
    QDateTime modified;
    // A copy renamed into the path is another file, though it may keep the size and the time.
    std::array<int64_t, 4> identity{};
    std::shared_ptr<DiscFile> file;
};

// The change time is part of the identity because a write moves it even when the modification time
// is set back afterwards. When `stat` fails, all four numbers are 0.
std::array<int64_t, 4> FileIdentity(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
    return {int64_t(info.st_dev), int64_t(info.st_ino), int64_t(info.st_ctim.tv_sec),
            int64_t(info.st_ctim.tv_nsec)};
}

// Held during the reading of a file as well, so two simultaneous opens of one path read it once.
std::mutex cacheMutex;
std::vector<CacheEntry> cache;  // most recently opened last

std::shared_ptr<DiscFile> Load(const QString& realPath, int16_t* status) {
    QFileInfo info(realPath);
    if (!info.isFile()) {
        *status = kStatusFileNotFound;
        return nullptr;
    }
    // The canonical path lets different spellings and links to one file share an entry.
    QString path = info.canonicalFilePath();
    // Taken before the file is read: if another file replaces it meanwhile, the entry keeps the
    // old identity and the next open reads again.
    const std::array<int64_t, 4> identity = FileIdentity(path);
    std::lock_guard lock(cacheMutex);
    auto it = std::find_if(cache.begin(), cache.end(), [&](const CacheEntry& e) { return e.path == path; });
    if (it != cache.end()) {
        // The entry is taken out in either case: a current one goes back in at the end as the most
        // recent, a stale one is dropped. Sources still open on a stale file keep its old contents
        // through their own pointers.
        CacheEntry entry = std::move(*it);
        cache.erase(it);
        if (entry.size == info.size() && entry.modified == info.lastModified() &&
            entry.identity == identity) {
            cache.push_back(std::move(entry));
            return cache.back().file;
        }
    }
    auto read = RecordPageFile::Open(path, status);
    if (!read) return nullptr;
    cache.push_back(
        {path, info.size(), info.lastModified(), identity, std::make_shared<DiscFile>(std::move(read))});
    // This second reference makes the use count of the new file 2, so the clean-up below neither
    // counts nor drops it.
    std::shared_ptr<DiscFile> file = cache.back().file;
    // Forget the oldest of the files that nobody holds open, beyond a few.
    size_t closed = size_t(std::count_if(cache.begin(), cache.end(),
                                         [](const CacheEntry& e) { return e.file.use_count() == 1; }));
    // The walk starts at the oldest entry and passes over files in use. With six closed files the
    // two oldest go and four stay. A count of 1 means that the cache is the sole holder, and it
    // cannot rise here because new references are taken from the cache under this lock.
    for (auto at = cache.begin(); closed > kKeptClosedFiles && at != cache.end();) {
        if (at->file.use_count() == 1) {
            at = cache.erase(at);
            --closed;
        } else {
            ++at;
        }
    }
    return file;
}

class DiscRecordSource : public RecordSource {
public:
    explicit DiscRecordSource(std::shared_ptr<DiscFile> file) : disc_(std::move(file)) {}

    const RecordLayout& layout() const override { return disc_->file().layout(); }
    bool writable() const override { return false; }

    int16_t counts(uint32_t* records, std::vector<uint32_t>* distinct) override {
        *records = uint32_t(stored().size());
        distinct->clear();
        for (size_t k = 0; k < layout().keys.size(); ++k)
            distinct->push_back(disc_->file().distinctValues(int(k)));
        return kStatusOk;
    }

    // In an order of 10, 20, 20, 30, a seek for 20 has lower bound 1 and upper bound 3: Equal and
    // GreaterOrEqual give rank 1, Greater 3, Less 0 and LessOrEqual 2. Ranks that fall off either
    // end are left to `fromRank`.
    int16_t seek(int key, KeySeek how, QByteArrayView sortKey, FoundRecord* out) override {
        int16_t status = kStatusOk;
        const KeyOrder* order = disc_->order(key, &status);
        if (!order) return status;
        int rank = -1;
        switch (how) {
            case KeySeek::Equal:
                rank = order->lowerBound(sortKey);
                // The lower bound of a missing key is the next greater one, so the key found must
                // be compared. The rank is tested first because there may be no entry at it.
                if (rank >= order->size() || CompareBytes(order->sortKeyAt(rank), sortKey) != 0) {
                    return kStatusKeyNotFound;
                }
                break;
            case KeySeek::GreaterOrEqual:
                rank = order->lowerBound(sortKey);
                break;
            case KeySeek::Greater:
                rank = order->upperBound(sortKey);
                break;
            case KeySeek::Less:
                rank = order->lowerBound(sortKey) - 1;
                break;
            case KeySeek::LessOrEqual:
                rank = order->upperBound(sortKey) - 1;
                break;
            // In an empty order First gives rank 0 and Last -1, and both come out as end of file.
            case KeySeek::First:
                rank = 0;
                break;
            case KeySeek::Last:
                rank = order->size() - 1;
                break;
        }
        return fromRank(*order, rank, out);
    }

    // The anchor is found by its position alone; its data is not looked at.
    int16_t adjacent(int key, const FoundRecord& anchor, bool forward, FoundRecord* out) override {
        int16_t status = kStatusOk;
        const KeyOrder* order = disc_->order(key, &status);
        if (!order) return status;
        int index = disc_->file().indexOfPosition(anchor.position);
        int rank = index < 0 ? -1 : order->rankOf(index);
        if (rank < 0) return kStatusInvalidPositioning;
        return fromRank(*order, forward ? rank + 1 : rank - 1, out);
    }

    int16_t step(StepTo how, uint32_t anchor, FoundRecord* out) override {
        int count = int(stored().size());
        int index = -1;
        if (how == StepTo::First) {
            index = 0;
        } else if (how == StepTo::Last) {
            index = count - 1;
        } else {
            // The anchor must be the position of a stored record, since the neighbour is found by
            // index and not by comparing positions.
            int at = disc_->file().indexOfPosition(anchor);
            if (at < 0) return kStatusInvalidPositioning;
            index = how == StepTo::Next ? at + 1 : at - 1;
        }
        if (index < 0 || index >= count) return kStatusEndOfFile;
        copy(index, out);
        return kStatusOk;
    }

    int16_t direct(uint32_t position, FoundRecord* out) override {
        int index = disc_->file().indexOfPosition(position);
        if (index < 0) return kStatusInvalidRecordAddress;
        copy(index, out);
        return kStatusOk;
    }

    int16_t insert(const QByteArray&, uint32_t*) override { return kStatusAccessDenied; }
    int16_t update(uint32_t, const QByteArray&) override { return kStatusAccessDenied; }
    int16_t remove(uint32_t) override { return kStatusAccessDenied; }

private:
    const std::vector<RecordPageFile::Record>& stored() const { return disc_->file().records(); }

    void copy(int index, FoundRecord* out) const {
        const RecordPageFile::Record& record = stored()[size_t(index)];
        out->position = record.position;
        out->data = record.data;
    }

    // A rank counts along the key order; `recordAt` turns it into the index in the stored records
    // that `copy` expects.
    int16_t fromRank(const KeyOrder& order, int rank, FoundRecord* out) const {
        if (rank < 0 || rank >= order.size()) return kStatusEndOfFile;
        copy(order.recordAt(rank), out);
        return kStatusOk;
    }

    std::shared_ptr<DiscFile> disc_;
};

}  // namespace

// The status is set here on success because `Load` does not write it when it finds the file in the
// cache.
std::unique_ptr<RecordSource> OpenDiscRecordFile(const QString& realPath, int16_t* status) {
    std::shared_ptr<DiscFile> file = Load(realPath, status);
    if (!file) return nullptr;
    *status = kStatusOk;
    return std::make_unique<DiscRecordSource>(std::move(file));
}

}  // namespace platform
