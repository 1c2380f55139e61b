/*
 * Matches scene objects against the end of a path and builds full paths for them. A name may carry
 * a number that counts the earlier siblings of the same name, so "Row#0" is the first Row and
 * "Row#1" the second. Presence is looked for in the whole tree of the top scene, but a place on
 * the screen only among the listed interface objects.
 */
#include "drive/ObjectPaths.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "engine/scene/Scene.h"

namespace Drive {
namespace {

using Engine::SceneObject;

/// How many of the first `count` siblings bear the object's name.
int CountNamesakes(const SceneObject& object, int count) {
    const SceneObject& parent = *object.Find("..");
    int namesakes = 0;
    for (int index = 0; index < std::min(count, parent.ChildCount()); ++index) {
        if (parent.ChildAt(index).Name() == object.Name()) ++namesakes;
    }
    return namesakes;
}

std::string NumberedName(const SceneObject& object) {
    return fmt::format("{}#{}", object.Name(), CountNamesakes(object, object.SiblingIndex()));
}

bool HasTail(const SceneObject& object, std::string_view tail) {
    const size_t slash = tail.rfind('/');
    const std::string_view last = tail.substr(slash + 1);
    // The cheap test of the beginning comes first, so siblings are counted only for objects that
    // may match.
    if (!last.starts_with(object.Name()) || (last != object.Name() && last != NumberedName(object))) return false;
    // Works from the last name upwards: for "Panel/Row#1" the object must be the second Row and
    // its parent must match "Panel".
    return slash == std::string_view::npos || (object.Parent() && HasTail(*object.Parent(), tail.substr(0, slash)));
}

bool IsPresentBelow(const SceneObject& parent, std::string_view tail) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        const SceneObject& child = parent.ChildAt(index);
        // An inactive object rules out all that lies below it, too.
        if (child.IsActive() && (HasTail(child, tail) || IsPresentBelow(child, tail))) return true;
    }
    return false;
}

}  // namespace

bool IsPresent(std::string_view tail) {
    return IsPresentBelow(Engine::Scene::Top(), tail);
}

Engine::PlacedObject FindOnScreen(std::string_view tail) {
    const std::vector<Engine::PlacedObject> objects = Engine::ListInterfaceObjects();
    // Searched from the back, so of several matches the one listed last is taken.
    const auto found = std::find_if(objects.rbegin(), objects.rend(), [tail](const Engine::PlacedObject& placed) {
        return HasTail(*placed.object, tail);
    });
    if (found == objects.rend()) throw std::runtime_error(fmt::format("{} is not on the screen", tail));
    return *found;
}

bool IsWithin(Engine::Ref<SceneObject> object, Engine::Ref<SceneObject> ancestor) {
    // An object counts as within itself; the climb ends with false once there is no parent left.
    return object && (object == ancestor || IsWithin(object->Parent(), ancestor));
}

std::string FullPath(const SceneObject& object) {
    // Counts all siblings, the object included, so more than one means that the bare name would be
    // ambiguous. A lone Row keeps its plain name.
    const bool hasNamesakes = CountNamesakes(object, std::numeric_limits<int>::max()) > 1;
    const std::string name = hasNamesakes ? NumberedName(object) : object.Name();
    return object.Parent() ? FullPath(*object.Parent()) + '/' + name : name;
}

}  // namespace Drive
