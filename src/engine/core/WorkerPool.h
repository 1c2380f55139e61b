#pragma once

#include <functional>
#include <stop_token>

/// Runs tasks off the main thread. Threads are made only when there is work for them, and an exception that leaves a
/// task is logged. Tasks may be handed in from any thread.
namespace Engine::WorkerPool {

using Task = std::function<void()>;

void Run(Task task);
/// Runs the task once `seconds` of the game's unscaled time have passed; no thread is held meanwhile.
/// `request_stop()` on the result cancels the wait, and has no effect once the wait is over.
std::stop_source RunAfter(double seconds, Task task);

/// Whether a task is running or about to. One that only waits out its delay does not count.
bool Busy();

/// Takes tasks again after a `Shutdown`, with the time back at zero.
void Start();
/// Tells the time, once a frame, and starts the tasks whose delay is over.
void Advance(double now);
/// Drops the tasks that have not begun and all later ones. A running task gets a moment to end and is then left behind.
void Shutdown();

}  // namespace Engine::WorkerPool
