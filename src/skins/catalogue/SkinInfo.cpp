/*
 * Derives a skin's names from its id, and decides by its unlock way whether the player has it.
 */
#include "skins/catalogue/SkinInfo.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "shell/Managers.h"
#include "shell/assets/AssetUtils.h"
#include "shell/player/UserDataManager.h"

SkinInfo::SkinInfo(int id, const std::string& thumbnailPrefix, const std::string& abPrefix)
    : Id(id), ThumbnailName(thumbnailPrefix + std::to_string(id)), AbName(abPrefix + std::to_string(id)) {}

void SkinInfo::SetUnlockCondition(UnlockConditionSetting setting) {
    UnlockWay = setting.Way;
    UnlockCondition = setting.UnlockCondition;
}

std::shared_ptr<Engine::Sprite> SkinInfo::LoadThumbnail() const {
    return Utils::LoadBundleAs<Engine::Sprite>(Utils::COMMONAB_NAME, ThumbnailName);
}

// A Level condition of 10 is met from the tenth completed puzzle on, whatever boughtIds holds. For
// Coin the price is not looked at, and Unknown is never met.
bool SkinInfo::MeetsUnlockCondition(const std::vector<int>& boughtIds) const {
    switch (UnlockWay) {
    case UnlockSkinWay::Coin: return std::ranges::count(boughtIds, Id) > 0;
    case UnlockSkinWay::Level: return Managers::UserData()->CompletedClassicPuzzleCount() >= UnlockCondition;
    default: return false;
    }
}
