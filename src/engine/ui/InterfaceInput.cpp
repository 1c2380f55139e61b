/*
 * Turns touches, the wheel and text events into calls on the handlers of scene objects. One finger
 * at a time owns the interface: Begin stores what it may press, click and drag, Continue follows
 * it from call to call, and End closes the press. Dispatch deals with the running press before it
 * looks at new touches, so another finger can take over in the very call in which the first one
 * lifts.
 */
#include "engine/ui/InterfaceInput.h"

#include <algorithm>
#include <optional>

#include "engine/core/Guarded.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Interface.h"

namespace Engine::InterfaceInput {
namespace {

/// As a share of the screen's height.
constexpr float DRAG_THRESHOLD = 0.014F;

/// The objects that the finger on the interface has to do with.
struct Press {
    PointerEvent event;
    Ref<SceneObject> pressed;
    Ref<SceneObject> clicked;
    Ref<SceneObject> dragged;
    bool isOnWorldCanvas = false;
    bool hasMoved = false;
};

std::optional<Press> s_press;

template <class Handler>
Handler* RunningHandler(Component& component) {
    // Checked when a target is sought and again on delivery, so a component that has stopped in
    // between gets nothing.
    return component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The object itself or the nearest one above it that has one of these handlers.
template <class... Handlers>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        for (int index = 0; index < object->ComponentCount(); ++index) {
            if (((RunningHandler<Handlers>(object->ComponentAt(index)) != nullptr) || ...)) return object;
        }
    }
    return {};
}

template <class Handler, class... Params, class... Args>
void Send(Ref<SceneObject> object, void (Handler::*method)(Params...), const Args&... args) {
    // The object and its component count are tested again on each round, since a handler may
    // destroy the one or change the other.
    for (int index = 0; object && index < object->ComponentCount(); ++index) {
        Component& component = object->ComponentAt(index);
        if (auto* handler = RunningHandler<Handler>(component))
            Guarded(component, [&] { (handler->*method)(args...); });
    }
}

void EndEditUnlessWithin(Ref<SceneObject> touched) {
    const Ref<InputField> field = InputField::Focused();
    // A touch on the field's own parts keeps the editing going; one that hits nothing ends it.
    if (field && (!touched || touched->GetInParent<InputField>() != field)) Guarded(*field, [&] { field->EndEdit(); });
}

void Begin(const Touch& touch) {
    const Ref<SceneObject> hit = InterfaceObjectAt(touch.position);
    EndEditUnlessWithin(hit);
    if (!hit) return;
    // The three targets are sought separately, so a button inside a draggable list can take the
    // press while the list stands ready for the drag.
    s_press = Press{.event = {touch.fingerId, touch.position, touch.position},
                    .pressed = NearestWith<PointerDownHandler, PointerUpHandler>(hit),
                    .clicked = NearestWith<PointerClickHandler>(hit),
                    .dragged = NearestWith<DragHandler>(hit),
                    .isOnWorldCanvas = hit->GetInParent<Canvas>()->RenderMode() == Canvas::Mode::World};
    Send(s_press->dragged, &DragHandler::OnTouched);
    Send(s_press->pressed, &PointerDownHandler::OnPointerDown, s_press->event);
}

void CancelClick(Press& press) {
    press.clicked = {};
    // An object that is pressed but not dragged is released at once. Emptying the reference keeps
    // End from releasing it a second time; one that is also dragged stays pressed until End.
    if (press.pressed != press.dragged)
        Send(std::exchange(press.pressed, {}), &PointerUpHandler::OnPointerUp, press.event);
}

void Move(Press& press, Vec2 position) {
    press.event.position = position;
    // Measured from where the finger came down, so it takes 14 pixels on a screen 1000 high. Once
    // passed, the press counts as moved to its end, even if the finger returns.
    if (!press.hasMoved && glm::distance(position, press.event.pressPosition) > DRAG_THRESHOLD * Screen::Size().y) {
        press.hasMoved = true;
        // On a screen canvas with nothing to drag, a finger that wanders can still click.
        if (press.dragged || press.isOnWorldCanvas) CancelClick(press);
        Send(press.dragged, &DragHandler::OnBeginDrag, press.event);
    }
    if (press.hasMoved) Send(press.dragged, &DragHandler::OnDrag, press.event);
}

void End(const Press& press, bool wasLifted) {
    // Settled before any handler runs, as OnPointerUp may change what lies under the finger. The
    // finger has to lift over the object it would have clicked at the start.
    const bool isClick = wasLifted && press.clicked &&
                         NearestWith<PointerClickHandler>(InterfaceObjectAt(press.event.position)) == press.clicked;
    Send(press.pressed, &PointerUpHandler::OnPointerUp, press.event);
    if (isClick) Send(press.clicked, &PointerClickHandler::OnPointerClick, press.event);
    if (press.hasMoved) Send(press.dragged, &DragHandler::OnEndDrag, press.event);
}

void Continue(Press& press, std::span<const Touch> touches) {
    // A touch that begins under the same id is a new one, so the old press counts as lost.
    // Dispatch can then start the new one in the same call.
    const auto touch = std::ranges::find(touches, press.event.fingerId, &Touch::fingerId);
    const bool isLost =
        touch == touches.end() || touch->phase == TouchPhase::Canceled || touch->phase == TouchPhase::Began;
    // A second finger on the world is a pinch.
    if (press.isOnWorldCanvas && touches.size() > 1) CancelClick(press);
    if (!isLost) Move(press, touch->position);
    // The press is taken out of s_press before End runs, so its handlers no longer find it there.
    // A lost touch ends without a click.
    if (isLost || touch->IsOver()) End(*std::exchange(s_press, std::nullopt), !isLost);
}

}  // namespace

void Dispatch() {
    const std::span<const Touch> touches = Input::Touches();
    if (s_press) Continue(*s_press, touches);
    for (const Touch& touch : touches) {
        // Tested for each touch: one that hits nothing leaves s_press empty, and the next new
        // touch gets its turn.
        if (!s_press && touch.phase == TouchPhase::Began) Begin(touch);
    }
    if (Input::Wheel() != 0) {
        Send(NearestWith<WheelHandler>(InterfaceObjectAt(Input::GetMouse().position)), &WheelHandler::OnWheel,
             Input::Wheel());
    }
    for (const TextEvent& event : Input::TextEvents()) {
        // The focus is looked up for each event, since one such as Enter may end the editing;
        // later events then go to whichever field has the focus, or to none.
        if (const Ref<InputField> field = InputField::Focused()) Guarded(*field, [&] { field->OnTextEvent(event); });
    }
}

void Reset() {
    // Forgets the press without telling its objects: neither OnPointerUp nor OnEndDrag follows.
    s_press.reset();
}

}  // namespace Engine::InterfaceInput
