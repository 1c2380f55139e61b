#pragma once

#include <functional>
#include <stop_token>

namespace ScheduleThread {

/// Runs the callback on the main thread after that many seconds, unless `request_stop()` is called on the result before
/// the wait is over, or the game shuts down. It has no owner: wrap it in `Engine::Owned` if it needs one.
std::stop_source Delay(float second, std::function<void()> callback);

}  // namespace ScheduleThread
