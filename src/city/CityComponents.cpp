/*
 * Registers the city's component types under text names, so that they can be found by name instead
 * of by C++ type. The camera types are registered along with them, so one call covers both groups.
 */
#include "city/CityComponents.h"

#include "city/BuildController.h"
#include "city/BuildManager.h"
#include "city/board/BuildingSetting.h"
#include "city/board/HeadingSprite.h"
#include "city/board/TileLayer.h"
#include "city/view/BuildCard.h"
#include "city/view/Building.h"
#include "city/view/BuildingPendant.h"
#include "city/view/CompletedCityPanel.h"
#include "engine/scene/ComponentTypes.h"
#include "framework/camera/CameraComponents.h"

using Engine::ComponentTypes::Register;

void RegisterCityComponents() {
    RegisterCameraComponents();

    Register<BuildManager>("BuildManager");
    Register<BuildController>("BuildController");
    Register<BuildingSetting>("BuildingSetting");
    Register<HeadingSprite>("HeadingSprite");
    Register<TileLayer>("TileLayer");
    Register<BuildCard>("BuildCard");
    Register<BuildingPendant>("BuildingPendant");
    Register<CompletedCityPanel>("CompletedCityPanel");
    // The methods are listed by text as well. That text is separate from the C++ name, so renaming
    // a method here must not change the text that others look it up by.
    Register<Building>("Building")
        .Method("OnUpgradeAnimPlayedEvent", &Building::OnUpgradeAnimPlayedEvent)
        .Method("OnAnimOveredEvent", &Building::OnAnimOveredEvent)
        .Method("PlayBuildBombAnimAudio", &Building::PlayBuildBombAnimAudio)
        .Method("PlayBuildJumpAnimAudio", &Building::PlayBuildJumpAnimAudio);
}
