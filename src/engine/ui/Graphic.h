#pragma once

#include "engine/core/Color.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Painter;

/// Something that a canvas draws and that a finger can hit. By itself it draws nothing: templates name it `TouchArea`.
///
/// Settings: `color` (white), `alpha` (replaces the colour's), `raycastTarget` (true), `hitPadding` ([left, top, right,
/// bottom] or one number: how far beyond its rectangle it can be touched).
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    bool IsRaycastTarget() const { return _isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }

    RectTransform& GetRectTransform() const;

    /// Emits its shapes in local space. The painter is already tinted with the graphic's colour.
    virtual void Paint(Painter& /*painter*/) {}
    /// Whether, at full alpha, nothing shows through anywhere in its rectangle.
    virtual bool IsSolid() const { return false; }
    virtual bool IsHitAt(Vec2 localPoint) const;

protected:
    void Configure(const Properties& settings) override;
    void OnCreate() override { GetRectTransform(); }

private:
    Color _color;
    bool _isRaycastTarget = true;
    Vec4 _hitPadding{0};
    mutable Ref<RectTransform> _rect;
};

}  // namespace Engine
