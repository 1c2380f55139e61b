#include "game/store/PuzzleBundle.h"

#include "engine/assets/Archive.h"
#include "engine/core/Log.h"
#include "game/level/LevelValidation.h"
#include "game/level/format/LevelFormat.h"

namespace {

constexpr size_t MAX_RECORD_BYTES = size_t{1} << 20;

template <class Record>
std::optional<Record> LoadAsset(const Engine::Archive& archive, const std::string& name, uint32_t dataVersion) {
    try {
        const auto bytes = archive.ReadBytes(name, MAX_RECORD_BYTES);
        if (!bytes) throw LevelFormatError("it is missing, damaged or too large");
        auto record = LevelFormat::Deserialize<Record>(*bytes);
        if (!record) throw LevelFormatError("it is nil");
        if (const auto fault = LevelValidation::FindFault(*record)) throw LevelFormatError(*fault);
        return record;
    } catch (const LevelFormatError& error) {
        Engine::Log::Error("Cannot use \"{}\" of level package {}: {}", name, dataVersion, error.what());
        return std::nullopt;
    }
}

}  // namespace

PuzzleBundle::PuzzleBundle(std::shared_ptr<Engine::Archive> archive, PuzzlePkg pkg, uint32_t dataVersion)
    : _archive(std::move(archive)), _pkg(std::move(pkg)), _dataVersion(dataVersion) {}

std::optional<PuzzleBundle> PuzzleBundle::Open(std::shared_ptr<Engine::Archive> archive, uint32_t dataVersion) {
    if (!archive) return std::nullopt;
    auto pkg = LoadAsset<PuzzlePkg>(*archive, PuzzlePkg::ENTRY_NAME, dataVersion);
    if (!pkg) return std::nullopt;
    return PuzzleBundle(std::move(archive), std::move(*pkg), dataVersion);
}

std::optional<Puzzle> PuzzleBundle::Load(const PuzzleIndex& index) const {
    const int id = index.IsBoss ? _pkg.GetBossId(index.Index) : _pkg.GetClassicId(index.Index);
    auto puzzle = LoadAsset<Puzzle>(*_archive, PuzzlePkg::LevelEntryName(id), _dataVersion);
    if (puzzle) {
        puzzle->Index = index;
        puzzle->DataVersion = _dataVersion;
    }
    return puzzle;
}
