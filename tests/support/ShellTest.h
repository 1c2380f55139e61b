#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/FrameworkComponents.h"
#include "shell/Managers.h"
#include "shell/ShellComponents.h"
#include "shell/Upcalls.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/VibrationManager.h"
#include "shell/locale/LocalizationManager.h"
#include "shell/player/UserDataManager.h"
#include "support/EngineTest.h"
#include "support/Eventually.h"

/// A running engine with the shell and an empty "Canvas". A test brings up the managers itself, once it has set the
/// preferences that they should find: `StartManagers()`, or `StartManagers<SkinManager>()` for more than the shell's.
class ShellTest : public EngineTest {
protected:
    using Event = std::pair<std::string, AnalyticsParameters>;

    ShellTest() {
        RegisterFrameworkComponents();
        RegisterShellComponents();
        Upcalls::Get().logEvent = [this](std::string_view name, const AnalyticsParameters& parameters) {
            events.emplace_back(name, parameters);
        };
        Engine::Preferences::SetString("InstallVersion", "2.0.0");
        canvas = Make(R"({"name": "Canvas", "components": [
            {"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "GraphicRaycaster"}]})");
    }

    ~ShellTest() override { Upcalls::Get() = {}; }

    /// Makes the service object, and runs frames until each manager's Startup has been called.
    template <class... Further>
    static void LaunchManagers() {
        Launch<UserDataManager, LocalizationManager, VibrationManager, AudioManager, Further...>();
        RunUntil([] { return Managers::UserData()->status() == ManagerStatus::Started; });
    }

    /// The same, and on until the game is ready.
    template <class... Further>
    static void StartManagers() {
        LaunchManagers<Further...>();
        RunUntil(Managers::IsReady);
    }

    /// Runs frames, in which next to no game time passes, until a worker has brought the condition about.
    template <class Condition>
    static void RunUntil(Condition condition) {
        ASSERT_TRUE(Eventually([&] {
            Engine::Runtime::Step(1e-6);
            return condition();
        }));
    }

    static void Click(const Engine::SceneObject& popup, std::string_view path) {
        popup.Child<Engine::Button>(path)->OnClick().Emit();
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const Event& event : events) {
            names.push_back(event.first);
        }
        return names;
    }

    std::vector<Event> events;
    Engine::Ref<Engine::SceneObject> canvas;

private:
    template <class... Manager>
    static void Launch() {
        Upcalls::Get().enlistManagers = [](Managers& managers) { (managers.Enlist<Manager>(), ...); };
        const Engine::Ref<Engine::SceneObject> service = Engine::SceneObject::Create("Managers");
        (service->Add<Manager>(), ...);
        service->Add<Managers>();
    }
};
