/*
 * Runs tasks on worker threads, at once or after a delay in game time. Delayed tasks wait in a map
 * sorted by due time until Advance moves them to the queue that the workers empty. The free
 * functions forward to a current Pool, which Start replaces with a fresh one after stopping the
 * old. Within a pool one mutex guards the shared state, and tasks run with it released.
 */
#include "engine/core/WorkerPool.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"

namespace Engine::WorkerPool {
namespace {

constexpr size_t MAX_THREADS = 4;
constexpr std::chrono::milliseconds SHUTDOWN_PATIENCE{500};

/// One life of the pool. Its threads share in owning it, so one that is left behind touches nothing freed.
class Pool : public std::enable_shared_from_this<Pool> {
public:
    void Run(Task task) {
        const std::scoped_lock lock(_mutex);
        if (!_stopping) Enqueue(std::move(task));
    }

    // The delay counts from the time last told to Advance: with _now at 10 and 2 seconds the task
    // falls due at 12. A zero or negative delay still waits for the next Advance.
    void RunAfter(double seconds, std::stop_token token, Task task) {
        const std::scoped_lock lock(_mutex);
        if (!_stopping)
            _delayed.emplace(_now + (seconds > 0 ? seconds : 0), Delayed{std::move(token), std::move(task)});
    }

    void Advance(double now) {
        const std::scoped_lock lock(_mutex);
        _now = now;
        while (!_delayed.empty() && _delayed.begin()->first <= now) {
            Delayed& due = _delayed.begin()->second;
            if (!due.token.stop_requested()) Enqueue(std::move(due.task));
            _delayed.erase(_delayed.begin());
        }
    }

    bool Busy() {
        const std::scoped_lock lock(_mutex);
        return _running > 0 || !_queue.empty();
    }

    void Stop() {
        std::unique_lock lock(_mutex);
        _stopping = true;
        // Both stay alive until the function returns, with the mutex free again, because
        // destroying a task runs the destructors of its captures, which may call the pool.
        const auto droppedTasks = std::exchange(_queue, {});
        const auto droppedDelays = std::exchange(_delayed, {});
        auto threads = std::exchange(_threads, {});
        _changed.notify_all();
        const bool idle = _changed.wait_for(lock, SHUTDOWN_PATIENCE, [this] { return _running == 0; });
        lock.unlock();

        if (!idle) Log::Warning("Leaving a worker task unfinished");
        for (std::thread& thread : threads) {
            idle ? thread.join() : thread.detach();
        }
    }

private:
    struct Delayed {
        std::stop_token token;
        Task task;
    };

    void Enqueue(Task task) {
        _queue.push_back(std::move(task));
        // Adds a thread when tasks outnumber threads: one busy thread and one queued task give 2 >
        // 1, while a single idle thread gives 1 > 1 and takes the task itself.
        if (_running + _queue.size() > _threads.size() && _threads.size() < MAX_THREADS) {
            _threads.emplace_back(&Pool::Work, shared_from_this());
        }
        _changed.notify_all();
    }

    void Work() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping) return;
            Task task = std::move(_queue.front());
            _queue.pop_front();
            ++_running;
            lock.unlock();
            // The task is handed over as a temporary, so its captures are gone before the lock is
            // taken again and while it still counts as running.
            Guarded(*this, std::exchange(task, nullptr));
            lock.lock();
            --_running;
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Task> _queue;
    std::multimap<double, Delayed> _delayed;
    std::vector<std::thread> _threads;
    size_t _running = 0;
    double _now = 0;
    bool _stopping = false;
};

struct Current {
    std::mutex mutex;
    std::shared_ptr<Pool> pool = std::make_shared<Pool>();
};

/// Never destroyed, because a task that was left behind may still hand in another.
Current& GetCurrent() {
    static auto* current = new Current;
    return *current;
}

// Copying the pointer keeps the pool alive through the caller's call even if Start replaces it,
// and this mutex is held for the copy alone, not for the wait in Stop.
std::shared_ptr<Pool> GetPool() {
    const std::scoped_lock lock(GetCurrent().mutex);
    return GetCurrent().pool;
}

}  // namespace

void Run(Task task) {
    GetPool()->Run(std::move(task));
}

std::stop_source RunAfter(double seconds, Task task) {
    std::stop_source source;
    GetPool()->RunAfter(seconds, source.get_token(), std::move(task));
    return source;
}

bool Busy() {
    return GetPool()->Busy();
}

void Start() {
    Shutdown();
    const std::scoped_lock lock(GetCurrent().mutex);
    GetCurrent().pool = std::make_shared<Pool>();
}

void Advance(double now) {
    GetPool()->Advance(now);
}

void Shutdown() {
    GetPool()->Stop();
}

}  // namespace Engine::WorkerPool
