#pragma once

#include "engine/scene/Component.h"

/// The coin counter of a scene. It shows the balance as of its last refresh, so that coins can fly in first.
///
/// Its children are "CoinBg" (the text "CoinCount", the icon "CoinImg") and the badge "IncrementsBg" (the text
/// "Incremental").
class CoinHud : public Engine::Component {
public:
    void UpdateCoinsValue();
    /// Shows a number other than the balance.
    void InitCoinCount(int count);
    Engine::Vec3 GetWorldPosOfCoin() const;
    /// Flashes the badge, as "+50".
    void PlayIncrementsAnim(int count);
    /// Offers coins for a video.
    void OnCoinBtnClicked();

private:
    void OnCreate() override;

    Engine::Ref<Engine::SceneObject> _incrementsBg;
    Engine::Ref<Engine::SceneObject> _coinBg;
};
