#pragma once

#include <chrono>

#include "engine/core/Signal.h"

/// The engine's life and its frame. Whoever drives it, a window's loop or a script, calls Step and, if it likes, draws.
namespace Engine::Runtime {

/// Registers the engine's components and starts its services. Needs no window, GL or sound device.
void Start();
/// Runs one frame, all but its drawing. `realSeconds` have passed since the last one.
void Step(double realSeconds);
/// When the last Step began, so that drawing can tell how much of the frame's beat is left.
std::chrono::steady_clock::time_point StepStart();
/// Destroys every object, saves, and ends the services. Never waits for a worker or a request.
void Shutdown();

/// Whether a worker task or a request is under way, which takes real time whatever the game's clock does.
bool IsBusy();

/// Asks whoever drives the frames to stop after this one.
void Quit();
bool IsQuitRequested();
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

/// Raised with true when the game goes to the background, and with false when it comes back.
Signal<bool>& OnBackground();

}  // namespace Engine::Runtime
