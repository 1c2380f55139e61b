/*
 * Decides how a level ends and where the player goes from there. Cars report leaving the park and,
 * separately, their destruction; losing the last car wins the level, while a failure report loses
 * it. Three flags keep the endings apart: `_isGameOver` holds off a second result, `_isWon` bars a
 * revive, and `_isLeaving` lets a single way out of the scene run.
 */
#include <utility>

#include "engine/core/Log.h"
#include "game/board/GameController.h"
#include "game/board/LevelEvents.h"
#include "game/board/RateInterval.h"
#include "game/cars/CarController.h"
#include "services/ads/AdManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/RemoteConfigKeys.h"
#include "shell/Managers.h"
#include "shell/assets/ArchiveWarmer.h"
#include "shell/audio/AudioManager.h"
#include "shell/player/UserDataManager.h"

namespace {

/// Lets the player see what happened before a panel covers it.
constexpr float RESULT_PANEL_DELAY = 0.8F;

}  // namespace

void GameController::OnCarMoveOutPark() {
    if (--_numOfCarsInPark <= 0) _hud.RetireButtons();
}

void GameController::OnCarDestroyed(CarController& car) {
    Engine::Log::Info("OnCarDestroyed");
    std::erase(_cars, Engine::Ref(car));
    // A last car that goes after a failure wins nothing here; `Revive()` looks at the empty list
    // again for that case.
    if (_cars.empty() && !_isGameOver && !_isLeaving) Run(Win());
}

Engine::Sequence GameController::Win() {
    _isGameOver = true;
    _isWon = true;
    // Both events must be logged before `CountWin()` advances the index, or the milestone would be
    // that of the next level.
    LevelEvents::Log("Game_finish", Data.get());
    LevelEvents::LogStageClear(Managers::UserData()->CurrentPuzzleIndex());
    if (!ShouldShowRateUs()) Managers::Ads()->ShowInterstitial(AdUnit::GameFinish);
    CountWin();
    // Read again after `CountWin()`, so the ads get the index of the level now reached.
    Managers::Ads()->SetGameLevel(Managers::UserData()->CurrentPuzzleIndex());
    // The next scene must not find the finished record. The panel below is still chosen from
    // `Data`, not from the current record.
    GameData::ClearCurrent();

    Managers::Audio()->PlayOneShot(AudioEffects::Win);
    Open("done_fireworks_left");
    Open("done_fireworks_right");
    co_await Engine::Seconds(RESULT_PANEL_DELAY);
    Open(Data->IsBoss() ? "BossWinPanel" : "WinPanel");
}

void GameController::CountWin() const {
    Managers::UserData()->AdvancePuzzleIndex();
    Managers::UserData()->CountCompletedPuzzle(Data->IsBoss());
}

void GameController::OnFailed() {
    if (!_isGameOver && !_isLeaving) Run(Fail());
}

Engine::Sequence GameController::Fail() {
    _isGameOver = true;
    ++Data->FailCount;
    LevelEvents::Log("Game_fail", Data.get());
    co_await Engine::Seconds(RESULT_PANEL_DELAY);
    // The player may have left by `Skip()` during the delay, and then no panel should open.
    if (!_isLeaving) Open(Data->IsBoss() ? "BossFailPanel" : "FailPanel");
}

void GameController::Revive() {
    if (!_isGameOver || _isWon || _isLeaving) return;
    ++Data->ReviveCount;
    LevelEvents::Log("Game_revive", Data.get());
    _isGameOver = false;
    if (_cars.empty()) Run(Win());
}

bool GameController::BeginLeaving(std::string_view event) {
    // The exchange returns the old value, so the first caller goes on and later ones get false.
    // The event is therefore logged once per scene.
    if (std::exchange(_isLeaving, true)) return false;
    LevelEvents::Log(event, Data.get());
    return true;
}

void GameController::PlayNext() {
    if (!_isGameOver || !BeginLeaving("Game_finish_next")) return;
    GameData::ClearCurrent();
    Run(Utils::ReloadScene());
}

void GameController::OnReplayClick() {
    if (!_isGameOver) Replay();
}

void GameController::Replay() {
    if (std::exchange(_isLeaving, true)) return;
    if (Data) {
        ++Data->ReplayCount;
        LevelEvents::Log("Game_replay", Data.get());
    }
    // The current record is kept, unlike in `PlayNext()` and `Skip()`, so its counts carry on into
    // the next try.
    Run(Utils::ReloadScene());
}

void GameController::Skip() {
    if (!BeginLeaving("Game_skip")) return;
    GameData::ClearCurrent();
    // The index moves on without `CountCompletedPuzzle()`, so a skipped level is not counted as
    // completed. It has to move before the reload, which should meet the new level.
    Managers::UserData()->AdvancePuzzleIndex();
    Run(Utils::ReloadScene());
}

void GameController::OnBuildClick() {
    if (_isGameOver || !BeginLeaving("Menu_city_click")) return;
    Managers::UserData()->SetIsShowBuildNotify(false);
    _hud.RefreshBuildNotify();
    if (Utils::IsChangingScene()) return;
    Run(ArchiveWarmer::Warm(std::string(Utils::CITY_NAME)));
    Utils::LoadSceneAsync(*this, Utils::CITY_SCENE_NAME, [] {
        AssetBundleHelper::Load(Utils::CITY_NAME);
        ArchiveWarmer::Finish();
    });
}

bool GameController::ShouldShowRateUs() const {
    if (!Managers::UserData()->RateUsEnabled() || Data->IsBoss()) return false;
    const auto levels = Managers::Firebase()->GetStringRemoteConfig(RemoteConfigKeys::RATE_SHOW);
    // The list holds numbers one higher than the index: index 4 matches an entry of 5.
    return levels && RateInterval::Contains(*levels, Data->Index().Index + 1);
}

Engine::Ref<Engine::SceneObject> GameController::ShowRateUsIfNeed() {
    return ShouldShowRateUs() ? Open("RatePanelAndroid") : nullptr;
}
