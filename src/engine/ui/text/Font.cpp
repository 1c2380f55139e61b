/*
 * Loads typefaces from the archive, shapes text with HarfBuzz and turns glyphs into coverage
 * bitmaps with FreeType. Find walks the chain Latin, Japanese, Korean, and each face is opened by
 * a function-local static on first use and then kept, so pointers to it stay good. Shape yields
 * glyph ids with lengths in ems, and Rasterize takes such an id through scaling, emboldening,
 * filling and, for an outline, growing. Both libraries read straight from the bytes that the Font
 * holds.
 */
#include "engine/ui/text/Font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/assets/Archive.h"
#include "engine/ui/text/LineBreaks.h"

namespace Engine {
namespace {

/// FreeType's lengths are 64ths of a pixel, and its factors 65536ths.
constexpr float SUBPIXELS = 64;
constexpr float FIXED_ONE = 65536;
constexpr int FULL_COVERAGE = 255;

// These bring the three faces to one weight.
constexpr float LATIN_BOLDENING = 0.016F;
constexpr float JAPANESE_BOLDENING = -0.008F;
constexpr float KOREAN_BOLDENING = 0.028F;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owning = std::unique_ptr<T, Releaser<Release>>;

Font Open(std::string_view entry, float boldening) {
    // A throw from here leaves the caller's static unset, so the next use tries to open the font
    // again.
    std::optional<std::string> bytes = Archive::Resources().ReadBytes(entry);
    if (!bytes) throw std::runtime_error("the font " + std::string(entry) + " is missing");
    // A Font can be neither copied nor moved, so the braces build it in its final place, and the
    // address of its bytes never changes under the libraries.
    return {std::move(*bytes), boldening};
}

const Font& Japanese() {
    static const Font FONT = Open("Fonts/Japanese", JAPANESE_BOLDENING);
    return FONT;
}

const Font& Korean() {
    static const Font FONT = Open("Fonts/Korean", KOREAN_BOLDENING);
    return FONT;
}

FT_Pos ToSubpixels(float pixels) {
    return std::lround(pixels * SUBPIXELS);
}

/// Widens the ink by stamping a soft-edged disc on each pixel of its rim. Unlike a stroked contour, this never leaves
/// pinholes in small counters. The raster must have a margin of more than the radius.
void Grow(Font::Raster& raster, float radius) {
    // Growth reads from a copy, or pixels that were just grown would grow again.
    const std::vector<uint8_t> ink = raster.pixels;
    const int reach = static_cast<int>(std::ceil(radius));
    const int width = raster.size.x;
    std::vector<std::pair<int, int>> disc;  // Steps through the raster, and what each adds to the coverage.
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // With a radius of 1.5, a step of two pixels has a depth of -0.5 and a gain of -127,
            // so a full rim pixel gives that place a coverage of 128.
            const float depth = radius - glm::length(Vec2{x, y});
            if (depth > -1) disc.emplace_back(y * width + x, static_cast<int>(depth * FULL_COVERAGE));
        }
    }
    for (int pixel = 0; pixel < std::ssize(ink); ++pixel) {
        if (ink[pixel] == 0) continue;
        // A pixel between four full neighbours is not on the rim. The margin keeps these reads,
        // and the steps of the disc, inside the raster.
        if (std::min({ink[pixel - 1], ink[pixel + 1], ink[pixel - width], ink[pixel + width]}) == FULL_COVERAGE)
            continue;
        for (const auto& [step, gain] : disc) {
            uint8_t& grown = raster.pixels[pixel + step];
            // The lower bound is what is already there, so overlapping stamps keep the strongest
            // value and never erase ink.
            grown = std::clamp<int>(ink[pixel] + gain, grown, FULL_COVERAGE);
        }
    }
}

Font::Raster Fill(FT_Library library, FT_Outline& outline, int margin) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    Font::Raster raster;
    // Bounds go outwards to whole pixels: with a margin of 1, an xMin of -40 and an xMax of 100
    // subpixels give a corner of -2 and a width of 5.
    raster.corner = glm::ivec2{glm::floor(Vec2{box.xMin, box.yMin} / SUBPIXELS)} - margin;
    raster.size = glm::ivec2{glm::ceil(Vec2{box.xMax, box.yMax} / SUBPIXELS)} + margin - raster.corner;
    raster.pixels.resize(static_cast<size_t>(raster.size.x) * raster.size.y);

    const Vec2 shift = -raster.corner;
    FT_Outline_Translate(&outline, ToSubpixels(shift.x), ToSubpixels(shift.y));
    // The negative pitch puts the bottom row first in memory, as Raster promises.
    const FT_Bitmap bitmap{.rows = static_cast<unsigned>(raster.size.y),
                           .width = static_cast<unsigned>(raster.size.x),
                           .pitch = -raster.size.x,
                           .buffer = raster.pixels.data(),
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(library, &outline, &bitmap);
    return raster;
}

}  // namespace

// Font declares its Faces after its bytes, so the handles are destroyed before the memory they
// read.
struct Font::Faces {
    Owning<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face face = nullptr;  ///< Goes with its library.
    Owning<hb_font_t, hb_font_destroy> shaper;
};

const Font& Font::Primary() {
    static const Font FONT = Open("Fonts/Latin", LATIN_BOLDENING);
    return FONT;
}

const Font* Font::Find(char32_t character) {
    if (Primary().Has(character)) return &Primary();
    // Hangul skips the Japanese face even where that has the character, so that Korean text keeps
    // one look.
    if (!LineBreaks::IsHangul(character) && Japanese().Has(character)) return &Japanese();
    return Korean().Has(character) ? &Korean() : nullptr;
}

Font::Font(std::string bytes, float boldening)
    : _bytes(std::move(bytes)), _boldening(boldening), _faces(std::make_unique<Faces>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
    // Handed over before the face is opened, so that the library is released if the constructor
    // throws below.
    _faces->library.reset(library);
    const auto* data = reinterpret_cast<const FT_Byte*>(_bytes.data());
    if (FT_New_Memory_Face(library, data, std::ssize(_bytes), 0, &_faces->face) != 0) {
        throw std::runtime_error("a font is damaged");
    }
    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so these
    // two owners may let go at the end.
    const Owning<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(_bytes.data(), _bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owning<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    _faces->shaper.reset(hb_font_create(face.get()));
}

// Stands below Faces because destroying the unique_ptr needs the complete type.
Font::~Font() = default;

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(_faces->face, character) != 0;
}

std::vector<Font::ShapedGlyph> Font::Shape(std::string_view text, size_t begin, size_t end) const {
    // Ligatures would leave no place for a caret, and turn typed "->" or "(c)" into symbols.
    static constexpr std::array FEATURES{hb_feature_t{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0U},
                                         hb_feature_t{HB_TAG('c', 'a', 'l', 't'), 0, 0, ~0U}};
    const Owning<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // The whole text is passed along with the range, so that the shaper sees the neighbours of the
    // run, and clusters count bytes from the start of the text.
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), begin, static_cast<int>(end - begin));
    // Set before the guess, which fills in only what is still unset. Left to right also keeps the
    // clusters ascending.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_faces->shaper.get(), buffer.get(), FEATURES.data(), FEATURES.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // The shaper was given no scale, so its lengths are in font units: an advance of 512 at 1024
    // units per em becomes 0.5.
    const float unitsPerEm = _faces->face->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& place = places[index];
        glyphs.push_back({infos[index].codepoint, infos[index].cluster,
                          static_cast<float>(place.x_advance) / unitsPerEm,
                          Vec2{place.x_offset, place.y_offset} / unitsPerEm});
    }
    return glyphs;
}

Font::Raster Font::Rasterize(uint32_t glyph, const RasterSettings& settings) const {
    FT_Face face = _faces->face;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0 || face->glyph->outline.n_points == 0) return {};
    FT_Outline& shape = face->glyph->outline;

    // Leads from font units to subpixels: at size 32 and 1024 units per em the factor is 2, stored
    // as 131072, so 512 units become 1024 subpixels, or 16 pixels.
    const FT_Fixed scale = std::lround(settings.size * SUBPIXELS * FIXED_ONE / static_cast<float>(face->units_per_EM));
    const FT_Matrix toPixels{scale, 0, 0, scale};
    const FT_Pos boldening = ToSubpixels(_boldening * settings.size);
    FT_Outline_Transform(&shape, &toPixels);
    FT_Outline_Embolden(&shape, boldening);
    // Emboldening pushes the shape right and up by its strength, so half of that is taken back to
    // keep it centred.
    FT_Outline_Translate(&shape, ToSubpixels(settings.shiftX) - boldening / 2, -boldening / 2);
    // An outline of 1.5 gives a margin of 3: two pixels for the growth and one that stays clear.
    Raster raster = Fill(_faces->library.get(), shape, static_cast<int>(std::ceil(settings.outline)) + 1);
    if (settings.outline > 0) Grow(raster, settings.outline);
    return raster;
}

}  // namespace Engine
