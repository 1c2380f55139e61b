/*
 * Holds the current language for the shell and passes each change to the engine before it tells
 * the listeners, so that texts they fetch come in the new language.
 */
#include "shell/locale/LocalizationManager.h"

#include "engine/locale/Localization.h"
#include "shell/locale/TextUtils.h"

using namespace Engine;

void LocalizationManager::Startup() {
    if (!Localization::Initialize()) return;
    _currentLocale = std::make_shared<Locale>(Locale{Localization::SelectedLocale()});
    _status = ManagerStatus::Started;
}

void LocalizationManager::SetCurrentLocale(std::shared_ptr<const Locale> locale) {
    // Compares pointers, not codes. SetCurrentLanguage makes a new object each time and so gets
    // past this.
    if (!locale || locale == _currentLocale) return;
    _currentLocale = std::move(locale);
    // The detour through SystemLanguage drops the region: "pt-BR" selects "pt", while
    // _currentLocale keeps the full code.
    Localization::SelectLocale(SystemLanguageExtension::ToLocale(CurrentLanguage()).code);
    OnLanguageChanged.Emit();
}

SystemLanguage LocalizationManager::CurrentLanguage() const {
    return SystemLanguageExtension::ToSystemLanguage(*_currentLocale);
}

void LocalizationManager::SetCurrentLanguage(SystemLanguage language) {
    SetCurrentLocale(std::make_shared<Locale>(SystemLanguageExtension::ToLocale(language)));
}

std::string LocalizationManager::GetProductName() const {
    return TextUtils::GetLocalizedString("Product-Name");
}
