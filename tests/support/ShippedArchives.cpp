/*
 * Points the engine's shipped root at a temporary folder, fills it with zip files on request, and
 * puts the real root back at the end.
 */
#include "support/ShippedArchives.h"

#include <zip.h>

#include "engine/assets/Archive.h"

ShippedArchives::ShippedArchives() : _realRoot(Engine::Archive::ShippedRoot()) {
    std::filesystem::create_directory(_root.Path() / "AssetBundles");
    Engine::Archive::SetShippedRoot(_root.Path());
}

ShippedArchives::~ShippedArchives() {
    Engine::Archive::SetShippedRoot(_realRoot);
}

std::filesystem::path ShippedArchives::Add(const std::string& name,
                                           const std::map<std::string, std::string>& entries) const {
    std::filesystem::path file = _root.Path() / "AssetBundles" / name;
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // libzip reads these buffers only in zip_close and does not copy them, so the entries must
    // stay alive and unchanged until then.
    for (const auto& [entry, bytes] : entries) {
        const zip_int64_t index =
            zip_file_add(zip, entry.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
    }
    zip_close(zip);
    return file;
}
