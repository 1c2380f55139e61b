#pragma once

#include <cstdint>
#include <filesystem>

/// The room left on the disk of the data folder. The saves come first there: a file that only grows and holds no
/// progress, such as a log, stops growing while the disk has little more than the saves may need. Safe on any thread.
namespace Engine::DiskSpace {

/// The saves at their largest: the preferences (some sixty keys, a session token of up to 8000 bytes and a release
/// record) stay under 12 KiB and the city save under 4 KiB; this doubles that for what they may yet grow by.
constexpr uintmax_t LARGEST_SAVES_BYTES = uintmax_t{32} << 10;
/// A save is written whole beside its old copy, which goes only once the new one is on disk.
constexpr uintmax_t SAVES_RESERVE_BYTES = 2 * LARGEST_SAVES_BYTES;

/// Whether a file at that path may grow by that many bytes and still leave the saves their reserve. True when the
/// system cannot tell, so that a disk that does not report its space is not taken for a full one.
bool HasRoomBesideSaves(const std::filesystem::path& path, uintmax_t bytes);

}  // namespace Engine::DiskSpace
