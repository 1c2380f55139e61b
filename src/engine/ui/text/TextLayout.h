#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"

namespace Engine {

/// The box that a text is fitted into, and the ways in which it may be made to fit.
struct TextFrame {
    Vec2 box{0};
    float size = 0;
    float minSize = 0;
    float lineSpacing = 1;
    Vec2 alignment{0};
    bool wraps = true;

    bool operator==(const TextFrame&) const = default;
};

/// A text turned into glyphs, and those broken into lines that fit a box. Both steps are kept until their input
/// changes.
///
/// Glyphs and lines are measured in ems; all else in layout units, from the box's upper-left corner, with y up.
class TextLayout {
public:
    struct Glyph : Font::ShapedGlyph {
        const Font* font;  ///< Null for what is never drawn.
        char32_t character;
        bool canStartLine;
    };

    struct Line {
        size_t begin;
        size_t end;
        float width;  ///< Without the spaces at its end.
    };

    void Shape(RichText content);
    int MissingGlyphs() const { return _missingGlyphs; }
    const RichText& Content() const { return _content; }
    /// Without wrapping.
    float NaturalWidth(float size) const { return _naturalWidth * size; }
    /// At the frame's full size, whatever the height of its box.
    float NaturalHeight(const TextFrame& frame);

    /// Finds the largest size at which the text fits. All below tells of the last call.
    void Arrange(const TextFrame& frame);
    float Size() const { return _size; }
    /// The size against the frame's full one.
    float Shrinkage() const { return _size / _frame->size; }
    /// Also when a word had to be split.
    bool Overflows() const { return _overflows; }
    size_t LineCount() const { return _lines.size(); }
    std::span<const Glyph> GlyphsOf(size_t line) const;
    /// Where a line begins, on its baseline.
    Vec2 PenOf(size_t line) const;

    /// Of no width.
    Rect CaretAt(size_t offset) const;
    /// The gap between characters that is nearest to a point.
    size_t OffsetAt(Vec2 point) const;
    /// The glyph whose cell holds the point, or null.
    const Glyph* GlyphAt(Vec2 point) const;

private:
    void ShapeRun(const Font* font, size_t begin, size_t end);
    /// False when a word had to be split.
    bool Break(float maxWidth, std::vector<Line>& lines) const;
    Line MakeLine(size_t begin, size_t end) const;
    bool TrySize(float size);
    /// Evens out the lines, so that no word is left by itself on the last.
    void Balance();
    Rect BandOf(size_t line) const;

    RichText _content;
    std::vector<Glyph> _glyphs;
    int _missingGlyphs = 0;
    float _naturalWidth = 0;

    std::optional<float> _measuredWidth;
    std::vector<Line> _measuredLines;

    std::optional<TextFrame> _frame;
    std::vector<Line> _lines;
    float _size = 0;
    bool _overflows = false;
};

}  // namespace Engine
