#pragma once

#include "engine/scene/ComponentTypes.h"
#include "vendors/house/HouseAd.h"
#include "vendors/house/HouseBanner.h"

/// Makes the components of the house ads known to templates.
inline void RegisterHouseComponents() {
    Engine::ComponentTypes::Register<HouseAd>("HouseAd");
    Engine::ComponentTypes::Register<HouseBanner>("HouseBanner");
}
