#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class ClipPlayer;
class ParticleSystem;
class Template;
}  // namespace Engine
class Metrics;

/// The barrier across the exit lane. Approaching cars keep it open, and it closes by itself after the last of them.
///
/// Its model is its first child, which has the clips "open" and "close" and may bring its own fireworks as the
/// children "particle_left" and "particle_right".
class ExitGateController : public Engine::Component {
public:
    /// Seconds for which it stays open after the last request.
    static constexpr float KeepOpenTime = 2;

    static const std::shared_ptr<Engine::Template>& DefaultLeftParticle();
    static const std::shared_ptr<Engine::Template>& DefaultRightParticle();

    void UpdatePosition(const Metrics& metrics);
    /// Takes its parts from the model that it has now.
    void Refresh();
    /// Opens it, or keeps it open.
    void Open();
    bool IsOpen() const { return _isOpen; }

    Engine::Ref<Engine::SceneObject> skinTemplateTf;

private:
    void OnUpdate() override;
    void DropParts();
    Engine::Ref<Engine::ParticleSystem> FindFirework(std::string_view name, const Engine::Template* fallback) const;

    Engine::Ref<Engine::ClipPlayer> _anim;
    Engine::Ref<Engine::ParticleSystem> _exitParticleLeft;
    Engine::Ref<Engine::ParticleSystem> _exitParticleRight;
    bool _isOpen = false;
    double _startOpenTime = 0;
};
