/*
 * Bakes each sound of a source into an uncompressed WAV entry. ReadRecipe turns the settings into
 * notes, Mixdown renders them, and EncodeWav packs the samples as 16-bit mono.
 */
#include "bake/sound/SoundCompiler.h"

#include <limits>

#include "bake/sound/Mixdown.h"
#include "bake/sound/RecipeReader.h"

namespace Bake {
namespace {

template <class Number>
void Append(std::string& bytes, Number number) {
    // WAV wants the lowest byte first, and shifting gives that on any machine. The type of the
    // number decides how many bytes are written.
    for (size_t index = 0; index < sizeof(Number); ++index) {
        bytes += static_cast<char>(number >> (8 * index));
    }
}

std::string Chunk(std::string tag, const std::string& content) {
    // The size counts the content without the tag and the size field. Contents here have an even
    // length, so no padding byte is needed.
    Append(tag, static_cast<uint32_t>(content.size()));
    return tag + content;
}

std::string EncodeWav(const Sound::Samples& samples) {
    constexpr uint16_t INTEGER_SAMPLES = 1;
    constexpr uint16_t CHANNELS = 1;
    constexpr uint16_t SAMPLE_BYTES = sizeof(int16_t);
    constexpr uint32_t RATE = Engine::AudioClip::SAMPLE_RATE;

    std::string format;
    Append(format, INTEGER_SAMPLES);
    Append(format, CHANNELS);
    Append(format, RATE);
    Append(format, RATE * SAMPLE_BYTES);
    Append(format, SAMPLE_BYTES);
    // The product is an int, so the two-byte width has to be named.
    Append<uint16_t>(format, SAMPLE_BYTES * 8);

    std::string data;
    for (const double sample : samples) {
        // Full scale becomes 32767. Mixdown holds the peak below 1, so the cast cannot overflow.
        Append(data, static_cast<int16_t>(std::lround(sample * std::numeric_limits<int16_t>::max())));
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

Entry CompileSound(const Member& sound, Source& source) {
    const Sound::Samples samples = Sound::Mixdown(Sound::ReadRecipe(sound.value, source));
    if (samples.empty()) sound.value.Fail("this makes no sound");
    return {.name = sound.key + std::string(Engine::AudioClip::SUFFIX),
            .bytes = EncodeWav(samples),
            .where = sound.value.Where(),
            .compress = false};
}

}  // namespace

Entries CompileSounds(Source& source) {
    Entries entries;
    for (const Member& sound : source.Yaml().Members()) {
        source.Attempt([&] { entries.push_back(CompileSound(sound, source)); });
    }
    return entries;
}

}  // namespace Bake
