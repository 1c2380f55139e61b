/*
 * Opens the exit gate with fireworks and a vibration, and shuts it again after a while. Refresh
 * collects the clip player and both fireworks from the current skin model and has to run before
 * Open can work. Open and OnUpdate share `_isOpen` and `_startOpenTime`: the first raises the flag
 * and the second clears it.
 */
#include "game/scenery/ExitGateController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "game/level/Metrics.h"
#include "shell/Managers.h"
#include "shell/Utils.h"
#include "shell/audio/VibrationManager.h"
#include "shell/player/UserDataManager.h"

namespace {

constexpr std::string_view OpenStr = "open";
constexpr std::string_view CloseStr = "close";
constexpr std::string_view ParticleLeftStr = "particle_left";
constexpr std::string_view ParticleRightStr = "particle_right";
constexpr float HEIGHT = 0.1F;

}  // namespace

const std::shared_ptr<Engine::Template>& ExitGateController::DefaultLeftParticle() {
    // The function-local static loads the template at the first call and keeps it for all gates
    // from then on.
    static const auto s_defaultLeft =
        Utils::LoadBundleAs<Engine::Template>(Utils::COMMONAB_NAME, "particle_fireworks_left");
    return s_defaultLeft;
}

const std::shared_ptr<Engine::Template>& ExitGateController::DefaultRightParticle() {
    static const auto s_defaultRight =
        Utils::LoadBundleAs<Engine::Template>(Utils::COMMONAB_NAME, "particle_fireworks_right");
    return s_defaultRight;
}

void ExitGateController::UpdatePosition(const Metrics& metrics) {
    Object().SetPosition(metrics.GetExitPosition() + Engine::UP * HEIGHT);
}

void ExitGateController::Refresh() {
    const Engine::Ref<Engine::SceneObject> model = Object().ChildCount() > 0 ? Object().ChildAt(0) : skinTemplateTf;
    // A model that stays needs the parts that it has.
    if (model && model == skinTemplateTf) return;
    // The fireworks and clip player in the fields belong to the former model, so they go before
    // the new ones take their place.
    DropParts();
    skinTemplateTf = model;
    if (!model) {
        Engine::Log::Error("load skin exit failed");
        return;
    }

    _anim = model->Get<Engine::ClipPlayer>();
    if (!_anim) Engine::Log::Error("theme skin {} Exit don't have animation", Managers::UserData()->CurrentThemeSkin());
    _exitParticleLeft = FindFirework(ParticleLeftStr, DefaultLeftParticle().get());
    _exitParticleRight = FindFirework(ParticleRightStr, DefaultRightParticle().get());
    // If the skin changes while the gate is open, the new model jumps to the end of the opening
    // clip instead of playing it again.
    if (_isOpen && _anim) {
        _anim->Play(OpenStr);
        _anim->SetTime(_anim->Length(OpenStr));
    }
}

void ExitGateController::DropParts() {
    for (const auto& firework : {_exitParticleLeft, _exitParticleRight}) {
        if (!firework) continue;
        firework->Stop();
        firework->Object().Destroy();
    }
    if (_anim) _anim->Destroy();
}

Engine::Ref<Engine::ParticleSystem> ExitGateController::FindFirework(std::string_view name,
                                                                     const Engine::Template* fallback) const {
    // The model's own firework goes first; the shared template is instantiated under the model
    // just where that is missing. With neither, the result is empty.
    const auto own = skinTemplateTf->Find(name);
    if (!own && fallback == nullptr) return {};
    return (own ? own : fallback->Instantiate(skinTemplateTf))->Require<Engine::ParticleSystem>();
}

void ExitGateController::Open() {
    // Set even when the gate is already open, so another call restarts the time until it closes.
    _startOpenTime = Engine::Clock::Time();
    if (_isOpen) return;
    if (!_exitParticleLeft) {
        Engine::Log::Error("_exitParticleLeft null");
        return;
    }
    _exitParticleLeft->Play();
    _exitParticleRight->Play();
    if (_anim) _anim->Play(OpenStr);
    _isOpen = true;
    Managers::Vibration()->PlayVibration();
}

void ExitGateController::OnUpdate() {
    if (!_isOpen || Engine::Clock::Time() - _startOpenTime <= KeepOpenTime) return;
    if (_anim) _anim->Play(CloseStr);
    _isOpen = false;
}
