#pragma once

#include "engine/device/Device.h"
#include "engine/device/OpenUrl.h"

/// Sends the player to the game's own page in the app store.
inline void OpenStorePage() {
    Engine::OpenUrl("market://details?id=" + Engine::Device::Info().packageIdentifier);
}
