/*
 * Append turns a line into text and queues it in memory; a worker task later takes the whole queue
 * and adds it to the file in one write. Two mutexes keep these apart: the queue's covers only the
 * change to the queue, the file's all the disk work. A flush locks the file's first and the
 * queue's inside it.
 */
#include "vendors/local/Journal.h"

#include <mutex>
#include <string>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/storage/DiskSpace.h"
#include "engine/storage/FileDescriptor.h"

using namespace Engine;

class Journal::Writer {
public:
    Writer(std::filesystem::path file, size_t capacity) : _file(std::move(file)), _capacity(capacity) {}

    /// Tells whether this line is the first to wait, and so needs a flush of its own.
    bool Queue(const std::string& line) {
        const std::scoped_lock lock(_queueMutex);
        // The queue stays filled until a flush takes it, so later lines join the flush that the
        // first one asked for. A line that would pass the capacity is dropped: with a capacity of
        // 100 and 90 bytes waiting, 10 more fit and 11 do not.
        const bool isFirst = _queued.empty();
        if (_queued.size() + line.size() <= _capacity) _queued += line;
        return isFirst;
    }

    void Flush() {
        const std::scoped_lock lock(_fileMutex);
        // Taken under the file's mutex, as otherwise a second flush could write newer lines before
        // these.
        const std::string lines = TakeQueued();
        if (lines.empty() || !LeavesSavesRoom(lines.size())) return;
        // The filesystem calls throw filesystem_error, which is a system_error, so a failed rename
        // or resize ends in the same warning.
        try {
            MakeRoomFor(lines.size());
            Write(lines);
        } catch (const std::system_error& error) {
            if (!std::exchange(_hasWarned, true)) Log::Warning("Cannot add to {}: {}", _file.string(), error.what());
        }
    }

private:
    std::string TakeQueued() {
        const std::scoped_lock lock(_queueMutex);
        return std::exchange(_queued, {});
    }

    /// Tells once each time the disk fills up, and again when it has room.
    bool LeavesSavesRoom(size_t bytes) {
        const bool isHoldingBack = !DiskSpace::HasRoomBesideSaves(_file, bytes);
        if (std::exchange(_isHoldingBack, isHoldingBack) != isHoldingBack) {
            if (isHoldingBack) {
                Log::Warning("{} stops growing, to leave the saves room on the disk", _file.string());
            } else {
                Log::Info("{} grows again", _file.string());
            }
        }
        return !isHoldingBack;
    }

    uintmax_t FileSize() const { return std::filesystem::exists(_file) ? std::filesystem::file_size(_file) : 0; }

    void MakeRoomFor(size_t bytes) const {
        // A missing file counts as 0 bytes and the queue never exceeds the capacity, so there is
        // always a file to rename here.
        if (FileSize() + bytes > _capacity) std::filesystem::rename(_file, _file.string() + ".old");
    }

    void Write(const std::string& lines) const {
        std::filesystem::create_directories(_file.parent_path());
        const uintmax_t sizeBefore = FileSize();
        const FileDescriptor file(_file, O_WRONLY | O_CREAT | O_APPEND);
        if (!file) throw std::system_error(errno, std::generic_category());
        if (std::cmp_equal(write(file.Get(), lines.data(), lines.size()), lines.size())) return;

        // Half a line would spoil the next one too.
        std::filesystem::resize_file(_file, sizeBefore);
        throw std::system_error(std::make_error_code(std::errc::io_error));
    }

    const std::filesystem::path _file;
    const size_t _capacity;
    std::mutex _queueMutex;
    std::string _queued;
    std::mutex _fileMutex;  ///< Held through a whole flush, which keeps the lines in order.
    bool _hasWarned = false;
    bool _isHoldingBack = false;
};

Journal::Journal(std::filesystem::path file, size_t capacity)
    : _writer(std::make_shared<Writer>(std::move(file), capacity)) {}

// Tasks in the pool share the writer, so it can outlive the journal. This flush waits for a
// running one, then writes the rest on the calling thread.
Journal::~Journal() {
    _writer->Flush();
}

void Journal::Append(const nlohmann::ordered_json& line) {
    // Invalid UTF-8 is replaced, where the default would throw, and the indent of -1 keeps the
    // object on one line.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (_writer->Queue(text + '\n')) WorkerPool::Run([writer = _writer] { writer->Flush(); });
}
