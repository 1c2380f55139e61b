/*
 * Sends each sound request to a source: the main one without a target, otherwise the target's own.
 * Requests by name find their clip through `GetAudioClip` and end in the overload that takes a
 * clip. `NewAudio` components enter and remove the objects' sources in a map, and stopping,
 * pausing or resuming them together walks that map alone.
 */
#include "shell/audio/BaseAudioManager.h"

#include "engine/audio/AudioSource.h"
#include "shell/Managers.h"
#include "shell/audio/NewAudio.h"
#include "shell/player/UserDataManager.h"

using namespace Engine;

namespace {

bool IsSoundOn() {
    return Managers::UserData()->IsSoundOn();
}

// Also drops the loop flag and the clip, so nothing of the old sound is left on the source.
void Silence(AudioSource& source) {
    source.Stop();
    source.SetLoop(false);
    source.SetClip(nullptr);
}

}  // namespace

void BaseAudioManager::OnCreate() {
    _audioSource = GetOrAdd<AudioSource>();
}

void BaseAudioManager::PlayOneShot(std::string_view audioName, Target targetObj) {
    // Tested before the lookup too, so a request made with the sound off does not search for a
    // clip or log an unknown name.
    if (IsSoundOn()) PlayOneShot(GetAudioClip(audioName), targetObj);
}

void BaseAudioManager::PlayOneShot(const Clip& audioClip, Target targetObj) {
    if (IsSoundOn() && audioClip) SourceOf(targetObj)->PlayOneShot(audioClip);
}

void BaseAudioManager::PlayAudio(std::string_view audioName, bool isLoop, Target targetObj) {
    if (IsSoundOn()) PlayAudio(GetAudioClip(audioName), isLoop, targetObj);
}

void BaseAudioManager::PlayAudio(const Clip& audioClip, bool isLoop, Target targetObj) {
    if (!IsSoundOn() || !audioClip) return;
    // Fetched after the checks, since `SourceOf` may add components to the target.
    AudioSource& source = *SourceOf(targetObj);
    source.SetClip(audioClip);
    source.SetLoop(isLoop);
    source.Play();
}

void BaseAudioManager::StopAudio() {
    Silence(*_audioSource);
}

void BaseAudioManager::StopAudio(Target targetObj) {
    // The target must exist here: an empty one does not fall back to the main source.
    Silence(*targetObj->GetOrAdd<AudioSource>());
}

void BaseAudioManager::StopAllAudio() {
    ForEachObjectSource(&AudioSource::Stop);
}

void BaseAudioManager::PauseAllAudio() {
    ForEachObjectSource(&AudioSource::Pause);
}

void BaseAudioManager::UnPauseAllAudio() {
    ForEachObjectSource(&AudioSource::UnPause);
}

bool BaseAudioManager::IsPlaying(Target targetObj) {
    return SourceOf(targetObj)->IsPlaying();
}

void BaseAudioManager::AddGameObjAudio(Target object, Ref<AudioSource> source) {
    // The first source registered for an object stays; a later one is ignored.
    if (_gameObjAudios.Find(object) == nullptr) _gameObjAudios.Set(object, source);
}

Ref<AudioSource> BaseAudioManager::SourceOf(Target targetObj) const {
    if (!targetObj) return _audioSource;
    const Ref<AudioSource>* registered = _gameObjAudios.Find(targetObj);
    // The added `NewAudio` registers its source when created, so later calls find it in the map.
    return registered != nullptr ? *registered : targetObj->GetOrAdd<NewAudio>()->AudioSource();
}

// Takes the action as a member pointer, so stop, pause and resume share one loop and its test for
// sources that are gone.
void BaseAudioManager::ForEachObjectSource(void (AudioSource::*action)()) const {
    for (const auto& [object, source] : _gameObjAudios) {
        if (source) (*source.*action)();
    }
}
