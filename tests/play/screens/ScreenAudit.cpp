/*
 * Checks the texts and controls at or below a screen as a player would meet them, and returns one
 * line per fault. `Faults` goes through the placed interface objects and picks the checks: texts
 * are judged by their content and size, and things in view also by their place and, if they accept
 * input, by whether a finger can hit them. Places are in pixels, so `PixelsPerUnit` converts
 * between them and the limits kept in layout units.
 */
#include "play/screens/ScreenAudit.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "drive/ObjectPaths.h"
#include "engine/device/Screen.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Control.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

// In layout units.
constexpr float SMALLEST_TEXT = 26;
constexpr float SMALLEST_TARGET = 88;
constexpr float ROUNDING = 0.1F;
/// Of the size that a text was laid out for.
constexpr float SMALLEST_SHARE = 0.66F;

using Complaints = std::vector<std::string>;

// The outer rect is grown by 0.1, since a negative inset widens it, so edges that meet do not fail
// on float error. Two opposite corners are enough for upright rects.
bool Encloses(const Rect& outer, const Rect& inner) {
    const Rect room = RectMath::Inset(outer, Vec4{-ROUNDING});
    return room.Contains(inner.Min()) && room.Contains(inner.Max());
}

Rect ScreenRectOf(const SceneObject& object) {
    const Rect rect = object.Require<RectTransform>()->GetRect();
    return RectMath::FromCorners(LocalToScreenPoint(object, rect.Min()), LocalToScreenPoint(object, rect.Max()));
}

float PixelsPerUnit() {
    const Vec2 scales = Screen::Size() / CanvasScaler::REFERENCE_SIZE;
    // The tighter axis sets the scale: ratios of 0.5 and 0.6 give 0.5.
    return std::min(scales.x, scales.y);
}

/// What is not wholly in view now is judged once it has been scrolled there.
bool IsScrolledAway(const PlacedObject& placed) {
    const Ref<ScrollView> view = placed.object->GetInParent<ScrollView>();
    return view && !Encloses(ScreenRectOf(view->Object()), placed.screenRect);
}

/// The banner, unless a canvas that sorts above it hides it, as the splash and the full-screen ads do.
Rect BannerOver(const SceneObject& object) {
    if (!Drive::IsPresent("HouseBanner/Strip")) return {};
    const PlacedObject banner = Drive::FindOnScreen("HouseBanner/Strip");
    const bool isAbove =
        banner.object->GetInParent<Canvas>()->SortingOrder() > object.GetInParent<Canvas>()->SortingOrder();
    return isAbove ? banner.screenRect : Rect{};
}

void CheckPlace(const PlacedObject& placed, Complaints& complaints) {
    if (!Encloses(Screen::SafeArea(), placed.screenRect)) complaints.emplace_back("leaves the safe area");
    if (BannerOver(*placed.object).Overlaps(placed.screenRect)) complaints.emplace_back("is under the banner");
}

void CheckText(const Text& text, Complaints& complaints) {
    const SceneObject& object = text.Object();
    const std::string& words = text.GetText();
    if (text.Overflows()) complaints.emplace_back("overflows");
    if (text.MissingGlyphs() > 0) complaints.emplace_back("lacks a glyph");
    // Words that are themselves a key mean that no translation was put in.
    if (Localization::Has(words)) complaints.emplace_back("shows a key");
    if (words.find('{') != std::string::npos) complaints.emplace_back("has an unfilled placeholder");

    // Measures the fitted height through the object's transforms, so a scaled parent counts as
    // well. At 0.5 pixels per unit, 13 pixels are 26 units and pass.
    const float pixels =
        glm::distance(LocalToScreenPoint(object, {0, text.FittedFontSize()}), LocalToScreenPoint(object, {0, 0}));
    const float size = pixels / PixelsPerUnit();
    if (size < SMALLEST_TEXT - ROUNDING) complaints.push_back(fmt::format("is only {:.1f} high", size));
    // A text laid out at 40 may shrink to 26.4.
    if (text.FittedFontSize() < text.FontSize() * SMALLEST_SHARE) complaints.emplace_back("has shrunk too far");
}

void CheckControl(const PlacedObject& placed, Complaints& complaints) {
    const Vec2 center = placed.screenRect.Center();
    // Half of 88 less the rounding is 43.9 units, or 21.95 pixels at 0.5 pixels per unit. The
    // center and four points this far out must reach the control or something inside it, so what
    // counts is the area that answers, not the picture.
    const float reach = (SMALLEST_TARGET / 2 - ROUNDING) * PixelsPerUnit();
    const auto answersAt = [&](Vec2 direction) {
        return Drive::IsWithin(InterfaceObjectAt(center + direction * reach), placed.object);
    };
    if (!answersAt({0, 0})) {
        const Ref<SceneObject> cover = InterfaceObjectAt(center);
        complaints.push_back("is out of reach behind " + (cover ? Drive::FullPath(*cover) : "nothing"));
    } else if (!std::ranges::all_of(std::array<Vec2, 4>{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}}, answersAt)) {
        complaints.emplace_back("is too small for a finger");
    }
}

}  // namespace

std::vector<std::string> ScreenAudit::Faults(Ref<SceneObject> screen) {
    std::vector<std::string> faults;
    for (const PlacedObject& placed : ListInterfaceObjects()) {
        // Objects without height take up no room on screen and are left out.
        if (!Drive::IsWithin(placed.object, screen) || placed.screenRect.height <= 0) continue;
        const Ref<Text> text = placed.object->Get<Text>();
        const Ref<Control> control = placed.object->Get<Control>();
        const bool isRead = text && !text->GetText().empty();
        const bool isPressed = control && control->AcceptsInput();

        Complaints complaints;
        if (isRead) CheckText(*text, complaints);
        // What is scrolled away keeps its text checks, which do not depend on place.
        if ((isRead || isPressed) && !IsScrolledAway(placed)) {
            CheckPlace(placed, complaints);
            if (isPressed) CheckControl(placed, complaints);
        }
        for (const std::string& complaint : complaints) {
            faults.push_back(fmt::format("{} {}{}", Drive::FullPath(*placed.object), complaint,
                                         isRead ? ": " + text->GetText() : ""));
        }
    }
    return faults;
}
