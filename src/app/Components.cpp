#include "app/Components.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/FrameworkComponents.h"
#include "game/PuzzleComponents.h"
#include "game/panels/PanelComponents.h"
#include "game/store/PuzzleStore.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseManager.h"
#include "shell/ShellComponents.h"

void RegisterGameComponents() {
    RegisterFrameworkComponents();
    RegisterShellComponents();

    Engine::ComponentTypes::Register<PuzzleStore>("PuzzleStore");

    RegisterPuzzleComponents();
    RegisterPanelComponents();

    // PENDING(skins): skins

    // PENDING(city): the city

    // PENDING(ads): vendors, the ad bridge, ads, analytics and consent, in place of these three
    Engine::ComponentTypes::Register<AnalyticsManager>("AnalyticsManager");
    Engine::ComponentTypes::Register<FirebaseManager>("FirebaseManager");
    Engine::ComponentTypes::Register<AdManager>("AdManager");

    // PENDING(online): the server client and feedback
}
