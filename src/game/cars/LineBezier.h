#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// Flies its object along an arc. Each frame's curve starts where the object then is, so it closes in on the end
/// faster than a fixed curve would take it.
class LineBezier : public Engine::Component {
public:
    static constexpr float TRAIL_DURATION = 1;  ///< Seconds.

    /// The points are in world space. The callback runs once, when the flight ends.
    void PlayBezier(Engine::Vec3 middlePos, Engine::Vec3 endPos, std::function<void()> callBack);

private:
    void OnUpdate() override;

    Engine::Vec3 _endPos{0};
    Engine::Vec3 _midPos{0};
    std::function<void()> _callBack;
    float _time = 0;
    bool _isPlayBezier = false;
};
