#pragma once

#include <memory>

#include "engine/render/Quad.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Draws a sprite, unlit, in its object's xy plane with the pivot at the origin.
///
/// Settings: `sprite`, `color`, `flipX`, `flipY`, `additive`, `sortingOrder` (0), `pixelsPerUnit` (100).
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    /// How many of the sprite's layout units make one unit of the scene.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    void SetPixelsPerUnit(float pixels) { _pixelsPerUnit = pixels; }

    /// Where it is drawn, tinted by its material if it has one. It must have a sprite.
    Quad ToQuad() const;

private:
    void Configure(const Properties& settings) override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<Sprite> _sprite;
    Color _color;
    bool _flipX = false;
    bool _flipY = false;
    bool _isAdditive = false;
    float _pixelsPerUnit = 100;
};

}  // namespace Engine
