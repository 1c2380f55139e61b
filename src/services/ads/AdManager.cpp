#include "services/ads/AdManager.h"

// PENDING(ads): the bodies.
void AdManager::Startup() {
    _status = ManagerStatus::Started;
}
void AdManager::ShowBanner() {}
void AdManager::ShowInterstitial(AdUnit /*unit*/) {}
void AdManager::ShowRewardVideo(AdUnit /*unit*/, Engine::Owner /*owner*/, RewardCallback callback) {
    callback(false);
}
void AdManager::SetGameLevel(int /*level*/) {}
bool AdManager::ShowPendingGdprDialog(Engine::Ref<Engine::SceneObject> /*canvas*/) {
    return _isPendingShowGdpr;
}
