#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Node.h"

namespace Bake {

class Content;

/// The folder of widgets and model parts. It is read like an archive's, but none is made of it.
inline constexpr std::string_view LIBRARY = "library";
/// The archive that holds configuration, fonts and the string table.
inline constexpr std::string_view RESOURCES = "resources";

/// An asset as a setting names it.
struct AssetName {
    std::string archive;
    std::string name;

    /// From "ARCHIVE:NAME", or from "NAME" for one of the home archive.
    static AssetName Parse(std::string_view text, std::string_view home);
};

/// An entry that has to exist once all is baked.
struct Reference {
    AssetName asset;
    std::string suffix;
    Location where;
};

/// The file that a compiler is given, and its only way to the rest of the content. It notes all that is read through
/// it, so that the file is baked again when any of that changes. What it returns by reference lasts the whole bake.
class Source {
public:
    Source(const Content& content, std::string path);

    /// From the content folder, such as "common/quit.template.yaml".
    const std::string& Path() const { return _path; }
    const std::string& Archive() const { return _archive; }
    const std::string& Text() { return ReadText(_path); }
    const Node& Yaml() { return ReadYaml(_path); }

    /// The path is from the content folder, or absolute.
    const std::string& ReadText(const std::string& path);
    const Node& ReadYaml(const std::string& path);
    /// The paths of an archive's files with that suffix, in order.
    std::vector<std::string> List(std::string_view archive, std::string_view suffix);
    /// The value of a top-level key in any of an archive's YAML files with that suffix, or null.
    const Node* Find(std::string_view archive, std::string_view suffix, std::string_view name);

    /// Has it checked that the asset which a setting names exists with that entry suffix, such as ".mat".
    void Require(const Node& setting, std::string_view suffix);
    /// Runs a piece of work and notes its Error instead of passing it on, so that one bake reports every fault.
    void Attempt(const std::function<void()>& work);

    /// What was read, in the form that Content::Digest takes.
    const std::map<std::string, std::string>& Inputs() const { return _inputs; }
    const std::vector<Reference>& References() const { return _references; }
    const std::vector<std::string>& Errors() const { return _errors; }

private:
    void Note(const std::string& input);

    const Content& _content;
    std::string _path;
    std::string _archive;
    std::map<std::string, std::string> _inputs;
    std::vector<Reference> _references;
    std::vector<std::string> _errors;
};

}  // namespace Bake
