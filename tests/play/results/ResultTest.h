#pragma once

#include <map>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "play/support/LotTest.h"
#include "shell/Managers.h"
#include "shell/Upcalls.h"
#include "shell/player/UserDataManager.h"

/// Plays on to the panels, with videos to watch but no ads or prompts between the levels, and keeps the books.
class ResultTest : public LotTest {
protected:
    static constexpr double VIDEO_SECONDS = 5.2;

    void SetUp() override {}

    void Start(const Json& preferences, bool hasVideos = true, const std::string& ratedLevels = "0") {
        SetPreferences(preferences);
        SetSettings({{"ad_fill", hasVideos}, {"remote_config", {{"rate_interval", ratedLevels}}}});
        LaunchHere();
        Drive::AwaitPuzzleScene();
        Drive::RunFrame();
        Upcalls::Get().logEvent = [this](std::string_view name, const AnalyticsParameters& parameters) {
            std::string line(name);
            for (const auto& [key, value] : parameters) {
                line += " " + ToString(value);
            }
            if (name.starts_with("token_") || name.starts_with("Skin_get")) ledger.push_back(line);
            ++counts[std::string(name)];
        };
    }

    static UserDataManager& Player() { return *Managers::UserData(); }

    /// Runs up to the frame in which the next scene has built its level.
    static void AwaitReload() {
        const Engine::Ref<GameController> old = Level();
        Await([&] { return !old && GameController::Current() && GameController::Current()->Data; });
    }

    /// Taps as soon as the button answers.
    void Press(const std::string& button) {
        Await([&] { return IsShown(button) && Do("tree " + button)["objects"][0]["interactable"] == true; });
        Do("tap " + button);
    }

    /// A click that no hit test has stopped, as of a second finger in the same frame.
    static void SlipIn(const std::string& button) {
        Engine::Scene::Find(button)->Require<Engine::Button>()->OnClick().Emit();
    }

    void WatchVideoFor(double seconds) {
        Script({"until HouseAd", "wait " + std::to_string(seconds), "tap HouseAd/CloseBtn", "wait 0.05"});
    }

    /// Coins and skins, as "token_get 20 Box".
    std::vector<std::string> ledger;
    std::map<std::string, int> counts;
};
