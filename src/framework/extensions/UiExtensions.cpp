#include "framework/extensions/UiExtensions.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

Sequence EnableAfter(Ref<Button> button, float seconds) {
    co_await Seconds(seconds);
    button->SetInteractable(true);
}

}  // namespace

void ImageExtensions::SetAlpha(Image& image, float a) {
    image.SetAlpha(a);
}

void TextExtensions::SetAlpha(Text& text, float a) {
    text.SetAlpha(a);
}

void RectTransformExtensions::SetWidth(RectTransform& rect, float width) {
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}

void RectTransformExtensions::SetHeight(RectTransform& rect, float height) {
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

void ButtonExtensions::DisableTouchForSeconds(Button& button, float duration) {
    button.SetInteractable(false);
    button.Run(EnableAfter(button, duration));
}
