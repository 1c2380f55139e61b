#pragma once

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace ImageExtensions {
void SetAlpha(Engine::Image& image, float a);
}

namespace TextExtensions {
void SetAlpha(Engine::Text& text, float a);
}

/// Set one side of the size delta and keep the other.
namespace RectTransformExtensions {
void SetWidth(Engine::RectTransform& rect, float width);
void SetHeight(Engine::RectTransform& rect, float height);
}  // namespace RectTransformExtensions

namespace ButtonExtensions {
/// Guards against a double tap: the button takes no touches for that many seconds of game time.
void DisableTouchForSeconds(Engine::Button& button, float duration);
}  // namespace ButtonExtensions
