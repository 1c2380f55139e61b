/*
 * Keeps a text and lays it out only when something asks for the result. Queries and painting go as
 * far as they need along one chain: the entry for the current language is fetched, the text is
 * shaped if that is stale, and the shape is arranged in the rectangle. Setters therefore just
 * store values, and those that alter what is to be shaped also see to it that the next use starts
 * afresh.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/assets/Properties.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

namespace {

constexpr float SMALLEST_SIZE = 1e-3F;

}  // namespace

Text::Text() : _layout(std::make_unique<TextLayout>()) {
    SetRaycastTarget(false);
}

Text::~Text() = default;

void Text::Configure(const Properties& settings) {
    settings.Read("rich", _isRich);
    // Set before Graphic::Configure, so that an explicit setting can still override it, and after
    // `rich`, on which it depends.
    SetRaycastTarget(_isRich || Object().As<Control>() != nullptr);
    Graphic::Configure(settings);
    if (const Properties text = settings["text"]) _text = text.ToText();
    settings.Read("key", _key);
    settings.Read("size", _size);
    // Kept as a ratio so that it follows SetFontSize: 24 for a size of 32 gives 0.75, which makes
    // 30 of a later size of 40. `size` has to be read first.
    if (const Properties minSize = settings["minSize"]) _minSizeRatio = minSize.As<float>() / _size;
    settings.Read("wrap", _wraps);
    settings.Read("lineSpacing", _lineSpacing);
    if (const Properties align = settings["align"]) _alignment = RectTransform::ReadPoint(align);
    settings.Read("outline", _style.outline);
    settings.Read("outlineColor", _style.outlineColor);
    settings.Read("shadow", _style.shadow);
    settings.Read("shadowColor", _style.shadowColor);
    settings.Read("linkColor", _style.linkColor);
}

const std::string& Text::GetText() const {
    FollowLanguage();
    return _text;
}

void Text::SetText(std::string text) {
    // Cleared even when the text is the same, so that it stops following the language.
    _key.clear();
    if (text == _text) return;
    _text = std::move(text);
    _isShapeStale = true;
}

void Text::SetKey(std::string key) {
    _key = std::move(key);
    _localeOfText.reset();
}

void Text::SetRich(bool isRich) {
    _isRich = isRich;
    _isShapeStale = true;
}

void Text::FollowLanguage() const {
    // An empty _localeOfText equals no locale, so a new key is looked up at the next use.
    if (_key.empty() || _localeOfText == Localization::SelectedLocale()) return;
    _localeOfText = Localization::SelectedLocale();
    _text = Localization::Get(_key);
    _isShapeStale = true;
}

TextLayout& Text::Shaped() const {
    FollowLanguage();
    if (_isShapeStale) _layout->Shape(_isRich ? RichText::Parse(_text) : RichText{_text});
    _isShapeStale = false;
    return *_layout;
}

TextFrame Text::Frame() const {
    const float size = std::max(_size, SMALLEST_SIZE);
    const float minSize = std::max(size * _minSizeRatio, SMALLEST_SIZE);
    return {GetRectTransform().Size(), size, minSize, _lineSpacing, _alignment, _wraps};
}

const TextLayout& Text::Arranged() const {
    // Repeated at each call, because the size, the alignment or the rectangle can change without
    // making the shape stale.
    Shaped().Arrange(Frame());
    return *_layout;
}

Vec2 Text::Origin() const {
    const Rect rect = GetRectTransform().GetRect();
    return Vec2{rect.XMin(), rect.YMax()} + _scroll;
}

float Text::FittedFontSize() const {
    return Arranged().Size();
}

float Text::PreferredWidth() const {
    return Shaped().NaturalWidth(_size);
}

float Text::PreferredHeight() const {
    return Shaped().NaturalHeight(Frame());
}

bool Text::Overflows() const {
    return Arranged().Overflows();
}

int Text::MissingGlyphs() const {
    return Shaped().MissingGlyphs();
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
    const TextLayout::Glyph* glyph = Arranged().GlyphAt(ScreenToLocalPoint(Object(), screenPoint) - Origin());
    return glyph != nullptr ? _layout->Content().SpanAt(glyph->offset).link : std::nullopt;
}

Rect Text::CaretAt(size_t offset) const {
    const Rect caret = Arranged().CaretAt(offset);
    return Rect::FromCenter(caret.Center() + Origin(), caret.Size());
}

size_t Text::OffsetAt(Vec2 localPoint) const {
    return Arranged().OffsetAt(localPoint - Origin());
}

void Text::Paint(Painter& painter) {
    TextPainter::Paint(painter, Arranged(), Origin(), GetColor(), _style, _history);
}

}  // namespace Engine
