#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class AudioSource;
}

/// Gives its object a sound source of its own, which the audio manager knows of for as long as the object lives.
class NewAudio : public Engine::Component {
public:
    Engine::Ref<Engine::AudioSource> AudioSource() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
};
