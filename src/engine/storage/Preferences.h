#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The key-value store, kept as one flat JSON object in the data folder's `preferences.json`. A value is a 32-bit
/// integer or a text, and reads as absent when asked for as the other. All that a frame changes is saved together.
/// Until `Load` the values live in memory only. Main thread only.
namespace Engine::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
std::optional<std::string> FindString(std::string_view key);

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);
void RemoveAll();

/// Reads the file of the open data folder. One that cannot be read is set aside, and the store starts empty. A whole
/// number written with a zero fraction reads as an integer; any other value that the store cannot hold (a number out
/// of range or with a fraction, a boolean, null, a list, an object) reads as absent, and the file is kept beside
/// itself, as one that cannot be read is, before the first save that would drop that value.
void Load();
/// Ends a frame: saves the changes, but only once every `SaveFiles` write is on disk. A failure keeps the old file, is
/// logged once, and is tried again some frames later.
void Flush();
/// Tries a last time to save, and forgets the file and its values.
void Close();

}  // namespace Engine::Preferences
