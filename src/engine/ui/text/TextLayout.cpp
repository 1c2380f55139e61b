/*
 * Shapes a text once, then breaks it into lines that fit a box, at a smaller size if need be.
 * Shape comes first and forgets the previous frame; Arrange then settles the size and the lines,
 * which the methods for bands, pens, carets and hits read. Glyphs and lines are measured in ems
 * and multiplied by the size only when they are placed, so trying another size needs new breaks
 * but no new shaping. Positions start at the top left of the box with y pointing up, so lines lie
 * at negative y.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/ui/text/LineBreaks.h"
#include "engine/ui/text/Utf8.h"

namespace Engine {

namespace {

// In ems, and the same for every font, so that a change of language moves nothing.
constexpr float LINE_PITCH = 1.28F;
constexpr float LINE_HEIGHT = 1.12F;
constexpr float CAP_HEIGHT = 0.72F;
/// Wider than the font's own, which outlines would close.
constexpr float WORD_GAP = 0.26F;
/// Lets a box that was sized to its text hold it, whatever the rounding.
constexpr float SLACK = 0.005F;

constexpr float CENTERED = 0.5F;
constexpr float SHRINK_STEP = 0.96F;
constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

float BlockHeight(size_t lines, float lineSpacing) {
    // Three lines at a spacing of 1 take 1.12 + 2 * 1.28 = 3.68 ems. The count must be at least 1,
    // which Break ensures.
    return LINE_HEIGHT + static_cast<float>(lines - 1) * LINE_PITCH * lineSpacing;
}

float WrapWidth(const TextFrame& frame, float size) {
    return frame.wraps ? frame.box.x / size + SLACK : UNBOUNDED;
}

float Widest(const std::vector<TextLayout::Line>& lines) {
    return std::ranges::max(lines, {}, &TextLayout::Line::width).width;
}

bool IsInvisible(char32_t character) {
    return character < ' ' || (character >= 0x200B && character <= 0x200D) || character == 0x2060 ||
           character == 0xFE0F;
}

}  // namespace

void TextLayout::Shape(RichText content) {
    _content = std::move(content);
    _glyphs.clear();
    _missingGlyphs = 0;
    // Without this, Arrange would take an equal frame for work already done and keep lines that
    // point into the old glyphs.
    _frame.reset();
    _measuredWidth.reset();

    const Font* runFont = nullptr;
    size_t runBegin = 0;
    for (size_t next = 0; next < _content.text.size();) {
        const size_t offset = next;
        const char32_t character = Utf8::Decode(_content.text, next);
        const Font* font = IsInvisible(character) ? nullptr : Font::Find(character);
        if (font == nullptr && !IsInvisible(character)) {
            // A character that no font has is still shaped, with the primary font, so that it
            // keeps a place in the text.
            font = &Font::Primary();
            ++_missingGlyphs;
        }
        // The null font ends a run every time, so each invisible character becomes a run of its
        // own: "ab\ncd" is shaped as "ab", the line feed, and "cd".
        if (font != runFont || font == nullptr) {
            ShapeRun(runFont, runBegin, offset);
            runFont = font;
            runBegin = offset;
        }
    }
    ShapeRun(runFont, runBegin, _content.text.size());

    Break(UNBOUNDED, _measuredLines);
    _naturalWidth = Widest(_measuredLines);
}

void TextLayout::ShapeRun(const Font* font, size_t begin, size_t end) {
    if (begin == end) return;
    const auto add = [&](const Font::ShapedGlyph& shaped) {
        size_t offset = shaped.offset;
        const char32_t character = Utf8::Decode(_content.text, offset);
        // Glyphs that share an offset come from one cluster and must not be parted. The first
        // glyph of the text needs no chance, as it starts a line anyway.
        const bool canStartLine = !_glyphs.empty() && _glyphs.back().offset != shaped.offset &&
                                  LineBreaks::CanBreakBetween(_glyphs.back().character, character);
        _glyphs.push_back({shaped, font, character, canStartLine});
        if (character == ' ') _glyphs.back().advance = WORD_GAP;
    };
    if (font == nullptr) {
        // An invisible character becomes a glyph without advance, so that carets and line feeds
        // still find its offset.
        add({.offset = static_cast<uint32_t>(begin)});
    } else {
        std::ranges::for_each(font->Shape(_content.text, begin, end), add);
    }
}

TextLayout::Line TextLayout::MakeLine(size_t begin, size_t end) const {
    Line line{begin, end, 0};
    float pen = 0;
    for (const Glyph& glyph : std::span(_glyphs).subspan(begin, end - begin)) {
        pen += glyph.advance;
        // Only visible glyphs move the width on, so trailing spaces do not count: advances of 0.5,
        // a gap of 0.26, 0.5 and another gap give a width of 1.26.
        if (glyph.font != nullptr && !LineBreaks::IsSpace(glyph.character)) line.width = pen;
    }
    return line;
}

// Fills each line greedily, and returns false if a word had to be cut. With letters of 0.5 and a
// maximum of 2, "aa bb" reaches 2.26 at its last letter, goes back to the first "b" and ends the
// line there, with a width of 1.
bool TextLayout::Break(float maxWidth, std::vector<Line>& lines) const {
    lines.clear();
    bool areWordsWhole = true;
    size_t begin = 0;
    size_t lastChance = 0;
    float pen = 0;
    for (size_t index = 0; index < _glyphs.size();) {
        const Glyph& glyph = _glyphs[index];
        if (glyph.canStartLine) lastChance = index;
        pen += glyph.advance;
        // A line's first glyph never sticks out, however narrow the box, so every line takes at
        // least one and the loop ends. Spaces may hang over the edge.
        const bool sticksOut =
            pen > maxWidth && index > begin && glyph.advance > 0 && !LineBreaks::IsSpace(glyph.character);
        if (sticksOut) {
            areWordsWhole = areWordsWhole && lastChance > begin;
            // A chance at or before the line's start is of no use; then the word is cut right
            // before this glyph.
            if (lastChance > begin) index = lastChance;
        } else {
            ++index;
        }
        // The index has already passed a line feed, which thus belongs to the line it ends.
        if (sticksOut || glyph.character == '\n') {
            lines.push_back(MakeLine(std::exchange(begin, index), index));
            pen = 0;
        }
    }
    // Pushed even when empty, so there is always a line, and a text that ends in a line feed has
    // one for the caret.
    lines.push_back(MakeLine(begin, _glyphs.size()));
    return areWordsWhole;
}

float TextLayout::NaturalHeight(const TextFrame& frame) {
    const float width = WrapWidth(frame, frame.size);
    // The lines are broken again only when the width in ems has changed.
    if (std::exchange(_measuredWidth, width) != width) Break(width, _measuredLines);
    return BlockHeight(_measuredLines.size(), frame.lineSpacing) * frame.size;
}

void TextLayout::Arrange(const TextFrame& frame) {
    // The frame is stored before the sizes are tried, because TrySize reads it.
    if (std::exchange(_frame, frame) == frame) return;
    _overflows = !TrySize(frame.size);
    while (_overflows && _size > frame.minSize) {
        // From 32 the next tries are 30.72 and 29.49. The last is exactly the minimum, whose lines
        // are kept even if they overflow.
        _overflows = !TrySize(std::max(_size * SHRINK_STEP, frame.minSize));
    }
    if (!_overflows && frame.wraps && frame.alignment.x == CENTERED && _lines.size() > 1) Balance();
}

void TextLayout::Balance() {
    std::vector<Line> narrower;
    // Asks for slightly less than the widest line, again and again, until a word would be cut, a
    // line added or nothing gained. The last test also ends the loop when the widest line cannot
    // be broken.
    while (Break(Widest(_lines) - SLACK, narrower) && narrower.size() == _lines.size() &&
           Widest(narrower) < Widest(_lines)) {
        _lines.swap(narrower);
    }
}

bool TextLayout::TrySize(float size) {
    _size = size;
    const bool areWordsWhole = Break(WrapWidth(*_frame, size), _lines);
    const Vec2 room = _frame->box / size + SLACK;
    return _glyphs.empty() ||
           (areWordsWhole && Widest(_lines) <= room.x && BlockHeight(_lines.size(), _frame->lineSpacing) <= room.y);
}

std::span<const TextLayout::Glyph> TextLayout::GlyphsOf(size_t line) const {
    return std::span(_glyphs).subspan(_lines[line].begin, _lines[line].end - _lines[line].begin);
}

Rect TextLayout::BandOf(size_t line) const {
    const float pitch = LINE_PITCH * _frame->lineSpacing * _size;
    const Vec2 block = Vec2{_lines[line].width, BlockHeight(_lines.size(), _frame->lineSpacing)} * _size;
    const Vec2 spare = _frame->box - block;
    // For one line of size 10 in a box 40 high, aligned at 0.5, 28.8 are spare, and the middle
    // lies at -14.4 - 5.6 = -20, the centre of the box.
    const float middle =
        -spare.y * (1 - _frame->alignment.y) - LINE_HEIGHT * _size / 2 - static_cast<float>(line) * pitch;
    return {spare.x * _frame->alignment.x, middle - pitch / 2, block.x, pitch};
}

Vec2 TextLayout::PenOf(size_t line) const {
    const Rect band = BandOf(line);
    // The baseline sits half a capital's height below the middle of the band, which centres
    // capitals in it.
    return {band.x, band.Center().y - CAP_HEIGHT * _size / 2};
}

Rect TextLayout::CaretAt(size_t offset) const {
    const size_t index = std::ranges::lower_bound(_glyphs, offset, {}, &Glyph::offset) - _glyphs.begin();
    // Takes the last line that begins at or before the glyph, so a caret at a break stands at the
    // start of the lower line. An offset at the end of the text lands on the last line.
    const size_t line = std::ranges::upper_bound(_lines, index, {}, &Line::begin) - _lines.begin() - 1;
    const Rect band = BandOf(line);
    float x = band.x;
    for (const Glyph& glyph : GlyphsOf(line).first(index - _lines[line].begin)) {
        x += glyph.advance * _size;
    }
    return Rect::FromCenter({x, band.Center().y}, {0, LINE_HEIGHT * _size});
}

size_t TextLayout::OffsetAt(Vec2 point) const {
    size_t line = 0;
    // Points above the first line or below the last are taken to belong to that line.
    while (line + 1 < _lines.size() && point.y < BandOf(line).y) {
        ++line;
    }
    float x = BandOf(line).x;
    for (const Glyph& glyph : GlyphsOf(line)) {
        // The left half of a glyph gives the place before it, and the right half falls through to
        // the next glyph.
        if (point.x < x + glyph.advance * _size / 2) return glyph.offset;
        x += glyph.advance * _size;
    }
    // The place after a line's last glyph belongs to the next line.
    return line + 1 < _lines.size() ? GlyphsOf(line).back().offset : _content.text.size();
}

const TextLayout::Glyph* TextLayout::GlyphAt(Vec2 point) const {
    for (size_t line = 0; line < _lines.size(); ++line) {
        const Rect band = BandOf(line);
        // The band is only as wide as the visible text, so unlike OffsetAt this finds nothing
        // beside a line or on its trailing spaces.
        if (!band.Contains(point)) continue;
        float x = band.x;
        for (const Glyph& glyph : GlyphsOf(line)) {
            x += glyph.advance * _size;
            if (point.x < x) return &glyph;
        }
    }
    return nullptr;
}

}  // namespace Engine
