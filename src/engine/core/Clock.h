#pragma once

#include <cstdint>

/// The one source of time. The frame loop advances it, so a test or the scripted player can run it at any pace.
namespace Engine::Clock {

/// Seconds of one physics step.
inline constexpr float FIXED_DELTA = 0.02F;
/// The most that game time advances in a frame, so that a stall never makes a car jump.
inline constexpr float MAX_DELTA = 0.1F;

/// Seconds of game time at the start of this frame.
double Time();
/// Game seconds since the last frame; within a physics step, the step's length.
float DeltaTime();
/// Seconds since the start, stalls included, at the start of this frame. Safe on any thread.
double Realtime();
int64_t FrameCount();
/// The calendar time. Safe on any thread.
int64_t UnixMilliseconds();
/// Detaches the calendar from the machine's clock: it reads this now, and runs on with Realtime.
void SetUnixSeconds(int64_t seconds);

bool InPhysicsStep();
/// How many physics steps have begun.
int64_t StepCount();
/// How far game time has run past the last physics step, from 0 to 1.
float StepFraction();

/// For the frame loop: starts the next frame.
void Advance(double realSeconds);
/// For the frame loop: ends the running physics step, and begins the next one if this frame is owed another.
bool NextPhysicsStep();

}  // namespace Engine::Clock
