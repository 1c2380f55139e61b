#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

/// Explains the system's question about tracking, before the system asks it.
class AttPanel : public Engine::Component {
public:
    Engine::Signal<> OnContinueClickEvent;

private:
    void OnStart() override;
    void Continue();

    Engine::Ref<Engine::Text> _attContent;
};
