/*
 * Colours faces in two passes. On the way down the tree, Under derives a paint for each shape from
 * the one around it, and Apply covers the faces of a basic shape with it, patterns included. On
 * the way up, Finish adjusts the faces of a shape or a whole group by multiplying what is there.
 * Apply must come first, because the slot edits in Finish read the material that Cover sets.
 * Materials are shared between faces, so an edit replaces them with a changed copy.
 */
#include "bake/model/language/Paint.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "bake/model/language/Directions.h"

namespace Bake {
namespace {

using Engine::MeshMaterial;

// One shared object for the default slot, so faces in it can be recognised as alike by their
// pointer.
const auto MAIN_SLOT = std::make_shared<const MeshMaterial>(MeshMaterial{"main"});

// Gives at least one stop, which Sample relies on. A single colour becomes a gradient of one.
std::vector<Vec3> Gradient(const Value& value) {
    if (!value.IsList()) return {value.Color()};
    std::vector<Vec3> stops;
    std::ranges::transform(value.Items(), std::back_inserter(stops), &Value::Color);
    if (stops.empty()) value.Fail("a gradient needs a colour");
    return stops;
}

Vec3 Sample(const std::vector<Vec3>& gradient, const Bounds& extent, Vec3 point) {
    const float height = extent.Size().y > 0 ? (point.y - extent.min.y) / extent.Size().y : 0;
    // With 3 stops, a height of 0.75 gives place 1.5, halfway between stops 1 and 2. At the very
    // top the place is 2, and the limit on the index below keeps the next stop in range. A flat
    // extent uses the first stop.
    const float place = std::clamp(height, 0.0F, 1.0F) * static_cast<float>(gradient.size() - 1);
    const auto below = static_cast<size_t>(place);
    return glm::mix(gradient[below], gradient[std::min(below + 1, gradient.size() - 1)], glm::fract(place));
}

/// A face belongs to the side that it most nearly looks towards; a bevel at 45 degrees goes with the top or bottom.
bool LooksTowards(const Face& face, Vec3 side) {
    // A normal halfway between up and z becomes about (0, 0.72, 0.71), so y wins; between x and z,
    // z wins. Without this, rounding would decide.
    constexpr Vec3 TIE_BREAK{1, 1.02F, 1.01F};
    const Vec3 normal = face.Normal() * TIE_BREAK;
    const Vec3 size = glm::abs(normal);
    return glm::dot(normal, side) >= std::max({size.x, size.y, size.z});
}

void Multiply(Face& face, Vec3 factor) {
    for (Corner& corner : face.corners) {
        corner.color *= factor;
    }
}

void EditSlot(Faces& faces, std::string_view slot, const std::function<void(MeshMaterial&)>& edit) {
    std::shared_ptr<const MeshMaterial> before;
    std::shared_ptr<MeshMaterial> after;
    for (Face& face : faces) {
        if (face.material->name != slot) continue;
        // Neighbouring faces with the same material share one edited copy. Holding `before` keeps
        // the old material alive, so its address cannot be reused and match by mistake.
        if (face.material != before) {
            before = face.material;
            after = std::make_shared<MeshMaterial>(*before);
            edit(*after);
        }
        face.material = after;
    }
}

void ApplySlot(Faces& faces, const std::string& slot, const Value& settings) {
    if (!settings.IsMap()) return Paint::Recolor(faces, slot, settings.Color());
    settings.AllowOnly("color glossiness metallic texture");
    if (const auto color = settings.Find("color")) Paint::Recolor(faces, slot, color->Color());
    EditSlot(faces, slot, [&](MeshMaterial& material) {
        material.glossiness = settings.Get("glossiness", material.glossiness);
        material.metallic = settings.Get("metallic", material.metallic);
        if (const auto texture = settings.Find("texture")) material.texture = texture->Text();
    });
}

}  // namespace

Paint::Paint() : _material(MAIN_SLOT) {}

Paint Paint::Under(const Value& shape) const {
    Paint paint = *this;
    if (const auto slot = shape.Find("slot")) {
        // The slot brings its own colour, which a handed-down one would darken.
        paint._material = std::make_shared<MeshMaterial>(MeshMaterial{slot->Text()});
        paint._gradient = {Vec3(1)};
    }
    // Comes after the slot has reset the gradient to white, so a colour written beside `slot`
    // still counts.
    if (const auto color = shape.Find("color")) paint._gradient = Gradient(*color);
    paint._glow = std::clamp(shape.Get("glow", _glow), 0.0F, 1.0F);
    return paint;
}

// A plain colour or gradient keeps the current glow and slot; a map may change those too.
Paint Paint::Patch(const Value& paint) const {
    if (paint.IsMap()) {
        paint.AllowOnly(KEYS);
        return Under(paint);
    }
    Paint patched = *this;
    patched._gradient = Gradient(paint);
    return patched;
}

// Replaces colour, glow and material altogether, so whichever paint covers a face last wins.
void Paint::Cover(Face& face, const Bounds& extent) const {
    face.material = _material;
    for (Corner& corner : face.corners) {
        corner.color = Sample(_gradient, extent, corner.position);
        corner.glow = _glow;
    }
}

void Paint::Apply(Faces& faces, const Value& shape) const {
    // Measured over the whole shape, so a gradient runs from its bottom to its top even where a
    // pattern paints only some faces.
    const Bounds extent = BoundsOf(faces);
    for (Face& face : faces) {
        Cover(face, extent);
    }
    // Both patterns cover every face, so `stripes` hides `bands` where both are given. `faces`
    // comes last and overrides them on its sides.
    for (const auto& [key, step] : {std::pair{"bands", &Face::band}, {"stripes", &Face::stripe}}) {
        const auto list = shape.Find(key);
        if (!list) continue;
        std::vector<Paint> paints;
        for (const Value& item : list->Items()) {
            paints.push_back(Patch(item));
        }
        if (paints.empty()) list->Fail("a pattern needs a colour");
        for (Face& face : faces) {
            // The paints repeat: with 3 of them, step 4 takes number 1.
            paints[face.*step % paints.size()].Cover(face, extent);
        }
    }
    const auto sides = shape.Find("faces");
    for (const std::string& word : sides ? sides->Keys() : std::vector<std::string>()) {
        const Paint paint = Patch(sides->At(word));
        for (const Vec3 side : Directions::Sides(word, *sides)) {
            for (Face& face : faces) {
                if (LooksTowards(face, side)) paint.Cover(face, extent);
            }
        }
    }
}

void Paint::Finish(Faces& faces, const Value& shape) {
    // Slots are changed first, so that `flatten` below works with their new colours.
    if (const auto slots = shape.Find("slots")) {
        for (const std::string& slot : slots->Keys()) {
            if (const auto settings = slots->Find(slot)) ApplySlot(faces, slot, *settings);
        }
    }
    const auto tintValue = shape.Find("tint");
    const std::vector<Vec3> tint = tintValue ? Gradient(*tintValue) : std::vector{Vec3(1)};
    const Bounds extent = tint.size() > 1 ? BoundsOf(faces) : Bounds{};
    const bool flatten = shape.Flag("flatten");
    const float speckle = shape.Get("speckle", 0);
    Dice dice(Dice::Mix(shape.Seed(), 0));
    // `vary` is drawn once for the whole shape, `speckle` once for each face.
    const float brightness = 1 + dice.Spread(shape.Get("vary", 0));
    for (Face& face : faces) {
        Multiply(face, Vec3(brightness + dice.Spread(speckle)));
        for (Corner& corner : face.corners) {
            corner.color *= Sample(tint, extent, corner.position);
        }
        // Moves the slot's colour into the corners and the face into the main slot. Gloss, metal
        // and texture of the old material are lost.
        if (flatten) Multiply(face, Vec3(std::exchange(face.material, MAIN_SLOT)->color.ToVec4()));
    }
}

void Paint::Recolor(Faces& faces, std::string_view slot, Vec3 color) {
    EditSlot(faces, slot, [&](MeshMaterial& material) { material.color = Engine::Color::FromVec4({color, 1}); });
}

}  // namespace Bake
