#include "engine/audio/Mixer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Limiter.h"
#include "engine/core/Log.h"

namespace Engine::Mixer {
namespace {

constexpr int CHANNEL_COUNT = 64;
constexpr int BUFFER_SAMPLES = 512;
/// A change of volume from full to none takes 20 ms.
constexpr float GAIN_STEP = 1.0F / (0.02F * AudioClip::SAMPLE_RATE);
constexpr int STOP_MILLISECONDS = 80;
constexpr int FOREVER = -1;

struct Channel {
    uint64_t serial = 0;
    std::shared_ptr<const AudioClip> clip;
    Mix_Chunk chunk{};
    std::atomic<float> targetGain = 0;
    /// The device thread's, while the channel plays.
    float gain = 0;
};

std::array<Channel, CHANNEL_COUNT> s_channels;
Limiter s_limiter;
uint64_t s_lastSerial = 0;
std::atomic<bool> s_isOpen = false;
std::atomic<bool> s_isMuted = false;
std::jthread s_opener;

std::span<float> AsSamples(void* stream, int bytes) {
    return {static_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)};
}

void ApplyGain(int index, void* stream, int bytes, void* /*unused*/) {
    Channel& channel = s_channels[index];
    const float target = s_isMuted ? 0 : channel.targetGain.load();
    for (float& sample : AsSamples(stream, bytes)) {
        channel.gain += std::clamp(target - channel.gain, -GAIN_STEP, GAIN_STEP);
        sample *= channel.gain;
    }
}

void Limit(void* /*unused*/, Uint8* stream, int bytes) {
    s_limiter.Process(AsSamples(stream, bytes));
}

void OpenDevice() {
    // Floating point leaves the sum room above full scale until the limiter has seen it.
    if (Mix_OpenAudioDevice(AudioClip::SAMPLE_RATE, AUDIO_F32SYS, 1, BUFFER_SAMPLES, nullptr, 0) != 0) {
        Log::Info("Playing without sound: {}", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(CHANNEL_COUNT);
    Mix_SetPostMix(Limit, nullptr);
    s_isOpen = true;
}

bool IsCurrent(Voice voice) {
    return voice.serial != 0 && s_channels[voice.channel].serial == voice.serial;
}

}  // namespace

void Open() {
    if (s_opener.joinable()) return;
    s_opener = std::jthread([] {
        OpenDevice();
        // SDL frees what it keeps for a thread only if it started that thread itself.
        SDL_TLSCleanup();
    });
}

bool IsOpen() {
    return s_isOpen;
}

void Close() {
    if (!s_opener.joinable()) return;
    s_opener.join();
    if (s_isOpen.exchange(false)) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    for (Channel& channel : s_channels) {
        channel.serial = 0;
        channel.clip.reset();
    }
}

void SetMuted(bool muted) {
    s_isMuted = muted;
}

Voice Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    const int index = s_isOpen && !clip->Samples().empty() ? Mix_GroupAvailable(-1) : -1;
    if (index < 0) return {};

    // This takes the device's lock, so the device thread is through with the channel before it is changed.
    Mix_UnregisterAllEffects(index);
    Channel& channel = s_channels[index];
    const auto bytes = std::as_bytes(clip->Samples());
    channel.chunk = {.abuf = reinterpret_cast<Uint8*>(const_cast<std::byte*>(bytes.data())),
                     .alen = static_cast<Uint32>(bytes.size()),
                     .volume = MIX_MAX_VOLUME};
    channel.clip = std::move(clip);
    channel.serial = ++s_lastSerial;
    channel.targetGain = volume;
    // A loop does not begin at silence, so it is faded in.
    channel.gain = loop || s_isMuted ? 0 : volume;
    Mix_RegisterEffect(index, ApplyGain, nullptr, nullptr);
    Mix_PlayChannel(index, &channel.chunk, loop ? FOREVER : 0);
    return {index, channel.serial};
}

void SetVolume(Voice voice, float volume) {
    if (IsCurrent(voice)) s_channels[voice.channel].targetGain = volume;
}

void SetPaused(Voice voice, bool paused) {
    if (IsCurrent(voice)) paused ? Mix_Pause(voice.channel) : Mix_Resume(voice.channel);
}

void Stop(Voice voice) {
    if (!IsCurrent(voice)) return;
    SetVolume(voice, 0);
    s_channels[voice.channel].serial = 0;
    if (Mix_Paused(voice.channel) != 0) {
        Mix_HaltChannel(voice.channel);
    } else {
        Mix_ExpireChannel(voice.channel, STOP_MILLISECONDS);
    }
}

}  // namespace Engine::Mixer
