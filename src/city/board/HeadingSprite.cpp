/*
 * Derives the heading from how far the object has moved in the grid's space since the last late
 * update; standing still keeps the sprite.
 */
#include "city/board/HeadingSprite.h"

#include <cmath>
#include <numbers>

#include "engine/assets/Archive.h"
#include "engine/assets/Properties.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

using namespace Engine;

void HeadingSprite::Configure(const Properties& settings) {
    settings.Read("grid", _grid);
    settings.Read("sprites", _sprites);
    if (_sprites.empty()) settings.Fail("it needs sprites");
}

void HeadingSprite::OnLateUpdate() {
    const Vec3 place = _grid->InverseTransformPoint(Object().Position());
    if (SameVector(place, _lastPlace)) return;
    const Vec3 way = place - std::exchange(_lastPlace, place);
    // The added turn keeps this positive: with 8 sprites, a move along +x gives 1.25 turns, rounds
    // to 10 and picks sprite 2.
    const float turns = 1 + std::atan2(way.x, way.y) / (2 * std::numbers::pi_v<float>);
    const auto heading = static_cast<size_t>(std::lround(turns * static_cast<float>(_sprites.size())));
    Require<SpriteRenderer>()->SetSprite(_sprites[heading % _sprites.size()]);
}
