#pragma once

#include "engine/scene/Component.h"
#include "shell/locale/SystemLanguage.h"

namespace Engine {
class Toggle;
}

/// One row of the language list: a toggle, with the text "Label", that is on while its language is the current one.
/// Turning it on changes the language and reloads the scene.
class LanguageItem : public Engine::Component {
public:
    SystemLanguage Language() const { return _lang; }
    void SetLanguage(SystemLanguage language);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    bool IsCurrent() const;
    void ShowWhetherCurrent();
    void OnToggled(bool isOn);

    SystemLanguage _lang = SystemLanguage::English;
    Engine::Ref<Engine::Toggle> _toggle;
};
