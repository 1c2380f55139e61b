#pragma once

#include <string>
#include <string_view>

#include "shell/player/UserDataManager.h"
#include "skins/catalogue/SkinType.h"

/// Where one kind of skin is kept in the player's data, and what analytics calls it.
struct SkinKind {
    /// Throws for a value that is no kind.
    static const SkinKind& Of(SkinType type);

    /// Ends the names of its events and of its user property, as in "Skin_get_car".
    std::string_view name;
    CoinUseWay purchase;
    int (UserDataManager::*currentId)() const;
    void (UserDataManager::*setCurrentId)(int);
    std::string (UserDataManager::*unlockedIds)() const;
    void (UserDataManager::*setUnlockedIds)(std::string_view);
};
