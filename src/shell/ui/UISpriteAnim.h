#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

/// Plays frames, one after the other, on the image of its object.
///
/// Settings: `sprites`, `playing` (false), `loop` (false), `interval` (0.01 seconds a frame), `loopInterval` (0).
class UISpriteAnim : public Engine::Component {
public:
    using Sprites = std::vector<std::shared_ptr<Engine::Sprite>>;

    Engine::Ref<Engine::Image> Image() const;
    bool IsPlaying() const { return _isPlaying; }

    /// Intervals are seconds: a frame's, and the least that the last frame stays before a loop. It does not rewind.
    void InitSprites(Sprites sprites, bool isPlay, bool isLoop, float changeInterval, float loopInterval);
    void Play() { _isPlaying = true; }
    /// Stops on the first frame, which must exist.
    void ResetAnim();

private:
    void Configure(const Engine::Properties& settings) override;
    void OnUpdate() override;

    Sprites _sprites;
    bool _isPlaying = false;
    bool _isLoop = false;
    size_t _index = 0;  ///< The next frame.
    float _time = 0;    ///< Since the last change.
    float _changeImageInterval = 0.01F;
    float _loopInterval = 0;
};
