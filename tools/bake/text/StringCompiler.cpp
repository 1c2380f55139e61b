/*
 * Gathers the texts of all string files into one map by key, checks them, and then turns the map
 * on its side into one JSON table for each language. The map holds only pointers to the nodes that
 * were read, so those must stay alive until the tables are built. Failures are collected while the
 * files are read, so that one run can report many, and a single one is enough to keep back all the
 * tables.
 */
#include "bake/text/StringCompiler.h"

#include <algorithm>
#include <regex>
#include <set>

#include <fmt/format.h>
#include <glib.h>
#include <hb.h>
#include <nlohmann/json.hpp>

#include "bake/text/Fonts.h"

namespace Bake {
namespace {

// The first language is the reference: the placeholders of the others are compared with its own.
constexpr std::array LANGUAGES{"en", "fr", "de", "ja", "pt", "ru", "es", "nl", "it", "ko"};

using Characters = std::unique_ptr<hb_set_t, decltype(&hb_set_destroy)>;

// The union over all fonts, so a character passes if at least one font has it. The line break is
// added by hand, as it needs no glyph. The blob does not copy the bytes, so they must outlive the
// face.
Characters DrawableCharacters(Source& source) {
    Characters characters(hb_set_create(), hb_set_destroy);
    hb_set_add(characters.get(), '\n');
    for (const Font& font : FONTS) {
        const std::string& bytes = source.ReadText(font.file);
        hb_blob_t* blob = hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
        hb_face_t* face = hb_face_create(blob, 0);
        hb_face_collect_unicodes(face, characters.get());
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
    return characters;
}

// A set, so order and repeats do not count: "{1} of {0}" agrees with "{0}: {1}, {0}".
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex PLACEHOLDER(R"(\{\d+\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), PLACEHOLDER), std::sregex_token_iterator()};
}

void CheckCharacters(const Node& node, const Characters& drawable) {
    const auto text = node.As<std::string>();
    if (g_utf8_validate(text.data(), std::ssize(text), nullptr) == 0) node.Fail("the text is not UTF-8");
    // Only valid text may be walked like this, as each step trusts the lead byte for its length.
    // The check above also refuses a zero byte inside the text, so the loop reaches the real end.
    for (const char* at = text.c_str(); *at != 0; at = g_utf8_next_char(at)) {
        const gunichar character = g_utf8_get_char(at);
        if (hb_set_has(drawable.get(), character) != 0) continue;
        node.Fail(fmt::format("no font has '{}' (U+{:04X})", std::string_view(at, g_utf8_next_char(at)), character));
    }
}

void CheckTexts(const std::string& key, const Node& texts, const Characters& drawable) {
    // In YAML's brace form, {en: Hello, world} splits at the comma and makes "world" a key, which
    // is caught here as an unknown language.
    for (const auto& [language, text] : texts.Members()) {
        if (std::ranges::count(LANGUAGES, language) > 0) continue;
        text.Fail(fmt::format("'{}' is not a language; quote a text that holds a comma", language));
    }
    for (const char* language : LANGUAGES) {
        const Node* text = texts.Find(language);
        if (text == nullptr || text->IsNull()) texts.Fail(fmt::format("'{}' has no text in '{}'", key, language));
        if (!text->IsText()) text->Fail("expected a text; quote it");
        // The reference language comes first in the loop, so its text is known to exist by the
        // time another is compared with it.
        if (Placeholders(text->As<std::string>()) != Placeholders(texts.At(LANGUAGES[0]).As<std::string>())) {
            text->Fail(fmt::format("'{}' has other placeholders in '{}' than in '{}'", key, language, LANGUAGES[0]));
        }
        CheckCharacters(*text, drawable);
    }
}

}  // namespace

Entries CompileStrings(Source& source) {
    if (source.Archive() != RESOURCES) throw Error({source.Path()}, fmt::format("strings belong in '{}'", RESOURCES));
    const Characters drawable = DrawableCharacters(source);

    std::map<std::string, const Node*> strings;
    const auto add = [&](const std::string& key, const Node& texts) {
        // A key that is already there keeps its first node, whose place the error then names.
        const auto [first, isNew] = strings.emplace(key, &texts);
        if (!isNew) texts.Fail(fmt::format("'{}' is already defined at {}", key, first->second->Where().ToString()));
        CheckTexts(key, texts, drawable);
    };
    for (const std::string& path : source.List(RESOURCES, STRINGS_SOURCE)) {
        source.Attempt([&] {
            for (const Member& member : source.ReadYaml(path).Members()) {
                // The inner attempt confines a failure to one key, so the file's other keys are
                // still checked; the outer one does the same for a whole file.
                source.Attempt([&] { add(member.key, member.value); });
            }
        });
    }
    // A key enters the map before its texts are checked, so after a failure the map may lack texts
    // that the loops below count on.
    if (!source.Errors().empty()) return {};

    Entries entries;
    for (const char* language : LANGUAGES) {
        auto table = nlohmann::json::object();
        for (const auto& [key, texts] : strings) {
            table[key] = texts->At(language).As<std::string>();
        }
        entries.push_back({std::string(TABLE_PREFIX) + language, table.dump(), {source.Path()}});
    }
    return entries;
}

}  // namespace Bake
