#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

/// The settings popup: the switches for sound and vibration, the ways to the other system popups, and the version.
///
/// Under "SafeArea" it has "BackBtn", "Version" (a text and a button) and "BtnsParent". That holds the rows "SoundBtn"
/// and "VibrateBtn" (each with "Toggle/Background"), and "Languagebtn", "ContactUsBtn", "RateUsBtn" and "AboutBtn".
class SettingPanel : public Engine::Component {
public:
    /// Seconds within which a tap on the version must follow the one before, to count.
    static constexpr int64_t EFFECTIVE_TIME_OF_CLICKING_VERSION = 1;

private:
    using Switcher = void (SettingPanel::*)(bool isOn);

    void OnCreate() override;
    void OnStart() override;
    void BindSwitch(Engine::Ref<Engine::SceneObject> row, bool isOn, Switcher switcher);
    void BindOpener(Engine::Ref<Engine::SceneObject> button, std::string_view popup);
    void SwitchSound(bool isOn);
    void SwitchVibration(bool isOn);
    void OnVersionClicked();
    void OpenBeside(std::string_view popup) const;

    Engine::Ref<Engine::SceneObject> _soundBtn;
    Engine::Ref<Engine::SceneObject> _vibrateBtn;
    Engine::Ref<Engine::Text> _version;
    int _versionClickedCounts = 0;
    int64_t _lastClickVersionTime = 0;
};
