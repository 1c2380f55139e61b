#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Color.h"

namespace Engine {

class Painter;
class TextLayout;

/// Draws laid-out text. At rest its glyphs are rendered at their true size and set on whole pixels. While it moves they
/// glide between pixels, and while its scale changes they are taken from a few fixed sizes.
namespace TextPainter {

/// Lengths are layout units at the text's full size.
struct Style {
    float outline = 0;
    Color outlineColor = Color::FromRgba(0x26324BFF);
    Vec2 shadow{0};
    std::optional<Color> shadowColor;
    Color linkColor = Color::FromRgba(0x1F7FD6FF);
};

/// How a text was last drawn.
struct History {
    std::optional<int64_t> frame;
    Vec2 origin{0};
    float scale = 0;
};

/// `origin` is the local point of the layout's upper-left corner.
void Paint(Painter& painter, const TextLayout& layout, Vec2 origin, Color color, const Style& style, History& history);

}  // namespace TextPainter
}  // namespace Engine
