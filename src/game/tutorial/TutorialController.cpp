/*
 * Leads the player through a level car by car with an animated hand. InitTutorialPanel sets
 * everything up and uses what OnCreate fetched, so OnCreate has to have run by then. From there
 * SetCurrentCar picks a car that the lattice finds a way out for, MoveTutorialHand loops a swipe
 * over it, and OnUpdate waits for the car to leave and calls FinishCurrentCar, which frees its
 * points and picks again. Once no car is left in the park, OnUpdate hides the hand and switches
 * the component off.
 */
#include "game/tutorial/TutorialController.h"

#include <utility>

#include "engine/animation/ObjectTweens.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/extensions/UiExtensions.h"
#include "game/board/GameController.h"
#include "game/cars/CarController.h"
#include "shell/tutorial/Assistant.h"
#include "shell/tutorial/HandFrames.h"

using Engine::Vec3;

namespace {

constexpr float HUD_FADE_SECONDS = 0.4F;
constexpr float FRAME_SECONDS = 0.05F;
constexpr float FADE_SECONDS = 0.2F;
constexpr float PAUSE_SECONDS = 0.2F;
constexpr float SWIPE_SECONDS = 0.8F;
constexpr float RAISED_SCALE = 1.1F;
constexpr float PRESSED_SCALE = 0.7F;
/// From a car's centre to where the hand starts: above its roof, and to the side so as not to hide it.
constexpr Vec3 BESIDE_VERTICAL_CAR{1, 2.2F, 0};
constexpr Vec3 BESIDE_HORIZONTAL_CAR{0, 2.2F, -1};

}  // namespace

// A controller that is gone counts as left. It is tested first because the second test goes
// through it.
bool TutorialController::Car::HasLeft() const {
    return !controller || controller->IsOnRoad();
}

void TutorialController::OnCreate() {
    _gameController = GameController::Current();
    _hands = LoadHandFrames();
    // In the last frame the finger has let go.
    if (!_hands.empty()) _hands.pop_back();
}

void TutorialController::InitTutorialPanel(const Puzzle& puzzle, const std::vector<Engine::Ref<CarController>>& cars) {
    for (const auto& car : cars) {
        _cars.push_back({car, car->Data()});
    }
    // On later levels _assistant stays unset, which is why OnUpdate and FinishCurrentCar look at
    // _showAssistane before they use it.
    if (puzzle.Index.Index <= 0) ShowAssistant();
    _lattice = TutorialLattice(puzzle);
    _hand = Utils::InstantiateFromCommonAb("DoneHand", _gameController->GameCanvas())->Require<UISpriteAnim>();
    _hand->InitSprites(_hands, /*isPlay=*/false, /*isLoop=*/false, FRAME_SECONDS, 0);
    HideHand();
    SetCurrentCar();
}

void TutorialController::ShowAssistant() {
    const auto canvas = _gameController->GameCanvas();
    _assistant = Utils::InstantiateFromCommonAb("Assistant", canvas)->Require<Assistant>();
    _assistant->PlayInitAnimOnLrStructure("Tutorial-Assistant2");
    const auto hud = canvas->Child("Hud")->GetOrAdd<Engine::CanvasGroup>();
    Engine::Fade(hud, 0, HUD_FADE_SECONDS);
    // Or a tap on the bubble would press the unseen buttons beneath it.
    hud->SetBlocksRaycasts(false);
    _showAssistane = true;
}

// Takes the first car in list order that has a way out. If the player has already driven it off,
// the hand stays hidden but _isPlay is still set, so the next OnUpdate finishes the car and frees
// its points for the others.
void TutorialController::SetCurrentCar() {
    for (const Car& car : _cars) {
        _handOritentation = _lattice.GetMoveOritention(car.data);
        if (_handOritentation == Orientation::Unknown) continue;
        _currentCar = car;
        _isPlay = true;
        if (!car.HasLeft()) MoveTutorialHand();
        return;
    }
    _isPlay = false;
    Engine::Log::Error("Having no car can move");
}

// Needs a current car whose controller still exists, which SetCurrentCar has checked.
void TutorialController::MoveTutorialHand() {
    const Engine::Ref<Engine::SceneObject> hand = _hand->Object();
    const CarData& car = _currentCar->data;
    const bool isVertical = OrientationExtensions::IsVertical(car.Orientaion);
    const Vec3 center = _currentCar->controller->Object().Position();
    const Vec3 from = Vec3{center.x, 0, center.z} + (isVertical ? BESIDE_VERTICAL_CAR : BESIDE_HORIZONTAL_CAR);
    const Vec3 to = from + OrientationExtensions::Vector(_handOritentation) * CarTypeExtension::Size(car.Type).y;
    const Vec3 start = Utils::ConvertWorldPosToUIPos(from, *hand->Parent());
    const Vec3 end = Utils::ConvertWorldPosToUIPos(to, *hand->Parent());

    // Captures copies, since the sequence calls it at the end of each loop, long after this method
    // has returned.
    const auto rewind = [hand, start, frames = _hand] {
        hand->SetLocalPosition(start);
        hand->SetLocalScale(RAISED_SCALE);
        frames->ResetAnim();
    };
    rewind();
    // The frames plus a pause: 4 frames give 0.2 + 4 * 0.05 = 0.4 s. The shrink inserted at 0
    // takes equally long but starts together with the fade-in, so it is over 0.2 s before the
    // swipe begins.
    const float pressSeconds = PAUSE_SECONDS + static_cast<float>(_hands.size()) * FRAME_SECONDS;
    _sequence = Engine::TweenSequence(this)
                    .Append(Engine::Fade(_hand->Image(), 1, FADE_SECONDS))
                    .AppendCallback([frames = _hand] { frames->Play(); })
                    .AppendInterval(pressSeconds)
                    .Append(Engine::MoveLocal(hand, end, SWIPE_SECONDS))
                    .Append(Engine::Fade(_hand->Image(), 0, FADE_SECONDS))
                    .AppendCallback(rewind)
                    .Insert(0, Engine::ScaleTo(hand, PRESSED_SCALE, pressSeconds))
                    .SetLoops(Engine::Tween::FOREVER);
}

void TutorialController::OnUpdate() {
    if (_gameController->NumOfCarsInPark() > 0) {
        if (_isPlay && _currentCar->HasLeft()) FinishCurrentCar();
        return;
    }
    _isPlay = false;
    HideHand();
    if (_showAssistane) _assistant->Fadeout();
    // Otherwise this end branch would run again on the next frame and fade the assistant out once
    // more.
    SetEnabled(false);
}

void TutorialController::FinishCurrentCar() {
    // The exchange sets the flag while reading it, so the dialog changes after the first car and
    // not after later ones.
    if (_showAssistane && !std::exchange(_isDriveFirstCar, true)) {
        _assistant->PlayPopOutDialogAnim(
            [assistant = _assistant] { assistant->PlayPopInDialogAnim("Tutorial-Assistant3"); });
    }
    HideHand();

    // Neighbours share points, so the others are marked again.
    _lattice.MarkCar(_currentCar->data, false);
    // _currentCar is a copy, so erasing its entry from the list leaves it valid for the
    // comparison.
    std::erase_if(_cars, [this](const Car& car) { return car.controller == _currentCar->controller; });
    for (const Car& car : _cars) {
        _lattice.MarkCar(car.data, true);
    }
    SetCurrentCar();
}

void TutorialController::HideHand() {
    // Killed first, or the endless loop would fade the hand in again.
    _sequence.Kill();
    ImageExtensions::SetAlpha(*_hand->Image(), 0);
}
