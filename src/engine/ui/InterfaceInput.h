#pragma once

/// Turns this frame's touches, wheel and typing into calls of the interface's handlers.
///
/// One finger at a time operates the interface, so two buttons can never be clicked together.
namespace Engine::InterfaceInput {

/// For the frame loop.
void Dispatch();
/// Lets go of the press under way, whose objects die with the engine.
void Reset();

}  // namespace Engine::InterfaceInput
