/*
 * Writes entries to zip archives and reads them back, leaving an archive alone while its content
 * is unchanged. The archive's comment holds a hash of its entries: UpdateZip compares it with that
 * of the new entries before it writes, and IsBakedZip looks only for the prefix. A handle that was
 * not closed is discarded, so an exception on the way leaves the old archive as it was.
 */
#include "bake/pipeline/Zip.h"

#include <ctime>
#include <memory>

#include <fmt/format.h>
#include <zip.h>

#include "bake/pipeline/Files.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// An archive's comment is this and a hash of its entries.
constexpr std::string_view STAMP_PREFIX = "kestrane-bake ";
constexpr uint32_t DEFLATE_LEVEL = 6;
/// 1 January 1980, the first day that the format knows.
constexpr uint16_t DOS_DATE = (1U << 5U) | 1U;

Zip Open(const fs::path& path, int flags) {
    return {zip_open(path.c_str(), flags, nullptr), zip_discard};
}

// Bytes, compression, name and order all count, so swapping two entries gives a new stamp. The
// compression level and the date do not.
std::string StampOf(const Entries& entries) {
    std::string summary;
    for (const Entry& entry : entries) {
        summary += fmt::format("{} {} {}\n", Hash(entry.bytes), entry.compress, entry.name);
    }
    return std::string(STAMP_PREFIX) + Hash(summary);
}

// A file that is missing, is no zip or has no comment gives an empty string, which equals no stamp
// because each stamp starts with the prefix.
std::string StampOf(const fs::path& path) {
    const Zip zip = Open(path, ZIP_RDONLY);
    const char* comment = zip ? zip_get_archive_comment(zip.get(), nullptr, 0) : nullptr;
    return comment != nullptr ? comment : "";
}

bool Add(zip_t* zip, const Entry& entry) {
    // The final 0 leaves the bytes with the entry. libzip reads them when the archive is closed,
    // so the entries must outlive zip_close.
    zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // Only a successful zip_file_add takes the source over.
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const int method = entry.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    return zip_set_file_compression(zip, index, method, entry.compress ? DEFLATE_LEVEL : 0) == 0 &&
           zip_file_set_dostime(zip, index, 0, DOS_DATE, 0) == 0;
}

}  // namespace

bool UpdateZip(const fs::path& path, const Entries& entries) {
    const std::string stamp = StampOf(entries);
    if (StampOf(path) == stamp) return false;

    // libzip writes to a temporary file and renames it when the archive is closed.
    Zip zip = Open(path, ZIP_CREATE | ZIP_TRUNCATE);
    if (!zip) throw std::runtime_error("cannot create " + path.string());
    const auto check = [&](bool succeeded) {
        if (!succeeded)
            throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), zip_strerror(zip.get())));
    };
    for (const Entry& entry : entries) {
        check(Add(zip.get(), entry));
    }
    check(zip_set_archive_comment(zip.get(), stamp.data(), stamp.size()) == 0);
    check(zip_close(zip.get()) == 0);
    // A successful close has freed the handle, so the deleter must not see it. After a failed
    // close it still exists, and is discarded.
    std::ignore = zip.release();
    return true;
}

bool IsBakedZip(const fs::path& path) {
    return StampOf(path).starts_with(STAMP_PREFIX);
}

Entries ReadZip(const fs::path& path) {
    const Zip zip = Open(path, ZIP_RDONLY);
    const auto check = [&](bool succeeded) {
        if (!succeeded) throw std::runtime_error("cannot read " + path.string());
    };
    check(zip != nullptr);
    Entries entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        zip_stat_t stat;
        check(zip_stat_index(zip.get(), index, 0, &stat) == 0);
        std::string bytes(stat.size, '\0');
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip.get(), index, 0), zip_fclose);
        // A read shorter than the size in the directory counts as a failure.
        check(file && zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
        entries.push_back({stat.name, std::move(bytes), {path.string()}, stat.comp_method != ZIP_CM_STORE});
    }
    return entries;
}

}  // namespace Bake
