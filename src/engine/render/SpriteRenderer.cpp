/*
 * Shows a sprite as one quad that is worked out anew from the object's matrix at each ToQuad call.
 * Being enabled puts the renderer on its roster, and being disabled takes it off, so the list
 * holds no pointer to a disabled one.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Archive.h"
#include "engine/assets/Properties.h"
#include "engine/render/Roster.h"

namespace Engine {

void SpriteRenderer::Configure(const Properties& settings) {
    settings.Read("sprite", _sprite);
    settings.Read("color", _color);
    settings.Read("flipX", _flipX);
    settings.Read("flipY", _flipY);
    settings.Read("additive", _isAdditive);
    settings.Read("pixelsPerUnit", _pixelsPerUnit);
    SetSortingOrder(settings.Get("sortingOrder", 0));
}

void SpriteRenderer::OnEnable() {
    Roster<SpriteRenderer>().push_back(this);
}

void SpriteRenderer::OnDisable() {
    std::erase(Roster<SpriteRenderer>(), this);
}

Quad SpriteRenderer::ToQuad() const {
    const Mat4 world = Object().DrawnMatrix();
    // A flip makes the size negative, which mirrors the picture about its pivot. A 200 by 100
    // sprite at 100 pixels per unit measures 2 by 1; with its pivot at (0, 0) the centre is at (1,
    // 0.5), or at (-1, 0.5) with flipX.
    const Vec2 size = _sprite->Size() / _pixelsPerUnit * Vec2{_flipX ? -1 : 1, _flipY ? -1 : 1};
    const std::shared_ptr<Material> material = SharedMaterial();
    return {.center = world * Vec4{(0.5F - _sprite->Pivot()) * size, 0, 1},
            .right = world[0] * (size.x / 2),
            .up = world[1] * (size.y / 2),
            .color = material ? _color * material->color : _color,
            .sprite = _sprite.get(),
            .isAdditive = _isAdditive,
            .sortingOrder = SortingOrder()};
}

}  // namespace Engine
