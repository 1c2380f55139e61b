#pragma once

#include <vector>

#include "engine/input/Input.h"

namespace Engine {

class Properties;

/// Chooses the fingers that drive a gesture. A finger is judged once, as it comes down, so ask in every frame.
///
/// Settings: `ignoreStartedOverInterface` (true), `manual` (false: with it, only the fingers that are added count).
class FingerFilter {
public:
    void Configure(const Properties& settings);

    /// This frame's fingers, those that are just lifting included.
    const std::vector<Touch>& UpdateAndGetFingers();
    /// Whether a gesture may start at this screen point.
    bool Accepts(Vec2 screenPoint) const;

    /// It counts until it lifts.
    void AddFinger(int fingerId);
    void RemoveFinger(int fingerId) { std::erase(_chosen, fingerId); }
    void RemoveAllFingers() { _chosen.clear(); }

private:
    bool _ignoresStartedOverInterface = true;
    bool _isManual = false;
    std::vector<int> _chosen;
    std::vector<Touch> _fingers;
};

}  // namespace Engine
