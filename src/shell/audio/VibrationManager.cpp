/*
 * Vibrates briefly on request, reading the player's setting each time, so that a change counts
 * from the next request on.
 */
#include "shell/audio/VibrationManager.h"

#include "engine/device/Vibration.h"
#include "shell/Managers.h"
#include "shell/player/UserDataManager.h"

namespace {
constexpr int POP_MILLISECONDS = 2;
}

void VibrationManager::Startup() {
    Engine::Vibration::Init();
    _status = ManagerStatus::Started;
}

void VibrationManager::PlayVibration() const {
    if (Managers::UserData()->IsVibrate()) Engine::Vibration::Vibrate(POP_MILLISECONDS);
}
