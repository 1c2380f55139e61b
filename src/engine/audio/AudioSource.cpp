/*
 * Keeps one record for each sound under way, holding the mixer's voice and the real time at which
 * the sound will end. Play and PlayOneShot both go through Begin, which adds the record; volume,
 * pause and stop walk the records and pass the change on to the mixer. IsPlaying asks only the
 * records and the clock.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Archive.h"
#include "engine/assets/Properties.h"
#include "engine/core/Clock.h"

namespace Engine {

void AudioSource::Configure(const Properties& settings) {
    settings.Read("sound", _clip);
    settings.Read("loop", _loop);
    SetVolume(settings.Get("volume", _volume));
}

void AudioSource::SetVolume(float volume) {
    // NaN fails the comparison and so becomes 0, as a negative volume does.
    _volume = volume > 0 ? std::min(volume, 1.0F) : 0;
    for (const Playback& playback : _playbacks) {
        Mixer::SetVolume(playback.voice, _volume);
    }
}

void AudioSource::Play() {
    // At most one record is not a one-shot, because the old one goes before Begin adds another.
    const auto last = std::ranges::find(_playbacks, false, &Playback::isOneShot);
    if (last != _playbacks.end()) {
        Mixer::Stop(last->voice);
        _playbacks.erase(last);
    }
    Begin(_clip, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip) {
    Begin(std::move(clip), true);
}

void AudioSource::Begin(std::shared_ptr<const AudioClip> clip, bool isOneShot) {
    if (!clip || !IsRunning()) return;
    const double now = Clock::Realtime();
    // A paused record is judged by the time of its pause: with its end at 10 and a pause at 8, it
    // stays even when now is 50.
    std::erase_if(_playbacks, [now](const Playback& old) { return old.endTime <= old.pauseTime.value_or(now); });

    const bool loop = _loop && !isOneShot;
    const double endTime = loop ? std::numeric_limits<double>::infinity() : now + clip->Length();
    _playbacks.push_back({Mixer::Play(std::move(clip), loop, _volume), isOneShot, endTime});
}

void AudioSource::Stop() {
    for (const Playback& playback : _playbacks) {
        Mixer::Stop(playback.voice);
    }
    _playbacks.clear();
}

void AudioSource::Pause() {
    for (Playback& playback : _playbacks) {
        // A second Pause must keep the first pause time, or UnPause would add too little.
        if (playback.pauseTime) continue;
        playback.pauseTime = Clock::Realtime();
        Mixer::SetPaused(playback.voice, true);
    }
}

void AudioSource::UnPause() {
    for (Playback& playback : _playbacks) {
        if (!playback.pauseTime) continue;
        // An end at 10, paused at 8 and resumed at 15, becomes 17.
        playback.endTime += Clock::Realtime() - *playback.pauseTime;
        playback.pauseTime.reset();
        Mixer::SetPaused(playback.voice, false);
    }
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(_playbacks, [](const Playback& playback) {
        return !playback.pauseTime && Clock::Realtime() < playback.endTime;
    });
}

}  // namespace Engine
