#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

class CityData;

/// Celebrates a completed city, and pays its reward when the player claims it.
///
/// Under "SafeArea" it has the frozen skeleton "Assistant", the clip players "Flags" and "Content" (also a text), and
/// the group "CoinClaimPart" with the text "Coin/Count" and the button "ClaimBtn".
class CompletedCityPanel : public Engine::Component {
public:
    /// Starts the celebration.
    void Init(const CityData& cityData);
    void OnClaimBtnClicked();

private:
    void OnCreate() override;
    Engine::Sequence Celebrate();
    Engine::Sequence Leave();
    Engine::Ref<Engine::SceneObject> Launch(std::string_view fireworks);

    Engine::Ref<Engine::CanvasGroup> _coinClaimPart;
    Engine::Ref<Engine::Button> _claimBtn;
    Engine::Ref<Engine::SceneObject> _fireworksParticle;
    const CityData* _cityData = nullptr;
};
