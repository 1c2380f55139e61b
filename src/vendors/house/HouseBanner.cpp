#include "vendors/house/HouseBanner.h"

#include <algorithm>

#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

void HouseBanner::OnLateUpdate() {
    // Popups take the unsafe band's pixels for layout units. Going by the lower reading stays clear of their buttons.
    const float unsafePixels = Screen::SafeArea().y;
    const float bottom = std::min(unsafePixels, unsafePixels / Require<Canvas>()->ScaleFactor());
    RectTransform::Of(*_strip).SetAnchoredPosition({0, bottom});
}
