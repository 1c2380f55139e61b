/*
 * Builds interface scenes from short JSON and plays fingers on them, running a frame after each
 * queued event so that it is handled before the next.
 */
#include "engine/ui/InterfaceTest.h"

#include <nlohmann/json.hpp>

#include "engine/device/Screen.h"
#include "engine/input/Input.h"

using namespace Engine;
using Json = nlohmann::ordered_json;

namespace {

// {"rect": {"size": 60}, "Go": {}} becomes a RectTransform entry under components and a node named
// Go under children. The ordered JSON type keeps the keys as written, which fixes the order of
// siblings.
Json ToBaked(const std::string& name, const Json& node) {
    Json baked{{"name", name}};
    for (const auto& [key, value] : node.items()) {
        if (key == "rect" || key.starts_with('+')) {
            baked["components"].push_back(
                {{"type", key == "rect" ? "RectTransform" : key.substr(1)}, {"settings", value}});
        } else {
            baked["children"].push_back(ToBaked(key, value));
        }
    }
    return baked;
}

}  // namespace

InterfaceTest::InterfaceTest() {
    // The size is set before the canvas is built, so the canvas starts out at this size.
    Screen::SetSize(750, 1334);
    canvas = Build(R"({"+Canvas": {}, "+CanvasScaler": {}, "+GraphicRaycaster": {}})");
}

Ref<SceneObject> InterfaceTest::Build(std::string_view json, Ref<SceneObject> parent) {
    return Make(ToBaked("Object", Json::parse(json)).dump(), parent);
}

Rect InterfaceTest::OnScreen(Ref<SceneObject> object) {
    return object->Require<RectTransform>()->ScreenRect();
}

void InterfaceTest::Press(Vec2 point, int finger) {
    Input::PushFingerDown(finger, point);
    RunFrames(1);
}

void InterfaceTest::Release(Vec2 point, int finger) {
    Input::PushFingerUp(finger, point);
    RunFrames(1);
}

void InterfaceTest::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

void InterfaceTest::Pull(Vec2 from, Vec2 to) {
    constexpr int STEPS = 10;
    Press(from);
    for (int step = 1; step <= STEPS; ++step) {
        // The tenth step lands exactly on the target. The caller has to release finger 0.
        Input::PushFingerMove(0, glm::mix(from, to, static_cast<float>(step) / STEPS));
        RunFrames(1);
    }
}
