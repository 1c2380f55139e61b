/*
 * Brings a file into a cache folder in small steps, one or more for each call of IsDone. A worker
 * checks the cached file; if that fails, a transfer runs, a worker writes the reply to a draft,
 * and the main thread validates the draft and moves it into place. Futures carry the workers'
 * results and exceptions back, and once an outcome is set no further step is taken.
 */
#include "engine/net/DownloadCache.h"

#include <algorithm>
#include <cctype>
#include <future>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/Guarded.h"
#include "engine/core/Guid.h"
#include "engine/core/WorkerPool.h"
#include "engine/net/Http.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace Engine::DownloadCache {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view CACHE_FOLDER = "downloads";
constexpr std::string_view DRAFT_SUFFIX = ".draft";

// The name becomes a folder in a path, so separators are not allowed, and the rule about the
// leading dot also rules out "." and "..".
bool IsPlainName(std::string_view name) {
    const auto allowed = [](unsigned char c) { return std::isalnum(c) != 0 || c == '.' || c == '_' || c == '-'; };
    return !name.empty() && !name.starts_with('.') && std::ranges::all_of(name, allowed);
}

fs::path FolderOf(std::string_view name) {
    return DataFolder::Path() / CACHE_FOLDER / name;
}

/// A downloaded file that has not been accepted yet, and is removed unless it is moved on.
class Draft {
public:
    Draft(fs::path file, std::string_view content) : _file(std::move(file)) { Files::Write(_file, content); }
    // After an accepted draft has been moved away there is nothing left to remove. The error code
    // keeps the destructor from throwing.
    ~Draft() {
        std::error_code ignored;
        fs::remove(_file, ignored);
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    const fs::path& File() const { return _file; }

private:
    fs::path _file;
};

template <class Work>
auto OnWorker(Work work) {
    // A packaged task can only be moved, so a shared pointer makes the lambda copyable. If the
    // download is dropped meanwhile, the task is the last owner of its result, and a finished
    // draft is deleted along with it.
    auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
    auto result = task->get_future();
    WorkerPool::Run([task] { (*task)(); });
    return result;
}

template <class T>
bool IsReady(const std::future<T>& result) {
    // Taking the result leaves the future invalid, so each result is used once.
    return result.valid() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool IsIntact(const fs::path& file, size_t maxBytes, uint32_t crc) {
    try {
        const auto content = Files::Read(file, maxBytes);
        return content && Crc32(*content) == crc;
    } catch (const std::system_error&) {
        // An unreadable file counts as damaged, which leads to a new download instead of a
        // failure.
        return false;
    }
}

/// A draft this old belongs to no running download: a kill left it behind.
bool IsAbandoned(const fs::directory_entry& draft) {
    std::error_code ignored;
    return fs::file_time_type::clock::now() - draft.last_write_time(ignored) > std::chrono::hours(1);
}

void RemoveVersionsExcept(std::string_view name, std::string_view kept) {
    if (!IsPlainName(name)) return;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(name), ignored)) {
        const std::string file = entry.path().filename().string();
        const bool isDraft = file.find(DRAFT_SUFFIX) != std::string::npos;
        // Drafts are judged by age and finished files by name, so a draft that is still being
        // worked on survives even when all versions are removed.
        if (isDraft ? IsAbandoned(entry) : file != kept) fs::remove(entry.path(), ignored);
    }
}

}  // namespace

/// Checks the cached file, fetches, writes a draft, and accepts it. Whole files are read and written on a worker.
class Download::Steps {
public:
    explicit Steps(Request request) : _request(std::move(request)) {
        if (!IsPlainName(_request.name)) {
            outcome = Outcome{.error = "Not a usable name for a download"};
            return;
        }
        _file = FolderOf(_request.name) / _request.hash.ToString();
        // The bind copies its arguments, so the worker does not depend on this object staying
        // alive.
        _cacheIntact = OnWorker(std::bind(IsIntact, _file, _request.maxBytes, _request.crc));
    }

    void Advance() {
        // A worker's exception comes out of get() here and, like a failed step, becomes the
        // outcome.
        try {
            if (IsReady(_cacheIntact)) UseCacheOrFetch(_cacheIntact.get());
            if (_transfer && _transfer->IsDone()) WriteDraft();
            // The draft lives until the end of this statement: Accept either moves its file away
            // or throws, and then the file is deleted.
            if (IsReady(_draft)) Accept(*_draft.get());
        } catch (const std::exception& error) {
            outcome = Outcome{.error = error.what()};
        }
    }

    std::optional<Outcome> outcome;

private:
    bool IsValid(const fs::path& file) const {
        bool valid = !_request.validator;
        if (!valid) Guarded(*this, [&] { valid = _request.validator(file); });
        return valid;
    }

    void UseCacheOrFetch(bool cacheIntact) {
        if (cacheIntact && IsValid(_file)) {
            outcome = Outcome{.file = _file};
        } else {
            _transfer.emplace(Http::Request{
                .url = _request.url, .timeoutSeconds = _request.timeoutSeconds, .maxReplyBytes = _request.maxBytes});
        }
    }

    void WriteDraft() {
        Http::Reply reply = std::move(_transfer->Result());
        // Without the reset, the next call would find the transfer done and handle it again.
        _transfer.reset();
        if (!reply.Ok()) throw std::runtime_error(reply.error);
        // Noted now, because the body moves into the worker's lambda below.
        _downloadedBytes = reply.body.size();
        // A fresh name for each draft keeps two downloads of the same version from writing to one
        // file, and nothing unchecked ever bears the final name.
        const fs::path file = _file.parent_path() / NewGuid().append(DRAFT_SUFFIX);
        _draft = OnWorker([file, crc = _request.crc, content = std::move(reply.body)] {
            // Checked before anything is written to disk.
            if (Crc32(content) != crc) throw std::runtime_error("CRC mismatch");
            return std::make_unique<Draft>(file, content);
        });
    }

    void Accept(const Draft& draft) {
        if (!IsValid(draft.File())) throw std::runtime_error("The downloaded file is not usable");
        Files::Move(draft.File(), _file);
        outcome = Outcome{.file = _file, .downloadedBytes = _downloadedBytes};
    }

    Request _request;
    fs::path _file;
    std::future<bool> _cacheIntact;
    std::optional<Http::Transfer> _transfer;
    std::future<std::unique_ptr<Draft>> _draft;
    size_t _downloadedBytes = 0;
};

Download::Download(Request request) : _steps(std::make_unique<Steps>(std::move(request))) {}

Download::~Download() = default;

bool Download::IsDone() {
    if (!_steps->outcome) _steps->Advance();
    return _steps->outcome.has_value();
}

const Outcome& Download::Result() const {
    if (!_steps->outcome) throw std::logic_error("the download is still under way");
    return *_steps->outcome;
}

void RemoveOtherVersions(std::string_view name, const Hash128& kept) {
    RemoveVersionsExcept(name, kept.ToString());
}

void RemoveAllVersions(std::string_view name) {
    RemoveVersionsExcept(name, {});
}

}  // namespace Engine::DownloadCache
