/*
 * Moves the cursor with one looping tween and, beside it, a coroutine that checks each frame which
 * cell the cursor is in. Select lights that cell and reports it. Killing `_sequence` is the whole
 * stop signal: the coroutine sees it inactive, leaves its loop and lets the cursor settle.
 */
#include "game/panels/Roller.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/panels/MultipleItem.h"

using namespace Engine;

namespace {

constexpr float FADE_SECONDS = 0.2F;
constexpr float SWEEP_SECONDS = 1.3F;
constexpr float SETTLE_SECONDS = 0.1F;

float XOf(Ref<MultipleItem> item) {
    return item->Rect()->AnchoredPosition().x;
}

}  // namespace

void Roller::OnCreate() {
    _items = Child("Mask")->GetAllInChildren<MultipleItem>();
    _cursor = Child<RectTransform>("Cursor");
    _cursorImg = _cursor->Require<Image>();
}

Ref<CanvasGroup> Roller::CanvasGp() const {
    return GetOrAdd<CanvasGroup>();
}

void Roller::EnableRunner() {
    // A video can fail at once, while the last run is still winding down.
    _sequence.Kill();
    // The old follower watches the same `_sequence` field, so without this it could take the new
    // sweep for its own and run on beside the new follower.
    _following.Stop();
    _settling.Kill();

    Select(_items.front());
    _sequence = Sweep();
    _following = Run(FollowCursor());
}

Tween Roller::Sweep() {
    const auto rewind = [cursor = _cursor, start = _items.front()->Rect()->AnchoredPosition()] {
        cursor->SetAnchoredPosition(start);
    };
    rewind();
    _cursorImg->SetAlpha(0);
    // One round lasts 0.2 + 1.3 + 0.2 = 1.7 s, and the jump back to the first cell falls where the
    // cursor is transparent.
    return TweenSequence(this)
        .Append(Fade(_cursorImg, 1, FADE_SECONDS))
        .Append(MoveAnchoredX(_cursor, XOf(_items.back()), SWEEP_SECONDS).SetEase(Ease::InOutCubic))
        .Append(Fade(_cursorImg, 0, FADE_SECONDS))
        .AppendCallback(rewind)
        .SetLoops(Tween::FOREVER);
}

Sequence Roller::FollowCursor() {
    while (_sequence.IsActive()) {
        for (const Ref<MultipleItem> item : _items) {
            if (item != _current && item->IsContainOnHorizontal(_cursor->Object().LocalPosition())) Select(item);
        }
        co_await NextFrame();
    }
    _settling = TweenSequence(this)
                    .Append(MoveAnchoredX(_cursor, XOf(_current), SETTLE_SECONDS))
                    .Join(Fade(_cursorImg, 1, SETTLE_SECONDS));
}

void Roller::Select(Ref<MultipleItem> item) {
    if (_current) _current->LightDown();
    _current = item;
    _current->LightUp();
    OnRollerScrollingEvent.Emit(*_current);
}
