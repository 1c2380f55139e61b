/*
 * Loads city pictures by name, and gives up early while the scene changes.
 */
#include "city/view/CitySprites.h"

#include <fmt/core.h>

#include "city/data/BuildData.h"
#include "city/data/CityConfig.h"
#include "engine/render/Sprite.h"
#include "shell/Utils.h"

using namespace Engine;

namespace CitySprites {

std::shared_ptr<Sprite> Load(std::string_view name) {
    return Utils::IsChangingScene() ? nullptr : Utils::LoadBundleAs<Sprite>(Utils::CITY_NAME, name);
}

std::shared_ptr<Sprite> LookOf(const BuildData& building, int level) {
    // Levels count from 1 but file names from 0, so level 3 loads the name ending in "_2".
    return Load(fmt::format("{}_{}", building.UnlockSetting->GetBuildResourceName(), level - 1));
}

}  // namespace CitySprites
