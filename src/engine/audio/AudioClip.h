#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

/// A sound, decoded and ready to mix. Loading one needs no sound device.
class AudioClip : public Asset {
public:
    static constexpr std::string_view SUFFIX = ".wav";
    static constexpr int SAMPLE_RATE = 44'100;

    /// From a mono 16-bit WAV file at the sample rate above, as the baker writes it.
    explicit AudioClip(const AssetSource& source);
    AudioClip(std::string name, std::vector<float> samples) : Asset(std::move(name)), _samples(std::move(samples)) {}

    /// In seconds.
    float Length() const { return static_cast<float>(_samples.size()) / SAMPLE_RATE; }
    /// From -1 to 1.
    std::span<const float> Samples() const { return _samples; }

private:
    std::vector<float> _samples;
};

}  // namespace Engine
