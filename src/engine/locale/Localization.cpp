/*
 * Holds the strings of one language at a time, read from a JSON table in the shipped archive. The
 * tables are made on first use, by whichever function asks for them first; that opens the archive,
 * lists the locales and picks one. After Shutdown the next use does all of this again, so
 * references handed out earlier no longer hold.
 */
#include "engine/locale/Localization.h"

#include <charconv>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/Archive.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"

namespace Engine::Localization {
namespace {

constexpr std::string_view TABLE_PREFIX = "Language/";
constexpr std::string_view LOCALE_PREFERENCE = "locale";
constexpr std::string_view DEFAULT_LOCALE = "en";

class Tables {
public:
    Tables() : _archive(Archive::OpenShipped("resources")) {
        for (const std::string& entry : _archive ? _archive->EntryNames() : std::vector<std::string>()) {
            if (entry.starts_with(TABLE_PREFIX)) locales.push_back(entry.substr(TABLE_PREFIX.size()));
        }
        // Load returns false for a code without a usable table, so the chain moves on to the next
        // choice and stops at the first that loads.
        isReady =
            Load(Preferences::GetString(LOCALE_PREFERENCE)) || Load(Device::Info().language) || Load(DEFAULT_LOCALE);
        if (!isReady) Log::Error("There is no string table");
    }

    bool Load(std::string_view code) {
        const auto bytes = _archive ? _archive->ReadBytes(std::string(TABLE_PREFIX).append(code)) : std::nullopt;
        // With exceptions turned off, malformed JSON gives a discarded value, which fails the
        // object check below. The old texts are cleared only after that check, so a failed switch
        // leaves the current language in place.
        const auto table = nlohmann::json::parse(bytes.value_or(""), nullptr, false);
        if (!table.is_object()) return false;
        texts.clear();
        for (const auto& [key, text] : table.items()) {
            // Values that are not strings are left out, and so count as missing keys.
            if (text.is_string()) texts.emplace(key, text.get<std::string>());
        }
        selected = code;
        return true;
    }

    bool isReady = false;
    std::vector<std::string> locales;
    std::string selected{DEFAULT_LOCALE};
    std::map<std::string, std::string, std::less<>> texts;

private:
    std::shared_ptr<Archive> _archive;
};

std::optional<Tables> s_tables;

Tables& GetTables() {
    return s_tables ? *s_tables : s_tables.emplace();
}

}  // namespace

bool Initialize() {
    return GetTables().isReady;
}

void Shutdown() {
    s_tables.reset();
}

const std::vector<std::string>& AvailableLocales() {
    return GetTables().locales;
}

const std::string& SelectedLocale() {
    return GetTables().selected;
}

bool SelectLocale(std::string_view code) {
    if (!GetTables().Load(code)) return false;
    Preferences::SetString(LOCALE_PREFERENCE, SelectedLocale());
    return true;
}

bool Has(std::string_view key) {
    return GetTables().texts.contains(key);
}

std::string Fill(std::string_view text, std::span<const std::string> arguments) {
    std::string filled;
    const char* end = text.data() + text.size();
    for (const char* next = text.data(); next != end; ++next) {
        // Starts out of range, so that braces without a number, or with one too large to parse,
        // fail the check below. With one argument, "{0}" is replaced while "{1}" and "{x}" stay.
        size_t index = arguments.size();
        const char* close = *next == '{' ? std::from_chars(next + 1, end, index).ptr : end;
        if (close != end && *close == '}' && index < arguments.size()) {
            filled += arguments[index];
            // Goes to the closing brace, which the loop then steps over. The argument went
            // straight to the output and is not scanned again.
            next = close;
        } else {
            filled += *next;
        }
    }
    return filled;
}

std::string Get(std::string_view key, std::span<const std::string> arguments) {
    const Tables& tables = GetTables();
    if (const auto entry = tables.texts.find(key); entry != tables.texts.end()) return Fill(entry->second, arguments);
    Log::Error("There is no text \"{}\" in the language {}", key, tables.selected);
    return std::string(key);
}

}  // namespace Engine::Localization
