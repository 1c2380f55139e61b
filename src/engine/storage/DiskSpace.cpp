#include "engine/storage/DiskSpace.h"

#include <system_error>

namespace Engine::DiskSpace {

bool HasRoomBesideSaves(const std::filesystem::path& path, uintmax_t bytes) {
    // A file or folder that is yet to be made lies on the disk of the nearest one that exists.
    std::filesystem::path existing = path;
    std::error_code error;
    while (!std::filesystem::exists(existing, error) && existing.has_relative_path()) {
        existing = existing.parent_path();
    }
    const std::filesystem::space_info space = std::filesystem::space(existing, error);
    return error || space.available >= SAVES_RESERVE_BYTES + bytes;
}

}  // namespace Engine::DiskSpace
