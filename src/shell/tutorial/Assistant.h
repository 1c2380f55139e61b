#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine

enum class AssistantStructure { LeftAndRight, UpAndDown };

/// The tutorial character: an avatar that pops in, and a bubble with one localized text. It starts hidden.
///
/// Its children are "LRStructure" ("Avatar", "Mask/Dialog/Content"), where a widening mask reveals the bubble beside
/// the avatar, and "UDStructure" ("Avatar", "Dialog/Content"), where the bubble unfolds below it.
class Assistant : public Engine::Component {
public:
    void PlayInitAnimOnLrStructure(std::string_view key);
    /// With a position, its x and y become the anchored position.
    void PlayInitAnimOnUdStructure(std::string_view key, std::optional<Engine::Vec3> pos = std::nullopt);
    /// These two open and close the bubble beside the avatar.
    void PlayPopInDialogAnim(std::string_view key);
    void PlayPopOutDialogAnim(std::function<void()> callback = {});
    void Fadeout();

    Engine::Signal<> OnShowTutorialHandEvent;

private:
    void OnCreate() override;
    Engine::Sequence Enter(AssistantStructure structure, std::string key);
    void PopAvatar();
    Engine::Sequence OpenMask();
    Engine::Sequence CloseMask(std::function<void()> callback);
    void UnfoldDialog(std::string_view key);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    AssistantStructure _structure = AssistantStructure::LeftAndRight;
    /// Counts the orders to open or close. Only the latest moves the mask, or the two could cancel out forever.
    int _maskOrder = 0;

    Engine::Ref<Engine::SceneObject> _lrStructure;
    Engine::Ref<Engine::SceneObject> _lrAvatar;
    Engine::Ref<Engine::RectTransform> _lrMask;
    Engine::Ref<Engine::Text> _lrContent;

    Engine::Ref<Engine::SceneObject> _udStructure;
    Engine::Ref<Engine::SceneObject> _udAvatar;
    Engine::Ref<Engine::SceneObject> _udDialog;
    Engine::Ref<Engine::Text> _udContent;
};
