#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "engine/core/Signal.h"
#include "framework/bases/SimpleUID.h"
#include "framework/play/RandomValue.h"

enum class EDurationPreSet { None };

/// A timer for playing something: after a delay, several times with a pause between, at a chosen speed. It does not
/// know what is played. It raises an event at each step, and whoever listens does the work.
///
/// The process runs: waiting, playing, between plays, playing, and so on until it is complete. Its owner steps it with
/// DoUpdate, or the PlayExecutorGlobalUpdater does.
///
/// Settings: its public fields, `ExFirstPlayDelayTime`, `IsGlobalUpdate`, and bindings for its three shared events.
class PlayExecutor : public NormalWithSUID<PlayExecutor> {
public:
    using Event = Engine::Signal<>;
    using RandomFloatValue = Kestrane::Script::Utils::Gizmo::RandomFloatValue;

    static constexpr int Tag_LoopForever = -1;
    /// A play without a duration runs until SetPlayCompleteOnce.
    static constexpr float Tag_Invalid_Duration = -1;
    static constexpr float Tag_Invalid_ProgressPercent = std::numeric_limits<float>::quiet_NaN();
    static constexpr float Tag_LoopForever_ProgressPercent = -std::numeric_limits<float>::infinity();

    PlayExecutor() = default;
    virtual ~PlayExecutor();

    void Configure(const Engine::Properties& settings);
    /// Takes the other's settings, and shares its three shared events.
    virtual void CloneUserParams(const PlayExecutor& other);
    virtual void Init();
    virtual void Reset();

    void StartProcess(bool isForceRestart);
    void StopProcess() { Reset(); }
    /// One step. A global executor takes only those of the global updater.
    virtual void DoUpdate(bool isGlobal);
    /// Starts a further play if one is due.
    virtual bool TryPlay();
    void SetPlayCompleteOnce();
    void SetPlayAllComplete(bool emitEvent);

    virtual void DoEnter();
    virtual void DoExit();
    /// A pause lengthens the running play, but neither the first delay nor the time between plays.
    virtual void DoPause();
    virtual void DoResume();
    virtual void DoEnable();
    virtual void DoDisable();
    virtual void SetPlaySpeed(float speed) { PlaySpeed = speed; }
    void SetForceDisable(bool bVal) { _forceDisable = bVal; }
    /// With `isDoGlobalAdd` it also joins or leaves the global updater now.
    void SetIsGlobalUpdate(bool isGlobalUpdate, bool isDoGlobalAdd);

    bool ForceDisable() const { return _forceDisable; }
    bool IsUpdating() const { return _run.isProcessing && !_run.isPause && !_run.isDisable && !_forceDisable; }
    bool IsLoopForever() const { return LoopCount == Tag_LoopForever; }
    bool IsStillLooping() const { return IsLoopForever() || _run.playedCount < LoopCount; }
    bool IsComplete() const { return _run.isComplete; }
    /// These two stay true through a reset.
    bool HasStarted() const { return _hasStarted; }
    bool HasCompleted() const { return _hasCompleted; }
    double GetCurrentEngineTime() const;

    // Durations in seconds. Those named "runtime" are divided by the speed.
    static float GetPresetDuration(EDurationPreSet /*ePreset*/) { return Tag_Invalid_Duration; }
    static bool IsValidDuration(float d) { return d != Tag_Invalid_Duration; }
    bool IsValidPlayOnceDuration() const { return IsValidDuration(DurationPlayOnce); }
    bool IsValidPlayOnceDurationRuntime() const { return IsValidPlayOnceDuration(); }
    float GetDurationPlayOnceRuntime() const { return DurationPlayOnce; }
    float DurationPlayOnceRunTime() const { return DurationPlayOnce / PlaySpeed; }
    float ExPlayDelayTimeRunTime() const { return _exFirstPlayDelayTime / PlaySpeed; }
    float FirstPlayDelayTimeRuntime() const { return FirstPlayDelayTime / PlaySpeed + ExPlayDelayTimeRunTime(); }
    float LoopIntervalRuntime() const { return LoopInterval / PlaySpeed; }
    float DurationFirstPlay() const { return FirstPlayDelayTimeRuntime() + DurationPlayOnceRunTime(); }
    float DurationOtherPlay() const { return LoopIntervalRuntime() + DurationPlayOnceRunTime(); }
    /// Of the whole process: none without a play's duration, infinite when it loops forever.
    float GetDurationProgress();

    // As of the last step. The three fractions are NaN without a duration.
    float TimeElapsedOfProcess() const { return _run.timeElapsedOfProcess; }
    float TimeElapsedOfOnePlay() const { return _run.timeElapsedOfOnePlay; }
    float DeltaTimeOfPlayExecuteUpdate() const { return _run.deltaTimeOfPlayExecuteUpdate; }
    float ProcessProgressPercent() const { return _processProgressPercent; }
    /// Of the present cycle: a delay or a pause, and the play after it.
    float ProcessOnePlayProgressPercent() const { return _processOnePlayProgressPercent; }
    float PlayOnceProgressPercent() const { return _playOnceProgressPercent; }

    bool IsDebuging = false;
    int LoopCount = 1;
    float LoopInterval = 0;
    RandomFloatValue LoopIntervalRandom;
    bool IsIgnoreTimeScale = false;
    float FirstPlayDelayTime = 0;
    RandomFloatValue FirstPlayDelayTimeRandom;
    float PlaySpeed = 1;
    EDurationPreSet EDurationPresetIns = EDurationPreSet::None;
    float DurationPlayOnce = Tag_Invalid_Duration;
    bool IsResetOnExit = true;
    /// The least time between two Handler_DoPlayExecuteUpdate.
    float PlayExecutorUpdateInterval = 0;
    bool IsCallerCallComplete = false;

    std::shared_ptr<Event> Handler_DoPlay = std::make_shared<Event>();
    std::shared_ptr<Event> OnEvent_PlayOnceComplete = std::make_shared<Event>();
    std::shared_ptr<Event> OnEvent_PlayAllComplete = std::make_shared<Event>();

    Event OnEvent_Enter;
    Event OnEvent_Exit;
    Event OnEvent_Pause;
    Event OnEvent_Resume;
    Event OnEvent_Reset;
    /// After each attempt to start a further play.
    Event Handler_DoUpdate;
    /// Again and again while a play runs.
    Event Handler_DoPlayExecuteUpdate;

protected:
    virtual void InnerInit() { Register(); }
    virtual void DoPlay();
    virtual void InnerDoPlay() { Handler_DoPlay->Emit(); }
    virtual void PlayAllComplete();

private:
    /// A moment, moved forward by the pauses since.
    using Stamp = std::optional<double>;

    /// All that a reset forgets.
    struct Run {
        bool isReset = true;
        bool isProcessing = false;
        bool isFirstPlayNotStart = true;
        bool isPlayExecuting = false;
        bool isPause = false;
        bool isDisable = false;
        bool isComplete = false;
        int playedCount = 0;

        Stamp processStart;
        /// Before the first play, where its delay counts from.
        Stamp playStart;
        Stamp playEnd;
        Stamp playUpdate;
        double pauseTime = 0;
        double lastPauseLength = 0;

        float timeElapsedOfProcess = 0;
        float timeElapsedOfOnePlay = 0;
        float deltaTimeOfPlayExecuteUpdate = 0;
    };

    float Since(Stamp stamp) const { return static_cast<float>(GetCurrentEngineTime() - stamp.value_or(0)); }
    bool IsIntervalOver() const { return Since(_run.playEnd) >= LoopIntervalRuntime(); }
    bool IsPlayDue() const;
    void MeasureProcess();
    void UpdatePlay();
    void ShiftByLastPause();
    void DrawRandomValues();
    void FixLoopCount();
    void Register();
    void Unregister();

    float _exFirstPlayDelayTime = 0;
    bool _isGlobalUpdate = false;
    bool _isRegistered = false;
    bool _forceDisable = false;
    bool _hasStarted = false;
    bool _hasCompleted = false;
    Run _run;
    float _processProgressPercent = 0;
    float _processOnePlayProgressPercent = 0;
    float _playOnceProgressPercent = 0;
};
