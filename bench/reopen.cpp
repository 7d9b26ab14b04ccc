// Speed row "reopen": the vehicle files of the large disc opened and the first lists of vehicle
// selection built a second time in a process (the record manager's caches warm), against the first
// time. Both sides run in freshly forked children of a process that has never opened the files,
// since the record manager keeps files it has read across closes.
#include "bench_util.h"
#include "large_disc.h"

namespace {

constexpr int kRuns = 7;
constexpr double kLimit = 0.2;

}  // namespace

int main(int argc, char** argv) {
    bench::LargeDiscEnvironment environment(argc, argv);
    if (!environment.ready()) return 1;

    const double second = bench::MedianSecondsInChildren(kRuns, [] {
        if (!bench::OpenAndBuildLists()) return -1.0;
        CloseVehicleFiles();
        return bench::TimeOnce(bench::OpenAndBuildLists);
    });
    const double first =
        bench::MedianSecondsInChildren(kRuns, [] { return bench::TimeOnce(bench::OpenAndBuildLists); });
    if (second < 0 || first < 0) {
        std::fprintf(stderr, "reopen: the lists of the large disc could not be built\n");
        return 1;
    }
    bench::PrintRow("reopen", second, first, kLimit);
    return 0;
}
