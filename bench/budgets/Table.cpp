/*
 * Prints rows in fixed columns and counts those over budget in s_misses, which Footing reports, so
 * it belongs after the last row.
 */
#include "budgets/Table.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

#include <fmt/core.h>

namespace Table {
namespace {

int s_misses = 0;

// 12.345 is printed with two decimals, 20 and above with none.
int DecimalsFor(double figure) {
    constexpr double WHOLE_FROM = 20;
    return figure < WHOLE_FROM ? 2 : 0;
}

}  // namespace

void Heading(std::string_view title) {
    fmt::print("\n{:<40}{:>8}{:>16}\n", title, "figure", "budget");
}

void Row(std::string_view what, double figure, std::string_view unit, std::optional<double> budget,
         std::string_view remark) {
    // A figure equal to its budget still passes, and a row without one cannot miss.
    const bool misses = budget && figure > *budget;
    s_misses += misses ? 1 : 0;
    fmt::print("  {:<38}{:>8.{}f} {:<8}{:>7} {:<5} {}\n", what, figure, DecimalsFor(figure), unit,
               budget ? fmt::format("{:.3g}", *budget) : "", misses ? "MISS" : "", remark);
    // Shows each row at once, even when the output goes to a pipe.
    std::fflush(stdout);
}

void Footing() {
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("\n{} over budget. Load average {:.1f} on {} cores, this run included.\n", s_misses, load,
               std::thread::hardware_concurrency());
}

}  // namespace Table
