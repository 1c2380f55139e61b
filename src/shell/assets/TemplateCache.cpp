/*
 * Finds the templates of a board by archive and name, remembers them, and makes copies on request.
 * The functions that return a template give null for a missing one, while the copying ones go
 * through `Copy`, which throws. Both share one map, so a wall looked up by either is the same
 * entry.
 */
#include "shell/assets/TemplateCache.h"

#include <array>
#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "framework/extensions/SafeLookups.h"
#include "shell/assets/AssetUtils.h"

using namespace Engine;
namespace ExtentionHelper = Kestrane::Script::Utils::ExtentionHelper;

namespace TemplateCache {
namespace {

constexpr std::string_view WALL = "Wall";
/// In the order of CarType.
constexpr std::array<std::string_view, 3> CARS{"Car2x3", "Car2x4", "Car2x5"};

/// A lookup that found nothing is remembered too.
std::map<std::string, std::shared_ptr<Template>> s_templates;

// The key joins both names, as in "common_Wall", so equal template names in two archives stay
// apart. A template found missing stays missing until `Clear`, even if its archive could be opened
// later.
std::shared_ptr<Template> GetTemplate(std::string_view bundleName, std::string_view templateName) {
    return ExtentionHelper::GetOrAddValue(s_templates, fmt::format("{}_{}", bundleName, templateName),
                                          [&] { return Utils::LoadBundleAs<Template>(bundleName, templateName); });
}

Ref<SceneObject> Copy(std::string_view bundleName, std::string_view templateName) {
    const std::shared_ptr<Template> source = GetTemplate(bundleName, templateName);
    if (!source) throw Utils::MissingTemplate(bundleName, templateName);
    return source->Instantiate();
}

}  // namespace

std::shared_ptr<Template> Wall() {
    return GetTemplate(Utils::COMMONAB_NAME, WALL);
}

std::shared_ptr<Template> Car2x3() {
    return GetTemplate(Utils::CARS_NAME, CARS[0]);
}

std::shared_ptr<Template> Car2x4() {
    return GetTemplate(Utils::CARS_NAME, CARS[1]);
}

std::shared_ptr<Template> Car2x5() {
    return GetTemplate(Utils::CARS_NAME, CARS[2]);
}

Ref<SceneObject> InstantiateObstancleRandomly() {
    // The names count from 1 and the draw from 0: a draw of 0 gives "Obstacles1x1_1", a draw of 2
    // "Obstacles1x1_3".
    return Copy(Utils::COMMONAB_NAME, fmt::format("Obstacles1x1_{}", Random::Range(0, ObstancleCount) + 1));
}

Ref<SceneObject> InstantiateWall() {
    return Copy(Utils::COMMONAB_NAME, WALL);
}

Ref<SceneObject> InitantiateCar(CarType type) {
    // The type is used as an index, so `CARS` must keep the order of the enum. An empty name means
    // no such type and gives null; a known type whose template is missing still throws.
    const std::string_view name = ExtentionHelper::SafeGetAt(CARS, static_cast<int>(type));
    return name.empty() ? nullptr : Copy(Utils::CARS_NAME, name);
}

Ref<SceneObject> InitantiateGrandma() {
    return Copy(Utils::COMMONAB_NAME, "Women");
}

void Clear() {
    s_templates.clear();
}

}  // namespace TemplateCache
