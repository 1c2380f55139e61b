#pragma once

#include <memory>
#include <string>
#include <vector>

#include "skins/catalogue/SkinType.h"

namespace Engine {
class Sprite;
}

/// An entry of the skin catalogue: what the shop and the panels know of a skin.
class SkinInfo {
public:
    SkinInfo(const SkinInfo&) = delete;
    SkinInfo& operator=(const SkinInfo&) = delete;
    virtual ~SkinInfo() = default;

    /// Not its position in the catalogue.
    const int Id;
    /// The number of completed classic levels, or the price in coins.
    int UnlockCondition = -1;
    UnlockSkinWay UnlockWay = UnlockSkinWay::Unknown;
    /// A sprite of the archive "common".
    const std::string ThumbnailName;
    const std::string AbName;

    virtual bool IsUnlocked() const = 0;
    virtual bool IsSelected() const = 0;

    void SetUnlockCondition(UnlockConditionSetting setting);
    std::shared_ptr<Engine::Sprite> LoadThumbnail() const;

protected:
    /// Both names are their prefix and the id.
    SkinInfo(int id, const std::string& thumbnailPrefix, const std::string& abPrefix);

    /// A level skin is unlocked by the count of levels alone, a coin skin by being among the bought ones.
    bool MeetsUnlockCondition(const std::vector<int>& boughtIds) const;
};
