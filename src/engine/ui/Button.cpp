/*
 * Binds `onClick` listeners from the settings and emits to them on a click while input is
 * accepted.
 */
#include "engine/ui/Button.h"

#include "engine/assets/Properties.h"

namespace Engine {

void Button::Configure(const Properties& settings) {
    Control::Configure(settings);
    settings.Bind("onClick", _onClick);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptsInput()) _onClick.Emit();
}

}  // namespace Engine
