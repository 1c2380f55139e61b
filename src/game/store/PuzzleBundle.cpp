/*
 * Reads the index and the levels of a package through one path: fetch the bytes, decode them,
 * check the record. Open reads the index once and keeps it; Load uses it to turn a position into
 * an entry name.
 */
#include "game/store/PuzzleBundle.h"

#include "engine/assets/Archive.h"
#include "engine/core/Log.h"
#include "game/level/LevelValidation.h"
#include "game/level/format/LevelFormat.h"
#include "game/level/rules/LevelRules.h"

namespace {

// Entries above 1,048,576 bytes are refused.
constexpr size_t MAX_RECORD_BYTES = size_t{1} << 20;

// The index has just one kind of check. The parameter is there so that LoadAsset can call either
// overload alike.
std::optional<std::string> FindFault(const PuzzlePkg& index, LevelCheck /*check*/) {
    return LevelValidation::FindFault(index);
}

std::optional<std::string> FindFault(const Puzzle& puzzle, LevelCheck check) {
    return check == LevelCheck::AllRules ? Levels::FindBrokenRule(puzzle) : LevelValidation::FindFault(puzzle);
}

template <class Record>
std::optional<Record> LoadAsset(const Engine::Archive& archive, const std::string& name, uint32_t dataVersion,
                                LevelCheck check) {
    // Each failed step throws the same error type, so a single handler logs it and returns
    // nothing. Exceptions of other types pass through to the caller.
    try {
        const auto bytes = archive.ReadBytes(name, MAX_RECORD_BYTES);
        if (!bytes) throw LevelFormatError("it is missing, damaged or too large");
        auto record = LevelFormat::Deserialize<Record>(*bytes);
        if (!record) throw LevelFormatError("it is nil");
        if (const auto fault = FindFault(*record, check)) throw LevelFormatError(*fault);
        return record;
    } catch (const LevelFormatError& error) {
        Engine::Log::Error("Cannot use \"{}\" of level package {}: {}", name, dataVersion, error.what());
        return std::nullopt;
    }
}

}  // namespace

PuzzleBundle::PuzzleBundle(std::shared_ptr<Engine::Archive> archive, PuzzlePkg pkg, uint32_t dataVersion,
                           LevelCheck check)
    : _archive(std::move(archive)), _pkg(std::move(pkg)), _dataVersion(dataVersion), _check(check) {}

std::optional<PuzzleBundle> PuzzleBundle::Open(std::shared_ptr<Engine::Archive> archive, uint32_t dataVersion,
                                               LevelCheck check) {
    if (!archive) return std::nullopt;
    auto pkg = LoadAsset<PuzzlePkg>(*archive, PuzzlePkg::ENTRY_NAME, dataVersion, check);
    if (!pkg) return std::nullopt;
    // The archive is moved only now, after the index has been read from it.
    return PuzzleBundle(std::move(archive), std::move(*pkg), dataVersion, check);
}

std::optional<Puzzle> PuzzleBundle::Load(const PuzzleIndex& index) const {
    // Bonus and classic levels are numbered separately, so the same Index can mean two levels.
    const int id = index.IsBoss ? _pkg.GetBossId(index.Index) : _pkg.GetClassicId(index.Index);
    auto puzzle = LoadAsset<Puzzle>(*_archive, PuzzlePkg::LevelEntryName(id), _dataVersion, _check);
    if (puzzle) {
        // Stamped on after the checks, replacing whatever the record held in these fields.
        puzzle->Index = index;
        puzzle->DataVersion = _dataVersion;
    }
    return puzzle;
}
