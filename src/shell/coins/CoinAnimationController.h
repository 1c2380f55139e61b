#pragma once

#include <functional>

#include "engine/scene/Component.h"

class CoinHud;

/// The reward effect: coins pop up around this object and fly into the scene's counter. It only shows a payment, which
/// the caller has made before. Without a counter in the scene it does nothing, and calls nobody back.
class CoinAnimationController : public Engine::Component {
public:
    /// Calls back after about 1.45 seconds. Wrap the callback in `Engine::Owned` if its owner may be gone by then.
    void Play(int coinValue, std::function<void()> callback = {});
    /// Only the badge, and then the new balance.
    void PlayIncrementsAnim(int count);
    void InitCoinCount(int count);
    void UpdateCoinCount();

private:
    void OnCreate() override;
    Engine::Sequence PlayEffect(int coinValue, std::function<void()> callback);
    Engine::Sequence RefreshAfterBadge();
    void LaunchCoin(Engine::Vec3 target);

    Engine::Ref<CoinHud> _coinHud;
};
