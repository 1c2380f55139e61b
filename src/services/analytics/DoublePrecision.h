#pragma once

#include <string>
#include <vector>

/// From a threshold on, values are rounded to steps of `Value`.
template <class T>
struct Precision {
    T Threhold;
    T Value;
};

/// How a decimal user property is coarsened, so that it sorts players into a few groups.
struct DoublePrecision {
    /// Rounds towards zero, to a whole number of steps.
    std::string Format(double value) const;

    std::vector<Precision<double>> Precisions;  ///< By ascending threshold.
    int Decimals = 1;
};
