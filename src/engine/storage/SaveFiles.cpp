/*
 * Writes progress files at once and holds in memory what the disk refused. `Write`, `Read`, `Move`
 * and `Remove` turn names into full paths and take the kept writes into account, so callers see
 * the newest content. `Retry` empties that map as the disk allows, and `HasPendingProgress` tells
 * the preferences whether to wait.
 */
#include "engine/storage/SaveFiles.h"

#include <algorithm>
#include <map>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace Engine::SaveFiles {
namespace {

namespace fs = std::filesystem;

/// The content that the disk refused, by full path.
std::map<fs::path, std::string> s_pending;
std::set<fs::path> s_expendable;

/// Empty on success.
std::string TryWrite(const fs::path& file, std::string_view content) {
    try {
        Files::Write(file, content);
        return {};
    } catch (const std::system_error& error) {
        return error.what();
    }
}

}  // namespace

void Write(const fs::path& name, std::string content) {
    const fs::path file = DataFolder::Path() / name;
    const std::string error = TryWrite(file, content);
    if (error.empty()) {
        // An older kept write must go, or `Retry` would put it over this newer content.
        s_pending.erase(file);
    } else if (s_pending.insert_or_assign(file, std::move(content)).second) {
        // `second` is true only for a newly kept file; further failures replace its content
        // without another line in the log.
        Log::Error("Saving {} has to wait: {}", name.string(), error);
    }
}

std::optional<std::string> Read(const fs::path& name) {
    const fs::path file = DataFolder::Path() / name;
    const auto pending = s_pending.find(file);
    return pending != s_pending.end() ? pending->second : Files::Read(file);
}

void Move(const fs::path& from, const fs::path& to) {
    const fs::path source = DataFolder::Path() / from;
    const fs::path target = DataFolder::Path() / to;
    // An older source on disk moves too, so that a kill before the kept write arrives loses only what is new.
    if (!s_pending.contains(source) || fs::exists(source)) Files::Move(source, target);
    auto kept = s_pending.extract(source);
    // `emplace` does not replace, and an older write kept for the target would undo the move.
    s_pending.erase(target);
    if (kept) s_pending.emplace(target, std::move(kept.mapped()));
}

void Remove(const fs::path& name) {
    const fs::path file = DataFolder::Path() / name;
    s_pending.erase(file);
    Files::Remove(file);
}

void MarkExpendable(const fs::path& name) {
    s_expendable.insert(DataFolder::Path() / name);
}

bool HasPendingProgress() {
    return std::ranges::any_of(s_pending, [](const auto& kept) { return !s_expendable.contains(kept.first); });
}

bool Retry() {
    // Each write that succeeds leaves the map; the rest stay for the next call.
    std::erase_if(s_pending, [](const auto& kept) { return TryWrite(kept.first, kept.second).empty(); });
    return s_pending.empty();
}

void DiscardPending() {
    s_pending.clear();
}

}  // namespace Engine::SaveFiles
