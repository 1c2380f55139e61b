#pragma once

#include <functional>

/// The way back from other threads: calls queued here run on the main thread at the start of the next frame, in order.
/// An exception that leaves a call is logged.
namespace Engine::MainThread {

using Call = std::function<void()>;

bool IsCurrent();
void Post(Call call);
/// Waits until the call has run; on the main thread it runs at once. False when a shutdown came first.
bool Send(Call call);

/// Takes calls again after a `Shutdown`.
void Start();
/// Runs what is queued. What those calls post waits for the next frame.
void Drain();
/// Drops the queued calls and all later ones, and releases every waiting `Send`.
void Shutdown();

}  // namespace Engine::MainThread
