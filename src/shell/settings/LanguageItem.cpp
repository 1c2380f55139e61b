/*
 * Keeps a toggle in step with the current language and turns a tap on another language into a
 * change. ShowWhetherCurrent sets the toggle at the start and at each OnLanguageChanged.
 * SetLanguage should come before OnStart, which compares the item's language with the current one.
 */
#include "shell/settings/LanguageItem.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/enums/EnumExtention.h"
#include "shell/Managers.h"
#include "shell/analytics/Analytics.h"
#include "shell/locale/LocalizationManager.h"
#include "shell/scenes/SceneUtils.h"

using namespace Engine;

void LanguageItem::SetLanguage(SystemLanguage language) {
    _lang = language;
    Child<Text>("Label")->SetText(std::string(SystemLanguageExtension::GetName(language)));
}

void LanguageItem::OnCreate() {
    _toggle = Require<Toggle>();
    _toggle->OnValueChanged().Connect(this, &LanguageItem::OnToggled);
}

void LanguageItem::OnStart() {
    Managers::Localization()->OnLanguageChanged.Connect(this, &LanguageItem::ShowWhetherCurrent);
    ShowWhetherCurrent();
}

void LanguageItem::OnDisable() {
    // The manager may already be gone when the item is disabled.
    if (Managers::Localization()) Managers::Localization()->OnLanguageChanged.Disconnect(this);
}

bool LanguageItem::IsCurrent() const {
    return _lang == Managers::Localization()->CurrentLanguage();
}

void LanguageItem::ShowWhetherCurrent() {
    _toggle->SetIsOn(IsCurrent());
}

void LanguageItem::OnToggled(bool isOn) {
    if (IsCurrent()) {
        // The current language can't be switched off by a tap. A toggle turned on by
        // ShowWhetherCurrent would also end up here, and so start no reload.
        _toggle->SetIsOn(true);
    } else if (isOn) {
        const AnalyticsEnum language{std::string(EnumExtention::Str(_lang).value())};
        Analytics::LogEvent("Setting_change_lang", {{"lang", language}});
        Managers::Localization()->SetCurrentLanguage(_lang);
        // Not on this item: the list may be closing, and the reload would end with it, behind a closed curtain.
        Managers::Localization()->Run(Utils::ReloadScene());
    }
}
