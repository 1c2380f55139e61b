/*
 * Counts the game's logged events and the videos watched to their end, and holds these counts
 * against what the player owns now and owned at the start. The constructor hooks into the
 * analytics upcall and the video callback, and the destructor undoes both. CheckFrame is meant to
 * run once a frame, because the check of the videos measures time by its own calls. A broken rule
 * ends in an exception that names it.
 */
#include "play/soak/Auditor.h"

#include <stdexcept>

#include "adsdk/WexAdHandler.h"
#include "drive/Frames.h"
#include "drive/ObjectPaths.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "shell/Managers.h"
#include "shell/Upcalls.h"
#include "shell/coins/CoinHud.h"
#include "shell/player/UserDataManager.h"
#include "shell/ui/Panel.h"

using WexSdk::Scripts::WexAdHandler;

namespace {

constexpr int FRAMES_FOR_AN_AD_TO_REPORT = 5;

void Require(bool holds, const std::string& rule) {
    if (!holds) throw std::runtime_error("it no longer holds that " + rule);
}

}  // namespace

Auditor::Auditor() : _gamesLogEvent(Upcalls::Get().logEvent) {
    _videoSubscription = WexAdHandler::RewardedVideoGetRewardCallBack.Subscribe([this](auto...) { ++_videosWatched; });
    // The replacement captures this object, so it must not outlive it. The game's own function was
    // copied beforehand, and still receives each event after it is counted.
    Upcalls::Get().logEvent = [this](std::string_view name, const AnalyticsParameters& parameters) {
        ++_events[std::string(name)];
        for (const auto& [key, value] : parameters) {
            // A reward of 30 coins by the way Box raises both "token_get" and "token_get Box" by
            // one, and the coins rewarded by 30.
            if (key == "way") ++_events[std::string(name) + " " + ToString(value)];
            if (key == "amount" && name == "token_get") _coinsRewarded += std::get<int32_t>(value);
        }
        _gamesLogEvent(name, parameters);
    };
}

Auditor::~Auditor() {
    WexAdHandler::RewardedVideoGetRewardCallBack.Unsubscribe(_videoSubscription);
    Upcalls::Get().logEvent = _gamesLogEvent;
}

void Auditor::CheckFrame() {
    CheckBooks();
    CheckVideos();
    CheckPopups();
}

void Auditor::CheckAtRest() {
    Drive::RunUntil([] { return !Drive::IsPresent("CoinClaim"); }, Drive::USUAL_PATIENCE_SECONDS, "the coins to land");
    const auto counter = Engine::Scene::FindComponent<CoinHud>()->Child<Engine::Text>("CoinBg/CoinCount");
    Require(counter->GetText() == std::to_string(Managers::UserData()->Coins()), "the counter shows the balance");
}

void Auditor::CheckBooks() {
    const Holdings now = Holdings::Now();
    const int wins = Count("Game_finish");
    const int paidRevives = Count("token_used Revive");
    Require(Managers::UserData()->Coins() >= 0, "the balance is never negative");
    Require(now.coinsEarned - _opening.coinsEarned == _coinsRewarded, "coins come only as rewards");
    // Buying a skin for 300 raises the coins spent and the worth of skins alike, so the shortfall
    // stays put. A paid revive leaves nothing to own and raises it by its price.
    Require(now.Shortfall() - _opening.Shortfall() == paidRevives * CoinValues::BossRevive, "things cost their price");
    Require(paidRevives <= Count("Game_revive"), "a revive that is paid for is had");
    Require(Count("Game_revive") <= Count("Game_fail"), "a failure is revived at most once");
    Require(Count("token_get Box") + Count("token_get BoxVideo") + Count("token_get Boss") <= wins,
            "a win pays at most once");
    Require(Count("token_get FinishCity") <= now.completedCities - _opening.completedCities, "a city pays once");
    // Three wins and one skip since the opening must have moved the level on by exactly four.
    Require(now.level - _opening.level == wins + Count("Game_skip"), "each win or skip leads one level on");
}

void Auditor::CheckVideos() {
    // The count stays at zero while an ad is up and then grows with each call. The reward and its
    // events may arrive some frames apart, so the sums are not compared before the fifth call
    // without an ad.
    _framesSinceAd = Drive::IsPresent("HouseAd") ? 0 : _framesSinceAd + 1;
    if (_framesSinceAd < FRAMES_FOR_AN_AD_TO_REPORT) return;
    // Revives that were not paid for with coins are taken to be paid for with a video.
    const int videoRevives = Count("Game_revive") - Count("token_used Revive");
    Require(Count("token_get BoxVideo") + Count("token_get RewardVideo") + videoRevives == _videosWatched,
            "each video that is watched to its end pays once");
}

void Auditor::CheckPopups() {
    int count = 0;
    std::set<std::string> stacked;
    for (const auto& panel : Engine::Scene::Top().GetAllInChildren<Panel>()) {
        if (!panel->Object().IsActive()) continue;
        const std::string& name = panel->Object().Name();
        Require(stacked.insert(name).second, "there is at most one " + name);
        // A level can be won behind a menu, which then stays buried: the win may bring a prompt or a skin of its own.
        if (name == "WinPanel") stacked = {name};
        _screens.insert(name);
        ++count;
    }
    // Panels buried under a win still count here, although their names were dropped from the set
    // above.
    Require(Panel::ShowingCount() == count, "the count of popups is right");
    _screens.insert(Engine::Scene::ActiveName());
}

int Auditor::Count(const std::string& event) const {
    // A lookup that adds nothing, so that events which never happened do not turn up with a zero
    // in Events.
    const auto found = _events.find(event);
    return found != _events.end() ? found->second : 0;
}
