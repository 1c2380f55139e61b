#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A new, empty folder that is removed again with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    /// Makes the folders on the way too, and returns the file's full path.
    std::filesystem::path Write(const std::filesystem::path& file, std::string_view content) const;
    /// Empty for a missing file.
    std::string Read(const std::filesystem::path& file) const;

private:
    std::filesystem::path _path;
};
