/*
 * Finds asset names in settings by the name of the key that holds them and passes each to
 * Source::Require with the matching suffix. RequireNamedAssets walks lists and maps, and
 * RequireEach unpacks the value of a key that SuffixFor knows.
 */
#include "bake/data/References.h"

namespace Bake {
namespace {

constexpr std::pair<std::string_view, std::string_view> SUFFIXES[] = {
    {"sprite", ".sprite"}, {"sprites", ".sprite"}, {"texture", ".sprite"},    {"mesh", ".mesh"},
    {"material", ".mat"},  {"materials", ".mat"},  {"clip", ".clip"},         {"clips", ".clip"},
    {"sound", ".wav"},     {"key", STRING_KEY},    {"skeleton", ".skeleton"}, {"template", ".template"},
};

// Names match exactly, apart from the ending: "iconSprite" gives ".sprite", while "meshes" gives
// an empty suffix and is not checked.
std::string_view SuffixFor(std::string_view setting) {
    for (const auto& [name, suffix] : SUFFIXES) {
        if (name == setting) return suffix;
    }
    return setting.ends_with("Sprite") ? ".sprite" : "";
}

/// The setting holds one name, a list of them, or a map whose values are names.
void RequireEach(const Node& setting, std::string_view suffix, Source& source) {
    const auto require = [&](const Node& name) {
        // A name made of digits is read from YAML as a number, so numbers count too. An empty text
        // names nothing.
        if ((name.IsText() || name.IsNumber()) && !name.As<std::string>().empty()) source.Require(name, suffix);
    };
    if (setting.IsList()) {
        for (const Node& item : setting.Items()) {
            require(item);
        }
    } else if (setting.IsMap()) {
        for (const auto& [key, value] : setting.Members()) {
            // Stricter than for a list: numbers in a map are not taken for names.
            if (value.IsText()) require(value);
        }
    } else {
        require(setting);
    }
}

}  // namespace

void RequireNamedAssets(const Node& settings, Source& source) {
    if (settings.IsList()) {
        for (const Node& item : settings.Items()) {
            RequireNamedAssets(item, source);
        }
    } else if (settings.IsMap()) {
        for (const auto& [key, value] : settings.Members()) {
            if (const auto suffix = SuffixFor(key); !suffix.empty()) RequireEach(value, suffix, source);
            // Goes on below a matched key as well. In "materials: [{texture: wall}]" the item is
            // no name itself, but its texture is found here.
            RequireNamedAssets(value, source);
        }
    }
}

}  // namespace Bake
