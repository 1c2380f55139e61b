#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A ParticleSystem under a canvas needs nothing more: it is drawn there in hierarchy order, in layout units, under
/// the groups and masks above it. This component lifts the particles on and below its object out of that order, as a
/// nested canvas with overridden sorting does.
///
/// Settings: `sortingOrder`.
class CanvasParticles final : public Component {
public:
    void SetSortingOrder(int order);

private:
    void Configure(const Properties& settings) override;
};

}  // namespace Engine
