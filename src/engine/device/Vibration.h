#pragma once

/// The device's vibration motor. Where there is none, requests are only counted. Main thread only.
namespace Engine::Vibration {

/// Starts looking for a motor, without holding up the frame. Further calls do nothing.
void Init();
void Vibrate(int milliseconds);
/// How many vibrations have been asked for.
int Count();
void Shutdown();

}  // namespace Engine::Vibration
