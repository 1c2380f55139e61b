#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "skins/catalogue/SkinType.h"

namespace Engine {
class Button;
class SkeletonGraphic;
class Text;
}  // namespace Engine
class SkinInfo;

/// Celebrates a skin that the player has just got. It never closes itself: whoever opens it listens for the continue
/// button, and closes it with `Panel::DestroyPanel`.
class UnlockSkinPanel : public Engine::Component {
public:
    /// Opens it under the canvas and starts the celebration.
    static Engine::Ref<UnlockSkinPanel> Show(Engine::Ref<Engine::SceneObject> canvas, SkinType skinType,
                                             const SkinInfo& info);

    /// Raised once, however often the button is tapped.
    Engine::Signal<> OnContinueClickEvent;

    void Init(SkinType skinType, const SkinInfo& info);

private:
    void OnCreate() override;

    void ShowKind(SkinType skinType, const SkinInfo& info);
    void RevealCar(const SkinInfo& info);
    void RevealTheme(const SkinInfo& info);
    void DropFlags();
    Engine::Sequence PlayRewardSound(SkinType skinType);
    Engine::Sequence PlayBoomBurst();
    void OnContinueClick();

    Engine::Ref<Engine::Text> _content;
    Engine::Ref<Engine::Button> _continue;
    Engine::Ref<Engine::SceneObject> _carSkin;
    Engine::Ref<Engine::SceneObject> _exhaustSkin;
    Engine::Ref<Engine::SceneObject> _themeSkin;
    std::vector<Engine::Ref<Engine::SkeletonGraphic>> _booms;
    std::vector<Engine::Ref<Engine::SceneObject>> _flags;
    bool _hasContinued = false;
};
