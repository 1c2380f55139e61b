#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace Engine {

/// Settings, beside those of Control: `onClick`, a list of `{target: PATH, method: NAME, arg: VALUE}`.
///
///     Child<Button>("CloseBtn")->OnClick().Connect(this, &AboutPanel::Close);
class Button final : public Control, public PointerClickHandler {
public:
    Button() : Control(BUTTON_PRESSED_SCALE) {}

    Signal<>& OnClick() { return _onClick; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Configure(const Properties& settings) override;

    Signal<> _onClick;
};

}  // namespace Engine
