/*
 * Hands calls from other threads to the main thread through one locked queue. Post leaves a call
 * and goes on, while Send adds a promise and blocks until Drain answers true or Shutdown false.
 * Both of these take the whole queue first and run with the mutex free, so a call may itself post.
 */
#include "engine/core/MainThread.h"

#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Guarded.h"

namespace Engine::MainThread {
namespace {

// Set during static initialisation, so the thread that does this counts as the main one.
const std::thread::id s_mainThread = std::this_thread::get_id();

struct Entry {
    Call call;
    /// Tells a waiting sender whether the call ran.
    std::optional<std::promise<bool>> ran;
};

struct Queue {
    std::mutex mutex;
    std::vector<Entry> entries;
    bool closed = false;
};

/// Never destroyed, because a worker that was left behind may still post.
Queue& GetQueue() {
    static auto* queue = new Queue;
    return *queue;
}

bool Enqueue(Entry entry) {
    Queue& queue = GetQueue();
    const std::scoped_lock lock(queue.mutex);
    // Testing and adding under one lock keeps entries from slipping in after Shutdown has emptied
    // the queue, where a sender would wait forever.
    if (!queue.closed) queue.entries.push_back(std::move(entry));
    return !queue.closed;
}

std::vector<Entry> TakeAll() {
    const std::scoped_lock lock(GetQueue().mutex);
    return std::exchange(GetQueue().entries, {});
}

void SetClosed(bool closed) {
    const std::scoped_lock lock(GetQueue().mutex);
    GetQueue().closed = closed;
}

}  // namespace

bool IsCurrent() {
    return std::this_thread::get_id() == s_mainThread;
}

void Post(Call call) {
    Enqueue({std::move(call), std::nullopt});
}

bool Send(Call call) {
    if (IsCurrent()) {
        // Queueing here would block the very thread that has to drain the queue.
        Guarded(GetQueue(), call);
        return true;
    }
    std::promise<bool> promise;
    std::future<bool> ran = promise.get_future();
    return Enqueue({std::move(call), std::move(promise)}) && ran.get();
}

void Start() {
    SetClosed(false);
}

void Drain() {
    for (Entry& entry : TakeAll()) {
        // Moving the call into a temporary destroys its captures before the sender is released.
        Guarded(GetQueue(), std::exchange(entry.call, nullptr));
        if (entry.ran) entry.ran->set_value(true);
    }
}

void Shutdown() {
    SetClosed(true);
    for (Entry& entry : TakeAll()) {
        entry.call = nullptr;
        if (entry.ran) entry.ran->set_value(false);
    }
}

}  // namespace Engine::MainThread
