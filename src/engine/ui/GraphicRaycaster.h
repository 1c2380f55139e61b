#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Engine {

/// Lets the graphics of the canvas beside it be touched. A nested canvas without one goes by the one above it; a
/// disabled one lets touches through.
///
/// Settings: `ignoreReversedGraphics` (true).
class GraphicRaycaster final : public Component {
public:
    enum class Blocking { None, TwoD, ThreeD, All };

    /// Whether a graphic that is turned away from the viewer lets touches through.
    bool IgnoreReversedGraphics() const { return _ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool ignore) { _ignoreReversedGraphics = ignore; }

    /// These two are only carried: touches on the interface are never tested against colliders.
    Blocking BlockingObjects() const { return _blockingObjects; }
    void SetBlockingObjects(Blocking objects) { _blockingObjects = objects; }
    uint32_t BlockingMask() const { return _blockingMask; }
    void SetBlockingMask(uint32_t layers) { _blockingMask = layers; }

private:
    void Configure(const Properties& settings) override;

    bool _ignoreReversedGraphics = true;
    Blocking _blockingObjects = Blocking::None;
    uint32_t _blockingMask = ~0U;
};

}  // namespace Engine
