#include "bake/sound/Reverb.h"

#include <array>
#include <numeric>

namespace Bake::Sound {
namespace {

// Lengths in samples. They are primes, so that the echoes seldom coincide and ring.
constexpr std::array<size_t, 4> DIFFUSER_LENGTHS = {113, 179, 277, 421};
constexpr std::array<size_t, 8> WALL_LENGTHS = {773, 941, 1123, 1319, 1531, 1747, 1999, 2293};
constexpr double DIFFUSION = 0.6;
/// How much of each echo's treble the walls swallow.
constexpr double DAMPING = 0.35;
constexpr double TAIL_DECIBELS = -60;

/// An all-pass filter: it smears a sound in time and keeps its colour.
void Diffuse(Samples& samples, size_t length) {
    Samples line(length);
    for (size_t index = 0; index < samples.size(); ++index) {
        double& slot = line[index % length];
        const double stored = samples[index] + DIFFUSION * slot;
        samples[index] = slot - DIFFUSION * stored;
        slot = stored;
    }
}

struct Wall {
    Samples line;
    double feedback = 0;
    double echo = 0;
};

/// A feedback delay network: every line feeds all the others through a matrix that loses nothing.
void Reflect(Samples& samples, double seconds) {
    std::vector<Wall> walls;
    walls.reserve(WALL_LENGTHS.size());
    for (const size_t length : WALL_LENGTHS) {
        walls.push_back(
            {Samples(length), FromDecibels(TAIL_DECIBELS * static_cast<double>(length) / SAMPLE_RATE / seconds)});
    }
    for (size_t index = 0; index < samples.size(); ++index) {
        double sum = 0;
        for (Wall& wall : walls) {
            wall.echo = std::lerp(wall.line[index % wall.line.size()] * wall.feedback, wall.echo, DAMPING);
            sum += wall.echo;
        }
        double input = samples[index];
        for (Wall& wall : walls) {
            wall.line[index % wall.line.size()] = input + wall.echo - 2 * sum / WALL_LENGTHS.size();
            input = -input;
        }
        samples[index] = sum;
    }
}

double Energy(const Samples& samples) {
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

}  // namespace

void AddReverb(Samples& samples, const Room& room) {
    Samples echo = samples;
    for (const size_t length : DIFFUSER_LENGTHS) {
        Diffuse(echo, length);
    }
    Reflect(echo, room.seconds);

    const double energy = Energy(echo);
    const double factor = energy > 0 ? FromDecibels(room.gain) * std::sqrt(Energy(samples) / energy) : 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        samples[index] += factor * echo[index];
    }
}

}  // namespace Bake::Sound
