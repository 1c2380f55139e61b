#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextPainter.h"

namespace Engine {

struct TextFrame;

/// UTF-8 text in any of the game's languages. It wraps at its rectangle's width and shrinks until it fits.
/// Centred lines are made as even as they can be.
///
/// Settings, beside those of Graphic (`raycastTarget` is off unless the text is rich or on a control):
/// - `text`, or `key` for an entry of the string table, which follows the language.
/// - `size` (32), `minSize` (60 % of the size; the size itself turns shrinking off), `wrap` (true), `lineSpacing` (1).
/// - `align`: center (the default), left, right, top, bottom, top-left, top-right, bottom-left or bottom-right.
/// - `outline` (a width), `outlineColor` (ink); `shadow` (an offset, such as [0, -3]), `shadowColor` (the outline's).
///   Both shrink with the text.
/// - `rich` (false): reads <link=URL>…</link>, <color=#RRGGBB>…</color> and <u>…</u>. Links are underlined, in
///   `linkColor`.
class Text final : public Graphic {
public:
    Text();
    ~Text() override;

    /// As it was set, tags included; for a key, its entry.
    const std::string& GetText() const;
    void SetText(std::string text);
    void SetKey(std::string key);

    float FontSize() const { return _size; }
    void SetFontSize(float size) { _size = size; }
    /// The size after shrinking.
    float FittedFontSize() const;
    void SetShrinks(bool shrinks) { _minSizeRatio = shrinks ? DEFAULT_MIN_SIZE_RATIO : 1; }
    bool Wraps() const { return _wraps; }
    void SetWraps(bool wraps) { _wraps = wraps; }
    /// From (0, 0) for bottom left to (1, 1) for top right.
    void SetAlignment(Vec2 alignment) { _alignment = alignment; }
    void SetRich(bool isRich);
    void SetOutlineColor(Color color) { _style.outlineColor = color; }

    /// At full size and without wrapping.
    float PreferredWidth() const;
    /// At full size, wrapped to the rectangle's present width.
    float PreferredHeight() const;
    /// Whether it fails to fit its rectangle even at its smallest.
    bool Overflows() const;
    /// How many of its characters no font has.
    int MissingGlyphs() const;
    /// The address of the link under a screen point.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;

    // For editing. An offset counts bytes of the text; points and rectangles are local.
    Rect CaretAt(size_t offset) const;
    size_t OffsetAt(Vec2 localPoint) const;
    /// Slides the text within its rectangle.
    Vec2 Scroll() const { return _scroll; }
    void SetScroll(Vec2 scroll) { _scroll = scroll; }

    void Paint(Painter& painter) override;

private:
    static constexpr float DEFAULT_MIN_SIZE_RATIO = 0.6F;

    void Configure(const Properties& settings) override;

    void FollowLanguage() const;
    TextLayout& Shaped() const;
    TextFrame Frame() const;
    const TextLayout& Arranged() const;
    /// The local point of the layout's upper-left corner.
    Vec2 Origin() const;

    mutable std::string _text;
    std::string _key;
    mutable std::optional<std::string> _localeOfText;
    float _size = 32;
    float _minSizeRatio = DEFAULT_MIN_SIZE_RATIO;
    float _lineSpacing = 1;
    Vec2 _alignment{0.5F};
    bool _wraps = true;
    bool _isRich = false;
    TextPainter::Style _style;
    Vec2 _scroll{0};

    std::unique_ptr<TextLayout> _layout;
    mutable bool _isShapeStale = true;
    TextPainter::History _history;
};

}  // namespace Engine
