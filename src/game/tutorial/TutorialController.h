#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "game/tutorial/TutorialLattice.h"
#include "shell/ui/UISpriteAnim.h"

class Assistant;
class CarController;
class GameController;

/// The hand of the first levels. It swipes over a car that can leave until that car is on the road, and then goes on
/// to the next. On the very first level the assistant explains the game as well.
class TutorialController : public Engine::Component {
public:
    void InitTutorialPanel(const Puzzle& puzzle, const std::vector<Engine::Ref<CarController>>& cars);

private:
    /// With its record, because a car that the player takes out of turn may be gone when the hand gets to it.
    struct Car {
        Engine::Ref<CarController> controller;
        CarData data;

        bool HasLeft() const;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void ShowAssistant();
    void SetCurrentCar();
    void MoveTutorialHand();
    void FinishCurrentCar();
    void HideHand();

    Engine::Ref<GameController> _gameController;
    Engine::Ref<Assistant> _assistant;
    bool _showAssistane = false;
    bool _isDriveFirstCar = false;

    TutorialLattice _lattice;
    std::vector<Car> _cars;  ///< Those that the hand has not finished with.
    std::optional<Car> _currentCar;
    Orientation _handOritentation = Orientation::Unknown;

    Engine::Ref<UISpriteAnim> _hand;
    UISpriteAnim::Sprites _hands;
    Engine::Tween _sequence;
    bool _isPlay = false;
};
