#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine
class MultipleItem;

/// A cursor that sweeps over a row of multipliers, again and again, until the player stops it. The cells are under the
/// child "Mask", and the child "Cursor" shares their horizontal frame.
class Roller : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> CanvasGp() const;

    /// Sweeps from the first cell.
    void EnableRunner();
    /// The cursor settles on the cell that was reported last.
    void StopRoller() { _sequence.Kill(); }

    /// The first cell at each start, and then each cell that the cursor enters.
    Engine::Signal<const MultipleItem&> OnRollerScrollingEvent;

private:
    void OnCreate() override;
    void OnDisable() override { StopRoller(); }

    Engine::Tween Sweep();
    Engine::Sequence FollowCursor();
    void Select(Engine::Ref<MultipleItem> item);

    std::vector<Engine::Ref<MultipleItem>> _items;
    Engine::Ref<MultipleItem> _current;
    Engine::Ref<Engine::RectTransform> _cursor;
    Engine::Ref<Engine::Image> _cursorImg;
    Engine::Tween _sequence;
    Engine::Tween _settling;
    Engine::RunningSequence _following;
};
