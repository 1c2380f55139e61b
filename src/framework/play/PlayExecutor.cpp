#include "framework/play/PlayExecutor.h"

#include "engine/assets/Properties.h"
#include "engine/core/Clock.h"
#include "framework/play/PlayExecutorGlobalUpdater.h"

using namespace Engine;

PlayExecutor::~PlayExecutor() {
    Unregister();
}

void PlayExecutor::Configure(const Properties& settings) {
    settings.Read("IsDebuging", IsDebuging);
    settings.Read("LoopCount", LoopCount);
    settings.Read("LoopInterval", LoopInterval);
    settings.Read("LoopIntervalRandom", LoopIntervalRandom);
    settings.Read("IsIgnoreTimeScale", IsIgnoreTimeScale);
    settings.Read("FirstPlayDelayTime", FirstPlayDelayTime);
    settings.Read("FirstPlayDelayTimeRandom", FirstPlayDelayTimeRandom);
    settings.Read("ExFirstPlayDelayTime", _exFirstPlayDelayTime);
    settings.Read("PlaySpeed", PlaySpeed);
    settings.ReadEnum("EDurationPresetIns", EDurationPresetIns, {"None"});
    settings.Read("DurationPlayOnce", DurationPlayOnce);
    settings.Read("IsGlobalUpdate", _isGlobalUpdate);
    settings.Read("IsResetOnExit", IsResetOnExit);
    settings.Read("PlayExecutorUpdateInterval", PlayExecutorUpdateInterval);
    settings.Bind("Handler_DoPlay", *Handler_DoPlay);
    settings.Bind("OnEvent_PlayOnceComplete", *OnEvent_PlayOnceComplete);
    settings.Bind("OnEvent_PlayAllComplete", *OnEvent_PlayAllComplete);
}

void PlayExecutor::CloneUserParams(const PlayExecutor& other) {
    IsDebuging = other.IsDebuging;
    LoopCount = other.LoopCount;
    LoopInterval = other.LoopInterval;
    LoopIntervalRandom = other.LoopIntervalRandom;
    IsIgnoreTimeScale = other.IsIgnoreTimeScale;
    FirstPlayDelayTime = other.FirstPlayDelayTime;
    _exFirstPlayDelayTime = other._exFirstPlayDelayTime;
    PlaySpeed = other.PlaySpeed;
    EDurationPresetIns = other.EDurationPresetIns;
    DurationPlayOnce = other.GetDurationPlayOnceRuntime();
    _isGlobalUpdate = other._isGlobalUpdate;
    Handler_DoPlay = other.Handler_DoPlay;
    OnEvent_PlayOnceComplete = other.OnEvent_PlayOnceComplete;
    OnEvent_PlayAllComplete = other.OnEvent_PlayAllComplete;
}

void PlayExecutor::Init() {
    IsCallerCallComplete = false;
    Reset();
    InnerInit();
}

void PlayExecutor::Reset() {
    if (_run.isReset) return;
    _run = {};
    OnEvent_Reset.Emit();
}

double PlayExecutor::GetCurrentEngineTime() const {
    return IsIgnoreTimeScale ? Clock::Realtime() : Clock::Time();
}

void PlayExecutor::StartProcess(bool isForceRestart) {
    _hasStarted = true;
    if (isForceRestart) Reset();
    if (_run.isProcessing) return;
    FixLoopCount();
    _run.isReset = false;
    _run.processStart = GetCurrentEngineTime();
    _run.isProcessing = true;
    DrawRandomValues();
    DoUpdate(false);
}

void PlayExecutor::DoUpdate(bool isGlobal) {
    if (!IsUpdating() || (_isGlobalUpdate && !isGlobal)) return;
    MeasureProcess();

    if (_run.isPlayExecuting) {
        UpdatePlay();
        if (_run.isPlayExecuting) {
            const bool isOver = IsValidPlayOnceDuration() && _run.timeElapsedOfOnePlay > DurationPlayOnceRunTime();
            if (isOver) SetPlayCompleteOnce();
            return;
        }
        // A listener has ended the play. If it has stopped the whole process, nothing may start it again.
        if (_run.isReset) return;
    }

    if (!_run.playStart) _run.playStart = GetCurrentEngineTime();
    if (_run.isFirstPlayNotStart) {
        if (Since(_run.playStart) >= FirstPlayDelayTimeRuntime()) DoPlay();
    } else if (IsIntervalOver()) {
        TryPlay();
        Handler_DoUpdate.Emit();
    }
}

void PlayExecutor::MeasureProcess() {
    const float elapsed = _run.timeElapsedOfProcess = Since(_run.processStart);
    if (!IsValidPlayOnceDuration()) {
        _processOnePlayProgressPercent = _processProgressPercent = Tag_Invalid_ProgressPercent;
        return;
    }
    if (_run.playedCount == 0) {
        _processOnePlayProgressPercent = elapsed / DurationFirstPlay();
    } else {
        const float inCycle =
            elapsed - DurationFirstPlay() - DurationOtherPlay() * static_cast<float>(_run.playedCount - 1);
        _processOnePlayProgressPercent = inCycle / DurationOtherPlay();
    }
    _processProgressPercent = IsLoopForever() ? Tag_LoopForever_ProgressPercent : elapsed / GetDurationProgress();
}

void PlayExecutor::UpdatePlay() {
    _run.timeElapsedOfOnePlay = Since(_run.playStart);
    _playOnceProgressPercent =
        IsValidPlayOnceDuration() ? _run.timeElapsedOfOnePlay / DurationPlayOnceRunTime() : Tag_Invalid_ProgressPercent;
    _run.deltaTimeOfPlayExecuteUpdate = Since(_run.playUpdate);
    if (_run.deltaTimeOfPlayExecuteUpdate > PlayExecutorUpdateInterval) {
        _run.playUpdate = GetCurrentEngineTime();
        Handler_DoPlayExecuteUpdate.Emit();
    }
}

float PlayExecutor::GetDurationProgress() {
    FixLoopCount();
    if (!IsValidPlayOnceDuration()) return Tag_Invalid_Duration;
    if (IsLoopForever()) return std::numeric_limits<float>::infinity();
    return DurationFirstPlay() + DurationOtherPlay() * static_cast<float>(LoopCount - 1);
}

bool PlayExecutor::TryPlay() {
    if (!IsStillLooping()) return false;
    Register();
    if (!IsPlayDue()) return false;
    DoPlay();
    return true;
}

bool PlayExecutor::IsPlayDue() const {
    if (_run.isPlayExecuting) return IsValidPlayOnceDuration() && Since(_run.playStart) >= DurationPlayOnceRunTime();
    return _run.isFirstPlayNotStart || IsIntervalOver();
}

void PlayExecutor::DoPlay() {
    _run.isFirstPlayNotStart = false;
    _run.isPlayExecuting = true;
    _run.playStart = GetCurrentEngineTime();
    InnerDoPlay();
}

void PlayExecutor::SetPlayCompleteOnce() {
    _run.playEnd = GetCurrentEngineTime();
    _run.isPlayExecuting = false;
    ++_run.playedCount;
    OnEvent_PlayOnceComplete->Emit();
    DrawRandomValues();
    if (!IsStillLooping()) SetPlayAllComplete(true);
}

void PlayExecutor::SetPlayAllComplete(bool /*emitEvent*/) {
    _run.isProcessing = false;
    PlayAllComplete();
}

void PlayExecutor::PlayAllComplete() {
    OnEvent_PlayAllComplete->Emit();
    _run.isComplete = true;
    _hasCompleted = true;
}

void PlayExecutor::DoEnter() {
    OnEvent_Enter.Emit();
}

void PlayExecutor::DoExit() {
    if (IsResetOnExit) Reset();
    OnEvent_Exit.Emit();
}

void PlayExecutor::DoPause() {
    if (_run.isPause) return;
    _run.pauseTime = GetCurrentEngineTime();
    _run.isPause = true;
    OnEvent_Pause.Emit();
}

void PlayExecutor::DoResume() {
    if (!_run.isPause) return;
    _run.lastPauseLength = GetCurrentEngineTime() - _run.pauseTime;
    ShiftByLastPause();
    _run.isPause = false;
    OnEvent_Resume.Emit();
}

void PlayExecutor::DoEnable() {
    if (!_run.isDisable) return;
    ShiftByLastPause();
    _run.isDisable = false;
    DoUpdate(false);
}

void PlayExecutor::DoDisable() {
    if (!_isGlobalUpdate) _run.isDisable = true;
}

void PlayExecutor::ShiftByLastPause() {
    const auto shift = [this](Stamp& stamp) {
        if (stamp) *stamp += _run.lastPauseLength;
    };
    if (_run.isProcessing) shift(_run.processStart);
    if (!_run.isPlayExecuting) return;
    shift(_run.playStart);
    shift(_run.playUpdate);
    if (_run.playedCount >= 2) shift(_run.playEnd);
}

void PlayExecutor::DrawRandomValues() {
    LoopIntervalRandom.TrySetToRandomVal(LoopInterval);
    FirstPlayDelayTimeRandom.TrySetToRandomVal(FirstPlayDelayTime);
}

void PlayExecutor::FixLoopCount() {
    if (LoopCount <= 0 && !IsLoopForever()) LoopCount = 1;
}

void PlayExecutor::SetIsGlobalUpdate(bool isGlobalUpdate, bool isDoGlobalAdd) {
    _isGlobalUpdate = isGlobalUpdate;
    if (isGlobalUpdate) DoEnable();
    if (!isDoGlobalAdd) return;
    if (isGlobalUpdate) {
        Register();
    } else {
        Unregister();
    }
}

void PlayExecutor::Register() {
    if (!_isGlobalUpdate || std::exchange(_isRegistered, true)) return;
    if (const auto updater = PlayExecutorGlobalUpdater::Current()) updater->AddToGlobalUpdater(*this);
}

void PlayExecutor::Unregister() {
    if (!std::exchange(_isRegistered, false)) return;
    if (const auto updater = PlayExecutorGlobalUpdater::Current()) updater->RemoveFromGlobalUpdater(*this);
}
