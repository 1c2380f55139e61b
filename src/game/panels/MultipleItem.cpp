/*
 * One field of a row with a multiplier: it can be lit or dimmed, and tells whether a horizontal
 * position falls on it.
 */
#include "game/panels/MultipleItem.h"

#include "engine/assets/Properties.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

constexpr float LIT_FONT_SIZE = 42;
constexpr float UNLIT_FONT_SIZE = 34;
constexpr float SIDE_MARGIN = 10;

}  // namespace

void MultipleItem::Configure(const Properties& settings) {
    settings.Read("MultipleCount", MultipleCount);
}

void MultipleItem::OnCreate() {
    _mutipleText = Child<Text>("Text");
    _greyMask = Child("Grey");
    _rectTransform = Require<RectTransform>();
    // The edges are worked out once, in the space of `LocalPosition()`. Positions to test must be
    // in that space, and an item moved later would keep its old edges.
    _left = Object().LocalPosition().x + _rectTransform->GetRect().Min().x;
    _right = _left + _rectTransform->Size().x;
}

void MultipleItem::LightUp() {
    _mutipleText->SetFontSize(LIT_FONT_SIZE);
    _greyMask->SetActive(false);
}

void MultipleItem::LightDown() {
    _mutipleText->SetFontSize(UNLIT_FONT_SIZE);
    _greyMask->SetActive(true);
}

// The margins belong to no item: one from 100 to 200 takes positions between 110 and 190, both
// excluded.
bool MultipleItem::IsContainOnHorizontal(Vec3 pos) const {
    return pos.x > _left + SIDE_MARGIN && pos.x < _right - SIDE_MARGIN;
}
