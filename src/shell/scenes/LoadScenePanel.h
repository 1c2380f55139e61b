#pragma once

#include "engine/scene/Component.h"

class Panel;

/// The curtain that hides a scene change. The scene shows through the round hole "Unmask", whose radius is 51 screen
/// pixels at scale 1; behind the closed curtain the logo "LoadCarAnim/SafeArea/Bg" pops up.
class LoadScenePanel : public Engine::Component {
public:
    /// Seconds that a scene change leaves the curtain to close.
    static constexpr float ShrinkMaskDuration = 1.0F;

    /// The scale at which the hole just clears the screen's corners.
    static float FullOpenScale();

    void PlayShrinkMaskAnim();
    /// The curtain destroys itself once it is open.
    void PlayEnlargeMaskAnim();

private:
    void OnCreate() override;
    void OnStart() override;

    Engine::Ref<Panel> _panel;
};
