#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
class Button;
}

/// Gives the button beside it the click sound, and dims it while it is pressed.
///
/// Settings: `IsDoFade` (true).
class ButtonHelper : public Engine::Component, public Engine::PointerDownHandler, public Engine::PointerUpHandler {
public:
    Engine::Ref<Engine::Button> Button() const;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    bool IsDoFade = true;

private:
    void Configure(const Engine::Properties& settings) override;
    void OnCreate() override;
    void FadeTo(float alpha) const;
};
