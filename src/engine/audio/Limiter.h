#pragma once

#include <span>

namespace Engine {

/// Keeps a mix under full scale by turning it down at once for a peak and slowly up again. Quiet sound passes
/// untouched.
class Limiter {
public:
    static constexpr float CEILING = 0.89F;

    void Process(std::span<float> samples);

private:
    /// The recent peak, dying away.
    float _level = 0;
};

}  // namespace Engine
