/*
 * Turns a written model into faces by walking its tree of lists, groups, picks, used models and
 * basic shapes. Build resolves a node and multiplies it into copies; BuildCopy binds the names of
 * one copy, builds its content, which may lead back to Build, and then drops, decorates, finishes
 * and places the faces. Paint and depth travel down in a Context, while faces travel up and enter
 * the parent's space at each level.
 */
#include "bake/model/language/Model.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/model/geometry/Decals.h"
#include "bake/model/language/Catalog.h"
#include "bake/model/language/Directions.h"
#include "bake/model/language/Expression.h"
#include "bake/model/language/Paint.h"
#include "bake/model/language/Placement.h"
#include "bake/model/language/Shapes.h"

namespace Bake {
namespace {

// Lists, groups, picks, used models and decals each add one level, so a model that uses itself
// runs into this limit instead of exhausting the stack.
constexpr int MAX_NESTING = 64;
/// `drop` takes the faces within about 35 degrees of a side, which spares a bevel.
constexpr float DROP_COSINE = 0.82F;

const std::string COMMON_KEYS =
    fmt::format("{} {} {} let if drop decals", Placement::KEYS, Paint::KEYS, Paint::FINISH_KEYS);

/// What a shape has from the groups around it.
struct Context {
    // Already combined with the keys of the enclosing groups, so a basic shape can apply it as it
    // is.
    Paint paint;
    int nesting = 0;
};

// Declared early because the functions below call it for nested content. `ownKeys` are further
// keys allowed on this map alone; they are not passed on to the items of a list.
Faces Build(const Value& written, const Context& outer, std::string_view ownKeys = {});

std::vector<std::string> KeysOf(const std::optional<Value>& map) {
    return map ? map->Keys() : std::vector<std::string>();
}

/// Binds the entries of a map one after another, so that each may use those before it. `given` may override them.
Value Bind(Value scope, std::string_view mapKey, const std::optional<Value>& given = std::nullopt) {
    static const Node NOTHING;
    if (!scope.IsMap()) return scope;
    for (const std::string& name : KeysOf(scope.Find(mapKey))) {
        std::optional<Value> value = given ? given->Find(name) : std::nullopt;
        // Looked up anew in each round, since `scope` has gained the names bound so far. A given
        // value comes from the caller's map instead.
        if (!value) value = scope.At(mapKey).Find(name);
        // An entry without a value is still bound, to an empty node.
        scope = scope.With(name, value.value_or(Value(NOTHING, scope.Names())));
    }
    return scope;
}

std::string ParameterNames(const Value& definition) {
    const std::vector<std::string> names = KeysOf(definition.IsMap() ? definition.Find("params") : std::nullopt);
    for (const std::string& name : names) {
        // `color` is let through on purpose: on a shape with `use` it then both sets the parameter
        // and goes into the paint handed down.
        if (name != "color" && IsAmong(name, COMMON_KEYS)) {
            definition.At("params").Fail(fmt::format("'{}' is a key of every shape and cannot be a parameter", name));
        }
    }
    return fmt::format("{}", fmt::join(names, " "));
}

Faces BuildUsed(const Value& shape, const Context& context, const std::string& keys) {
    const Value use = shape.At("use");
    const Node* node = use.Names().FindModel(use.Text(), use.Where().file);
    if (node == nullptr) use.Fail(fmt::format("unknown model '{}'", use.Text()));
    // The seed of the place of use goes into the definition, so copies of one model with different
    // seeds can turn out differently.
    const Value definition = use.Names().Open(*node).WithSeed(use.Seed());
    shape.AllowOnly(fmt::format("{} {}", ParameterNames(definition), keys));
    return Build(Bind(definition, "params", shape), context, fmt::format("params {}", MESH_KEYS));
}

std::string KindOf(const Value& shape) {
    const std::vector<std::string> keys = shape.Keys();
    // A parameter may bear the name of a shape, such as `roof`.
    if (std::ranges::count(keys, "use") > 0) return "use";
    const auto kind = std::ranges::find_if(
        keys, [](const std::string& key) { return key == "shapes" || key == "pick" || Shapes::Exists(key); });
    if (kind == keys.end()) shape.Fail("expected a shape, 'shapes', 'use' or 'pick'");
    return *kind;
}

// Only a basic shape is painted here. The other kinds pass the context on, so that the paint
// reaches the basic shapes inside them, and they refuse the pattern keys.
Faces BuildContent(const Value& shape, const Context& context, std::string_view ownKeys) {
    const std::string kind = KindOf(shape);
    const std::string keys = fmt::format("{} {} {}", kind, COMMON_KEYS, ownKeys);
    if (kind == "use") return BuildUsed(shape, context, keys);
    if (kind == "shapes") {
        shape.AllowOnly(keys);
        const auto shapes = shape.Find(kind);
        return shapes ? Build(*shapes, context) : Faces();
    }
    if (kind == "pick") {
        shape.AllowOnly("index " + keys);
        return Build(Pick(shape.At(kind), shape.Find("index")), context);
    }
    shape.AllowOnly(fmt::format("{} {} {}", Shapes::KeysOf(kind), Paint::PATTERN_KEYS, keys));
    Faces faces = Shapes::Build(kind, shape);
    context.paint.Apply(faces, shape);
    return faces;
}

// Compares in the shape's own space, as it runs before placement. A bevel at 45 degrees has a
// cosine of about 0.71 and stays.
void Drop(Faces& faces, const Value& sides) {
    for (const std::string& word : sides.Words()) {
        for (const Vec3 side : Directions::Sides(word, sides)) {
            std::erase_if(faces, [&](const Face& face) { return glm::dot(face.Normal(), side) > DROP_COSINE; });
        }
    }
}

Faces BuildCopy(const Placement::Copy& copy, const Context& outer, std::string_view ownKeys) {
    // Bound before anything else is read, since `if` and the other keys may use these names.
    const Value shape = Bind(copy.shape, "let");
    if (shape.Get("if", 1) == 0) return {};
    Faces faces = BuildContent(shape, {outer.paint.Under(shape), outer.nesting + 1}, ownKeys);
    if (const auto sides = shape.Find("drop")) Drop(faces, *sides);
    if (const auto decals = shape.Find("decals")) {
        // Decals are printed on what `drop` has left. They take the paint from around the shape,
        // not the shape's own, but Finish below still works on them.
        Append(faces, PrintDecals(faces, Build(*decals, {outer.paint, outer.nesting + 1})));
    }
    Paint::Finish(faces, shape);
    return Placement::Place(faces, {shape, copy.offset, copy.point});
}

Faces Build(const Value& written, const Context& outer, std::string_view ownKeys) {
    if (outer.nesting > MAX_NESTING) written.Fail("the model uses itself");
    const Value shape = written.Resolved();
    Faces faces;
    if (shape.IsList()) {
        for (const Value& item : shape.Items()) {
            Append(faces, Build(item, {outer.paint, outer.nesting + 1}));
        }
    } else if (shape.IsMap()) {
        // Copies are made before `let` is bound, so `let` may use their counters. It is bound here
        // just to count the points of `at`; BuildCopy binds it again with the seed of each point.
        for (const Placement::Copy& copy : Placement::CopiesOf(shape)) {
            for (const Placement::Copy& placed : Placement::AtEachPoint(copy, Bind(copy.shape, "let"))) {
                Append(faces, BuildCopy(placed, outer, ownKeys));
            }
        }
    } else {
        written.Fail("expected a shape or a list of shapes");
    }
    return faces;
}

}  // namespace

Faces BuildModel(const Value& definition, std::string_view ownKeys) {
    return Build(Bind(definition, "params"), {}, fmt::format("params {}", ownKeys));
}

}  // namespace Bake
