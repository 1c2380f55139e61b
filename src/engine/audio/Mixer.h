#pragma once

#include <cstdint>
#include <memory>

namespace Engine {
class AudioClip;
}

/// The sound device. Until it is open, and where there is none, all of this quietly does nothing. Main thread only.
namespace Engine::Mixer {

/// One playing of a clip. Once that is over, the voice stands for nothing and may still be passed.
struct Voice {
    int channel = 0;
    uint64_t serial = 0;
};

/// Begins to open the device and returns at once. Without this call the game is silent, as tests want it.
void Open();
bool IsOpen();
void Close();
/// Fades all sound out, or in again. Voices run on unheard, and keep their own volumes and pauses.
void SetMuted(bool muted);

/// The mixer holds on to the clip for as long as it needs it. `volume` runs from 0 to 1.
Voice Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume);
void SetVolume(Voice voice, float volume);
void SetPaused(Voice voice, bool paused);
/// Fades out over a few milliseconds, so that the cut does not click.
void Stop(Voice voice);

}  // namespace Engine::Mixer
