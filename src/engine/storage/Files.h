#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file operations that a crash or a full disk cannot leave half done. They throw `std::system_error`, and may be
/// used from any thread, one thread to a file.
namespace Engine::Files {

constexpr size_t DEFAULT_SIZE_LIMIT = size_t{16} << 20;

/// None for a missing file. A file of more than `sizeLimit` bytes is an error.
std::optional<std::string> Read(const std::filesystem::path& file, size_t sizeLimit = DEFAULT_SIZE_LIMIT);
/// Makes or replaces the file, and the folders on the way. After a failure the old file is as it was.
void Write(const std::filesystem::path& file, std::string_view content);
/// Replaces `to` in one step.
void Move(const std::filesystem::path& from, const std::filesystem::path& to);
/// A missing file is no error.
void Remove(const std::filesystem::path& file);
/// Moves a damaged file out of the way, to "NAME.damaged" or, if that is taken, "NAME.damaged2" and so on, so that an
/// older copy is never lost. Returns the new path.
std::filesystem::path SetAside(const std::filesystem::path& file);
/// Keeps what a damaged file held under the name that `SetAside` would choose, and leaves the file where it is, for a
/// caller that mends it and has to write it again. Returns the copy's path.
std::filesystem::path WriteAside(const std::filesystem::path& file, std::string_view content);

}  // namespace Engine::Files
