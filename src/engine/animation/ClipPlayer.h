#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class Clip;

/// Plays one clip at a time on its object and those below it. A clip's events call methods of the components beside it.
///
/// Settings: `clips`, and `autoplay` (false) to play the first of them whenever it is enabled.
class ClipPlayer : public Component {
public:
    /// Shows the clip's first frame at once. A clip that is already playing just goes on; an unknown name is logged.
    void Play(std::string_view name);
    /// Plays the first of its clips.
    void Play();
    /// Stops, and goes back to the first frame of the clip that was playing.
    void Stop();
    void Stop(std::string_view name);
    /// Shows the playing clip at that time, and goes on from there. The events in between are left out.
    void SetTime(float seconds);

    bool IsPlaying() const { return _clip != nullptr; }
    bool IsPlaying(std::string_view name) const;
    /// In seconds; 0 for an unknown name.
    float Length(std::string_view name) const;

    /// For the frame loop.
    static void AdvanceAll(float seconds);

protected:
    void Configure(const Properties& settings) override;
    /// Starts a clip from its beginning, whatever is playing.
    void Begin(std::shared_ptr<const Clip> clip);

private:
    void OnEnable() override;

    std::shared_ptr<const Clip> FindClip(std::string_view name) const;
    void Advance(float seconds);
    void Show(float time);
    /// False when an event has started or stopped a clip.
    bool RaiseEventsUpTo(float time);

    std::vector<std::shared_ptr<const Clip>> _clips;
    bool _playsWhenEnabled = false;

    std::shared_ptr<const Clip> _clip;
    std::vector<Ref<SceneObject>> _targets;  ///< One for each track of the clip.
    float _time = 0;
    size_t _nextEvent = 0;
    int _takeCount = 0;  ///< Tells one run of a clip from the next.
    bool _isListed = false;
};

}  // namespace Engine
