/*
 * Picks quantiles out of measurements and reads the process's memory use from Linux's status file.
 */
#include "drive/Measures.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace Drive {
namespace {

constexpr double KILOBYTES_PER_MEGABYTE = 1024;

double MegabytesInStatus(std::string_view label) {
    std::ifstream status("/proc/self/status");
    // Skips word by word to the label, which the number follows. If the file or the label is not
    // there, the read fails and the result stays 0.
    for (std::string word; status >> word && word != label;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / KILOBYTES_PER_MEGABYTE;
}

}  // namespace

double Quantile(std::vector<double> values, double share) {
    if (values.empty()) throw std::invalid_argument("nothing was measured");
    // The nearest value, not a blend: for four values a share of 0.5 gives lround(1.5) = 2, the
    // third smallest.
    const auto chosen = values.begin() + std::lround(static_cast<double>(values.size() - 1) * share);
    std::ranges::nth_element(values, chosen);
    return *chosen;
}

double Median(std::vector<double> values) {
    return Quantile(std::move(values), 0.5);
}

double ResidentMegabytes() {
    return MegabytesInStatus("VmRSS:");
}

double PeakResidentMegabytes() {
    return MegabytesInStatus("VmHWM:");
}

}  // namespace Drive
