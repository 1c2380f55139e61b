#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace Engine

class BuildController;
class Building;
struct BuildData;

/// The upgrade card: it shows a building's next look, its progress and its price, and makes the purchase.
/// There is one for the scene, which is only hidden between uses.
class BuildCard : public Engine::Component {
public:
    Engine::Ref<Building> CurrentBuilding() const { return _builing; }
    /// Where the tutorial puts its hand.
    Engine::Ref<Engine::SceneObject> GetTutorialHandTf() const { return Child("SafeArea/Bg/TutorialHandObject"); }

    void InitBuyCard(Engine::Ref<Building> building);
    /// For when the balance has changed.
    void RefreshPrice();
    /// Each of the two fades cuts the other short.
    void PlayFadeInAnim();
    void PlayFadeOutAnim();

    /// Both are raised after an upgrade, in this order.
    Engine::Signal<> OnBuildUpgrade;
    Engine::Signal<> OnTutorialClickUpgrade;

private:
    void OnCreate() override;
    void ShowNextLook(const BuildData& data);
    void OnUpgradeClicked();
    void Buy(BuildData& data);

    Engine::Ref<Building> _builing;
    Engine::Ref<BuildController> _buildController;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Button> _upgradeBtn;
    Engine::Ref<Engine::Button> _closeBtn;
    Engine::Ref<Engine::Image> _buildImg;
    Engine::Ref<Engine::Image> _progress;
    Engine::Tween _fade;
    bool _canClickUpgradeBtn = true;
};
