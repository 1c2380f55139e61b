#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// Files of the data folder that hold the player's progress, named relative to that folder. A write that fails is kept
/// and tried again, and the preferences wait for it: what was saved here first is never on disk later than the coins
/// that paid for it. Main thread only.
namespace Engine::SaveFiles {

/// Replaces the file at once. If the disk refuses, logs that once and keeps the content for `Retry`.
void Write(const std::filesystem::path& name, std::string content);
/// What was last written, on disk yet or not; none for a missing file. Throws as `Files::Read` does.
std::optional<std::string> Read(const std::filesystem::path& name);
/// As `Files::Move` and `Files::Remove`, taking a kept write into account.
void Move(const std::filesystem::path& from, const std::filesystem::path& to);
void Remove(const std::filesystem::path& name);

/// For a file that holds no progress: its writes are still tried again, but the preferences do not wait for them.
void MarkExpendable(const std::filesystem::path& name);
/// Whether a write is kept that the preferences have to wait for.
bool HasPendingProgress();
/// Tries the kept writes again. True when none is left.
bool Retry();
void DiscardPending();

}  // namespace Engine::SaveFiles
