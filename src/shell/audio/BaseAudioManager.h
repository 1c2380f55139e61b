#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"
#include "framework/bases/OrderedDictionary.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

/// Plays clips on the main source, or, given a target, on a source of that object's own, such as a car's.
/// Every request is silent while the player has switched the sound off.
class BaseAudioManager : public Engine::Component {
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;
    using Target = Engine::Ref<Engine::SceneObject>;

    /// Null for an unknown name.
    virtual Clip GetAudioClip(std::string_view audioName) const = 0;

    /// Plays it over whatever the source is playing.
    virtual void PlayOneShot(std::string_view audioName, Target targetObj = {});
    void PlayOneShot(const Clip& audioClip, Target targetObj = {});
    /// Plays it in place of the source's present clip.
    virtual void PlayAudio(std::string_view audioName, bool isLoop, Target targetObj = {});
    void PlayAudio(const Clip& audioClip, bool isLoop, Target targetObj = {});

    virtual void StopAudio();
    virtual void StopAudio(Target targetObj);
    // These three leave the main source alone.
    virtual void StopAllAudio();
    virtual void PauseAllAudio();
    virtual void UnPauseAllAudio();
    /// The game has no music.
    virtual void StopMusic() {}
    virtual bool IsPlaying(Target targetObj = {});

    /// For NewAudio.
    void AddGameObjAudio(Target object, Engine::Ref<Engine::AudioSource> source);
    void RemoveGameObjAudio(Target object) { _gameObjAudios.Remove(object); }

private:
    void OnCreate() override;
    Engine::Ref<Engine::AudioSource> SourceOf(Target targetObj) const;
    void ForEachObjectSource(void (Engine::AudioSource::*action)()) const;

    Engine::Ref<Engine::AudioSource> _audioSource;
    OrderedDictionary<Target, Engine::Ref<Engine::AudioSource>> _gameObjAudios;
};
