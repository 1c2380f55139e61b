#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "skins/catalogue/SkinType.h"

namespace Engine {
class Dropdown;
}

namespace Kestrane::Script::Game {

/// The developers' drop-downs "ChangeSkin_DD" and "ChangeTheme_DD", which put on any car skin or theme on the spot.
///
/// Settings: `obj`, the path of an object that the optional button "TestBtn" destroys.
class DebugPanel : public Engine::Component {
public:
    /// While it is set, a panel hides itself as it starts.
    static inline bool S_IsHideAllCheat = false;

private:
    void Configure(const Engine::Properties& settings) override;
    void OnCreate() override;
    void OnStart() override;

    void Test();
    void Fill(Engine::Dropdown& dropdown, SkinType type, std::string_view namePrefix);

    Engine::Ref<Engine::Dropdown> _changeCarSkinDD;
    Engine::Ref<Engine::Dropdown> _changeThemeDD;
    Engine::Ref<Engine::SceneObject> _obj;
};

}  // namespace Kestrane::Script::Game
