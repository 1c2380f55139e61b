#pragma once

#include <gmock/gmock.h>

#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.width << " by " << arg.height;
    return glm::distance(Engine::Vec4(arg.x, arg.y, arg.width, arg.height), Engine::Vec4(x, y, width, height)) < 0.05F;
}

/// An overlay canvas on a screen of the reference size, so that a layout unit is a pixel.
class InterfaceTest : public EngineTest {
protected:
    static constexpr Engine::Vec2 CENTER{375, 667};

    InterfaceTest();

    /// Makes an object from JSON in which "+Type" is a component, "rect" the RectTransform and other keys are children.
    static Engine::Ref<Engine::SceneObject> Build(std::string_view json, Engine::Ref<Engine::SceneObject> parent = {});
    Engine::Ref<Engine::SceneObject> Show(std::string_view json) const { return Build(json, canvas); }
    static Engine::Rect OnScreen(Engine::Ref<Engine::SceneObject> object);

    static void Press(Engine::Vec2 point, int finger = 0);
    static void Release(Engine::Vec2 point, int finger = 0);
    static void Tap(Engine::Vec2 point);
    static void Tap(Engine::Ref<Engine::SceneObject> object) { Tap(OnScreen(object).Center()); }
    /// Presses and moves in ten frames, and stays down.
    static void Pull(Engine::Vec2 from, Engine::Vec2 to);

    Engine::Ref<Engine::SceneObject> canvas;
};
