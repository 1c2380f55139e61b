/*
 * Enters its object's sound source in the audio manager's map on creation and removes the entry on
 * destruction.
 */
#include "shell/audio/NewAudio.h"

#include "engine/audio/AudioSource.h"
#include "shell/Managers.h"
#include "shell/audio/AudioManager.h"

// Adds the source on first use and returns the same one afterwards.
Engine::Ref<Engine::AudioSource> NewAudio::AudioSource() const {
    return GetOrAdd<Engine::AudioSource>();
}

void NewAudio::OnCreate() {
    Managers::Audio()->AddGameObjAudio(Object(), AudioSource());
}

void NewAudio::OnDestroy() {
    // At shutdown the manager may have gone first.
    if (Managers::Audio()) Managers::Audio()->RemoveGameObjAudio(Object());
}
