#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Bake {

struct Folders {
    std::filesystem::path content;
    std::filesystem::path archives;
    std::filesystem::path cache;
};

/// What a bake did.
struct Report {
    std::vector<std::string> compiled;  ///< The sources that the cache did not have.
    std::vector<std::string> written;   ///< The archives that changed.
    std::vector<std::string> errors;    ///< Each reads "file:line: message".
};

/// Brings the archives up to date with the content. If that has any error, they stay as they were.
Report BakeContent(const Folders& folders);

}  // namespace Bake
