#pragma once

#include "engine/scene/Component.h"

/// Lists the languages, one "LanguageItem" each, in the scroll view "SafeArea/Bg/LanguageList".
class LanguagePanel : public Engine::Component {
private:
    void OnCreate() override;
};
