#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/board/Board.h"
#include "game/board/EffectPool.h"
#include "game/board/GameData.h"
#include "game/board/Hud.h"
#include "game/board/SwipeInput.h"

namespace Engine {
class ClipPlayer;
class ParticleSystem;
}  // namespace Engine
class CarController;
class ExitGateController;
class Metrics;
enum class SkinType : int32_t;

/// The level controller of the puzzle scene. It builds one level, hands touches to its cars, hears from them how the
/// level goes, and ends it. Another level, or another try, means another load of the scene and a new controller.
///
/// The first request to leave the level is the one that counts: after it, nothing is won, lost or skipped.
///
/// How a level ends is in LevelOutcome.cpp.
class GameController : public Engine::Component {
public:
    using Cars = std::vector<Engine::Ref<CarController>>;

    /// None outside the puzzle scene.
    static Engine::Ref<GameController> Current() { return s_current; }

    /// The play record; null until the level is built. It stays here after a win, for the panels.
    std::shared_ptr<GameData> Data;

    /// Won, or lost and not revived.
    bool IsGameOver() const { return _isGameOver; }
    /// Whether the cars have come in.
    bool IsGameStart() const { return _isGameStart; }
    /// Whether touches reach the cars just now.
    bool IsPlaying() const;
    Engine::Ref<Engine::SceneObject> GameCanvas() const { return _canvas; }
    const std::shared_ptr<const Metrics>& GetMetrics() const { return _metrics; }
    Engine::Ref<ExitGateController> ExitGate() const { return _exitGate; }
    int NumOfCarsInPark() const { return _numOfCarsInPark; }
    /// Those that have not passed the exit, in the level's order.
    const Cars& GetCars() const { return _cars; }

    void InitGame();
    /// Brings in the cars and pedestrians of a new boss level, once its challenge has been accepted.
    void BuildBossCars();

    // For the result panels.
    void PlayNext();
    void Replay();
    /// Lets a lost level go on where it stopped.
    void Revive();
    void Skip();
    /// The rating popup, if one is due.
    Engine::Ref<Engine::SceneObject> ShowRateUsIfNeed();

    // For the buttons of the heads-up display.
    void OnReplayClick();
    void ClickSettingBtn();
    void OnSkinClick();
    void OnBuildClick();

    // For the cars and the pedestrians.
    void OnCarMoveOutPark();
    void OnCarDestroyed(CarController& car);
    void OnFailed();
    /// Whether any car has the right of way over this one.
    bool NeedStopBeforeExitPark(const CarController& waitingCar) const;
    bool IsClaimedByAnother(const Engine::Rect& cells, const CarController& claimant) const;
    Engine::Ref<CarController> FindCarAtRect(const Engine::Rect& rect) const;
    Engine::Ref<CarController> FindCarAtPosition(Engine::Vec2 point) const;
    void PlayEmojiAt(const CarController& car);
    void PlayCarCoinAt(const CarController& car);
    /// Shows an emoji over some car every few seconds, until it is stopped or the lot is empty.
    Engine::Sequence RandomShowEmoji();
    void StopRandomShowEmoji() { _isRandomShowEmoji = false; }

    // For the skins.
    /// Puts the chosen body or exhaust on the cars, and refreshes the skin button's red dot.
    void UpdateSkin(SkinType skinType);
    /// Puts on the chosen skin of any kind. Throws for a value that is no kind.
    void ChangeSkin(SkinType skinType);
    /// Without a template the walls are the default ones.
    void RefreshWalls(const Engine::Template* wallTemplate);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void EnterLevel();
    bool IsNewBossLevel() const { return Data->IsBoss() && Data->IsNew(); }
    Engine::Sequence BuildCars();
    Engine::Sequence PlayJumpSounds(float interval);
    Engine::Sequence CheckTutorial();
    void HookTheme();
    Engine::Ref<Engine::SceneObject> Open(std::string_view popup) const;

    Engine::Sequence Win();
    Engine::Sequence Fail();
    void CountWin() const;
    bool ShouldShowRateUs() const;
    /// False if the level is being left already.
    bool BeginLeaving(std::string_view event);

    static inline Engine::Ref<GameController> s_current;

    Engine::Ref<Engine::SceneObject> _canvas;
    Engine::Ref<ExitGateController> _exitGate;
    Board _board;
    Hud _hud;
    SwipeInput _swipeInput;
    EffectPool<Engine::ClipPlayer> _emojiAnimation;
    EffectPool<Engine::ParticleSystem> _carCoinParticleList;

    std::shared_ptr<const Metrics> _metrics;
    Cars _cars;
    int _numOfCarsInPark = 0;
    bool _isGameStart = false;
    bool _isGameOver = false;
    bool _isWon = false;
    bool _isLeaving = false;
    bool _hasCalledCars = false;
    bool _isRandomShowEmoji = true;
};
