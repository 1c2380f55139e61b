/*
 * Holds the drawing area's size and covered bands, from which the other measures are computed at
 * each call.
 */
#include "engine/device/Screen.h"

namespace Engine::Screen {
namespace {

int s_width = 540;
int s_height = 960;
int s_notchTop = 0;
int s_notchBottom = 0;

}  // namespace

int Width() {
    return s_width;
}

int Height() {
    return s_height;
}

Vec2 Size() {
    return {s_width, s_height};
}

float Aspect() {
    return Size().x / Size().y;
}

Rect SafeArea() {
    // With 960 pixels of height, 40 covered at the top and 20 at the bottom, the area starts at 20
    // and is 900 high.
    return {0, static_cast<float>(s_notchBottom), Size().x, static_cast<float>(s_height - s_notchTop - s_notchBottom)};
}

void SetSize(int width, int height) {
    s_width = width;
    s_height = height;
}

void SetNotch(int top, int bottom) {
    s_notchTop = top;
    s_notchBottom = bottom;
}

}  // namespace Engine::Screen
