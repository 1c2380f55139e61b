/*
 * Waits on the worker pool and then hands the callback to the main thread, so the callback itself
 * does not run on a worker.
 */
#include "framework/utils/ScheduleThread.h"

#include <cmath>
#include <utility>

#include "engine/core/MainThread.h"
#include "engine/core/WorkerPool.h"

std::stop_source ScheduleThread::Delay(float second, std::function<void()> callback) {
    constexpr float MILLISECONDS_PER_SECOND = 1000;
    // Fractions of a millisecond are dropped: 0.0125 seconds becomes 12 milliseconds, and the wait
    // is 0.012 seconds.
    const double milliseconds = std::trunc(second * MILLISECONDS_PER_SECOND);
    return Engine::WorkerPool::RunAfter(milliseconds / MILLISECONDS_PER_SECOND,
                                        [callback = std::move(callback)] { Engine::MainThread::Send(callback); });
}
