// Speed row "all_titles": the title list of every regular section for the large disc's vehicle
// with 13,000 titles, against the same for its vehicle with a tenth of them. Both lists are built
// with the vehicle files open and the vehicle looked up; the files' caches are warm for both.
#include "bench_util.h"
#include "large_disc.h"

namespace {

namespace large = samplekit::large_set;

constexpr int kRuns = 7;
constexpr double kLimit = 15.0;
constexpr int kCommonTitles = 3;  // every vehicle of the large set has these besides its own

// The first year, make and model 1 are the set's first vehicle; the others follow by model.
bool SelectVehicle(int place) {
    return LookupVehicle(1, 1, VehicleCode::fromValue(uint16_t(place + 1))) == 0;
}

// Seconds of one list, or negative when it fails or does not hold `titles` entries.
double AllTitlesSeconds(int place, int titles) {
    if (!SelectVehicle(place)) return -1;
    uint16_t count = 0;
    const double seconds = bench::TimeOnce([&] { return BuildAllSectionsArticleList(count) == 0; });
    return count == titles ? seconds : -1;
}

}  // namespace

int main(int argc, char** argv) {
    bench::LargeDiscEnvironment environment(argc, argv);
    QString path;
    if (!environment.ready() || OpenVehicleFiles(path) != 0) return 1;

    // The median of the list's own time, the look-up left out.
    auto median = [](int place, int titles) {
        std::vector<double> times;
        for (int i = 0; i < kRuns; ++i) {
            const double seconds = AllTitlesSeconds(place, titles);
            if (seconds < 0) return -1.0;
            times.push_back(seconds);
        }
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    };
    const double many = median(large::kManyTitlesVehicle, large::kManyTitles + kCommonTitles);
    const double tenth = median(large::kTenthTitlesVehicle, large::kTenthTitles + kCommonTitles);
    if (many < 0 || tenth < 0) {
        std::fprintf(stderr, "all_titles: a title list of the large disc is not as built\n");
        return 1;
    }
    bench::PrintRow("all_titles", many, tenth, kLimit);
    return 0;
}
