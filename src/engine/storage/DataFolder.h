#pragma once

#include <filesystem>

/// The app's private folder, which one running copy of the game holds at a time.
namespace Engine::DataFolder {

/// Makes the folder if need be, closes it to other users and locks it. An empty path means the platform's usual place.
/// Throws `std::runtime_error`, worded for the player, when it cannot be used or another copy holds it.
void Open(const std::filesystem::path& folder = {});
void Close();
bool IsOpen();

/// Throws `std::logic_error` while no folder is open.
const std::filesystem::path& Path();

}  // namespace Engine::DataFolder
