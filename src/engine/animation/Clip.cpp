/*
 * Reads a clip from its settings into a flat list of tracks and a sorted list of events, and works
 * out its length.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

#include "engine/assets/Properties.h"

namespace Engine {

void Clip::Event::Configure(const Properties& settings) {
    time = settings["time"].As<float>();
    method = settings["method"].As<std::string>();
    settings.Read("arg", argument);
}

Clip::Clip(const AssetSource& source) : Asset(source.name) {
    Properties::Parse(source, *this);
}

void Clip::Configure(const Properties& settings) {
    for (const Properties& object : settings["tracks"].Entries()) {
        for (const Properties& keys : object.Entries()) {
            const AnimatedProperty::Setter set = AnimatedProperty::Find(keys.Key());
            if (set == nullptr) keys.Fail("no such property can be animated");
            // The setter is stored with the track, so playing needs no search by name.
            _tracks.push_back({std::string(object.Key()), set, keys.As<Curve>()});
            _length = std::max(_length, _tracks.back().curve.Length());
        }
    }
    // A given length replaces that of the tracks, and may be shorter.
    settings.Read("length", _length);
    settings.Read("loop", _isLooping);
    settings.Read("events", _events);
    // Players walk the events with a single index, which needs rising times. Events at the same
    // time keep their written order.
    std::ranges::stable_sort(_events, {}, &Event::time);
    // An event beyond the end would never be reached, so one at 1.0 stretches a clip of 0.8 to
    // 1.0.
    if (!_events.empty()) _length = std::max(_length, _events.back().time);
    // Players wrap the time with fmod, which gives no number for a length of 0.
    if (_isLooping && _length <= 0) settings.Fail("a looping clip needs a length");
}

}  // namespace Engine
