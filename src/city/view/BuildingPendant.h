#pragma once

#include <memory>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Sprite;
}  // namespace Engine

/// What floats over a building, clear of all other houses: the bobbing arrow "Upgrade", and "ParticlePos".
class BuildingPendant : public Engine::Component {
public:
    Engine::Ref<Engine::Button> UpgradeBtn() const { return _upgradeBtn; }

    /// World positions.
    void InitPos(Engine::Vec3 buildingPos, Engine::Vec3 upgradePos, Engine::Vec3 particlePos);
    void ChangeUpgradeActiveState(bool isActive);
    /// The arrow is grey while the coins do not cover the price.
    void ChangeUpgradeImageShow(bool enoughMoey);
    void PlayUpgradeParticle();

private:
    void OnCreate() override;

    Engine::Ref<Engine::Button> _upgradeBtn;
    Engine::Ref<Engine::SceneObject> _particleTf;
    std::shared_ptr<const Engine::Sprite> _noCoinsSprite;
    Engine::Tween _upgradeAnimSequence;
};
