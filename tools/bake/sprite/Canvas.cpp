/*
 * Wraps a cairo image surface and converts between its pixels and those of a sprite. Cairo packs a
 * pixel into 32 bits with colours premultiplied by alpha, while a sprite keeps separate,
 * unmultiplied bytes, so Draw multiplies on the way in and ToSprite divides on the way out. The
 * first canvas also sets the fonts for the whole process.
 */
#include "bake/sprite/Canvas.h"

#include <mutex>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include "bake/text/Fonts.h"

namespace Bake {
namespace {

constexpr int CHANNELS = Engine::SpriteData::CHANNELS;
constexpr uint32_t FULL = UINT8_MAX;
/// Where red, green and blue lie in one of cairo's pixels, which are premultiplied by their alpha.
constexpr std::array COLOR_SHIFTS{16U, 8U, 0U};
constexpr uint32_t ALPHA_SHIFT = 24;

void UseOnlyTheGamesFonts() {
    FcConfig* config = FcConfigCreate();
    std::string families;
    for (const Font& font : FONTS) {
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(font.file));
        families += fmt::format("<string>{}</string>", font.family);
    }
    // A strong binding puts this order above the language of the machine.
    const auto rules = fmt::format(
        R"(<fontconfig><match><edit name="family" mode="append_last" binding="strong">{}</edit></match></fontconfig>)",
        families);
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules.c_str()), FcTrue);
    // The current configuration holds its own reference, so the one from FcConfigCreate can be
    // given up next.
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

uint32_t* PixelsOf(cairo_surface_t* surface) {
    // Cairo may still hold back drawing, which has to reach the memory before it is read or
    // written directly.
    cairo_surface_flush(surface);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
}

}  // namespace

Canvas::Canvas(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      _context(cairo_create(_surface.get()), cairo_destroy) {
    // A context made for a failed surface carries that surface's error, so one check covers both.
    if (cairo_status(Context()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("the picture is too large");
    static std::once_flag s_fontsChosen;
    std::call_once(s_fontsChosen, UseOnlyTheGamesFonts);
}

void Canvas::Draw(const Engine::SpriteData& sprite, Engine::Vec2 corner, float scale) const {
    const Canvas picture(sprite.width, sprite.height);
    // A row of 4-byte pixels has no padding, so one pointer can run through the whole picture.
    uint32_t* packed = PixelsOf(picture._surface.get());
    for (size_t at = 0; at < sprite.pixels.size(); at += CHANNELS, ++packed) {
        const uint32_t alpha = sprite.pixels[at + COLOR_SHIFTS.size()];
        *packed = alpha << ALPHA_SHIFT;
        for (size_t channel = 0; channel < COLOR_SHIFTS.size(); ++channel) {
            *packed |= (sprite.pixels[at + channel] * alpha / FULL) << COLOR_SHIFTS[channel];
        }
    }
    // Tells cairo that the pixels were changed without it.
    cairo_surface_mark_dirty(picture._surface.get());

    cairo_save(Context());
    // Moving before scaling keeps the corner in unscaled units.
    cairo_translate(Context(), corner.x, corner.y);
    cairo_scale(Context(), scale, scale);
    cairo_set_source_surface(Context(), picture._surface.get(), 0, 0);
    cairo_paint(Context());
    cairo_restore(Context());
}

Engine::SpriteData Canvas::ToSprite() const {
    Engine::SpriteData sprite{cairo_image_surface_get_width(_surface.get()),
                              cairo_image_surface_get_height(_surface.get())};
    sprite.pixels.resize(size_t(sprite.width) * sprite.height * CHANNELS);
    const uint32_t* packed = PixelsOf(_surface.get());
    for (size_t at = 0; at < sprite.pixels.size(); at += CHANNELS, ++packed) {
        const uint32_t alpha = *packed >> ALPHA_SHIFT;
        // Transparent pixels keep the zeros from the resize, and the division below never meets a
        // zero alpha.
        if (alpha == 0) continue;
        for (size_t channel = 0; channel < COLOR_SHIFTS.size(); ++channel) {
            const uint32_t premultiplied = (*packed >> COLOR_SHIFTS[channel]) & FULL;
            // Half of alpha is added to round to the nearest. Red 200 at alpha 128 is stored as
            // 100 and comes back as 25564 / 128 = 199, since the first step rounded down.
            sprite.pixels[at + channel] = std::min(FULL, (premultiplied * FULL + alpha / 2) / alpha);
        }
        sprite.pixels[at + COLOR_SHIFTS.size()] = alpha;
    }
    return sprite;
}

}  // namespace Bake
