#pragma once

#include <filesystem>

#include "bake/Compiler.h"

namespace Bake {

/// Replaces an archive in one step, unless it holds these entries already, and tells whether it did. The same entries
/// always give the same bytes.
bool UpdateZip(const std::filesystem::path& path, const Entries& entries);
/// Whether UpdateZip made the file.
bool IsBakedZip(const std::filesystem::path& path);
Entries ReadZip(const std::filesystem::path& path);

}  // namespace Bake
