#pragma once

#include "engine/core/Signal.h"
#include "engine/input/FingerFilter.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Tells of each finger that comes down on the scene.
///
/// Settings: `fingers` (a FingerFilter), and `onFingerDown`, a list of `{target: PATH, method: NAME}`.
class FingerDownDetector final : public Component {
public:
    Signal<>& OnFingerDown() { return _onFingerDown; }

private:
    void Configure(const Properties& settings) override;
    void OnUpdate() override;

    FingerFilter _fingers;
    Signal<> _onFingerDown;
};

}  // namespace Engine
