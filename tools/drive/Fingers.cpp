/*
 * Plays each gesture as straight strokes, one for each finger, all moving in step. The press, each
 * move and the release get a frame of their own, so the game sees them one after another. A tap
 * has no moves and takes two frames; a drag over 10 frames takes 12.
 */
#include "drive/Fingers.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "drive/Frames.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"

namespace Drive {
namespace {

using Engine::Vec2;

constexpr int PINCH_FRAMES = 10;
/// The widest that each finger gets from the middle, as a share of the screen's width.
constexpr float PINCH_REACH = 0.35F;

struct Stroke {
    Vec2 from;
    Vec2 to;
};

void Play(const std::vector<Stroke>& strokes, int frames) {
    const auto pushAll = [&](void (*push)(int, Vec2), float way) {
        for (int finger = 0; finger < std::ssize(strokes); ++finger) {
            push(finger, strokes[finger].from + (strokes[finger].to - strokes[finger].from) * way);
        }
        RunFrame();
    };
    pushAll(Engine::Input::PushFingerDown, 0);
    for (int frame = 1; frame <= frames; ++frame) {
        pushAll(Engine::Input::PushFingerMove, static_cast<float>(frame) / static_cast<float>(frames));
    }
    pushAll(Engine::Input::PushFingerUp, 1);
}

}  // namespace

void Tap(Vec2 point) {
    Play({{point, point}}, 0);
}

void Drag(Vec2 from, Vec2 to, int frames) {
    Play({{from, to}}, frames);
}

void Pinch(float factor) {
    if (factor <= 0) throw std::invalid_argument("the factor must be above 0");
    const Vec2 middle = Engine::Screen::Size() / 2.0F;
    // The reach limits the wider end of the gesture. On a screen 1000 wide, a factor of 2 takes
    // each finger from 175 to 350 pixels off the middle, and 0.5 from 350 to 175.
    const Vec2 before{Engine::Screen::Size().x * PINCH_REACH / std::max(factor, 1.0F), 0};
    const Vec2 after = before * factor;
    Play({{middle - before, middle - after}, {middle + before, middle + after}}, PINCH_FRAMES);
}

}  // namespace Drive
