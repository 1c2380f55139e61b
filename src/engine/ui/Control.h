#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

/// The base of what the player operates. It sinks when pressed and dims when disabled. Both change only how it is
/// drawn, so its object's scale and colours stay free for tweens. Without a graphic, its whole rectangle takes touches.
///
/// Settings: `interactable` (true), `pressedScale` (0.95 for buttons and toggles, else 1), `pressedSink` (0: how far
/// it moves down), `pressedTint`, `disabledTint` (colours that multiply it and all below it).
class Control : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    /// How the control and all below it are drawn just now.
    struct Look {
        Color tint;
        float scale = 1;
        float sink = 0;
    };

    /// Its own switch.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    /// Whether it answers: it is running and interactable, and so is every group above it.
    bool AcceptsInput() const;

    Look CurrentLook() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    static constexpr float BUTTON_PRESSED_SCALE = 0.95F;

    explicit Control(float pressedScale = 1) : _pressedScale(pressedScale) {}

    void Configure(const Properties& settings) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    bool _isInteractable = true;
    float _pressedScale;
    float _pressedSink = 0;
    Color _pressedTint = Color::FromRgba(0xF0F0F0FF);
    Color _disabledTint = Color::FromRgba(0xB4B8C0FF);
    bool _isPressed = false;
    double _releaseTime = -1;
};

}  // namespace Engine
