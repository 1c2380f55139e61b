#pragma once

#include "engine/scene/Component.h"

class Metrics;

/// The painted parking bays: a band along the south end of the lot and, if there is room, one along the north end.
/// Its texture shows one bay, two columns wide, with its closed end at the bottom.
class ParkLine : public Engine::Component {
public:
    void Build(const Metrics& metrics);
};
