#pragma once

#include <memory>
#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Painter.h"

namespace Engine {

class Sprite;

/// A sprite, or without one a plain rectangle of colour. An object that is given no size takes the sprite's.
///
/// Settings, beside those of Graphic:
/// - `sprite`
/// - `type`: sliced (the default: a nine-slice if the sprite has borders), simple, tiled or filled.
/// - `borderScale` (1): scales a nine-slice's borders, or the tiles.
/// - `fill` (0 to 1; giving it makes the type filled) and `fillFrom`: left (the default), right, bottom, top, clockwise
///   or counterclockwise (both from twelve o'clock). A sprite with borders keeps its rounded ends, as a bar should.
/// - `aspect`: stretch (the default), fit (all of the sprite, undistorted) or cover (all of the rectangle, cropped).
/// - `flipX`, `flipY`
/// - `gradient`: [top, bottom], two colours that multiply it.
/// - `alphaHitThreshold`: touches pass through pixels with less alpha.
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Counterclockwise };
    enum class Aspect { Stretch, Fit, Cover };

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    /// Shown in place of the sprite until it is set to null.
    void SetOverrideSprite(std::shared_ptr<const Sprite> sprite) { _overrideSprite = std::move(sprite); }
    const std::shared_ptr<const Sprite>& ShownSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }
    /// Gives the rectangle the size of the shown sprite.
    void SetNativeSize();

    void SetType(Type type) { _type = type; }
    void SetAspect(Aspect aspect) { _aspect = aspect; }
    void SetFlip(bool x, bool y) { _flip = {x, y}; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = glm::clamp(amount, 0.0F, 1.0F); }
    void SetFillFrom(FillFrom from) { _fillFrom = from; }
    void SetAlphaHitThreshold(float alpha) { _alphaHitThreshold = alpha; }

    void Paint(Painter& painter) override;
    bool IsSolid() const override;
    bool IsHitAt(Vec2 localPoint) const override;

private:
    struct Gradient {
        Color top;
        Color bottom;
    };
    /// A rectangle and the part of the sprite that it shows.
    struct Patch {
        Rect area;
        Rect uv;
    };

    void Configure(const Properties& settings) override;

    Patch WholePatch() const;
    bool HasBorders() const;
    void PaintPatch(Painter& painter, const Patch& patch) const;
    void PaintSliced(Painter& painter, const Rect& area) const;
    void PaintTiled(Painter& painter, const Rect& area) const;
    void PaintBar(Painter& painter, const Patch& whole) const;
    void PaintPie(Painter& painter, const Patch& whole) const;
    Vec2 Flipped(Vec2 localPoint) const;
    Color ShadeAt(float y) const;
    Painter::Vertex VertexAt(const Patch& patch, Vec2 fraction) const;

    std::shared_ptr<const Sprite> _sprite;
    std::shared_ptr<const Sprite> _overrideSprite;
    Type _type = Type::Sliced;
    Aspect _aspect = Aspect::Stretch;
    FillFrom _fillFrom = FillFrom::Left;
    float _fillAmount = 1;
    float _borderScale = 1;
    float _alphaHitThreshold = 0;
    glm::bvec2 _flip{false};
    std::optional<Gradient> _gradient;
};

}  // namespace Engine
