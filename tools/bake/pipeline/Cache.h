#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "bake/Compiler.h"

namespace Bake {

/// What a compiler made of one source file.
struct Product {
    Entries entries;
    std::vector<Reference> references;
};

/// Keeps products between bakes. A recipe (a compiler's code and a source file) leads to the list of all that the
/// compiler read, and the hashes of those inputs lead to the product. Every file is named by what it was made from and
/// appears whole, so any number of bakes and checkouts may share the folder. A damaged file counts as missing.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// $KESTRANE_BAKE_CACHE, or else ~/.cache/kestrane/bake if that exists, or else the fallback.
    static std::filesystem::path ChooseFolder(const std::filesystem::path& fallback);

    std::optional<Product> Find(const std::string& recipe, const Content& content) const;
    void Store(const std::string& recipe, const std::map<std::string, std::string>& inputs,
               const Product& product) const;
    /// Removes what was stored more than a month ago.
    void Prune() const;

private:
    std::filesystem::path _folder;
};

}  // namespace Bake
