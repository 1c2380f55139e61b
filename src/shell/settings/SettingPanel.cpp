/*
 * Connects the settings popup to the stored settings, the analytics and the other popups. Each
 * switch has one route: a tap on the row flips the toggle, and the toggle's signal calls
 * SwitchSound or SwitchVibration, which redraws the switch, stores the value and logs it. OnCreate
 * must find the children before it binds them, and OnStart then completes the version line.
 */
#include "shell/settings/SettingPanel.h"

#include "engine/device/Device.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/utils/TimeUtils.h"
#include "shell/Managers.h"
#include "shell/Utils.h"
#include "shell/analytics/Analytics.h"
#include "shell/audio/AudioManager.h"
#include "shell/player/UserDataManager.h"
#include "shell/ui/Panel.h"

using namespace Engine;

namespace {

constexpr int CLICKS_FOR_EGG = 10;

void ShowSwitch(const SceneObject& row, bool isOn) {
    const std::string_view sprite = isOn ? "set_switch_on" : "set_switch_off";
    row.Child<Image>("Toggle/Background")->SetOverrideSprite(Utils::LoadBundleAs<Sprite>(Utils::COMMONAB_NAME, sprite));
}

}  // namespace

void SettingPanel::OnCreate() {
    const Ref<SceneObject> buttons = Child("SafeArea/BtnsParent");
    _soundBtn = buttons->Child("SoundBtn");
    _vibrateBtn = buttons->Child("VibrateBtn");
    _version = Child<Text>("SafeArea/Version");

    Panel::CloseOnClick(Object(), "SafeArea/BackBtn");
    buttons->Child<Button>("Languagebtn")->OnClick().Connect(this, [] { Analytics::LogEvent("Setting_lang_show"); });
    // A second handler on the same button: the one above logs the tap, this one opens the list.
    BindOpener(buttons->Child("Languagebtn"), "LanguagePanel");
    BindOpener(buttons->Child("ContactUsBtn"), "FeedbackPanel");
    BindOpener(buttons->Child("RateUsBtn"), "RatePanelAndroid");
    BindOpener(buttons->Child("AboutBtn"), "AboutPanel");
    _version->Require<Button>()->OnClick().Connect(this, &SettingPanel::OnVersionClicked);

    BindSwitch(_soundBtn, Managers::UserData()->IsSoundOn(), &SettingPanel::SwitchSound);
    BindSwitch(_vibrateBtn, Managers::UserData()->IsVibrate(), &SettingPanel::SwitchVibration);
}

void SettingPanel::OnStart() {
    RectTransform& version = _version->GetRectTransform();
    // Lifts the line by the height of the unsafe band at the bottom of the screen.
    version.SetAnchoredPosition(version.AnchoredPosition() + Vec2{0, Utils::GetBottomNotchHeight()});
    // Appends to the text already there, so "Ver" with version 1.0 becomes "Ver 1.0". Running it
    // twice would add the version twice.
    _version->SetText(_version->GetText() + " " + Device::Info().appVersion);
    Analytics::LogEvent("Setting_dialog_show");
}

void SettingPanel::BindSwitch(Ref<SceneObject> row, bool isOn, Switcher switcher) {
    const Ref<Toggle> toggle = row->Child<Toggle>("Toggle");
    toggle->OnValueChanged().Connect(this, switcher);
    // Through the toggle, so that a tap on the row and a tap on the switch never disagree about its state.
    row->Require<Button>()->OnClick().Connect(this, [toggle] { toggle->SetIsOn(!toggle->IsOn()); });
    // Drawn here as well, so that the sprite is right even if the toggle already has this value
    // and reports no change.
    ShowSwitch(*row, isOn);
    toggle->SetIsOn(isOn);
}

void SettingPanel::BindOpener(Ref<SceneObject> button, std::string_view popup) {
    // The handler keeps the view and not a copy, so the popup name must outlive the button, as a
    // string literal does.
    button->Require<Button>()->OnClick().Connect(this, [self = Ref(this), popup] { self->OpenBeside(popup); });
}

void SettingPanel::SwitchSound(bool isOn) {
    ShowSwitch(*_soundBtn, isOn);
    Managers::UserData()->SetIsSoundOn(isOn);
    Managers::Audio()->PlayOneShot(AudioEffects::Click);
    Analytics::LogEvent(isOn ? "Setting_sound_on" : "Setting_sound_off");
}

void SettingPanel::SwitchVibration(bool isOn) {
    ShowSwitch(*_vibrateBtn, isOn);
    Managers::UserData()->SetIsVibrate(isOn);
    Analytics::LogEvent(isOn ? "Setting_vibrate_on" : "Setting_vibrate_off");
}

void SettingPanel::OnVersionClicked() {
    const int64_t now = TimeUtils::GetUnixTimestamp();
    // A late tap clears the count and doesn't count itself. Taps at seconds 100, 101 and 103 give
    // the counts 1, 2 and 0; the next tap gives 1 whatever the gap, since a count of zero skips
    // this check.
    if (_versionClickedCounts > 0 && now - _lastClickVersionTime > EFFECTIVE_TIME_OF_CLICKING_VERSION) {
        _versionClickedCounts = 0;
        return;
    }
    _lastClickVersionTime = now;
    if (++_versionClickedCounts < CLICKS_FOR_EGG) return;
    // Starts over, so that opening the popup again takes another ten taps.
    _versionClickedCounts = 0;
    OpenBeside("EggShellPanel");
}

void SettingPanel::OpenBeside(std::string_view popup) const {
    // The new popup becomes a sibling, not a child, so it doesn't go when this one is destroyed.
    Utils::InstantiateFromCommonAb(popup, Object().Parent());
}
