/*
 * Plays one clip at a time on the objects below it. Begin looks up the targets and puts the player
 * on a shared list; AdvanceAll walks that list, and Advance shows the new pose before it raises
 * the events that are due. Setters and event handlers may start or stop clips in the middle of
 * this, so the code holds its own reference to the clip and checks `_takeCount` after each event.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Clip.h"
#include "engine/assets/Archive.h"
#include "engine/assets/Properties.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

std::vector<Ref<ClipPlayer>> s_playing;

}  // namespace

void ClipPlayer::Configure(const Properties& settings) {
    settings.Read("clips", _clips);
    settings.Read("autoplay", _playsWhenEnabled);
}

void ClipPlayer::OnEnable() {
    if (_playsWhenEnabled) Play();
}

std::shared_ptr<const Clip> ClipPlayer::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &Clip::ShortName);
    return found != _clips.end() ? *found : nullptr;
}

void ClipPlayer::Play(std::string_view name) {
    // A clip that is already running goes on and is not restarted.
    if (IsPlaying(name)) return;
    if (std::shared_ptr<const Clip> clip = FindClip(name)) {
        Begin(std::move(clip));
    } else {
        Log::Error("{} has no clip {}", Object().Path(), name);
    }
}

void ClipPlayer::Play() {
    if (!_clips.empty()) Play(_clips.front()->ShortName());
}

void ClipPlayer::Begin(std::shared_ptr<const Clip> clip) {
    _clip = std::move(clip);
    // Marks a new take even when the same clip begins again, which comparing clips would not
    // reveal.
    ++_takeCount;
    _time = 0;
    _nextEvent = 0;
    _targets.clear();
    for (const Clip::Track& track : _clip->Tracks()) {
        // A missing object is kept as null, so that targets and tracks share their indices.
        _targets.push_back(Object().Find(track.path));
        if (!_targets.back()) Log::Error("The clip {} finds no {} in {}", _clip->Name(), track.path, Object().Path());
    }
    // The flag keeps a player from being listed twice, which would advance it at double speed.
    if (!std::exchange(_isListed, true)) s_playing.emplace_back(this);
    Show(0);
}

void ClipPlayer::Stop() {
    if (!IsPlaying()) return;
    // Puts the objects back to the clip's first pose, without raising events.
    Show(0);
    _clip.reset();
    ++_takeCount;
}

void ClipPlayer::Stop(std::string_view name) {
    if (IsPlaying(name)) Stop();
}

void ClipPlayer::SetTime(float seconds) {
    if (!IsPlaying()) return;
    _time = seconds;
    // Events up to and including this time are skipped. With events at 0, 0.5 and 0.8, a jump to
    // 0.5 leaves 0.8 as the next.
    _nextEvent = std::ranges::upper_bound(_clip->Events(), seconds, {}, &Clip::Event::time) - _clip->Events().begin();
    Show(seconds);
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return IsPlaying() && _clip->ShortName() == name;
}

float ClipPlayer::Length(std::string_view name) const {
    const std::shared_ptr<const Clip> clip = FindClip(name);
    return clip ? clip->Length() : 0;
}

void ClipPlayer::Show(float time) {
    // Switching an object on runs hooks, which may start another clip.
    const std::shared_ptr<const Clip> clip = _clip;
    // Ends once another clip has taken over, since `_targets` then belongs to that one.
    for (size_t index = 0; clip == _clip && index < _targets.size(); ++index) {
        const Clip::Track& track = clip->Tracks()[index];
        if (_targets[index]) track.set(*_targets[index], track.curve.At(time));
    }
}

bool ClipPlayer::RaiseEventsUpTo(float time) {
    const std::shared_ptr<const Clip> clip = _clip;
    const int take = _takeCount;
    while (clip && _nextEvent < clip->Events().size() && clip->Events()[_nextEvent].time <= time) {
        // The index moves on before the call, so the event is not raised twice.
        const Clip::Event& event = clip->Events()[_nextEvent++];
        if (!Object().SendMessage(event.method, event.argument)) {
            Log::Error("The event {} of the clip {} has no receiver", event.method, clip->Name());
        }
        if (take != _takeCount || !IsAlive()) return false;
    }
    return clip != nullptr;
}

void ClipPlayer::Advance(float seconds) {
    const float length = _clip->Length();
    const bool isLooping = _clip->IsLooping();
    _time += seconds;
    Show(isLooping ? std::fmod(_time, length) : _time);
    // The clip still counts as playing while its last events are handled. False means that it was
    // stopped or replaced, and the time is then not ours to change.
    if (!RaiseEventsUpTo(_time) || _time < length) return;
    if (isLooping) {
        // With a length of 0.8, a step from 0.7 to 0.9 shows the pose at 0.1, raises the events
        // left in this round and goes on from 0.1. Events early in the new round follow in the
        // next step.
        _time = std::fmod(_time, length);
        _nextEvent = 0;
    } else {
        // Ends without a rewind, so the last pose stays.
        _clip.reset();
    }
}

void ClipPlayer::AdvanceAll(float seconds) {
    // Clips begun during the loop may lengthen the list. Fixing the count leaves newly listed
    // players for the next step, and going by index survives a reallocation.
    const size_t count = s_playing.size();
    for (size_t index = 0; index < count; ++index) {
        ClipPlayer* player = s_playing[index].Get();
        if (player == nullptr || !player->IsPlaying() || !player->IsRunning()) continue;
        Guarded(*player, [&] { player->Advance(seconds); });
    }
    std::erase_if(s_playing, [](Ref<ClipPlayer> player) {
        // Finished players lose their flag, so that Begin can list them again. Those that are
        // merely not running stay listed and continue later.
        if (player) player->_isListed = player->IsPlaying();
        return !player || !player->_isListed;
    });
}

}  // namespace Engine
