/*
 * Holds the values in one in-memory map and writes them out as a whole. `Load` fills the map
 * through `Parse`, the setters only mark it as changed, and `Flush` writes at most once a call,
 * after `SaveFiles` has retried its own writes. `Save` holds back while progress is pending there.
 * A file with values that do not fit is copied aside before it is first overwritten. `Close` makes
 * one last attempt and resets the shared store.
 */
#include "engine/storage/Preferences.h"

#include <map>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/WholeNumber.h"

namespace Engine::Preferences {
namespace {

constexpr std::string_view FILE_NAME = "preferences.json";
// Counted in calls of `Flush`: after a failure the next 30 only count down, and the 31st tries
// again.
constexpr int FRAMES_BETWEEN_RETRIES = 30;
constexpr int INDENT = 2;

using Value = std::variant<int, std::string>;

struct Store {
    std::map<std::string, Value, std::less<>> values;
    /// Empty while the values live in memory only.
    std::filesystem::path file;
    bool changed = false;
    /// The file as it was read, while it holds values that the store cannot, and which the next save would drop.
    std::string unreadText;
    /// Their keys, for the log.
    std::string unreadKeys;
    bool failureLogged = false;
    int framesUntilRetry = 0;
};

Store s_store;

template <class T>
const T* Find(std::string_view key) {
    const auto entry = s_store.values.find(key);
    return entry == s_store.values.end() ? nullptr : std::get_if<T>(&entry->second);
}

void Set(std::string_view key, Value value) {
    const auto entry = s_store.values.find(key);
    // An equal value causes no save. The type counts too, so the text "1" replaces the number 1.
    if (entry != s_store.values.end() && entry->second == value) return;
    s_store.values.insert_or_assign(std::string(key), std::move(value));
    s_store.changed = true;
}

void Parse(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    // With exceptions off, malformed text gives a discarded value, which is no object, so this
    // throws before anything is stored.
    if (!json.is_object()) throw std::runtime_error("not a JSON object");
    std::string unread;
    for (const auto& [key, value] : json.items()) {
        // 19.0 is stored as 19, while 2.5 and 3000000000 go to the unread keys.
        if (const auto number = WholeNumber<int>(value)) {
            s_store.values.emplace(key, *number);
        } else if (value.is_string()) {
            s_store.values.emplace(key, value.get<std::string>());
        } else {
            unread += fmt::format("{}\"{}\"", unread.empty() ? "" : ", ", key);
        }
    }
    if (unread.empty()) return;
    Log::Warning("The preferences cannot hold the values of {}, which read as absent", unread);
    s_store.unreadText = text;
    s_store.unreadKeys = std::move(unread);
}

/// Before the values that the store could not hold are dropped, the player gets a copy of the file as it was.
void KeepUnreadValues() {
    if (s_store.unreadText.empty()) return;
    const auto kept = Files::WriteAside(s_store.file, s_store.unreadText);
    Log::Warning("The preferences are kept as {} before the values of {} are dropped", kept.string(),
                 s_store.unreadKeys);
    // Cleared only after the copy is written: a failed copy throws past this and stops the save,
    // while a save that fails later makes no second copy.
    s_store.unreadText.clear();
}

std::string Serialize() {
    auto json = nlohmann::json::object();
    for (const auto& entry : s_store.values) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw an
    // error that `Save` does not catch.
    return json.dump(INDENT, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

void SetFileAside(std::string_view reason) {
    try {
        const auto kept = Files::SetAside(s_store.file);
        Log::Warning("The preferences are unreadable ({}); kept as {}", reason, kept.string());
    } catch (const std::system_error& error) {
        Log::Error("The preferences are unreadable ({}) and will not be saved: {}", reason, error.what());
        // Without a path `Save` has nothing to do, so the unreadable file is not overwritten.
        s_store.file.clear();
    }
}

bool Save() {
    if (SaveFiles::HasPendingProgress()) return false;
    if (!s_store.changed || s_store.file.empty()) return true;
    try {
        KeepUnreadValues();
        Files::Write(s_store.file, Serialize());
    } catch (const std::system_error& error) {
        if (!std::exchange(s_store.failureLogged, true))
            Log::Error("Saving the preferences has to wait: {}", error.what());
        return false;
    }
    s_store.changed = false;
    s_store.failureLogged = false;
    return true;
}

}  // namespace

// True for either type, so the getter of the other type may still give its fallback.
bool Has(std::string_view key) {
    return s_store.values.contains(key);
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return FindString(key).value_or(std::string(fallback));
}

std::optional<std::string> FindString(std::string_view key) {
    const auto* value = Find<std::string>(key);
    return value != nullptr ? std::optional(*value) : std::nullopt;
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Remove(std::string_view key) {
    if (s_store.values.erase(std::string(key)) > 0) s_store.changed = true;
}

void RemoveAll() {
    s_store.values.clear();
    s_store.changed = true;
}

void Load() {
    // Replaces the whole store, so values set before loading are dropped, along with the old retry
    // and log states.
    s_store = {.file = DataFolder::Path() / FILE_NAME};
    try {
        if (const auto text = Files::Read(s_store.file)) Parse(*text);
    } catch (const std::runtime_error& error) {
        // Both a failed read and `Parse` end here, since `std::system_error` is a
        // `std::runtime_error`.
        SetFileAside(error.what());
    }
}

void Flush() {
    if (s_store.framesUntilRetry > 0) {
        --s_store.framesUntilRetry;
        return;
    }
    const bool areFilesSaved = SaveFiles::Retry();
    // An expendable write still pending lets `Save` go ahead, but starts the wait as well.
    if (!Save() || !areFilesSaved) s_store.framesUntilRetry = FRAMES_BETWEEN_RETRIES;
}

void Close() {
    // This goes before `Save`, which refuses while progress is pending, and it ignores the
    // countdown of `Flush`.
    SaveFiles::Retry();
    if (!Save()) Log::Error("The latest progress could not be saved");
    SaveFiles::DiscardPending();
    s_store = {};
}

}  // namespace Engine::Preferences
