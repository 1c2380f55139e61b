/*
 * Draws an arranged text as quads, from back to front: shadow, outline, face and underlines. Paint
 * makes a short-lived Job, which expresses the layout's em as two vectors on the screen. From
 * these and the caller's History, the Job picks the size at which glyphs are rendered and whether
 * they sit on whole pixels. ChooseRasterSize has to run before the painting methods, because they
 * read what it sets. Glyph images come from one atlas that all Jobs share.
 */
#include "engine/ui/text/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/draw/CanvasBatch.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/LineBreaks.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine::TextPainter {
namespace {

// Sizes are pixels to the em.
constexpr float MIN_VISIBLE_SIZE = 1;
constexpr float MIN_SCALING_SIZE = 16;
constexpr float MAX_RASTER_SIZE = 256;
constexpr float SCALING_SIZES_PER_OCTAVE = 2;
constexpr float STEPS_PER_PIXEL = 4;
/// How many versions of a glyph there are, each a fraction of a pixel further right.
constexpr float PHASES = 3;
constexpr float TOLERANCE = 1e-3F;
constexpr float STILL_PIXELS = 0.01F;
/// Keeps a position that lies just between two pixels from flickering between them.
constexpr float ROUNDING_BIAS = 0.53F;

// In ems.
constexpr float UNDERLINE_DROP = 0.17F;
constexpr float UNDERLINE_THICKNESS = 0.07F;
constexpr float GLYPH_REACH = 2;

// Rounds to quarter pixels, so that nearly equal sizes share their glyph images: 20.1 becomes 20.
float Stepped(float pixels) {
    return std::round(pixels * STEPS_PER_PIXEL) / STEPS_PER_PIXEL;
}

// Rounds up from a fraction of 0.47 on: 10.46 gives 10, while 10.48 and 10.5 give 11.
float Snapped(float pixels) {
    return std::floor(pixels + ROUNDING_BIAS);
}

// Rounds up to the next half octave, so that a growing text runs through few sizes and its images
// are mostly shrunk, not enlarged. For 40, log2 is 5.32, doubled and rounded up 11, and 2 to the
// power 5.5 is 45.25. Anything below 16 is taken as 16.
float ScalingSize(float size) {
    const float step = std::ceil(std::log2(std::max(size, MIN_SCALING_SIZE)) * SCALING_SIZES_PER_OCTAVE);
    return Stepped(std::exp2(step / SCALING_SIZES_PER_OCTAVE));
}

/// The drawing of one text in one frame.
class Job {
public:
    Job(Painter& painter, const TextLayout& layout, Vec2 origin)
        : _painter(painter),
          _layout(layout),
          _origin(painter.ToScreen(origin)),
          _right(AxisOnScreen(origin, {1, 0})),
          _up(AxisOnScreen(origin, {0, 1})) {}

    // The longer axis decides, so an unevenly stretched text is rendered for its larger direction.
    float SizeOnScreen() const { return std::max(glm::length(_right), glm::length(_up)); }

    void ChooseRasterSize(History& history) {
        const float size = SizeOnScreen();
        // Pixels per layout unit. A new font size alone leaves this as it was, and so does not
        // count as scaling.
        const float scale = size / _layout.Size();
        // An empty history equals no frame number, so a text drawn for the first time, or again
        // after a gap, is treated as being at rest.
        const bool followsOn = history.frame == Clock::FrameCount() - 1;
        const bool isScaling = followsOn && std::abs(scale - history.scale) > scale * TOLERANCE;
        const bool isMoving = followsOn && glm::distance(_origin, history.origin) > STILL_PIXELS;
        // Both axes are compared as vectors, so a turned, mirrored or unevenly stretched text
        // fails this test.
        const bool isUpright = glm::distance(_right, {size, 0}) + glm::distance(_up, {0, size}) < size * TOLERANCE;
        // Overwritten only now, because the comparisons above need the values of the last drawing.
        history = {Clock::FrameCount(), _origin, scale};
        _rasterSize = std::min(isScaling ? ScalingSize(size) : Stepped(size), MAX_RASTER_SIZE);
        // Snapping maps one image pixel to one screen pixel, which cannot hold above the largest
        // raster size, where the image is enlarged.
        _snaps = isUpright && !isScaling && !isMoving && size <= MAX_RASTER_SIZE;
    }

    /// `outline` and `offset` are in ems, and `colorOf` takes a glyph.
    void PaintGlyphs(float outline, Vec2 offset, auto colorOf) {
        _painter.Batch().UseGlyphs(Atlas().Sheet());
        ForEachGlyph(offset, [&](const TextLayout::Glyph& glyph, Vec2 pen) {
            if (glyph.font == nullptr || LineBreaks::IsSpace(glyph.character)) return;
            PaintGlyph(glyph, pen + _right * glyph.nudge.x + _up * glyph.nudge.y, Stepped(outline * _rasterSize),
                       colorOf(glyph));
        });
    }

    void PaintUnderlines(auto colorOf) {
        _painter.Batch().UseSprite(nullptr);
        // When snapped, a line is at least one pixel thick: an em of 10 pixels gives 0.7, which
        // becomes 1.
        const Vec2 thickness =
            _snaps ? Vec2{0, std::max(1.0F, std::round(UNDERLINE_THICKNESS * _up.y))} : _up * UNDERLINE_THICKNESS;
        ForEachGlyph({0, -UNDERLINE_DROP}, [&](const TextLayout::Glyph& glyph, Vec2 pen) {
            const RichText::Span& span = _layout.Content().SpanAt(glyph.offset);
            // Spaces are not skipped here as they are in PaintGlyphs, so the quads, each one
            // advance wide, join into an unbroken line.
            if (span.link || span.isUnderlined) AddQuad(pen, _right * glyph.advance, thickness, {}, colorOf(glyph));
        });
    }

private:
    static GlyphAtlas& Atlas() {
        static GlyphAtlas atlas;
        return atlas;
    }

    // Gives the screen vector of one em. Subtracting the origin's image leaves only direction and
    // length, whatever the painter's translation.
    Vec2 AxisOnScreen(Vec2 origin, Vec2 axis) const {
        return _painter.ToScreen(origin + axis * _layout.Size()) - _origin;
    }

    /// Visits the glyphs that are near the clip, each with its pen on the screen.
    void ForEachGlyph(Vec2 offset, auto visit) const {
        // The negative inset widens the clip by two ems, so that a glyph whose pen lies just
        // outside can still reach in.
        const Rect reach = RectMath::Inset(_painter.Batch().Clip(), Vec4{-GLYPH_REACH * SizeOnScreen()});
        for (size_t line = 0; line < _layout.LineCount(); ++line) {
            // From layout units to ems, since the two axes are each one em long.
            const Vec2 start = _layout.PenOf(line) / _layout.Size();
            Vec2 pen = _origin + _right * start.x + _up * start.y;
            Vec2 shift = _right * offset.x + _up * offset.y;
            if (_snaps) {
                // The line's start and the layer's offset are rounded apart, so that a shadow lies
                // the same whole number of pixels from its face on each line.
                pen = {Snapped(pen.x), Snapped(pen.y)};
                shift = glm::round(shift);
            }
            for (const TextLayout::Glyph& glyph : _layout.GlyphsOf(line)) {
                if (reach.Contains(pen)) visit(glyph, pen + shift);
                pen += _right * glyph.advance;
            }
        }
    }

    void PaintGlyph(const TextLayout::Glyph& glyph, Vec2 pen, float outline, Color color) {
        Font::RasterSettings settings{_rasterSize, outline, 0};
        // Splits the position into a whole pixel and a third of one that is rendered into the
        // image. For x = 10.4, phases is 31, the pixel 10 and the shift 1/3; for 10.9 they are 33,
        // 11 and 0. The shift is worked out from the new pen.x, so it has to come after the
        // assignment.
        if (_snaps) {
            const float phases = std::round(pen.x * PHASES);
            pen = {std::floor(phases / PHASES), std::round(pen.y)};
            settings.shiftX = (phases - pen.x * PHASES) / PHASES;
        }
        const GlyphAtlas::Entry* entry = Atlas().Find(*glyph.font, glyph.id, settings);
        // A failed lookup empties the atlas and tries once more, with the batch given the sheet
        // anew. A glyph that fails again is left out.
        if (entry == nullptr) {
            Atlas().Clear();
            _painter.Batch().UseGlyphs(Atlas().Sheet());
            entry = Atlas().Find(*glyph.font, glyph.id, settings);
        }
        if (entry == nullptr) return;
        // The entry's area is in raster pixels. Unsnapped, these are scaled to the screen: an em
        // of 40 drawn from a raster size of 45.25 makes each 0.88 of a pixel.
        const Vec2 right = _snaps ? Vec2{1, 0} : _right / _rasterSize;
        const Vec2 up = _snaps ? Vec2{0, 1} : _up / _rasterSize;
        const Rect& area = entry->area;
        AddQuad(pen + right * area.x + up * area.y, right * area.width, up * area.height, entry->uv, color);
    }

    void AddQuad(Vec2 corner, Vec2 across, Vec2 up, const Rect& uv, Color color) const {
        const CanvasBatch::PackedColor packed = CanvasBatch::Premultiplied(color);
        const auto at = [&](float x, float y) {
            return CanvasBatch::Vertex{corner + across * x + up * y, uv.Min() + uv.Size() * Vec2{x, y}, packed};
        };
        _painter.Batch().AddQuad({at(0, 0), at(0, 1), at(1, 1), at(1, 0)});
    }

    Painter& _painter;
    const TextLayout& _layout;
    // Must stay declared before the axes, because AxisOnScreen reads it while they are being
    // initialised.
    Vec2 _origin;
    /// An em along each axis, on the screen.
    Vec2 _right;
    Vec2 _up;
    float _rasterSize = 0;
    bool _snaps = false;
};

}  // namespace

void Paint(Painter& painter, const TextLayout& layout, Vec2 origin, Color color, const Style& style, History& history) {
    Job job(painter, layout, origin);
    // Written as a negation so that a NaN size also returns. A layout of size 0 stops here too,
    // before anything is divided by it.
    if (!(job.SizeOnScreen() >= MIN_VISIBLE_SIZE)) return;
    job.ChooseRasterSize(history);

    // The layers behind fade sooner than the face, through which they would show.
    const Color tint = painter.InheritedTint();
    const float alpha = tint.a * color.a;
    // At an alpha of 0.5 the face keeps a half and the layers behind it a quarter.
    const Color behindTint = tint.WithAlpha(alpha * alpha);
    // Comes to one over the frame's full size, so outline and shadow shrink with the text. For a
    // full size of 40 shrunk to 20 it is 0.5 / 20 = 0.025, and an outline of 2 becomes 0.05 em, or
    // 1 unit.
    const float emsPerUnit = layout.Shrinkage() / layout.Size();
    const auto paintBehind = [&](Vec2 offset, Color layerColor) {
        job.PaintGlyphs(style.outline * emsPerUnit, offset * emsPerUnit,
                        [&](const auto&) { return layerColor * behindTint; });
    };
    if (style.shadow != Vec2{0}) paintBehind(style.shadow, style.shadowColor.value_or(style.outlineColor));
    if (style.outline > 0) paintBehind(Vec2{0}, style.outlineColor);

    const auto faceColor = [&](const TextLayout::Glyph& glyph) {
        const RichText::Span& span = layout.Content().SpanAt(glyph.offset);
        // The colour's own alpha is already part of `alpha`, so it is set to 1 here lest it count
        // twice.
        return span.color.value_or(span.link ? style.linkColor : color.WithAlpha(1)) * tint.WithAlpha(alpha);
    };
    job.PaintGlyphs(0, Vec2{0}, faceColor);
    if (layout.Content().spans.size() > 1) job.PaintUnderlines(faceColor);
}

}  // namespace Engine::TextPainter
