#pragma once

#include "engine/scene/Component.h"

class Metrics;

/// The ring road's surface, generated to fit the lot. At the north-west corner it opens into two lanes that run off
/// the top of the screen: the exit lane, and beside it the lane that leads in.
///
/// The texture's x runs across the road, from the inner edge on some stretches and from the outer one on others.
///
/// Settings: `width`, `height`.
class Road : public Engine::Component {
public:
    static constexpr float roadWidth = 3;

    /// How far north of the grid's south edge the two lanes end.
    static float FarEnd(const Metrics& metrics);

    /// Also builds the RoadMarkings on the same object.
    void Build(const Metrics& metrics);

    int width = 0;
    int height = 0;

private:
    void Configure(const Engine::Properties& settings) override;
};
