/*
 * Bakes sound recipes and measures the samples, then puts the shipped clips through similar
 * checks. Synthesise yields the samples of one recipe, Strength measures a frequency in a short
 * window, and ExpectSeamless judges whether a loop's end runs smoothly into its beginning. The
 * ShippedSounds tests bake nothing: they open the game's own archives.
 */
#include <complex>

#include "BakeFixture.h"
#include "bake/sound/Samples.h"
#include "engine/assets/Archive.h"
#include "engine/audio/AudioClip.h"

namespace {

using namespace Bake::Sound;
using Engine::AudioClip;

Samples SamplesOf(const AudioClip& clip) {
    return {clip.Samples().begin(), clip.Samples().end()};
}

/// The amplitude of one frequency during a tenth of a second.
double Strength(const Samples& samples, double hertz, double from) {
    const size_t count = SampleCount(0.1);
    std::complex<double> sum;
    for (size_t index = 0; index < count; ++index) {
        // Correlates the window with a wave of the wanted frequency, so other pitches largely
        // cancel out. `at` throws if the window passes the end of the sound.
        sum += samples.at(SampleCount(from) + index) *
               std::polar(1.0, TURN * hertz * static_cast<double>(index) / SAMPLE_RATE);
    }
    // A real wave splits its amplitude between a positive and a negative frequency, so the half
    // found here is doubled.
    return 2 * std::abs(sum) / static_cast<double>(count);
}

/// A click is a bend in the wave that is sharper than any near it.
void ExpectSeamless(const Samples& loop) {
    constexpr size_t NEARBY = 500;
    // The second difference at a sample. Indices wrap round, so the last sample has the first as
    // its neighbour.
    const auto bend = [&](size_t index) {
        return std::abs(loop[(index - 1) % loop.size()] - 2 * loop[index % loop.size()] +
                        loop[(index + 1) % loop.size()]);
    };
    double sharpest = 0;
    // Starts at 2 to keep the bends at the seam out of the standard they are held to. The loop
    // must be longer than NEARBY samples.
    for (size_t distance = 2; distance < NEARBY; ++distance) {
        sharpest = std::max({sharpest, bend(loop.size() - distance), bend(loop.size() + distance)});
    }
    EXPECT_LE(std::max(bend(loop.size() - 1), bend(loop.size())), 1.5 * sharpest);
}

class SoundBaking : public BakeFixture {
protected:
    Samples Synthesise(const std::string& recipe) {
        Write("common/a.sound.yaml", "a: " + recipe);
        BakeCleanly();
        return SamplesOf(AudioClip({"a", EntryOf("common", "a.wav").bytes}));
    }
};

TEST_F(SoundBaking, PlaysAnInstrumentsNotesInTuneAndInTime) {
    Write("library/a.instrument.yaml", "flute: [{length: 0.2, transpose: 5, at: 0.1}]");
    const Samples samples =
        Synthesise("{layers: [{play: flute, notes: A3 - C#4+Bb4, step: 0.3, transpose: 7, at: 0.1, fade: 3}]}");
    // The transposes add up to 12, so A3 sounds at 440 Hz, and the delays add up to 0.2. It lasts
    // until 0.4, the rest begins at 0.5 and the chord at 0.8, which is where the windows below
    // fall.
    const double first = Strength(samples, 440, 0.25);
    // Dividing a sine's amplitude by the root of 2 gives its effective level.
    EXPECT_NEAR(first / std::numbers::sqrt2, FromDecibels(-20), 0.015);
    EXPECT_LT(Strength(samples, 440, 0.05), 0.001);
    EXPECT_LT(Strength(samples, 440, 0.55), 0.001);
    // The two notes of the chord share the strength of one.
    EXPECT_NEAR(Strength(samples, 554.37, 0.85) / first, 0.5, 0.02);
    EXPECT_NEAR(Strength(samples, 932.33, 0.85) / first, 0.5, 0.02);
}

TEST_F(SoundBaking, ThePeakOverrulesTheLoudnessAndChanceRepeats) {
    const std::string layers = "layers: [{wave: noise, length: 0.1, repeat: 3, scatter: 0.1}]";
    const Samples samples = Synthesise("{loudness: 0, " + layers + "}");
    EXPECT_NEAR(Peak(samples), FromDecibels(-3.5), 0.001);
    // Both loudness settings hit the same peak limit, so the results agree sample for sample,
    // provided the noise and scatter also repeat.
    EXPECT_EQ(Synthesise("{loudness: 6, " + layers + "}"), samples);
}

TEST_F(SoundBaking, ALoopHasNoSeamWhateverCrossesIt) {
    for (const std::string layer :
         {"{notes: 100.7, vibrato: {rate: 3.3, depth: 1}, tremolo: {rate: 1.3, depth: 0.9}}",
          "{wave: noise, filter: {pass: low, cutoff: 80}}", "{notes: 100.7, at: 0.3, length: 0.4}"}) {
        // At 100.7 Hz half a second holds 50.35 cycles, so the wave does not close by itself. The
        // last layer runs from 0.3 to 0.7 and crosses the end, as does the reverb's tail.
        SCOPED_TRACE(layer);
        const Samples loop = Synthesise("{loop: 0.5, reverb: {gain: -6, time: 1}, layers: [" + layer + "]}");
        EXPECT_EQ(loop.size(), SampleCount(0.5));
        ExpectSeamless(loop);
    }
}

TEST_F(SoundBaking, NamesEachFaultWithItsLine) {
    Write("common/a.sound.yaml", R"(a: {layers: [{play: kazoo}]}
b: {layers: [{notes: H4, length: 1}]}
c: {layers: [{lenght: 1}]}
d: {layers: [{length: 9999}]}
e: {layers: [{length: 1, glide: {0.5: 1, 0.2: 2}}]}
f: {layers: [{length: 1, notes: "-"}]})");
    const std::string file = "common/a.sound.yaml:";
    // The glide's times go from 0.5 back to 0.2, and a lone "-" is a rest, which leaves the last
    // sound silent.
    EXPECT_THAT(TryBake().errors,
                testing::UnorderedElementsAre(ErrorAt(file + "1", "kazoo"), ErrorAt(file + "2", "H4"),
                                              ErrorAt(file + "3", "lenght"), ErrorAt(file + "4", "9999"),
                                              ErrorAt(file + "5", "rising"), ErrorAt(file + "6", "no sound")));
}

TEST(ShippedSounds, AreWithinTheirLevelsAndFreeOfClicks) {
    // Pairs an archive with the fewest clips it must hold, so that an empty archive cannot pass.
    std::vector<std::pair<std::string, size_t>> archives = {{"common", 18}, {"city", 5}};
    for (int skin = 0; skin < 12; ++skin) {
        archives.emplace_back("exhaustaudio.skin" + std::to_string(skin), 1);
    }
    for (const auto& [archive, leastCount] : archives) {
        const auto clips = Engine::Archive::OpenShipped(archive)->LoadAll<AudioClip>();
        EXPECT_GE(clips.size(), leastCount) << archive;
        for (const auto& clip : clips) {
            SCOPED_TRACE(archive + ":" + clip->Name());
            const Samples samples = SamplesOf(*clip);
            EXPECT_LT(Peak(samples), FromDecibels(-3));
            EXPECT_GT(StrongestLevel(samples, 0.2), FromDecibels(-36));
            if (clip->Name() == "loop" || clip->Name() == "boss_bg") {
                ExpectSeamless(samples);
            } else {
                // A clip that is not a loop has to start and end near silence, or it would click.
                EXPECT_LT(std::max(Peak(std::span(samples).first(3)), Peak(std::span(samples).last(50))), 0.001);
            }
        }
    }
}

TEST(ShippedSounds, IncludeEveryClipThatTheAmbienceCounts) {
    const auto config =
        nlohmann::json::parse(Engine::Archive::Resources().ReadBytes("Config/BuildAudioConfig").value());
    const auto city = Engine::Archive::OpenShipped("city");
    // The two lists are matched by position, so they must be equally long.
    EXPECT_EQ(config.at("AudioIntervals").size(), config.at("AudioId").size());
    for (size_t group = 0; group < config.at("AudioId").size(); ++group) {
        for (size_t clip = 0; clip < config.at("AudioId")[group].size(); ++clip) {
            // The place in the lists makes the name: the second clip of the first group is
            // "group_0_1". The values stored there do not matter here.
            const std::string name = "group_" + std::to_string(group) + "_" + std::to_string(clip);
            EXPECT_TRUE(city->Load<AudioClip>(name)) << name;
        }
    }
}

}  // namespace
