#pragma once

#include <stdexcept>

/// Thrown for bytes that are not the level record they should be.
class LevelFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
