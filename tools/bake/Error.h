#pragma once

#include <stdexcept>
#include <string>

namespace Bake {

/// A place in the content.
struct Location {
    std::string file;  ///< From the content folder, with forward slashes.
    int line = 0;      ///< From 1; 0 stands for the whole file.

    std::string ToString() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

/// A fault in the content. Its text reads "file:line: message".
class Error : public std::runtime_error {
public:
    Error(const Location& where, const std::string& message) : std::runtime_error(where.ToString() + ": " + message) {}
};

}  // namespace Bake
