#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "shell/audio/AudioStruct.h"

namespace Engine {
class Archive;
class AudioClip;
}  // namespace Engine

/// Plays an ambience on the main sound source: the clip "loop" without end, and over it the clips of each group, picked
/// at random and with random pauses.
class AudioPlayer : public Engine::Component {
public:
    /// Takes the clips that the configuration names out of the archive. A missing one stays silent.
    void InitPlayer(const AudioStruct& audio, Engine::Archive& bundle);
    void PlayAudio();
    /// Also forgets the clips.
    void StopAudio();

private:
    using Clip = std::shared_ptr<Engine::AudioClip>;

    struct Group {
        std::vector<Clip> clips;
        Interval pause;
    };

    static Engine::Sequence PlayGroup(Group group);
    void StopTracks();

    Clip _cachedLoopAudio;
    std::vector<Group> _groups;
    std::vector<Engine::RunningSequence> _audioTrack;
};
