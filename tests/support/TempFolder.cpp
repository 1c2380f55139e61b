/*
 * Makes a uniquely named directory under the system's temporary path, resolves relative file names
 * against it, and deletes the tree at the end.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kestrane-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    // mkdtemp has replaced the Xs in place, so the pattern now holds the real name.
    _path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& file, std::string_view content) const {
    std::filesystem::path path = _path / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string TempFolder::Read(const std::filesystem::path& file) const {
    std::ifstream stream(_path / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}
