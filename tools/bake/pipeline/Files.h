#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Bake {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Another process sees the old file or the new one, never a part. Makes the folders on the way.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);
/// A 128-bit hash in hexadecimal.
std::string Hash(std::string_view bytes);

}  // namespace Bake
