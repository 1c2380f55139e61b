#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Curve.h"
#include "engine/assets/Asset.h"

namespace Engine {

/// Keyframes for the objects below a ClipPlayer, and events for the components beside it.
///
///     box/OpenBox:                 # players call it by the last part of its name
///       length: 0.8                # by default, up to the last key or event
///       loop: false
///       tracks:                    # by path from the player ("." is itself), then by AnimatedProperty
///         SafeArea/BoxImg: {scale: [[0, 1], [0.2, 1.2, out-back]], rotation: [[0, 0], [0.5, [0, 0, 25]]]}
///       events: [{time: 0.8, method: OnOpenBoxAnimPlayedEvent}, {time: 0, method: PlayLoopRotateAnim, arg: 2}]
class Clip : public Asset {
public:
    static constexpr std::string_view SUFFIX = ".clip";

    struct Track {
        std::string path;
        AnimatedProperty::Setter set;
        Curve curve;
    };

    struct Event {
        float time = 0;
        std::string method;
        std::string argument;

        void Configure(const Properties& settings);
    };

    explicit Clip(const AssetSource& source);
    void Configure(const Properties& settings);

    std::string_view ShortName() const { return std::string_view(Name()).substr(Name().rfind('/') + 1); }
    float Length() const { return _length; }
    bool IsLooping() const { return _isLooping; }
    const std::vector<Track>& Tracks() const { return _tracks; }
    /// In rising time.
    const std::vector<Event>& Events() const { return _events; }

private:
    float _length = 0;
    bool _isLooping = false;
    std::vector<Track> _tracks;
    std::vector<Event> _events;
};

}  // namespace Engine
