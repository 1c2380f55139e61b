#include "framework/extensions/UiUtils.h"

#include "engine/device/Screen.h"

using namespace Engine;

namespace {
constexpr float BANNER_ROOM = 118;
}

float UiUtils::GetNotchHeight() {
    return static_cast<float>(Screen::Height()) - Screen::SafeArea().YMax();
}

float UiUtils::GetSafeBottom() {
    return Screen::SafeArea().y + BANNER_ROOM;
}
