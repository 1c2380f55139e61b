#pragma once

#include <chrono>
#include <vector>

/// Time and memory, as the scripted player and the benchmarks take them.
namespace Drive {

inline constexpr double BYTES_PER_MEGABYTE = 1024 * 1024;

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The value that this share of them, from 0 to 1, does not exceed. Throws if there are none.
double Quantile(std::vector<double> values, double share);
double Median(std::vector<double> values);

double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace Drive
