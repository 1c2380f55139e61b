/*
 * Wires up the buttons of the about screen and completes its version label. Two buttons open web
 * pages, one opens the panel for the ad choice beside this one, and the last closes the screen.
 */
#include "services/consent/AboutPanel.h"

#include "engine/device/Device.h"
#include "engine/device/OpenUrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/consent/WebPages.h"
#include "shell/assets/AssetUtils.h"
#include "shell/ui/Panel.h"

using namespace Engine;

void AboutPanel::OnCreate() {
    _version = Child<Text>("SafeArea/ContentText/Version");

    const Ref<SceneObject> buttons = Child("SafeArea/BtnsParent");
    buttons->Child<Button>("PrivacyBtn")->OnClick().Connect(this, [] { OpenUrl(WebPages::PrivacyPolicy()); });
    buttons->Child<Button>("TermBtn")->OnClick().Connect(this, [] { OpenUrl(WebPages::UserAgreement()); });
    buttons->Child<Button>("Personalized")->OnClick().Connect(this, [this] {
        Utils::InstantiateFromCommonAb("PersonalizePanel", Object().Parent());
    });
    Panel::CloseOnClick(Object(), "SafeArea/BackBtn");
}

void AboutPanel::OnStart() {
    // Adds to the text that the label already holds, so "Version" becomes "Version 1.4.0" for an
    // app version of 1.4.0; a second run would add the number again.
    _version->SetText(_version->GetText() + " " + Device::Info().appVersion);
}
