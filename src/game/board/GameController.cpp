/*
 * Builds a level of the puzzle scene and runs its play. OnCreate gathers the scene's objects,
 * OnStart waits for the update dialog's callback, and InitGame then builds the lot from the
 * current play record. Cars come in through a timed sequence, at whose end play opens; from then
 * on each frame adds to the play time and passes the first touch on. A new boss level holds its
 * cars and pedestrians back until BuildBossCars is called. Cars and pedestrians query the shared
 * car list here for collisions and right of way.
 */
#include "game/board/GameController.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "framework/input/InputWrapper.h"
#include "game/board/CameraFit.h"
#include "game/board/JumpInSchedule.h"
#include "game/board/LevelEvents.h"
#include "game/cars/CarController.h"
#include "game/level/Metrics.h"
#include "game/scenery/ExitGateController.h"
#include "game/tutorial/TutorialController.h"
#include "services/ads/AdManager.h"
#include "services/server/UpdateManager.h"
#include "shell/Managers.h"
#include "shell/audio/AudioManager.h"
#include "shell/player/UserDataManager.h"
#include "shell/ui/Panel.h"
#include "skins/SkinManager.h"

using Engine::Ref;

namespace {

/// A record with less play time than this is being entered, not resumed.
constexpr float ENTER_EVENT_DURATION = 0.1F;

constexpr float CARS_DELAY = 0.1F;
constexpr size_t MAX_JUMP_SOUNDS = 10;

constexpr float TUTORIAL_DELAY = 0.2F;
constexpr int LAST_TUTORIAL_LEVEL = 2;
constexpr float RANDOM_EMOJI_INTERVAL = 3;

// Returns the first match in the level's order, or null. Empty references in the list are passed
// over.
template <class Predicate>
Ref<CarController> FindCar(const GameController::Cars& cars, Predicate matches) {
    const auto found = std::ranges::find_if(cars, [&](Ref<CarController> car) { return car && matches(*car); });
    return found != cars.end() ? *found : nullptr;
}

}  // namespace

void GameController::OnCreate() {
    if (const auto camera = Engine::Camera::Main()) {
        camera->SetTransparencySortMode(Engine::Camera::SortMode::Default);
        camera->SetTransparencySortAxis(Engine::FORWARD);
    }
    s_current = this;
    _board = Board(Object());
    // The canvas has to be found before the display and the effect pools, which are all built on
    // it.
    _canvas = Engine::Scene::Find("GameCanvas");
    _hud = Hud(*_canvas, *this);
    _emojiAnimation = {"Emoji", _canvas->Child("Emoji")};
    _carCoinParticleList = {"coins", _canvas->Child("CarCoin")};
    _exitGate = Child<ExitGateController>("Exit");
}

void GameController::OnStart() {
    // Without the managers no level is built: Data stays null, and IsPlaying() stays false.
    if (!Managers::IsReady()) return;
    Managers::Updates()->ShowDialogIfNeed(Engine::Owned(this, [this] { EnterLevel(); }));
}

void GameController::EnterLevel() {
    InitGame();
    Managers::Ads()->ShowBanner();
    Managers::Ads()->ShowInterstitial(AdUnit::GameEnter);
}

void GameController::InitGame() {
    _isGameOver = false;
    Data = GameData::Current();
    const Puzzle& puzzle = Data->Puzzle;
    _numOfCarsInPark = static_cast<int>(puzzle.Cars.size());
    // Cars and pedestrians of a new boss level are left out below, and wait for the challenge to
    // be accepted.
    if (IsNewBossLevel()) {
        Open("MaskChallengePanel");
    } else if (!Managers::IsFirstEnterGame) {
        Utils::ShowOutLoading();
    }
    _hud.SetUp(*Data);

    Metrics metrics(puzzle);
    // The visible area must be known before the metrics are shared, as they are constant from then
    // on, and BuildGround sizes the ground by it.
    metrics.SetVisibleRect(FitCamera(*Engine::Camera::Main(), puzzle));
    _metrics = std::make_shared<const Metrics>(metrics);
    _board.BuildScene(metrics, Data->IsBoss());
    _board.BuildGround(metrics);
    _exitGate->UpdatePosition(metrics);
    if (!IsNewBossLevel()) Run(BuildCars());
    RefreshWalls(nullptr);
    _board.BuildObstacles(metrics, puzzle.Obstacles);
    if (!IsNewBossLevel()) Board::BuildGrandmas(_metrics, puzzle.Grandmas);
    Run(CheckTutorial());

    if (Data->Duration < ENTER_EVENT_DURATION) LevelEvents::Log("Game_enter", Data.get());
    // This has to come after the checks of IsNewBossLevel() above, which read the same mark.
    // Cleared earlier, it would let a new boss level's cars in before the challenge is accepted.
    Data->SetIsNew(false);
    Managers::IsFirstEnterGame = false;
    HookTheme();
}

void GameController::BuildBossCars() {
    // BuildCars sets this mark, so a repeated call, or one for a level whose cars came in with
    // InitGame, adds no second set.
    if (_hasCalledCars) return;
    Run(BuildCars());
    Board::BuildGrandmas(_metrics, Data->Puzzle.Grandmas);
}

Engine::Sequence GameController::BuildCars() {
    _hasCalledCars = true;
    co_await Engine::Seconds(CARS_DELAY);
    const bool isBoss = Data->IsBoss();
    const JumpInSchedule schedule(isBoss,
                                  isBoss ? _metrics->MaxRows() / 2 : static_cast<int>(Data->Puzzle.Cars.size()));
    CarSkinData& carSkin = *Managers::Skin()->GetUpdatedCurrentCarSkinData();
    Managers::Skin()->SetExhaustCurLoadedSkinRes(Managers::Skin()->GetStoredSkinId(SkinType::Exhaust));
    Run(PlayJumpSounds(schedule.Interval()));

    for (const CarData& record : Data->Puzzle.Cars) {
        const Ref<CarController> car = _board.BuildCar(*_metrics, record);
        const Engine::Vec3 offset = glm::abs(car->Object().LocalPosition());
        // In a boss level the delay goes by the larger distance from the centre along either axis,
        // so cars come in ring by ring: one at x -3 and z 5 counts as 5. Otherwise it goes by the
        // car's place in the list, 0 for the first, as the car is added only afterwards.
        car->JumpIn(schedule.DelayOf(isBoss ? std::max(offset.x, offset.z) : static_cast<float>(_cars.size())));
        car->SetPuzzleIndex(Data->Index().GlobalIndex);
        car->ChangeSkin(carSkin);
        _cars.push_back(car);
    }

    // Touches are ignored until the last jump is over, since IsPlaying() needs the mark set here.
    co_await Engine::Seconds(schedule.UntilPlay());
    _isGameStart = true;
}

Engine::Sequence GameController::PlayJumpSounds(float interval) {
    // One sound for each car up to the limit: 4 cars give 4 sounds, 25 give 10. The wait comes
    // before each sound, the first included.
    for (size_t count = std::min(Data->Puzzle.Cars.size(), MAX_JUMP_SOUNDS); count > 0; --count) {
        co_await Engine::Seconds(interval);
        Managers::Audio()->PlayOneShot(AudioEffects::CarJump);
    }
}

Engine::Sequence GameController::CheckTutorial() {
    // This wait is longer than CARS_DELAY, 0.2 against 0.1 seconds, so that cars brought in by
    // InitGame are in the list when the tutorial receives it.
    co_await Engine::Seconds(TUTORIAL_DELAY);
    if (Data->Index().GlobalIndex > LAST_TUTORIAL_LEVEL) co_return;
    Object().Add<TutorialController>()->InitTutorialPanel(Data->Puzzle, _cars);
}

void GameController::HookTheme() {
    Engine::Signal<>& themeChanged = Managers::Skin()->OnThemeSkinChanged();
    // Clearing drops the listeners of earlier controllers, which the skin manager would otherwise
    // keep. The new ones are connected before the theme is changed, so that they hear of that
    // change.
    themeChanged.Clear();
    themeChanged.Connect(_exitGate.Get(), &ExitGateController::Refresh);
    themeChanged.Connect(this, Engine::Archive::UnloadUnusedAssets);
    Managers::Skin()->ChangeThemeSkin();
}

void GameController::RefreshWalls(const Engine::Template* wallTemplate) {
    _board.RefreshWalls(Data->Puzzle.Wall, wallTemplate);
}

void GameController::UpdateSkin(SkinType skinType) {
    _hud.RefreshSkinNotify();
    // For a theme only the red dot is refreshed here; ChangeSkin is what puts a theme on.
    if (skinType == SkinType::Car || skinType == SkinType::Exhaust) ChangeSkin(skinType);
}

void GameController::ChangeSkin(SkinType skinType) {
    SkinManager& skins = *Managers::Skin();
    switch (skinType) {
    case SkinType::Car:
        // The board is asked instead of _cars, so that cars already past the exit but still in
        // sight change as well.
        for (const Ref<CarController> car : _board.AllCars()) {
            car->ChangeSkin(*skins.GetUpdatedCurrentCarSkinData());
        }
        return;
    case SkinType::Exhaust:
        for (const Ref<CarController> car : _board.AllCars()) {
            car->ChangeExhaustSkin(*skins.GetCurrentExhaustSkinData());
        }
        return;
    case SkinType::Theme: return skins.ChangeThemeSkin();
    case SkinType::End: return;
    }
    throw std::out_of_range("skinType");
}

bool GameController::IsPlaying() const {
    return Data && _isGameStart && !_isGameOver && Panel::ShowingCount() == 0;
}

void GameController::OnUpdate() {
    // Time spent in a panel, or before the cars are in, does not count as play time, and the back
    // key does nothing then.
    if (!IsPlaying()) return;
    Data->Duration += Engine::Clock::DeltaTime();
    if (InputWrapper::Input::touchCount() > 0) _swipeInput.Handle(InputWrapper::Input::GetTouch(0));
    if (Engine::Input::BackKeyDown()) Open("QuitPanel");
}

Ref<Engine::SceneObject> GameController::Open(std::string_view popup) const {
    return Utils::InstantiateFromCommonAb(popup, _canvas);
}

void GameController::ClickSettingBtn() {
    Open("SettingPanel");
}

void GameController::OnSkinClick() {
    if (_isGameOver) return;
    // The mark is cleared before the refresh, so that the red dot goes out with this click.
    Managers::UserData()->SetIsShowSkinNotify(false);
    _hud.RefreshSkinNotify();
    Open("SkinPanel");
}

bool GameController::NeedStopBeforeExitPark(const CarController& waitingCar) const {
    return static_cast<bool>(FindCar(_cars, [&](const CarController& car) { return car.IsPassingCar(waitingCar); }));
}

bool GameController::IsClaimedByAnother(const Engine::Rect& cells, const CarController& claimant) const {
    // The claimant is left out by its address; otherwise its own claim would block it.
    return static_cast<bool>(
        FindCar(_cars, [&](const CarController& car) { return &car != &claimant && car.Claims(cells); }));
}

Ref<CarController> GameController::FindCarAtRect(const Engine::Rect& rect) const {
    return FindCar(_cars, [&](const CarController& car) { return car.Overlaps(rect); });
}

Ref<CarController> GameController::FindCarAtPosition(Engine::Vec2 point) const {
    return FindCar(_cars, [&](const CarController& car) { return car.Contains(point); });
}

void GameController::PlayEmojiAt(const CarController& car) {
    Engine::ClipPlayer& emoji = _emojiAnimation.TakeAt(car.GetPositionOfDriver());
    // Copies are used again, so each showing needs a newly picked picture before it plays.
    emoji.Object().GetInChildren<Engine::Image>()->SetSprite(Utils::GetRandomFailEmoji());
    emoji.Play();
}

void GameController::PlayCarCoinAt(const CarController& car) {
    if (!Data->IsBoss()) _carCoinParticleList.TakeAt(car.GetPositionOfCarCoin()).Play();
}

Engine::Sequence GameController::RandomShowEmoji() {
    double nextTime = Engine::Clock::Time() + RANDOM_EMOJI_INTERVAL;
    while (_isRandomShowEmoji && _numOfCarsInPark > 0) {
        if (Engine::Clock::Time() >= nextTime && !_cars.empty()) {
            PlayEmojiAt(*_cars[Engine::Random::Range(0, static_cast<int>(_cars.size()))]);
            // The next time is counted from the due time, not from now, so late frames do not
            // shift the beat: a start at 10 gives 13, 16 and 19. While the list is empty the time
            // stays due, and the emoji appears as soon as there is a car.
            nextTime += RANDOM_EMOJI_INTERVAL;
        }
        co_await Engine::NextFrame();
    }
}
