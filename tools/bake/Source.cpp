/*
 * Hands a compiler its file and the rest of the content, and records the digest of each input on
 * the way. ReadText, ReadYaml, List and Find pass through Note before they return content, so
 * Inputs tells what the result depends on. Require and Attempt only collect references and errors
 * for a later reader.
 */
#include "bake/Source.h"

#include "bake/pipeline/Content.h"

namespace Bake {

// Splits at the first colon: "common:quit" names quit in common, while "quit" belongs to the home
// archive.
AssetName AssetName::Parse(std::string_view text, std::string_view home) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return {std::string(home), std::string(text)};
    return {std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

// The archive is taken from the member, as the parameter has been moved from by then. This relies
// on _path being declared before _archive.
Source::Source(const Content& content, std::string path)
    : _content(content), _path(std::move(path)), _archive(Content::ArchiveOf(_path)) {}

const std::string& Source::ReadText(const std::string& path) {
    Note(path);
    return _content.Text(path);
}

const Node& Source::ReadYaml(const std::string& path) {
    Note(path);
    return _content.Yaml(path);
}

std::vector<std::string> Source::List(std::string_view archive, std::string_view suffix) {
    Note(Content::Listing(archive, suffix));
    return _content.List(archive, suffix);
}

const Node* Source::Find(std::string_view archive, std::string_view suffix, std::string_view name) {
    // A hit depends on its own file alone, since a second definition elsewhere is an error of its own.
    for (const std::string& path : _content.List(archive, suffix)) {
        if (_content.Yaml(path).Find(name) != nullptr) return ReadYaml(path).Find(name);
    }
    // A miss depends on the listing and on every file in it, since a new file or an edit to any of
    // these could supply the name.
    for (const std::string& path : List(archive, suffix)) {
        Note(path);
    }
    return nullptr;
}

void Source::Require(const Node& setting, std::string_view suffix) {
    _references.push_back(
        {AssetName::Parse(setting.As<std::string>(), _archive), std::string(suffix), setting.Where()});
}

void Source::Attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        _errors.emplace_back(error.what());
    } catch (const std::exception& error) {
        // Other exceptions carry no place, so they are reported against the whole source file.
        _errors.emplace_back(Error({_path}, error.what()).what());
    }
}

void Source::Note(const std::string& input) {
    // An input that is read repeatedly is digested once.
    if (!_inputs.contains(input)) _inputs.emplace(input, _content.Digest(input));
}

}  // namespace Bake
