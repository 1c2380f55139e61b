/*
 * Decodes a WAV held in memory through SDL, refuses any format but the one the mixer's samples
 * need, and keeps the sound as floats.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

#include <SDL.h>

namespace Engine {

AudioClip::AudioClip(const AssetSource& source) : Asset(source.name) {
    constexpr float FULL_SCALE = 32'768.0F;

    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    SDL_RWops* file = SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
    // SDL_TRUE makes SDL close the stream, even on failure.
    if (SDL_LoadWAV_RW(file, SDL_TRUE, &format, &data, &size) == nullptr) throw std::runtime_error(SDL_GetError());
    // Takes ownership before the format check, so that the throw below frees the buffer.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels != 1 || format.freq != SAMPLE_RATE) {
        throw std::runtime_error("not mono 16-bit sound at 44100 Hz");
    }

    const std::span<const Sint16> values(reinterpret_cast<const Sint16*>(data), size / sizeof(Sint16));
    _samples.reserve(values.size());
    for (const Sint16 value : values) {
        // -32768 becomes exactly -1, and 32767 lands just under 1.
        _samples.push_back(static_cast<float>(value) / FULL_SCALE);
    }
}

}  // namespace Engine
