#pragma once

#include <functional>
#include <string_view>

/// The scripted player's clock: frames of a sixtieth of a second, as fast as the machine goes.
namespace Drive {

inline constexpr double FRAME_SECONDS = 1.0 / 60;
/// How long `until` and `ready` wait unless told otherwise.
inline constexpr float USUAL_PATIENCE_SECONDS = 15;

/// While a request or a worker task is under way, a frame takes as long as a real one. Throws once the game has quit.
void RunFrame();
void RunSeconds(double seconds);
/// Throws, naming what was awaited, when the condition has not come true in time.
void RunUntil(const std::function<bool()>& condition, double seconds, std::string_view awaited);
/// Has the watcher called after every frame from now on, in place of any earlier one.
void WatchFrames(std::function<void()> watcher);

/// From now on each frame is run through this, which must call `step` once. An empty one ends that.
void WrapFrames(std::function<void(void (*step)())> wrapper);

}  // namespace Drive
