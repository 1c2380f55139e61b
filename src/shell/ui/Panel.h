#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

enum class EnterAnimType { None, FadeIn, ZoomIn };
enum class ExitAnimType { None, FadeOut, ShrinkOut };

/// Sits on the root of every popup, beside the popup's own component: it plays the way in and out, keeps the child
/// "SafeArea" clear of the notch and the banner, and counts the popups that are open.
///
/// Settings: `enter`, a list of FadeIn and ZoomIn (of "SafeArea/Bg"); `exit`, a list of FadeOut and ShrinkOut (of the
/// first child).
class Panel : public Engine::Component {
public:
    /// Seconds of every animation.
    static constexpr float PANEL_LOAD_DURATION = 0.2F;

    /// How many popups are active, the curtain included.
    static int ShowingCount() { return s_showingCount; }
    /// Closes a popup with its exit animations. One that lists none stays open.
    static void DestroyPanel(Engine::Ref<Engine::SceneObject> popUps);
    /// Makes the button at a path below a popup close it.
    static void CloseOnClick(Engine::SceneObject& popup, std::string_view buttonPath);
    static Engine::Sequence ScheduleTask(float delay, std::function<void()> task);

    void SetNotchPos();
    /// Draws it on a canvas of its own, above those of a lower order.
    void SetOrder(int order);

    void PlayEnterPanelAnim() { PlayMixEnterAnim(DefaultEnterAnimTypes); }
    void PlayMixEnterAnim(const std::vector<EnterAnimType>& types);
    void PlayFadeInAnim();
    void PlayZoomInAnim();

    // Each exit animation ends by destroying the popup.
    void PlayExitAnim() { PlayMixExitAnim(DefaultExitAnimTypes); }
    void PlayMixExitAnim(const std::vector<ExitAnimType>& types);
    void PlayExitAnimOf(ExitAnimType type);
    void PlayFadeOutAnim();
    void PlayShrinkOutAnim();

    std::vector<EnterAnimType> DefaultEnterAnimTypes;
    std::vector<ExitAnimType> DefaultExitAnimTypes;

private:
    void Configure(const Engine::Properties& settings) override;
    void OnEnable() override { ++s_showingCount; }
    void OnStart() override;
    void OnDisable() override { --s_showingCount; }
    void OnDestroy() override;
    void DestroyAfter(const Engine::Tween& exit);

    static inline int s_showingCount = 0;

    std::vector<Engine::Tween> _tweeners;
};
