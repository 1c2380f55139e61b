/*
 * Maps a kind of skin to its purchase reason and to the UserDataManager members that read and
 * write its current and unlocked skins.
 */
#include "skins/catalogue/SkinKind.h"

#include <array>

const SkinKind& SkinKind::Of(SkinType type) {
    using Player = UserDataManager;
    // Indexed by the enum's value, so the entries must follow the order of SkinType: Theme, 2,
    // picks the third.
    static constexpr std::array KINDS{
        SkinKind{"car", CoinUseWay::BuyCarSkin, &Player::CurrentCarSkinId, &Player::SetCurrentCarSkinId,
                 &Player::UnlockCarSkins, &Player::SetUnlockCarSkins},
        SkinKind{"exhaust", CoinUseWay::BuyExhaustSkin, &Player::CurrentExhaustSkin, &Player::SetCurrentExhaustSkin,
                 &Player::UnlockExhaustSkins, &Player::SetUnlockExhaustSkins},
        SkinKind{"theme", CoinUseWay::BuyTheme, &Player::CurrentThemeSkin, &Player::SetCurrentThemeSkin,
                 &Player::UnlockThemeSkins, &Player::SetUnlockThemeSkins},
    };
    return KINDS.at(static_cast<size_t>(type));
}
