#pragma once

#include <compare>
#include <string_view>
#include <vector>

/// A dotted version number of two to four parts. A missing part counts lower than any, so 1.1 comes before 1.1.0.
struct Version {
    /// Throws `std::invalid_argument` for any other text.
    static Version Parse(std::string_view text);

    auto operator<=>(const Version&) const = default;

    std::vector<unsigned> parts;
};
