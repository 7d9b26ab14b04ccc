// Helpers for the speed rows: median timing of a callable.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

// Median wall time in seconds of `runs` calls.
inline double MedianSeconds(int runs, const std::function<void()>& body) {
    std::vector<double> times;
    times.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        body();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// One row: NAME ours reference ratio limit.
inline void PrintRow(const char* name, double ours, double reference, double limit) {
    std::printf("%s %.6f %.6f %.3f %.3f\n", name, ours, reference, reference > 0 ? ours / reference : 0.0,
                limit);
}

}  // namespace bench
