#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays its own clip, and any number of one-shots over it. It keeps time by the game's clock, so it answers the same
/// with or without a sound device. It falls silent when it is disabled or destroyed.
///
/// Settings: `sound` (its clip), `loop`, `volume`.
class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    /// The clip and the looping take effect at the next `Play`.
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    /// From 0 to 1, for all that it plays.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// Starts its clip from the beginning, in place of the last `Play`. One-shots go on.
    void Play();
    /// Does nothing for a null clip.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip);
    /// These three act on the one-shots too.
    void Stop();
    void Pause();
    void UnPause();
    /// Whether its clip or a one-shot is under way and not paused.
    bool IsPlaying() const;

private:
    struct Playback {
        Mixer::Voice voice;
        bool isOneShot = false;
        /// In the clock's real time; infinite for a loop.
        double endTime = 0;
        std::optional<double> pauseTime;
    };

    void Configure(const Properties& settings) override;
    void OnDisable() override { Stop(); }
    void Begin(std::shared_ptr<const AudioClip> clip, bool isOneShot);

    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;
    float _volume = 1.0F;
    std::vector<Playback> _playbacks;
};

}  // namespace Engine
