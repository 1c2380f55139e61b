#pragma once

#include "framework/bases/ManagedCanBeDontDestroy.h"

namespace Engine {
class Canvas;
}

namespace Kestrane::Script::Game {

/// Scales its canvas so that the whole 750 x 1334 layout fits: by width on a narrower screen, else by height.
/// A copy that is dropped as a duplicate hands its camera on to the canvas that was kept.
class UIAdaptedCanvas : public ManagedCanBeDontDestroy {
public:
    Engine::Ref<Engine::Canvas> CanvasIns() const { return _canvasIns; }

protected:
    bool StartAwake() override;

private:
    void MatchScreen();
    void HandOverCamera() const;

    Engine::Ref<Engine::Canvas> _canvasIns;
};

}  // namespace Kestrane::Script::Game
