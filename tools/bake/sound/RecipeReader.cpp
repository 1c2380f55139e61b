/*
 * Turns a sound's settings into a flat list of notes. ReadRecipe settles the loop and the room
 * first, then walks the layers; one that names an instrument is merged by Play with each of the
 * instrument's parts. AddNotes reads the timbre once for a layer and repeats it for each pitch of
 * each step. Values out of range are reported through the node that holds them, and random
 * variation comes from a seed counted by layer, so a recipe gives the same notes on each run.
 */
#include "bake/sound/RecipeReader.h"

#include <algorithm>
#include <random>
#include <sstream>

#include <fmt/format.h>

#include "bake/sound/Samples.h"
#include "bake/sound/SoundCompiler.h"
#include "engine/core/ParseNumber.h"

namespace Bake::Sound {
namespace {

constexpr double MAX_SECONDS = 30;
constexpr double DEFAULT_LOUDNESS = -20;
constexpr double DEFAULT_ATTACK = 0.003;
constexpr double DEFAULT_RELEASE = 0.02;
constexpr double DEFAULT_STEP = 0.1;
constexpr double CONCERT_A = 440;
constexpr std::string_view REST = "-";

// Asking whether the number is inside, not outside, also refuses a NaN, for which both comparisons
// are false.
double Within(const Node& value, double least, double most) {
    const auto number = value.As<double>();
    const bool isWithin = number >= least && number <= most;
    if (!isWithin) value.Fail(fmt::format("{} is not from {} to {}", number, least, most));
    return number;
}

// Only a written value is checked; the fallback is returned as it is.
double Seconds(const Node& settings, std::string_view key, double fallback) {
    const Node* value = settings.Find(key);
    return value != nullptr ? Within(*value, 0, MAX_SECONDS) : fallback;
}

template <class Enum>
Enum ReadChoice(const Node& value, std::initializer_list<std::string_view> names) {
    // The position of the name becomes the enum's value, so the names must stand in the order of
    // the enumerators: "high" is third, and gives 2.
    const auto choice = std::ranges::find(names, value.As<std::string>());
    if (choice == names.end())
        value.Fail(fmt::format("{} is not one of {}", value.As<std::string>(), fmt::join(names, ", ")));
    return static_cast<Enum>(choice - names.begin());
}

/// From hertz, or a name such as "C5", "F#4" or "Bb3".
double ReadPitch(std::string_view word, const Node& where) {
    constexpr std::string_view SEMITONES_FROM_C = "C D EF G A B";
    constexpr int SEMITONE_OF_CONCERT_A = 57;

    // Zero, negative numbers and words that are no number go on to be read as names, and fail
    // there.
    if (const double hertz = Engine::ParseNumber<double>(word).value_or(0); hertz > 0) return hertz;

    // A letter's position is its distance from C in semitones: D is at 2, F at 5 and A at 9. The
    // word must not be empty, which ReadSteps sees to.
    const size_t letter = SEMITONES_FROM_C.find(word.front());
    // Three characters with neither sign in the middle give 0, and the length check below then
    // refuses them.
    const int accidental = word.size() == 3 ? (word[1] == '#') - (word[1] == 'b') : 0;
    if (letter == std::string_view::npos || word.size() != (accidental != 0 ? 3U : 2U) || !std::isdigit(word.back())) {
        where.Fail(fmt::format("{} is not a note", word));
    }
    // A4 is 4 * 12 + 9 = 57, which gives 440 Hz. C5 is 60, three semitones higher, or about 523
    // Hz.
    const int semitone = (word.back() - '0') * 12 + static_cast<int>(letter) + accidental;
    return CONCERT_A * FromSemitones(semitone - SEMITONE_OF_CONCERT_A);
}

/// One entry a step: no pitch for a rest, several for a chord.
std::vector<std::vector<double>> ReadSteps(const Node* notes) {
    // A layer without notes plays a single step at concert pitch.
    if (notes == nullptr) return {{CONCERT_A}};
    std::vector<std::vector<double>> steps;
    std::istringstream words(notes->As<std::string>());
    for (std::string word; words >> word;) {
        // The step is added before its names are read, so a rest leaves an empty chord that still
        // takes its time.
        std::vector<double>& chord = steps.emplace_back();
        std::istringstream names(word == REST ? "" : word);
        for (std::string name; std::getline(names, name, '+');) {
            // "C4+E4" gives two pitches; empty names between plus signs are passed over.
            if (!name.empty()) chord.push_back(ReadPitch(name, *notes));
        }
    }
    return steps;
}

std::vector<Partial> ReadPartials(const Node& list) {
    std::vector<Partial> partials;
    for (const Node& item : list.Items()) {
        // The three numbers are ratio, gain and decay, in the order of Partial's fields.
        const auto numbers = item.As<Engine::Vec3>();
        partials.push_back({numbers.x, numbers.y, numbers.z});
    }
    return partials;
}

Wobble ReadWobble(const Node* setting) {
    if (setting == nullptr) return {};
    setting->AllowOnly({"rate", "depth"});
    return {setting->At("rate").As<double>(), setting->At("depth").As<double>()};
}

FilterSweep ReadFilter(const Node& setting, double length) {
    // The filter divides by the resonance, so it has to stay above zero.
    constexpr double LEAST_RESONANCE = 0.1;
    constexpr double MOST_RESONANCE = 100;
    setting.AllowOnly({"pass", "cutoff", "q"});
    const Node* resonance = setting.Find("q");
    return {ReadChoice<Filter::Pass>(setting.At("pass"), {"low", "band", "high"}), Curve(setting.At("cutoff"), length),
            resonance != nullptr ? Within(*resonance, LEAST_RESONANCE, MOST_RESONANCE) : Filter::FLAT};
}

Timbre ReadTimbre(const Node& layer, std::optional<double> loopSeconds) {
    Timbre timbre;
    timbre.isEndless = loopSeconds && layer.Find("length") == nullptr;
    // The length has to be known before the curves below are read, since a list of values is
    // spread over it. An endless layer takes the loop's length.
    timbre.length = timbre.isEndless ? *loopSeconds : Within(layer.At("length"), DEFAULT_ATTACK, MAX_SECONDS);
    timbre.attack = Seconds(layer, "attack", DEFAULT_ATTACK);
    timbre.release = Seconds(layer, "release", DEFAULT_RELEASE);
    timbre.decay = layer.Get("decay", 0.0);
    timbre.vibrato = ReadWobble(layer.Find("vibrato"));
    timbre.tremolo = ReadWobble(layer.Find("tremolo"));
    if (const Node* wave = layer.Find("wave")) {
        timbre.wave = ReadChoice<Wave>(*wave, {"sine", "triangle", "saw", "square", "noise"});
    }
    if (const Node* partials = layer.Find("partials")) timbre.partials = ReadPartials(*partials);
    if (const Node* glide = layer.Find("glide")) {
        if (timbre.isEndless) glide->Fail("an endless layer cannot glide");
        timbre.glide = Curve(*glide, timbre.length);
    }
    if (const Node* fm = layer.Find("fm")) {
        fm->AllowOnly({"ratio", "index"});
        timbre.modulatorRatio = fm->At("ratio").As<double>();
        timbre.modulation = Curve(fm->At("index"), timbre.length);
    }
    if (const Node* filters = layer.Find("filter")) {
        // A single filter may stand without a list. Several keep the order in which they are
        // written.
        for (const Node& filter : filters->IsList() ? filters->Items() : Node::List{*filters}) {
            timbre.filters.push_back(ReadFilter(filter, timbre.length));
        }
    }
    return timbre;
}

/// One layer of an instrument as a layer that names the instrument plays it.
Node Play(Node part, const Node& player) {
    // The part is a copy, so the instrument stays as it was for the next layer that plays it.
    for (const auto& [key, value] : player.Members()) {
        // A part at -6 dB played at -3 dB ends at -9 dB, while a length given by the player
        // replaces the part's. "play" is left out because AddNotes does not allow it.
        const bool addsUp = key == "at" || key == "gain" || key == "transpose";
        if (addsUp) part.Set(key, Node(part.Get(key, 0.0) + value.As<double>(), value.Where()));
        if (!addsUp && key != "play") part.Set(key, value);
    }
    return part;
}

void AddNotes(Recipe& recipe, const Node& layer, uint32_t seed) {
    constexpr int MAX_REPEATS = 1000;
    layer.AllowOnly({"wave",      "partials", "fm",      "glide", "vibrato", "tremolo", "filter",
                     "length",    "attack",   "release", "decay", "at",      "gain",    "notes",
                     "transpose", "step",     "repeat",  "fade",  "scatter", "spread"});
    const Timbre timbre = ReadTimbre(layer, recipe.loopSeconds);
    const auto steps = ReadSteps(layer.Find("notes"));
    const Node* repeat = layer.Find("repeat");
    // Two steps with a repeat of 3 make six. A fraction in the repeat is dropped.
    const size_t count = steps.size() * static_cast<size_t>(repeat != nullptr ? Within(*repeat, 1, MAX_REPEATS) : 1);

    // The generator's numbers are the same everywhere, which those of the standard distributions are not.
    std::mt19937 random(seed);
    // Gives a number from 0 to 1, both included.
    const auto chance = [&random] { return static_cast<double>(random()) / std::mt19937::max(); };
    for (size_t index = 0; index < count; ++index) {
        const auto position = static_cast<double>(index);
        // Each step draws for scatter and then for spread, even if it is a rest or both settings
        // are zero. Changing the number or order of the draws changes every later note of the
        // layer.
        const double delay = position * Seconds(layer, "step", DEFAULT_STEP) + chance() * Seconds(layer, "scatter", 0);
        // A spread of 0.5 moves the whole chord by up to half a semitone either way.
        const double shift = layer.Get("transpose", 0.0) + (2 * chance() - 1) * layer.Get("spread", 0.0);
        for (const double pitch : steps[index % steps.size()]) {
            // Each step loses the fade once more: from -6 dB with a fade of 2, the step at
            // position 3 plays at -12 dB. Each pitch of a chord gets its own seed.
            recipe.notes.push_back({timbre, Seconds(layer, "at", 0) + delay, pitch * FromSemitones(shift),
                                    layer.Get("gain", 0.0) - position * layer.Get("fade", 0.0),
                                    static_cast<uint32_t>(random())});
        }
    }
}

}  // namespace

Recipe ReadRecipe(const Node& sound, Source& source) {
    constexpr double SHORTEST_SECONDS = 0.1;
    sound.AllowOnly({"layers", "loudness", "reverb", "loop"});
    Recipe recipe{.loudness = sound.Get("loudness", DEFAULT_LOUDNESS)};
    // The loop has to be read before the layers, because it decides which of them are endless.
    if (const Node* loop = sound.Find("loop")) recipe.loopSeconds = Within(*loop, SHORTEST_SECONDS, MAX_SECONDS);
    if (const Node* reverb = sound.Find("reverb")) {
        reverb->AllowOnly({"gain", "time"});
        recipe.room = {reverb->At("gain").As<double>(), Within(reverb->At("time"), SHORTEST_SECONDS, MAX_SECONDS)};
    }

    uint32_t seed = 0;
    for (const Node& layer : sound.At("layers").Items()) {
        // The seed follows the layer's place in the list, so inserting a layer changes the random
        // numbers of those after it.
        ++seed;
        const Node* name = layer.Find("play");
        if (name == nullptr) {
            AddNotes(recipe, layer, seed);
            continue;
        }
        const Node* instrument = source.Find(LIBRARY, INSTRUMENT_SOURCE, name->As<std::string>());
        if (instrument == nullptr) name->Fail("there is no instrument " + name->As<std::string>());
        // With one seed, the instrument's layers scatter alike and stay together.
        for (const Node& part : instrument->Items()) {
            AddNotes(recipe, Play(part, layer), seed);
        }
    }
    return recipe;
}

}  // namespace Bake::Sound
