#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

#include <nlohmann/json_fwd.hpp>

/// A file of JSON lines, written on a worker so that nobody waits for the disk. Safe on any thread.
///
/// When the file is full it becomes "NAME.old", in place of the one before, and a new one begins. Lines that cannot be
/// written are dropped, with one warning, and so are the lines that would take the room the saves need on the disk.
class Journal {
public:
    static constexpr size_t DEFAULT_CAPACITY = size_t{1} << 20;

    /// The capacity counts bytes.
    explicit Journal(std::filesystem::path file, size_t capacity = DEFAULT_CAPACITY);
    /// Writes what still waits.
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    void Append(const nlohmann::ordered_json& line);

private:
    class Writer;

    std::shared_ptr<Writer> _writer;
};
