#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class MeshFilter;
}
class Metrics;

/// What the road's stretched texture cannot show: its kerbs, the broken line round the park and the arrows that tell
/// which way it runs.
///
/// Settings: `kerbs` and `paint`, the objects that get the two meshes; `kerbColors`, which the stones take in turn.
class RoadMarkings : public Engine::Component {
public:
    void Build(const Metrics& metrics);

private:
    void Configure(const Engine::Properties& settings) override;

    Engine::Ref<Engine::MeshFilter> _kerbs;
    Engine::Ref<Engine::MeshFilter> _paint;
    std::vector<Engine::Color> _kerbColors{{}};
};
