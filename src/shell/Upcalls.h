#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "shell/analytics/AnalyticsParameters.h"

class Managers;

/// Every place where the shell reaches up into a subsystem, whose headers it may not include.
///
/// The application fills these in before the first scene loads. The defaults do nothing, so the shell also runs alone.
struct Upcalls {
    using Action = std::function<void()>;
    using Object = Engine::Ref<Engine::SceneObject>;

    struct CityProgress {
        int cityId = 0;
        int upgradeCount = 0;
    };

    static Upcalls& Get();

    // Start-up, in this order.
    Action registerLevelFormat = [] {};
    /// One-time tables of the subsystems: the names of the theme parts, the material properties.
    Action initialiseSubsystems = [] {};
    /// Calls `Managers::Enlist` for each manager, in start order.
    std::function<void(Managers&)> enlistManagers = [](Managers&) {};

    // Analytics and the feedback texts.
    std::function<void(std::string_view name, const AnalyticsParameters&)> logEvent = [](auto, const auto&) {};
    std::function<double()> lifetimeAdValue = [] { return 0.0; };
    std::function<CityProgress()> cityProgress = [] { return CityProgress(); };

    // Scenes.
    /// Drops what is bound to the puzzle scene before it is reloaded: cached materials, then the skins' bindings.
    Action releasePuzzleScene = [] {};
    /// The interface canvases of the two scene controllers. With none, the object named "Canvas" serves.
    std::function<Object()> puzzleCanvas = [] { return Object(); };
    std::function<Object()> cityCanvas = [] { return Object(); };
    /// Opens the consent dialog under a canvas if one is due, and tells whether it did.
    std::function<bool(Object canvas)> showPendingConsentDialog = [](Object) { return false; };

    // Sound.
    /// Has the actions called as an interstitial opens and closes, for as long as the owner lives.
    std::function<void(Engine::Owner, Action onShown, Action onClosed)> watchInterstitials = [](auto...) {};
    /// The sound effects of the archive "city".
    std::vector<std::string_view> citySounds;
};
