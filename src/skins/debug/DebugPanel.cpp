/*
 * Fills two drop-downs with the car skins and themes and puts on the one chosen. OnCreate finds
 * the controls and OnStart fills them; from then on a choice goes from position to id to
 * SkinManager.
 */
#include "skins/debug/DebugPanel.h"

#include "engine/assets/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "shell/Managers.h"
#include "skins/SkinManager.h"

namespace Kestrane::Script::Game {

void DebugPanel::Configure(const Engine::Properties& settings) {
    settings.Read("obj", _obj);
}

void DebugPanel::OnCreate() {
    _changeCarSkinDD = Child<Engine::Dropdown>("ChangeSkin_DD");
    _changeThemeDD = Child<Engine::Dropdown>("ChangeTheme_DD");
    if (const auto button = Object().Find("TestBtn")) {
        button->Require<Engine::Button>()->OnClick().Connect(this, &DebugPanel::Test);
    }
}

void DebugPanel::OnStart() {
    // Hiding does not end the method, so the lists are filled in either case.
    if (S_IsHideAllCheat) Object().SetActive(false);
    Fill(*_changeCarSkinDD, SkinType::Car, "Skin_");
    Fill(*_changeThemeDD, SkinType::Theme, "ThemeSkin_");
}

void DebugPanel::Test() {
    Engine::Log::Error("delete {}", _obj ? _obj->Name() : "null");
    if (_obj) _obj->DestroyNow();
}

void DebugPanel::Fill(Engine::Dropdown& dropdown, SkinType type, std::string_view namePrefix) {
    const SkinManager& skins = *Managers::Skin();
    // Position 0 is labelled "Default" whatever its id, so the loop starts at 1. The later labels
    // carry positions too, and the handler below looks up the id.
    std::vector<std::string> options{"Default"};
    int current = 0;
    for (int position = 1; position < skins.GetSkinCount(type); ++position) {
        options.push_back(fmt::format("{}{}", namePrefix, position));
        if (skins.GetSkinInfoByIndex(type, position)->IsSelected()) current = position;
    }
    dropdown.SetOptions(std::move(options));
    // Set without notifying, so that showing the current skin does not count as a choice.
    dropdown.SetValueWithoutNotify(current);
    dropdown.OnValueChanged().Connect(this, [type](int position) {
        const int id = Managers::Skin()->GetSkinInfoByIndex(type, position)->Id;
        // Every kind but Car is treated as a theme, so Fill suits these two alone.
        if (type == SkinType::Car) {
            Managers::Skin()->ChangeCarSkin(id);
        } else {
            Managers::Skin()->ChangeThemeSkin(id);
        }
    });
}

}  // namespace Kestrane::Script::Game
