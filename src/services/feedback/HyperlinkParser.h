#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

/// Sits on a rich text and opens a tapped link in the browser, if it is an http or https address.
class HyperlinkParser : public Engine::Component, public Engine::PointerClickHandler {
public:
    void OnPointerClick(const Engine::PointerEvent& event) override;
};
