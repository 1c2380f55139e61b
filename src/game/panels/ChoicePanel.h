#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class GameController;

/// A popup that asks how to go on with the level. The first answer stands: a tap or a video result that comes while it
/// fades away changes nothing.
class ChoicePanel : public Engine::Component {
protected:
    using WayOut = void (GameController::*)();

    bool IsDecided() const { return _isDecided; }
    /// True the first time only.
    bool Decide();
    /// Makes the button at that path fade the popup out and leave the level, as by `&GameController::Skip`.
    void LeaveOnClick(std::string_view buttonPath, WayOut wayOut);

private:
    bool _isDecided = false;
};
