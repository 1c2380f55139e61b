#pragma once

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

/// An open file or folder, closed with this object. False when opening failed, with the reason in `errno`.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags)
        : _descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    ~FileDescriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    explicit operator bool() const { return _descriptor >= 0; }
    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

}  // namespace Engine
