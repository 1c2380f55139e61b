/*
 * Turns each drawing of an SVG file into an encoded sprite. The file is split into standalone
 * drawings, and each is checked, rendered by librsvg onto a Canvas and given its border, pivot,
 * density and repeat from its attributes. Sizes and borders are in the SVG's own units, and only
 * the density turns them into pixels. Colour is bled last, once the pixels exist.
 */
#include "bake/sprite/SvgCompiler.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "bake/sprite/Bleed.h"
#include "bake/sprite/Canvas.h"
#include "bake/sprite/SvgFile.h"
#include "bake/text/Fonts.h"

namespace Bake {
namespace {

using Engine::SpriteData;
using Engine::Vec2;

constexpr float DEFAULT_DENSITY = 1.5F;
/// The largest texture that every phone takes.
constexpr float MAX_SIDE = 4096;
constexpr std::array DATA_ATTRIBUTES{"data-name",  "data-sheet",   "data-border",
                                     "data-pivot", "data-density", "data-repeat"};

/// An attribute's numbers. One stands for all, and without a fallback the attribute has to be there.
template <size_t COUNT>
std::array<float, COUNT> Numbers(const Node& attributes, const char* name, std::optional<float> fallback = {}) {
    std::array<float, COUNT> numbers{};
    if (fallback && attributes.Find(name) == nullptr) {
        numbers.fill(*fallback);
        return numbers;
    }
    auto text = attributes.At(name).As<std::string>();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    const std::vector<float> read(std::istream_iterator<float>{stream}, {});
    // Reading stops short of the end at anything that is no number, so "12px" fails here, as does
    // an empty text.
    if (!stream.eof() || (read.size() != 1 && read.size() != COUNT)) {
        attributes.At(name).Fail(fmt::format("'{}' takes {} plain number(s)", name, COUNT));
    }
    for (size_t index = 0; index < COUNT; ++index) {
        // A single number has index 0 each time and fills the array; a full set maps one to one.
        numbers[index] = read[index % read.size()];
    }
    return numbers;
}

SpriteData Rasterize(const Drawing& drawing, Vec2 size, float density) {
    const Vec2 pixels = glm::round(size * density);
    // The density is checked by itself, since a negative one times a negative size would give a
    // valid side.
    if (density <= 0 || std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > MAX_SIDE) {
        drawing.attributes.Fail(fmt::format("a sprite's sides must come to between 1 and {} pixels", MAX_SIDE));
    }
    const Canvas canvas(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    // The scale comes from the rounded pixels, so that the drawing fills them exactly. A width of
    // 11 at density 1.25 gives 13.75, rounded to 14, and is scaled by 14 / 11.
    cairo_scale(canvas.Context(), double{pixels.x} / size.x, double{pixels.y} / size.y);

    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(drawing.svg.data());
    if (RsvgHandle* handle = rsvg_handle_new_from_data(bytes, drawing.svg.size(), &error)) {
        const RsvgRectangle viewport{0, 0, size.x, size.y};
        rsvg_handle_render_document(handle, canvas.Context(), &viewport, &error);
        g_object_unref(handle);
    }
    // A failure to load and a failure to render both leave their error here.
    if (error == nullptr) return canvas.ToSprite();
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    drawing.attributes.Fail(error->message);
}

SpriteData MakeSprite(const Drawing& drawing) {
    const Node& attributes = drawing.attributes;
    // A misspelt attribute would otherwise be ignored without a word. Those inherited from a sheet
    // are checked as well.
    for (const auto& [name, value] : attributes.Members()) {
        if (name.starts_with("data-") && std::ranges::count(DATA_ATTRIBUTES, name) == 0) {
            value.Fail(fmt::format("unknown attribute '{}'", name));
        }
    }
    const Vec2 size{Numbers<1>(attributes, "width")[0], Numbers<1>(attributes, "height")[0]};
    const auto [density] = Numbers<1>(attributes, "data-density", DEFAULT_DENSITY);
    const auto [left, top, right, bottom] = Numbers<4>(attributes, "data-border", 0);
    const auto [pivotX, pivotY] = Numbers<2>(attributes, "data-pivot", SpriteData().pivot.x);
    // Opposite borders may meet but not overlap: 12 and 10 do not fit a width of 20.
    if (std::min({left, top, right, bottom}) < 0 || left + right > size.x || top + bottom > size.y) {
        attributes.Fail("the border does not fit the sprite");
    }

    SpriteData sprite = Rasterize(drawing, size, density);
    sprite.border = {left, top, right, bottom};
    sprite.pivot = {pivotX, pivotY};
    sprite.density = density;
    // Any value other than "false" turns repeating on.
    sprite.repeat = attributes.Get<std::string>("data-repeat", "false") != "false";
    // ToSprite leaves transparent pixels black, which is what would darken the edges.
    BleedColor(sprite);
    return sprite;
}

}  // namespace

Entries CompileSvg(Source& source) {
    // The picture of a text depends on the font files, so they are read through the source
    // although their contents are not used here.
    if (source.Text().find("<text") != std::string::npos) {
        for (const Font& font : FONTS) {
            source.ReadText(font.file);
        }
    }
    Entries entries;
    for (const Drawing& drawing : SplitSvg(source.Text(), source.Path())) {
        source.Attempt([&] {
            entries.push_back(
                {drawing.name + ".sprite", MakeSprite(drawing).Encode(), drawing.attributes.Where(), false});
        });
    }
    return entries;
}

}  // namespace Bake
