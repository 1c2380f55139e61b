#pragma once

#include "engine/scene/Component.h"

class Metrics;

/// An upright backdrop that spans the lower part of the visible rectangle. The puzzle scene uses a scaled plane
/// instead.
class ParkGround : public Engine::Component {
public:
    void Build(const Metrics& metrics);
};
