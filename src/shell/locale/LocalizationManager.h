#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "shell/IGameManager.h"
#include "shell/locale/SystemLanguage.h"

/// Keeps the language that the game speaks, changes it and tells who listens. The choice lasts across launches.
class LocalizationManager : public Engine::Component, public IGameManager {
public:
    /// In the order of the language list.
    static constexpr std::array SupportedLanguages{
        SystemLanguage::English,    SystemLanguage::French,  SystemLanguage::German,  SystemLanguage::Japanese,
        SystemLanguage::Portuguese, SystemLanguage::Russian, SystemLanguage::Spanish, SystemLanguage::Dutch,
        SystemLanguage::Italian,    SystemLanguage::Korean};

    ManagerStatus status() const override { return _status; }
    /// It never reports Started when no string table can be read.
    void Startup() override;

    const std::shared_ptr<const Locale>& CurrentLocale() const { return _currentLocale; }
    /// Does nothing for the very object that is current.
    void SetCurrentLocale(std::shared_ptr<const Locale> locale);
    SystemLanguage CurrentLanguage() const;
    /// Raises OnLanguageChanged even for the current language.
    void SetCurrentLanguage(SystemLanguage language);
    const std::string& CurrentLanguageCode() const { return _currentLocale->code; }

    std::string GetProductName() const;

    Engine::Signal<> OnLanguageChanged;

private:
    ManagerStatus _status = ManagerStatus::Shutdown;
    std::shared_ptr<const Locale> _currentLocale = std::make_shared<Locale>();
};
