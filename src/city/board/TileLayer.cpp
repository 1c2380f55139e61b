/*
 * Turns the settings into one list of pieces, and that into a scene object per tile. Configure
 * reads the hand-placed pieces and has ReadNetwork append those of the lines: Join notes which
 * sides each tile connects, NameOf spells them out, and the spelling selects the sprite. OnCreate
 * then lays out the whole list, so all reading must come first.
 */
#include "city/board/TileLayer.h"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/core.h>

#include "engine/assets/Archive.h"
#include "engine/assets/Properties.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

using namespace Engine;

namespace {

using Place = std::pair<int, int>;
/// Bit i stands for side i.
using Joints = std::map<Place, unsigned>;

// Both lists share one order in which opposite sides are two apart, which Join relies on.
constexpr std::string_view SIDE_NAMES = "nesw";
constexpr std::array<glm::ivec2, 4> SIDES{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

// Marks each joint on both of its tiles. From (0, 0) to (0, 4) with step 2, the first tile gets n,
// the middle one s and n, and the last s.
void Join(Joints& joints, glm::ivec2 from, glm::ivec2 to, int step, const Properties& line) {
    const glm::ivec2 direction = glm::sign(to - from);
    const auto side = static_cast<size_t>(std::ranges::find(SIDES, direction) - SIDES.begin());
    // A slanting or empty stretch has no entry in SIDES; the remainder test ensures that the loop
    // below lands exactly on the end.
    if (side == SIDES.size() || (to - from) % step != glm::ivec2{0})
        line.Fail("a stretch must be whole steps along an axis");
    for (glm::ivec2 at = from; at != to;) {
        joints[{at.x, at.y}] |= 1U << side;
        at += direction * step;
        joints[{at.x, at.y}] |= 1U << (side + 2) % SIDES.size();
    }
}

std::string NameOf(unsigned sides) {
    std::string name;
    for (size_t side = 0; side < SIDES.size(); ++side) {
        if ((sides >> side & 1U) != 0) name += SIDE_NAMES[side];
    }
    return name;
}

}  // namespace

void TileLayer::Piece::Configure(const Properties& settings) {
    settings.Read("sprite", sprite);
    settings.Read("at", at);
}

void TileLayer::Configure(const Properties& settings) {
    settings.Read("grid", _grid);
    settings.Read("pixelsPerUnit", _pixelsPerUnit);
    settings.Read("sortingOrder", _sortingOrder);
    settings.Read("pieces", _pieces);
    if (settings["lines"]) ReadNetwork(settings);
}

void TileLayer::ReadNetwork(const Properties& settings) {
    // A step below 1 would divide by zero or walk away from the end in Join.
    const int step = std::max(1, settings.Get("step", 1));
    Joints joints;
    for (const Properties& line : settings["lines"].Items()) {
        const auto corners = line.As<std::vector<Vec2>>();
        for (size_t i = 1; i < corners.size(); ++i) {
            Join(joints, corners[i - 1], corners[i], step, line);
        }
    }

    std::map<std::string, std::vector<Vec2>, std::less<>> placesBySides;
    for (const auto& [place, sides] : joints) {
        // A line ends beyond the board, so its last tile is left out.
        if (const std::string name = NameOf(sides); name.size() > 1)
            placesBySides[name].emplace_back(place.first, place.second);
    }
    int orderOffset = 0;
    for (const Properties& kind : settings["sprites"].Entries()) {
        // Taking the entry out leaves behind just the kinds that have no sprite, for the check
        // below.
        auto places = placesBySides.extract(std::string(kind.Key()));
        if (places) _pieces.push_back({kind.As<std::shared_ptr<Sprite>>(), std::move(places.mapped()), orderOffset++});
    }
    if (!placesBySides.empty()) settings["sprites"].Fail(fmt::format("'{}' is missing", placesBySides.begin()->first));
}

void TileLayer::OnCreate() {
    for (const Piece& piece : std::exchange(_pieces, {})) {
        for (const Vec2 place : piece.at) {
            const Ref<SceneObject> tile = SceneObject::Create(piece.sprite->Name(), Object());
            tile->SetPosition(_grid->TransformPoint({place, 0}));
            const Ref<SpriteRenderer> renderer = tile->Add<SpriteRenderer>();
            renderer->SetSprite(piece.sprite);
            renderer->SetPixelsPerUnit(_pixelsPerUnit);
            renderer->SetSortingOrder(_sortingOrder + piece.orderOffset);
        }
    }
}
