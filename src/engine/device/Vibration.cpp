/*
 * Opens the first haptic device that can rumble and plays vibrations on it; the search is posted
 * through MainThread, so requests made before it has run are counted but not felt.
 */
#include "engine/device/Vibration.h"

#include <utility>

#include <SDL.h>

#include "engine/core/MainThread.h"

namespace Engine::Vibration {
namespace {

constexpr float STRENGTH = 1.0F;

bool s_wanted = false;
SDL_Haptic* s_motor = nullptr;
int s_count = 0;

void FindMotor() {
    // Shutdown may come between Init and this posted call; the cleared flag then stops the search.
    if (!s_wanted || s_motor != nullptr || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        s_motor = SDL_HapticOpen(index);
        if (s_motor != nullptr && SDL_HapticRumbleInit(s_motor) == 0) return;
        SDL_HapticClose(std::exchange(s_motor, nullptr));
    }
    // Balances the successful start above when no device could be used; otherwise Shutdown does
    // it.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

}  // namespace

void Init() {
    if (!std::exchange(s_wanted, true)) MainThread::Post(FindMotor);
}

void Vibrate(int milliseconds) {
    ++s_count;
    if (s_motor != nullptr && milliseconds > 0)
        SDL_HapticRumblePlay(s_motor, STRENGTH, static_cast<Uint32>(milliseconds));
}

int Count() {
    return s_count;
}

void Shutdown() {
    s_wanted = false;
    if (s_motor == nullptr) return;
    SDL_HapticClose(std::exchange(s_motor, nullptr));
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

}  // namespace Engine::Vibration
