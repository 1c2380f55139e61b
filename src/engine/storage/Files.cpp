/*
 * Reads and replaces whole files so that a reader finds either the old content or the new. `Write`
 * puts the content in a draft beside the file, syncs it, and then renames it over the target
 * through `Move`, which syncs the folder too. The aside functions pick a free name and go the same
 * way. No state is shared, but two writers of one file would share its draft name.
 */
#include "engine/storage/Files.h"

#include <cerrno>
#include <system_error>

#include <fmt/core.h>
#include <sys/stat.h>

#include "engine/storage/FileDescriptor.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

// The default code is taken at the call, before formatting the message can change `errno`.
[[noreturn]] void Fail(std::string_view action, const fs::path& file, int code = errno) {
    throw std::system_error(code, std::generic_category(), fmt::format("cannot {} {}", action, file.string()));
}

void WriteThrough(const fs::path& file, std::string_view content) {
    const FileDescriptor output(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (!output) Fail("create", file);
    while (!content.empty()) {
        const ssize_t written = write(output.Get(), content.data(), content.size());
        if (written < 0 && errno != EINTR) Fail("write", file);
        if (written > 0) content.remove_prefix(static_cast<size_t>(written));
    }
    // The draft must be on disk before the rename, or a power cut could leave the new name with
    // missing content.
    if (fsync(output.Get()) != 0) Fail("write", file);
}

fs::path FreeAsideName(const fs::path& file) {
    fs::path target = file.string() + ".damaged";
    for (int number = 2; fs::exists(target); ++number) {
        target = fmt::format("{}.damaged{}", file.string(), number);
    }
    return target;
}

/// Makes a rename last through a power cut. Some file systems cannot, which is no reason to fail.
void SyncFolderOf(const fs::path& file) {
    if (const FileDescriptor folder(file.parent_path(), O_RDONLY | O_DIRECTORY); folder) fsync(folder.Get());
}

}  // namespace

std::optional<std::string> Read(const fs::path& file, size_t sizeLimit) {
    // O_NONBLOCK keeps the opening of a named pipe from waiting for a writer; the check for a
    // regular file then refuses it.
    const FileDescriptor input(file, O_RDONLY | O_NONBLOCK);
    if (!input && errno == ENOENT) return std::nullopt;
    struct stat status {};
    if (!input || fstat(input.Get(), &status) != 0) Fail("open", file);
    if (!S_ISREG(status.st_mode)) Fail("read", file, EINVAL);
    if (static_cast<size_t>(status.st_size) > sizeLimit) Fail("read", file, EFBIG);

    std::string content(static_cast<size_t>(status.st_size), '\0');
    size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t count = read(input.Get(), content.data() + filled, content.size() - filled);
        if (count < 0 && errno != EINTR) Fail("read", file);
        // The file got shorter since `fstat`; cutting the buffer to what was read ends the loop.
        if (count == 0) content.resize(filled);
        if (count > 0) filled += static_cast<size_t>(count);
    }
    return content;
}

void Write(const fs::path& file, std::string_view content) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const fs::path draft = file.string() + ".tmp";
    try {
        WriteThrough(draft, content);
        Move(draft, file);
    } catch (const std::system_error&) {
        // `unlink` does not throw, so the first error is the one that reaches the caller.
        unlink(draft.c_str());
        throw;
    }
}

void Move(const fs::path& from, const fs::path& to) {
    fs::rename(from, to);
    SyncFolderOf(to);
}

void Remove(const fs::path& file) {
    fs::remove(file);
}

fs::path SetAside(const fs::path& file) {
    fs::path target = FreeAsideName(file);
    Move(file, target);
    return target;
}

fs::path WriteAside(const fs::path& file, std::string_view content) {
    fs::path target = FreeAsideName(file);
    Write(target, content);
    return target;
}

}  // namespace Engine::Files
