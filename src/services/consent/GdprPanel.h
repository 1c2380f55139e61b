#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class ScrollView;
class Text;
class Toggle;
}  // namespace Engine

/// Asks for consent to personalised ads: a short notice that can be accepted, and behind it the detailed choice.
/// It closes only with an answer.
class GdprPanel : public Engine::Component {
private:
    enum class ContentType { Main, Expand };

    void OnCreate() override;
    void OnStart() override;
    void ShowView();
    void SwitchTo(ContentType type);
    void Answer(bool isConsent);

    Engine::Ref<Engine::ScrollView> _scrollRect;
    Engine::Ref<Engine::SceneObject> _contentButtons;
    Engine::Ref<Engine::SceneObject> _moreButtons;
    Engine::Ref<Engine::Toggle> _toggle;
    Engine::Ref<Engine::Text> _content;
    ContentType _contentType = ContentType::Main;
    std::string _name;
};
