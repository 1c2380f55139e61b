#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The string table in the player's language. A locale is named by its code, as "en", and exists when the archive
/// `resources` has the entry `Language/CODE`. Main thread only.
namespace Engine::Localization {

/// Selects the locale stored in the preferences, else the system's language, else English. False, with an error logged,
/// when no table can be read. The functions below call it themselves; after the first call it only repeats its answer.
bool Initialize();
/// Forgets the tables and the selection.
void Shutdown();

const std::vector<std::string>& AvailableLocales();
const std::string& SelectedLocale();
/// Switches the table and remembers the choice for the next launch. False, with no change, for a locale without a
/// table.
bool SelectLocale(std::string_view code);

bool Has(std::string_view key);
/// Replaces `{0}`, `{1}` and so on by the arguments. Other braces stay, and so do those within an argument.
std::string Fill(std::string_view text, std::span<const std::string> arguments);
/// The key's text, filled with the arguments. A missing key logs an error and gives the key.
std::string Get(std::string_view key, std::span<const std::string> arguments = {});

}  // namespace Engine::Localization
