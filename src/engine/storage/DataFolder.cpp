/*
 * Opens one data folder, keeps its lock and hands out its path. `Open` prepares and locks the
 * folder through locals, and fills the shared path and lock only after its checks have passed.
 * `Close` drops both, and `Path` may be called only in between.
 */
#include "engine/storage/DataFolder.h"

#include <cerrno>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>
#include <sys/file.h>

#include "engine/storage/FileDescriptor.h"

namespace Engine::DataFolder {
namespace {

namespace fs = std::filesystem;

constexpr const char* APP_FOLDER = "Kestrane";

fs::path s_path;
/// The folder itself is what is locked, and the system lets go of it however the process ends.
std::unique_ptr<FileDescriptor> s_lock;

fs::path UsualPlace() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", APP_FOLDER), SDL_free);
    if (!path) throw std::runtime_error(fmt::format("there is no place for the game's data: {}", SDL_GetError()));
    return path.get();
}

}  // namespace

void Open(const fs::path& folder) {
    // The lock held so far must go first: `flock` would refuse a second descriptor on the same
    // folder even within this process. A failure further down therefore leaves no folder open.
    Close();
    const fs::path path = fs::absolute(folder.empty() ? UsualPlace() : folder);
    std::error_code error;
    fs::create_directories(path, error);
    if (!error) fs::permissions(path, fs::perms::owner_all, error);
    auto lock = std::make_unique<FileDescriptor>(path, O_RDONLY | O_DIRECTORY);
    if (!error && !*lock) error.assign(errno, std::generic_category());
    if (error) {
        throw std::runtime_error(fmt::format("the data folder {} cannot be used: {}", path.string(), error.message()));
    }
    // Only EWOULDBLOCK means that another holder has the lock.
    if (flock(lock->Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("it is already running with the data folder {}", path.string()));
    }
    s_path = path;
    s_lock = std::move(lock);
}

void Close() {
    s_lock.reset();
    s_path.clear();
}

bool IsOpen() {
    return s_lock != nullptr;
}

const fs::path& Path() {
    if (!IsOpen()) throw std::logic_error("no data folder is open");
    return s_path;
}

}  // namespace Engine::DataFolder
