/*
 * Renders models into one PNG sheet, with a row for each model and a column for each view, and
 * returns their figures as text. Each row loads its triangles, recolours them, measures them as a
 * mesh and then pastes in one sprite for each view. The file is written last, so an exception on
 * the way leaves an earlier output untouched.
 */
#include "bake/model/Preview.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "bake/model/Meshing.h"
#include "bake/model/language/Catalog.h"
#include "bake/model/language/Paint.h"
#include "bake/model/sprite/SpriteRenderer.h"
#include "bake/pipeline/Content.h"
#include "bake/pipeline/Files.h"

namespace Bake {
namespace {

constexpr Vec3 BACKGROUND{0.72F, 0.75F, 0.79F};
constexpr float SHADOW = 0.4F;

/// Yaw and pitch.
const std::map<std::string, Vec2> VIEWS{{"game", {0, 66}},    {"across", {90, 66}}, {"toward", {180, 66}},
                                        {"front", {215, 25}}, {"back", {40, 25}},   {"side", {270, 5}},
                                        {"top", {0, 90}},     {"iso", {45, 30}}};

Shot ShotOf(const std::string& view, int size) {
    Vec2 angles{0};
    char slash = 0;
    if (VIEWS.contains(view)) {
        angles = VIEWS.at(view);
    } else if (!(std::istringstream(view) >> angles.x >> slash >> angles.y)) {
        // Text that is not a known name is read as a number, one character and another number, so
        // `30/20` gives yaw 30 and pitch 20.
        throw std::runtime_error(fmt::format("unknown view '{}'", view));
    }
    return {.size = Vec2(size),
            .density = 1,
            .yaw = angles.x,
            .pitch = angles.y,
            .shadow = SHADOW,
            .background = {BACKGROUND}};
}

Faces Load(const Content& content, const std::string& names) {
    Faces triangles;
    std::istringstream list(names);
    std::string archive(LIBRARY);
    for (std::string name; std::getline(list, name, '+');) {
        const AssetName asset = AssetName::Parse(name, archive);
        // The archive carries over to the names that follow, so in `ARCHIVE:a+b` the `b` is parsed
        // with the archive of `a` and not with the library.
        archive = asset.archive;
        Source source(content, "");
        const Node* model = source.Find(asset.archive, MODEL_SUFFIX, asset.name);
        if (model == nullptr) throw std::runtime_error(fmt::format("no model '{}' in '{}'", asset.name, asset.archive));
        Catalog catalog(source);
        Append(triangles, MeshTriangles(catalog.Open(*model)));
    }
    return triangles;
}

void Recolor(Faces& triangles, const std::string& setting) {
    const size_t equals = setting.find('=');
    const auto color = Engine::Color::Parse(setting.substr(equals + 1));
    if (!color) throw std::runtime_error(fmt::format("'{}' is not SLOT=#RRGGBB", setting));
    Paint::Recolor(triangles, setting.substr(0, equals), color->ToVec4());
}

std::string Figures(const std::string& name, const Engine::MeshData& mesh) {
    std::vector<std::string> slots;
    slots.reserve(mesh.submeshes.size());
    for (const Engine::Submesh& submesh : mesh.submeshes) {
        // Each triangle takes three indices, so a submesh of 36 indices is listed as 12.
        slots.push_back(fmt::format("{} {}", submesh.material.name, submesh.indexCount / 3));
    }
    const auto [min, max] = mesh.bounds;
    return fmt::format("{}: {} triangles ({}), x {:.2f}..{:.2f}, y {:.2f}..{:.2f}, z {:.2f}..{:.2f}\n", name,
                       mesh.TriangleCount(), fmt::join(slots, ", "), min.x, max.x, min.y, max.y, min.z, max.z);
}

void Paste(Engine::SpriteData& sheet, const Engine::SpriteData& cell, size_t column, size_t row) {
    const size_t rowBytes = static_cast<size_t>(cell.width) * Engine::SpriteData::CHANNELS;
    for (size_t y = 0; y < static_cast<size_t>(cell.height); ++y) {
        // Rows of a cell lie end to end, but in the sheet they are a whole sheet width apart, so
        // each is copied on its own. With 400 pixel cells in 4 columns, row 1 and column 2 start
        // at pixel 400 * 1600 + 800 = 640800. This holds only while all cells have the same size.
        const size_t start = (row * cell.height + y) * sheet.width * Engine::SpriteData::CHANNELS + column * rowBytes;
        std::copy_n(&cell.pixels[y * rowBytes], rowBytes, &sheet.pixels[start]);
    }
}

}  // namespace

std::string Preview(const std::filesystem::path& contentFolder, const PreviewOptions& options) {
    const Content content(contentFolder);
    Engine::SpriteData sheet{.width = options.size * static_cast<int>(options.views.size()),
                             .height = options.size * static_cast<int>(options.models.size())};
    sheet.pixels.resize(static_cast<size_t>(sheet.width) * sheet.height * Engine::SpriteData::CHANNELS);
    std::string figures;
    for (size_t row = 0; row < options.models.size(); ++row) {
        Faces triangles = Load(content, options.models[row]);
        for (const std::string& setting : options.colors) {
            Recolor(triangles, setting);
        }
        // The mesh serves the figures alone; the sprites are rendered from the triangles
        // themselves.
        figures += Figures(options.models[row], ToMesh(triangles));
        // A model without triangles still gets its line of figures, but nothing is rendered and
        // its row keeps the zeros from the resize.
        for (size_t column = 0; column < options.views.size() && !triangles.empty(); ++column) {
            Paste(sheet, RenderSprite(triangles, ShotOf(options.views[column], options.size)), column, row);
        }
    }
    ReplaceFile(std::filesystem::absolute(options.output), sheet.EncodePng());
    return figures;
}

}  // namespace Bake
