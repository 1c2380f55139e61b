#pragma once

#include "engine/assets/Properties.h"
#include "engine/scene/Component.h"

/// Marks the middle of a building's lot in a city's placeholder. The markers stand in the order of the buildings' ids.
///
/// Settings: `IsSingleCanvas` (false), to draw that building on a canvas of its own.
class BuildingSetting : public Engine::Component {
public:
    bool IsSingleCanvas = false;

private:
    void Configure(const Engine::Properties& settings) override { settings.Read("IsSingleCanvas", IsSingleCanvas); }
};
