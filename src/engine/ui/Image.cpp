/*
 * Turns a rectangle and a sprite into vertices for a Painter, and answers touches on the same
 * rectangle. Paint has WholePatch settle which area shows which part of the sprite, then hands it
 * to one of five painters that cut it into quads or triangles. Their vertices all come from
 * VertexAt, where the flip and the gradient are applied, so the painters can work as if neither
 * existed. The hit test mirrors the touch in the same way before it reads the sprite's alpha.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/assets/Archive.h"
#include "engine/assets/Properties.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectMath.h"

namespace Engine {

namespace {

/// Bounds the work for a tiny tile on a huge rectangle.
constexpr float MAX_TILES_PER_AXIS = 128;
constexpr int OCTANTS = 8;

/// Where the three slices along one axis begin and end, in the rectangle and in the sprite.
struct Slices {
    std::array<float, 4> place;
    std::array<float, 4> uv;
};

// The scale changes the borders' size in the rectangle but not the part of the sprite they show. A
// length of 100, a sprite length of 30, borders of 10 and a scale of 2 give places 0, 20, 80, 100
// and uv 0, 1/3, 2/3, 1.
Slices Slice(float start, float length, float spriteLength, float before, float after, float scale) {
    const float end = start + length;
    return {{start, start + before * scale, end - after * scale, end},
            {0, before / spriteLength, 1 - after / spriteLength, 1}};
}

/// Where a hand that has turned this far clockwise from twelve o'clock meets the edge of the unit square.
Vec2 EdgePointAt(float turns) {
    // Sine for x and cosine for y start the hand at the top and turn it clockwise; negative turns
    // go the other way. Dividing by the larger component stretches the direction to the edge: 0
    // turns give (0.5, 1), and 1/8 gives the corner (1, 1).
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    return 0.5F + 0.5F * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::Configure(const Properties& settings) {
    Graphic::Configure(settings);
    settings.Read("sprite", _sprite);
    // Comes before the type is read, so that a type named in the settings has the last word.
    if (settings["fill"]) _type = Type::Filled;
    // The names stand in the order of the enumerators, as in the two lists below, and must be kept
    // in step with them.
    settings.ReadEnum("type", _type, {"simple", "sliced", "tiled", "filled"});
    SetFillAmount(settings.Get("fill", _fillAmount));
    settings.ReadEnum("fillFrom", _fillFrom, {"left", "right", "bottom", "top", "clockwise", "counterclockwise"});
    settings.ReadEnum("aspect", _aspect, {"stretch", "fit", "cover"});
    settings.Read("borderScale", _borderScale);
    settings.Read("flipX", _flip.x);
    settings.Read("flipY", _flip.y);
    settings.Read("alphaHitThreshold", _alphaHitThreshold);
    if (const Properties gradient = settings["gradient"]) {
        const auto colors = gradient.As<std::vector<Color>>();
        if (colors.size() != 2) gradient.Fail("two colours are needed");
        _gradient = {colors[0], colors[1]};
    }
    // Needs the sprite, so it has to come after the sprite is read.
    if (GetRectTransform().HasDefaultSize()) SetNativeSize();
}

void Image::SetNativeSize() {
    if (ShownSprite()) GetRectTransform().SetSize(ShownSprite()->Size());
}

bool Image::IsSolid() const {
    // Fit may leave strips of the rectangle bare, so even an opaque sprite does not cover it then.
    // Without a sprite the aspect has no effect and the whole rectangle is painted.
    const bool isOpaque = !ShownSprite() || (ShownSprite()->IsOpaque() && _aspect != Aspect::Fit);
    return isOpaque && _type != Type::Filled && (!_gradient || std::min(_gradient->top.a, _gradient->bottom.a) >= 1);
}

bool Image::IsHitAt(Vec2 localPoint) const {
    if (!Graphic::IsHitAt(localPoint)) return false;
    if (_alphaHitThreshold <= 0 || !ShownSprite()) return true;
    const Patch whole = WholePatch();
    // With Fit, the strips beside the sprite let the touch through. The area shares its centre
    // with the rectangle, so mirroring the point afterwards keeps it inside.
    if (!whole.area.Contains(localPoint)) return false;
    const Vec2 fraction = (Flipped(localPoint) - whole.area.Min()) / whole.area.Size();
    return ShownSprite()->AlphaAt(whole.uv.Min() + fraction * whole.uv.Size()) >= _alphaHitThreshold;
}

Image::Patch Image::WholePatch() const {
    const Rect rect = GetRectTransform().GetRect();
    // A rectangle without width or height leaves here too, before its scale is divided by itself
    // below.
    if (_aspect == Aspect::Stretch || !ShownSprite() || rect.width <= 0 || rect.height <= 0) {
        return {rect, Painter::WHOLE_SPRITE};
    }
    // A 100 by 100 sprite in a 200 by 100 rectangle has the scale (2, 1). Fit takes the smaller
    // one and centres a 100 by 100 area; cover divides by the larger one, (1, 0.5), and shows the
    // sprite's v from 0.25 to 0.75.
    const Vec2 scale = rect.Size() / ShownSprite()->Size();
    if (_aspect == Aspect::Fit) {
        const Vec2 size = ShownSprite()->Size() * std::min(scale.x, scale.y);
        return {Rect::FromCenter(rect.Center(), size), Painter::WHOLE_SPRITE};
    }
    return {rect, Rect::FromCenter(Vec2{0.5F}, scale / std::max(scale.x, scale.y))};
}

bool Image::HasBorders() const {
    // The nine-slice is given only an area and no uv, so it cannot show a cropped sprite; other
    // aspects fall back to a plain patch.
    return ShownSprite() && _aspect == Aspect::Stretch && ShownSprite()->Border() != SpriteData::Border{};
}

Vec2 Image::Flipped(Vec2 localPoint) const {
    if (!_flip.x && !_flip.y) return localPoint;
    // Mirrors about the rectangle's centre on the flipped axes alone: in a rectangle from 0 to
    // 100, x = 20 becomes 80. Doing it twice gives the point back, so painting and hit testing can
    // share it.
    return glm::mix(localPoint, GetRectTransform().GetRect().Center() * 2.0F - localPoint, _flip);
}

Color Image::ShadeAt(float y) const {
    if (!_gradient) return {};
    const Rect rect = GetRectTransform().GetRect();
    // Measured over the whole rectangle and not over a patch, so the gradient runs on unbroken
    // across slices and tiles.
    return Color::FromVec4(glm::mix(_gradient->bottom.ToVec4(), _gradient->top.ToVec4(), (y - rect.y) / rect.height));
}

Painter::Vertex Image::VertexAt(const Patch& patch, Vec2 fraction) const {
    const Vec2 position = Flipped(glm::mix(patch.area.Min(), patch.area.Max(), fraction));
    // The colour is taken at the flipped position, which keeps the top colour at the top of a
    // flipped image.
    return {position, glm::mix(patch.uv.Min(), patch.uv.Max(), fraction), ShadeAt(position.y)};
}

void Image::Paint(Painter& painter) {
    const Patch whole = WholePatch();
    if (whole.area.width <= 0 || whole.area.height <= 0) return;
    painter.Use(ShownSprite().get());
    // Relies on the two round directions being the last enumerators of FillFrom.
    if (_type == Type::Filled && _fillFrom >= FillFrom::Clockwise) {
        PaintPie(painter, whole);
    } else if (_type == Type::Filled) {
        PaintBar(painter, whole);
    } else if (_type == Type::Tiled && ShownSprite()) {
        PaintTiled(painter, whole.area);
    } else if (_type == Type::Sliced && HasBorders()) {
        PaintSliced(painter, whole.area);
    } else {
        PaintPatch(painter, whole);
    }
}

void Image::PaintPatch(Painter& painter, const Patch& patch) const {
    // Slices without a border, or a middle squeezed to nothing, end up here as empty patches.
    if (patch.area.width <= 0 || patch.area.height <= 0) return;
    painter.Quad(
        std::array{VertexAt(patch, {0, 0}), VertexAt(patch, {0, 1}), VertexAt(patch, {1, 1}), VertexAt(patch, {1, 0})});
}

void Image::PaintSliced(Painter& painter, const Rect& area) const {
    const Vec2 size = ShownSprite()->Size();
    const SpriteData::Border& border = ShownSprite()->Border();
    // Borders that do not fit shrink on both axes alike, so that round corners stay round.
    const Vec2 room = area.Size() / Vec2{border.left + border.right, border.bottom + border.top};
    // Borders of 10 and 10 in a width of 10 have a room of 0.5, so each is drawn 5 wide and the
    // middle vanishes. An axis without borders divides by zero, which gives infinity and thus no
    // limit.
    const float scale = std::min({_borderScale, room.x, room.y});
    const Slices across = Slice(area.x, area.width, size.x, border.left, border.right, scale);
    const Slices up = Slice(area.y, area.height, size.y, border.bottom, border.top, scale);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& x, const auto& y) {
                return RectMath::FromCorners({x[column], y[row]}, {x[column + 1], y[row + 1]});
            };
            PaintPatch(painter, {cell(across.place, up.place), cell(across.uv, up.uv)});
        }
    }
}

void Image::PaintTiled(Painter& painter, const Rect& area) const {
    // Tiles grow once there would be too many: a sprite 4 wide on an area of 1280 is drawn 10
    // wide, 128 times.
    const Vec2 tile = glm::max(ShownSprite()->Size() * _borderScale, area.Size() / MAX_TILES_PER_AXIS);
    const glm::ivec2 count = glm::ceil(area.Size() / tile);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 min = area.Min() + tile * Vec2{column, row};
            // The last tile is cut off and not squeezed: tiles of 10 on a length of 25 make three,
            // and the third is 5 long and shows half of the sprite.
            const Vec2 max = glm::min(area.Min() + tile * Vec2{column + 1, row + 1}, area.Max());
            PaintPatch(painter, {RectMath::FromCorners(min, max), RectMath::FromCorners(Vec2{0}, (max - min) / tile)});
        }
    }
}

void Image::PaintBar(Painter& painter, const Patch& whole) const {
    if (_fillAmount <= 0) return;
    const float rest = 1 - _fillAmount;
    // Only the side opposite the start is moved in, as the other comparisons give 0. Filled to
    // 0.25 from the left, the right side moves in by 0.75.
    const Rect filled =
        RectMath::Inset(Painter::WHOLE_SPRITE, Vec4{_fillFrom == FillFrom::Right, _fillFrom == FillFrom::Bottom,
                                                    _fillFrom == FillFrom::Left, _fillFrom == FillFrom::Top} *
                                                   rest);
    const Rect area = RectMath::Portion(whole.area, filled);
    if (!HasBorders()) {
        // Area and uv are cut by the same portion, so the sprite is uncovered bit by bit and not
        // squeezed.
        PaintPatch(painter, {area, RectMath::Portion(whole.uv, filled)});
        return;
    }
    // A stub that is shorter than it is thick gets thinner too, and so stays inside the round end of its track.
    const bool isLevel = _fillFrom == FillFrom::Left || _fillFrom == FillFrom::Right;
    Vec2 size = area.Size();
    // A level bar of 100 by 20 filled to 0.1 has an area of 10 by 20 and is drawn 10 by 10,
    // centred on the same line.
    size[isLevel ? 1 : 0] = std::min(size.x, size.y);
    PaintSliced(painter, Rect::FromCenter(area.Center(), size));
}

void Image::PaintPie(Painter& painter, const Patch& whole) const {
    const float direction = _fillFrom == FillFrom::Clockwise ? 1 : -1;
    const Painter::Vertex center = VertexAt(whole, Vec2{0.5F});
    // The square's corners lie at odd eighths of a turn, so a triangle per octant never cuts
    // across one. An amount of 0.3 draws two full octants and a third from 0.25 to 0.3, then
    // stops.
    for (int octant = 0; octant < OCTANTS; ++octant) {
        const float from = static_cast<float>(octant) / OCTANTS;
        const float to = std::min(from + 1.0F / OCTANTS, _fillAmount);
        if (to <= from) return;
        painter.Triangles(std::array{center, VertexAt(whole, EdgePointAt(from * direction)),
                                     VertexAt(whole, EdgePointAt(to * direction))},
                          std::array<uint16_t, 3>{0, 1, 2});
    }
}

}  // namespace Engine
