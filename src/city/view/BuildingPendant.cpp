/*
 * Places and animates what hovers over one building. Building passes in the world positions,
 * switches the arrow on or off and says whether the coins suffice. The bob is an endless tween
 * that lives only while the arrow is shown.
 */
#include "city/view/BuildingPendant.h"

#include "city/BuildController.h"
#include "city/view/CitySprites.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

using namespace Engine;

namespace {

// One round takes 0.1 + 1 + 1 = 2.1 seconds.
constexpr float BOB_PAUSE = 0.1F;
constexpr float BOB_SECONDS = 1;
constexpr float BOB_HEIGHT = 10;

}  // namespace

void BuildingPendant::OnCreate() {
    _upgradeBtn = Child<Button>("Upgrade");
    _particleTf = Child("ParticlePos");
    _noCoinsSprite = CitySprites::Load("img_update_nocoins");
}

void BuildingPendant::InitPos(Vec3 buildingPos, Vec3 upgradePos, Vec3 particlePos) {
    // The pendant goes first: moving it later would carry its children away from the world
    // positions set below.
    Object().SetPosition(buildingPos);
    _upgradeBtn->Object().SetPosition(upgradePos);
    _particleTf->SetPosition(particlePos);
}

void BuildingPendant::ChangeUpgradeActiveState(bool isActive) {
    _upgradeBtn->Object().SetActive(isActive);
    if (!isActive) {
        // An endless sequence has to be killed by hand.
        _upgradeAnimSequence.Kill();
    } else if (!_upgradeAnimSequence.IsActive()) {
        const Ref<RectTransform> arrow = _upgradeBtn->Require<RectTransform>();
        // Measured only when no bob is running, as a height read half way would become the new
        // rest. From a rest of 40 the arrow rises to 50 and returns.
        const float restY = arrow->AnchoredPosition().y;
        _upgradeAnimSequence = TweenSequence(this)
                                   .AppendInterval(BOB_PAUSE)
                                   .Append(MoveAnchoredY(arrow, restY + BOB_HEIGHT, BOB_SECONDS))
                                   .Append(MoveAnchoredY(arrow, restY, BOB_SECONDS))
                                   .SetLoops(Tween::FOREVER);
    }
}

void BuildingPendant::ChangeUpgradeImageShow(bool enoughMoey) {
    // A null override brings back the button's own picture.
    _upgradeBtn->Require<Image>()->SetOverrideSprite(enoughMoey ? nullptr : _noCoinsSprite);
}

void BuildingPendant::PlayUpgradeParticle() {
    BuildController::Current()->PlayUpgradePlarticle(_particleTf->Position());
}
