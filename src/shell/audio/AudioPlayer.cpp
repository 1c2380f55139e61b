/*
 * Plays an ambience through the audio manager's main source: one looped clip, and over it an
 * endless sequence for each group. `InitPlayer` fills the groups, `PlayAudio` starts the
 * sequences, and `StopAudio` ends them and empties the groups, so `InitPlayer` is needed again
 * before the next start.
 */
#include "shell/audio/AudioPlayer.h"

#include <fmt/core.h>

#include "engine/assets/Archive.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "framework/extensions/SafeLookups.h"
#include "shell/Managers.h"
#include "shell/audio/AudioManager.h"

using namespace Engine;
namespace ExtentionHelper = Kestrane::Script::Utils::ExtentionHelper;

void AudioPlayer::InitPlayer(const AudioStruct& audio, Archive& bundle) {
    _cachedLoopAudio = bundle.Load<AudioClip>("loop");
    _groups.clear();
    for (size_t groupIndex = 0; groupIndex < audio.AudioId.size(); ++groupIndex) {
        // Throws when there are fewer intervals than groups.
        Group group{.pause = audio.AudioIntervals.at(groupIndex)};
        for (size_t clipIndex = 0; clipIndex < audio.AudioId[groupIndex].size(); ++clipIndex) {
            // Groups of sizes 2 and 1 give "group_0_0", "group_0_1" and "group_1_0".
            group.clips.push_back(bundle.Load<AudioClip>(fmt::format("group_{}_{}", groupIndex, clipIndex)));
        }
        _groups.push_back(std::move(group));
    }
}

void AudioPlayer::PlayAudio() {
    // Ends the sequences of an earlier call, which would otherwise play on beside the new ones.
    StopTracks();
    Managers::Audio()->PlayAudio(_cachedLoopAudio, /*isLoop=*/true);
    for (const Group& group : _groups) {
        _audioTrack.push_back(Run(PlayGroup(group)));
    }
}

void AudioPlayer::StopAudio() {
    Managers::Audio()->StopAudio();
    StopTracks();
    _groups.clear();
    _cachedLoopAudio.reset();
}

void AudioPlayer::StopTracks() {
    for (const RunningSequence& track : _audioTrack) {
        track.Stop();
    }
    _audioTrack.clear();
}

// Takes the group by value, so the sequence does not depend on `_groups`, which may be cleared or
// refilled.
Sequence AudioPlayer::PlayGroup(Group group) {
    while (true) {
        const int pick = Random::Range(0, ExtentionHelper::SafeGetLength(group.clips));
        const Clip clip = ExtentionHelper::SafeGetAt(group.clips, pick);
        // The wait matters: a group without a clip to play would otherwise loop within one frame
        // and hang the game.
        if (!clip) {
            co_await NextFrame();
            continue;
        }
        const float pause = Random::Range(group.pause.a, group.pause.b);
        Managers::Audio()->PlayOneShot(clip);
        // Counts the pause from the end of the clip: 3 seconds of sound and a pause of 5 make a
        // wait of 8.
        co_await Seconds(pause + clip->Length());
    }
}
