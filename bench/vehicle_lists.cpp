// Speed row "vehicle_lists": the first open of the large disc's vehicle files through the record
// manager and the first lists of vehicle selection (years, makes of the first year, models of its
// first make, categories of the first model), against reading the bytes of VEHICLE.DAT and
// INDEX2.IDX and sorting the keys those lists need, taken from the raw records.
//
// The record manager keeps files it has read, with their key orders, across closes; so each run of
// our side is made in a freshly forked child of a process that has never opened them.
#include <QFile>
#include <array>
#include <cstring>

#include "bench_util.h"
#include "large_disc.h"
#include "platform/record_page_format.h"

namespace {

namespace pf = platform::page_format;

constexpr int kRuns = 7;
constexpr double kLimit = 2.0;

using Bytes = std::vector<uint8_t>;

uint16_t Word(const Bytes& bytes, qsizetype at) {
    return uint16_t(bytes[size_t(at)] | bytes[size_t(at) + 1] << 8);
}

uint32_t Long(const Bytes& bytes, qsizetype at) {
    return uint32_t(Word(bytes, at)) << 16 | Word(bytes, at + 2);
}

// The fixed records of a page-format file of our sample files: every slot of the data pages, only
// the used ones of the page being filled (the samples have no deleted records).
template <size_t N>
std::vector<std::array<uint8_t, N>> Records(const Bytes& bytes) {
    std::vector<std::array<uint8_t, N>> records;
    if (bytes.size() < size_t(pf::kMinPageSize)) return records;
    const qsizetype pageSize = Word(bytes, pf::kPageSize);
    const qsizetype slot = Word(bytes, pf::kSlotLength);
    const uint32_t pages = Long(bytes, pf::kPageCount);
    const uint32_t filling = Long(bytes, pf::kFillingPage);
    const qsizetype unused = Word(bytes, pf::kUnusedBytes);
    if (Word(bytes, pf::kRecordLength) != N || slot < qsizetype(N) || size_t(pageSize) * pages > bytes.size())
        return {};
    records.reserve(Long(bytes, pf::kLiveRecords));
    for (uint32_t page = 1; page < pages; ++page) {
        const qsizetype base = qsizetype(page) * pageSize;
        if (!(Word(bytes, base + pf::kPageWord) & pf::kDataPageBit)) continue;
        const qsizetype room = pageSize - pf::kFirstSlot - (page == filling ? unused : 0);
        for (qsizetype at = 0; at + slot <= room; at += slot) {
            std::array<uint8_t, N>& record = records.emplace_back();
            std::memcpy(record.data(), bytes.data() + base + pf::kFirstSlot + at, N);
        }
    }
    return records;
}

Bytes ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    Bytes bytes(size_t(file.size()));
    return file.read(reinterpret_cast<char*>(bytes.data()), file.size()) == file.size() ? bytes : Bytes();
}

// The segments of a key, as (offset, length), joined into one sortable array.
template <size_t K, size_t N>
std::vector<std::array<uint8_t, K>> SortedKeys(const std::vector<std::array<uint8_t, N>>& records,
                                               std::initializer_list<std::pair<int, int>> segments) {
    std::vector<std::array<uint8_t, K>> keys(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        size_t at = 0;
        for (auto [offset, length] : segments) {
            std::memcpy(keys[i].data() + at, records[i].data() + offset, size_t(length));
            at += size_t(length);
        }
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

constexpr size_t kVehicleLength = 9;
constexpr size_t kNameLength = 45;

}  // namespace

int main(int argc, char** argv) {
    bench::LargeDiscEnvironment environment(argc, argv);
    if (!environment.ready()) return 1;

    const double ours =
        bench::MedianSecondsInChildren(kRuns, [] { return bench::TimeOnce(bench::OpenAndBuildLists); });
    if (ours < 0) {
        std::fprintf(stderr, "vehicle_lists: the lists of the large disc could not be built\n");
        return 1;
    }
    // The reference runs in forked children too, so that both sides pay the same for fresh memory.
    const double reference = bench::MedianSecondsInChildren(kRuns, [&] {
        size_t listed = 0;
        const double seconds = bench::TimeOnce([&] {
            const auto vehicles = Records<kVehicleLength>(ReadAll(environment.indexFile("VEHICLE.DAT")));
            const auto names = Records<kNameLength>(ReadAll(environment.indexFile("INDEX2.IDX")));
            // Key 0 (year, make, model) for years and makes, key 1 (year, make, group, model) for
            // the models and the vehicle, and the name key (type and codes).
            listed = SortedKeys<4>(vehicles, {{0, 2}, {4, 2}}).size() +
                     SortedKeys<6>(vehicles, {{0, 6}}).size() + SortedKeys<5>(names, {{0, 5}}).size();
            return true;
        });
        return listed < 3 * size_t(samplekit::large_set::kVehicles) ? -1 : seconds;
    });
    if (reference < 0) {
        std::fprintf(stderr, "vehicle_lists: the raw records of the large disc were not all found\n");
        return 1;
    }
    bench::PrintRow("vehicle_lists", ours, reference, kLimit);
    return 0;
}
