/*
 * Keeps a package in a zip archive: one entry holds the index with the ids of both lists, and each
 * level has an entry of its own, named by its id. Writing serialises the levels, then the index
 * that their ids go into, and adds them to the archive, which is written out on closing. Reading
 * starts from the index and follows its ids, which keeps the order of play.
 */
#include "levels/package/Package.h"

#include <deque>
#include <memory>

#include <fmt/core.h>
#include <zip.h>

#include "game/level/PuzzlePkg.h"
#include "game/level/format/LevelFormat.h"

namespace Levels {
namespace {

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// The first of January 2020, so that the bytes depend on neither the clock nor the time zone.
constexpr zip_uint16_t DOS_DATE = (40 << 9) | (1 << 5) | 1;

MessagePackOptions Options() {
    return MessagePackOptions(GeneratedResolver::Instance());
}

// The deleter discards, so an exception before the closing drops the new entries instead of saving
// them.
Zip Open(const std::filesystem::path& file, int flags) {
    Zip zip(zip_open(file.c_str(), flags, nullptr), zip_discard);
    if (!zip) throw std::runtime_error(fmt::format("cannot open {}", file.string()));
    return zip;
}

void Require(bool succeeded, const Zip& zip, const std::string& name) {
    if (!succeeded) throw std::runtime_error(fmt::format("{}: {}", name, zip_strerror(zip.get())));
}

/// Stored as it is: a record is a few hundred bytes. They must live until the archive is closed.
void AddEntry(const Zip& zip, const std::string& name, const std::string& bytes) {
    zip_source_t* source = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t entry = zip_file_add(zip.get(), name.c_str(), source, 0);
    // Adding takes over the source only when it succeeds.
    if (entry < 0) zip_source_free(source);
    Require(entry >= 0 && zip_set_file_compression(zip.get(), entry, ZIP_CM_STORE, 0) == 0 &&
                zip_file_set_dostime(zip.get(), entry, 0, DOS_DATE, 0) == 0,
            zip, name);
}

template <class Record>
Record ReadEntry(const Zip& zip, const std::string& name) {
    zip_stat_t stat;
    Require(zip_stat(zip.get(), name.c_str(), 0, &stat) == 0, zip, name);
    std::string bytes(stat.size, '\0');
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(zip.get(), stat.index, 0),
                                                                   zip_fclose);
    // A short read counts as a failure, as the record would be cut off.
    Require(entry && zip_fread(entry.get(), bytes.data(), bytes.size()) == std::ssize(bytes), zip, name);
    auto record = LevelFormat::Deserialize<Record>(bytes, Options());
    if (!record) throw std::runtime_error(name + " is nil");
    return std::move(*record);
}

}  // namespace

Package Package::Read(const std::filesystem::path& file) {
    const Zip zip = Open(file, ZIP_RDONLY);
    const auto readAll = [&](const std::vector<int>& ids) {
        std::vector<Puzzle> levels;
        levels.reserve(ids.size());
        for (const int id : ids) {
            levels.push_back(ReadEntry<Puzzle>(zip, PuzzlePkg::LevelEntryName(id)));
        }
        return levels;
    };
    const auto index = ReadEntry<PuzzlePkg>(zip, PuzzlePkg::ENTRY_NAME);
    return {readAll(index.classicIds), readAll(index.bossIds)};
}

void Package::Write(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // Declared before the archive, as the index is, so that both outlive it even when an exception
    // unwinds.
    std::deque<std::string> records;
    const auto number = [&](const std::vector<Puzzle>& levels) {
        std::vector<int> ids;
        for (const Puzzle& level : levels) {
            records.push_back(LevelFormat::Serialize(level, Options()));
            // The size after adding is the id, so ids start at 1 and run on from one list to the
            // next: 3 classic levels get 1 to 3, and 2 bosses then get 4 and 5.
            ids.push_back(static_cast<int>(records.size()));
        }
        return ids;
    };
    // Braces evaluate from left to right, so the classic levels are numbered first.
    const std::string index =
        LevelFormat::Serialize(PuzzlePkg{number(classic), number(boss), BOSS_BEGIN, BOSS_INTERVAL}, Options());

    Zip zip = Open(file, ZIP_CREATE | ZIP_TRUNCATE);
    AddEntry(zip, PuzzlePkg::ENTRY_NAME, index);
    for (int id = 1; id <= std::ssize(records); ++id) {
        AddEntry(zip, PuzzlePkg::LevelEntryName(id), records[id - 1]);
    }
    // A failed close leaves the archive allocated, so the pointer is let go only after this check;
    // until then the deleter still has to free it.
    Require(zip_close(zip.get()) == 0, zip, file.string());
    std::ignore = zip.release();  // Closing has freed it.
}

}  // namespace Levels
