#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// A one-line message, the text "Bg/Content", that fades in, stays for a second and removes itself.
class Toast : public Engine::Component {
public:
    /// Makes the template "Toast" under the parent, with the text of that key.
    static void Show(std::string_view key, Engine::Ref<Engine::SceneObject> parent);

    void SetContentWith(std::string_view key);
    void SetLocalPosition(Engine::Vec3 pos) { Object().SetLocalPosition(pos); }

private:
    void OnStart() override { Run(ShowThenVanish()); }
    Engine::Sequence ShowThenVanish();
};
