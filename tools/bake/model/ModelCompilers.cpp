/*
 * Turns the entries of a YAML source into named assets, either encoded meshes or encoded sprites.
 * Both public functions run the same loop and differ only in the compile function they pass to it.
 * The loop opens each definition through one catalog shared by the whole source, expands it into
 * its variants and compiles each variant under its interpolated name.
 */
#include "bake/model/ModelCompilers.h"

#include <utility>

#include <fmt/format.h>

#include "bake/model/Meshing.h"
#include "bake/model/language/Catalog.h"
#include "bake/model/language/Model.h"
#include "bake/model/sprite/SpriteRenderer.h"

namespace Bake {
namespace {

constexpr int MAX_VARIANTS = 1000;

/// The items of a list, or the whole numbers `{from: a, to: b}`, each bound to the name.
void AddVariants(std::vector<Value>& variants, const Value& definition, const std::string& name) {
    const Value values = definition.At("for").At(name);
    if (values.IsList()) {
        for (const Value& item : values.Items()) {
            variants.push_back(definition.With(name, item));
        }
        return;
    }
    values.AllowOnly("from to");
    const int last = values.At("to").Count(0, MAX_VARIANTS);
    // Both ends are included, so `{from: 2, to: 4}` gives 2, 3 and 4. A `from` above `to` adds
    // nothing, which leaves the definition without any variant and so without an entry.
    for (int number = values.At("from").Count(0, MAX_VARIANTS); number <= last; ++number) {
        variants.push_back(definition.With(name, static_cast<float>(number)));
    }
}

/// One definition for each combination of its `for`.
std::vector<Value> VariantsOf(const Value& definition) {
    std::vector<Value> variants{definition};
    if (!definition.IsMap() || !definition.Find("for")) return variants;
    for (const std::string& name : definition.At("for").Keys()) {
        // The exchange empties `variants` and keeps the old list alive for the loop, because
        // AddVariants appends to the one while the other is read. Names with 2 and 3 values take
        // the list from 1 to 2 to 6.
        for (const Value& variant : std::exchange(variants, {})) {
            AddVariants(variants, variant, name);
        }
    }
    return variants;
}

/// Keys that begin with an underscore are parts for others to use, and make no entry.
Entries CompileEach(Source& source, Entry (*compile)(const std::string& name, const Value& definition)) {
    Catalog catalog(source);
    Entries entries;
    for (const Member& member : source.Yaml().Members()) {
        if (member.key == PALETTE || member.key.starts_with('_')) continue;
        source.Attempt([&] {
            for (const Value& variant : VariantsOf(catalog.Open(member.value))) {
                entries.push_back(compile(variant.Interpolate(member.key), variant));
            }
        });
    }
    return entries;
}

Entry CompileModel(const std::string& name, const Value& definition) {
    const Engine::MeshData mesh = ToMesh(MeshTriangles(definition));
    const auto budget = definition.IsMap() ? definition.Find("budget") : std::nullopt;
    // The count is taken after culling, so hidden triangles that `cull` removed cost nothing. A
    // mesh exactly on its budget passes.
    if (budget && static_cast<float>(mesh.TriangleCount()) > budget->Number()) {
        budget->Fail(
            fmt::format("'{}' has {} triangles, over its budget of {}", name, mesh.TriangleCount(), budget->Number()));
    }
    return {name + ".mesh", mesh.Encode(), definition.Where()};
}

Entry CompileRender(const std::string& name, const Value& definition) {
    // One map describes both the model and the shot, so BuildModel is told of the shot's keys as
    // well.
    const Faces scene = BuildModel(definition, fmt::format("{} for", Shot::KEYS));
    if (scene.empty()) definition.Fail("there is nothing to render");
    return {name + ".sprite", RenderSprite(scene, Shot::Read(definition)).Encode(), definition.Where(), false};
}

}  // namespace

Entries CompileModels(Source& source) {
    return CompileEach(source, CompileModel);
}

Entries CompileRenders(Source& source) {
    return CompileEach(source, CompileRender);
}

}  // namespace Bake
