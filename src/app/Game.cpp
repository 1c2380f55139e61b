/*
 * Assembles the game in its constructor and takes it apart in its destructor. Settings are loaded
 * early and handed to vendors, managers and tools before the engine starts; components are
 * registered next, and the first scene is loaded last, since it relies on them.
 */
#include "app/Game.h"

#include <fmt/core.h>

#include "app/Components.h"
#include "app/ManagerRoster.h"
#include "app/Settings.h"
#include "app/VendorSetup.h"
#include "engine/assets/Archive.h"
#include "engine/net/Http.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/storage/DataFolder.h"
#include "framework/tuning/DebugTools.h"
#include "services/feedback/FeedbackPanel.h"

namespace {

constexpr std::string_view FIRST_SCENE = "SplashScene";
constexpr std::string_view WARM_UP = "WarmUp";

/// Without these there is nothing to show; any other archive may be missed with a line in the log.
void RequireAssets() {
    for (const char* name : {"resources", "scenes"}) {
        if (Engine::Archive::OpenShipped(name)) continue;
        throw std::runtime_error(
            fmt::format("the archive \"{}\" is missing from {}", name, Engine::Archive::ShippedRoot().string()));
    }
}

}  // namespace

Game::Game(const LaunchOptions& options) {
    // Comes first, so that a missing archive stops the launch before the data folder is opened.
    RequireAssets();
    const Settings settings = Settings::Load(options.settingsFile);
    Engine::DataFolder::Open(options.dataFolder);
    Apply(settings);
    Engine::Runtime::Start();
    RegisterGameComponents();
    Engine::Scene::Load(FIRST_SCENE);
}

Game::~Game() {
    // The engine stops while the data folder is still open, so whatever it saves on the way out
    // has somewhere to go.
    Engine::Runtime::Shutdown();
    Engine::DataFolder::Close();
    RemoveVendors();
}

void Game::WarmUp() {
    const auto archive = Engine::Archive::OpenShipped("scenes");
    const auto samples = archive ? archive->Load<Engine::Template>(WARM_UP) : nullptr;
    // Warming up is optional: without the archive or the template it does nothing.
    if (!samples) return;
    const Engine::Ref<Engine::SceneObject> shown = samples->Instantiate();
    // Must come before SetActive(false), or the samples would not be drawn.
    Engine::Graphics::Draw();
    shown->SetActive(false);
    shown->Destroy();
}

void Game::Apply(const Settings& settings) {
    Engine::Http::SetExtraCaFile(settings.Text("ca_file"));
    FeedbackPanel::FEEDBACK_URl = settings.Text("feedback_url");
    FeedbackPanel::MD5_KEY = settings.Text("feedback_salt");
    DebugTools::s_areShown = settings.Flag("debug_tools");
    InstallVendors(settings);
    InstallManagerRoster(settings);
}
