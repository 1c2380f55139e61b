#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "support/TempFolder.h"

/// Stands in for the game's shipped archives while it lives.
class ShippedArchives {
public:
    ShippedArchives();
    ~ShippedArchives();

    /// Writes an archive with these entries, uncompressed, and returns its file.
    std::filesystem::path Add(const std::string& name, const std::map<std::string, std::string>& entries) const;

private:
    std::filesystem::path _realRoot;
    TempFolder _root;
};
