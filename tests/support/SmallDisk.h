#pragma once

#include <cstdint>
#include <filesystem>

/// A disk of its own for a folder, which holds only so many bytes: a memory-backed filesystem mounted over the folder
/// for as long as this lives. Mounting takes the right to, as root has; without it `IsMounted` is false.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path folder, uintmax_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return _isMounted; }
    uintmax_t FreeBytes() const;
    /// Fills the disk with a file of its own until no more than that is free.
    void LeaveFree(uintmax_t bytes) const;
    /// Removes that file again.
    void Empty() const;

private:
    std::filesystem::path Filler() const { return _folder / "filler"; }

    std::filesystem::path _folder;
    bool _isMounted = false;
};
