/*
 * Registers the game's component types with the engine, so that templates can create them by name.
 * It has to run before the first scene loads, as the constructor of Game arranges.
 */
#include "app/Components.h"

#include "city/CityComponents.h"
#include "engine/scene/ComponentTypes.h"
#include "framework/FrameworkComponents.h"
#include "game/PuzzleComponents.h"
#include "game/panels/PanelComponents.h"
#include "game/store/PuzzleStore.h"
#include "services/AdComponents.h"
#include "services/OnlineComponents.h"
#include "shell/ShellComponents.h"
#include "skins/SkinComponents.h"

void RegisterGameComponents() {
    RegisterFrameworkComponents();
    RegisterShellComponents();

    Engine::ComponentTypes::Register<PuzzleStore>("PuzzleStore");

    RegisterPuzzleComponents();
    RegisterPanelComponents();

    RegisterSkinComponents();

    RegisterCityComponents();

    RegisterAdComponents();

    RegisterOnlineComponents();
}
