/*
 * Steps through a list of sprites by the clock and shows them as the image's override sprite.
 * Configure and InitSprites fill the same fields, which OnUpdate works from while playing is on.
 */
#include "shell/ui/UISpriteAnim.h"

#include "engine/assets/Archive.h"
#include "engine/assets/Properties.h"
#include "engine/core/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

using namespace Engine;

Ref<Image> UISpriteAnim::Image() const {
    return Require<Engine::Image>();
}

void UISpriteAnim::Configure(const Properties& settings) {
    settings.Read("sprites", _sprites);
    settings.Read("playing", _isPlaying);
    settings.Read("loop", _isLoop);
    settings.Read("interval", _changeImageInterval);
    settings.Read("loopInterval", _loopInterval);
}

void UISpriteAnim::InitSprites(Sprites sprites, bool isPlay, bool isLoop, float changeInterval, float loopInterval) {
    _sprites = std::move(sprites);
    _isPlaying = isPlay;
    _isLoop = isLoop;
    _changeImageInterval = changeInterval;
    _loopInterval = loopInterval;
}

void UISpriteAnim::ResetAnim() {
    _index = 0;
    _time = 0;
    Image()->SetOverrideSprite(_sprites.at(0));
    _isPlaying = false;
}

void UISpriteAnim::OnUpdate() {
    if (!_isPlaying) return;
    _time += Clock::DeltaTime();
    if (_time < _changeImageInterval) return;

    // Time restarts at zero instead of carrying the rest over, so an update shows at most one new
    // frame. With an interval of 0.1 and a loop interval of 0.5, the last frame stays about 0.6
    // seconds: 0.5 until the rewind, then 0.1 until the first frame is set.
    if (_index < _sprites.size()) {
        _time = 0;
        Image()->SetOverrideSprite(_sprites[_index++]);
    } else if (!_isLoop) {
        // The index stays past the end, so playing the same sprites again needs ResetAnim first.
        _isPlaying = false;
    } else if (_time >= _loopInterval) {
        _index = 0;
        _time = 0;
    }
}
