/*
 * Mounts a size-limited tmpfs over a folder and controls its free space by growing or deleting one
 * filler file.
 */
#include "support/SmallDisk.h"

#include <fstream>
#include <string>

#include <sys/mount.h>

SmallDisk::SmallDisk(std::filesystem::path folder, uintmax_t bytes) : _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    _isMounted = mount("tmpfs", _folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    // Detached at once, even while the game still holds files open on it.
    if (_isMounted) umount2(_folder.c_str(), MNT_DETACH);
}

uintmax_t SmallDisk::FreeBytes() const {
    return std::filesystem::space(_folder).available;
}

void SmallDisk::LeaveFree(uintmax_t bytes) const {
    const uintmax_t free = FreeBytes();
    if (free <= bytes) return;
    // Appending lets repeated calls shrink the space further: with 1000 bytes free and 200 to
    // leave, the filler grows by 800.
    std::ofstream(Filler(), std::ios::binary | std::ios::app) << std::string(free - bytes, '\0');
}

void SmallDisk::Empty() const {
    std::filesystem::remove(Filler());
}
