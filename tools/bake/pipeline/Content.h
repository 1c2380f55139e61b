#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "bake/Node.h"

namespace Bake {

/// The content folder as one bake sees it. Each file is read and parsed at most once, whichever threads ask for it.
class Content {
public:
    explicit Content(std::filesystem::path root);

    /// Empty for a file that lies in no archive's folder.
    static std::string ArchiveOf(std::string_view path);
    /// What follows the archive's folder.
    static std::string PathInArchive(std::string_view path);
    /// Stands for the result of List among a source's inputs.
    static std::string Listing(std::string_view archive, std::string_view suffix);

    /// Every file, by path, with numbers compared by value.
    const std::vector<std::string>& Paths() const { return _paths; }
    std::vector<std::string> List(std::string_view archive, std::string_view suffix) const;
    const std::string& Text(const std::string& path) const;
    const Node& Yaml(const std::string& path) const;
    /// A hash of a file or of a Listing; empty for a missing file.
    std::string Digest(const std::string& input) const;

private:
    struct File {
        std::mutex mutex;
        std::optional<std::string> text;
        std::string digest;
        std::optional<Node> yaml;
    };

    File& Load(const std::string& path) const;

    std::filesystem::path _root;
    std::vector<std::string> _paths;
    mutable std::mutex _mutex;
    mutable std::map<std::string, File> _files;
};

}  // namespace Bake
