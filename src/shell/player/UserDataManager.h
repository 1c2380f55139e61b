#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/storage/Preferences.h"
#include "shell/IGameManager.h"
#include "shell/player/CoinValues.h"

enum class GDPRStatus { Unknown, Accepted, Rejected };
enum class RewardLevelStage { Early, Middle, Late };

/// The player's lasting state, with the rules of the coin balance and the reward box.
///
/// It keeps no copy: each property reads or writes one key of the preferences at the moment it is used.
class UserDataManager : public Engine::Component, public IGameManager {
public:
    ManagerStatus status() const override { return _status; }
    /// Reports Started, then brings data stored by old versions up to date.
    void Startup() override;

    // Progress.
    int CurrentPuzzleIndex() const { return std::max(0, Engine::Preferences::GetInt("puzzleIdx")); }
    void SetCurrentPuzzleIndex(int value) { Engine::Preferences::SetInt("puzzleIdx", value); }
    int CompletedClassicPuzzleCount() const { return Engine::Preferences::GetInt("completedClassicPuzzleCount"); }
    void SetCompletedClassicPuzzleCount(int value) {
        Engine::Preferences::SetInt("completedClassicPuzzleCount", value);
    }
    int CompletedBossPuzzleCount() const {
        return Engine::Preferences::GetInt("completedBossPuzzleCount", GetEnterBossCount());
    }
    void SetCompletedBossPuzzleCount(int value) { Engine::Preferences::SetInt("completedBossPuzzleCount", value); }
    /// One level further on. Like the coins, the index and the counts stop at their largest value.
    void AdvancePuzzleIndex();
    void CountCompletedPuzzle(bool isBoss);

    // Skins. The unlocked ones are decimal ids joined by ";".
    int CurrentCarSkinId() const { return Engine::Preferences::GetInt("carSkin", DEFAULT_CAR_SKIN); }
    void SetCurrentCarSkinId(int value) { Engine::Preferences::SetInt("carSkin", value); }
    std::string UnlockCarSkins() const { return GetIdList("unlockCarSkins", DEFAULT_CAR_SKIN); }
    void SetUnlockCarSkins(std::string_view ids) { Engine::Preferences::SetString("unlockCarSkins", ids); }
    int CurrentExhaustSkin() const { return Engine::Preferences::GetInt("exhaustSkin", DEFAULT_EXHAUST_SKIN); }
    void SetCurrentExhaustSkin(int value) { Engine::Preferences::SetInt("exhaustSkin", value); }
    std::string UnlockExhaustSkins() const { return GetIdList("unlockExhaustSkins", DEFAULT_EXHAUST_SKIN); }
    void SetUnlockExhaustSkins(std::string_view ids) { Engine::Preferences::SetString("unlockExhaustSkins", ids); }
    int CurrentThemeSkin() const { return Engine::Preferences::GetInt("themeSkin", DEFAULT_THEME_SKIN); }
    void SetCurrentThemeSkin(int value) { Engine::Preferences::SetInt("themeSkin", value); }
    std::string UnlockThemeSkins() const { return GetIdList("unlockThemeSkins", DEFAULT_THEME_SKIN); }
    void SetUnlockThemeSkins(std::string_view ids) { Engine::Preferences::SetString("unlockThemeSkins", ids); }

    // Launches. Times are unix seconds.
    int FirstLaunchTime() const { return Engine::Preferences::GetInt("firstLaunchTime"); }
    void SetFirstLaunchTime(int value) { Engine::Preferences::SetInt("firstLaunchTime", value); }
    int LastLaunchTime() const { return Engine::Preferences::GetInt("lastLaunchTime"); }
    void SetLastLaunchTime(int value) { Engine::Preferences::SetInt("lastLaunchTime", value); }
    int LastRetentionDay() const { return Engine::Preferences::GetInt("lastRetentionDay"); }
    void SetLastRetentionDay(int value) { Engine::Preferences::SetInt("lastRetentionDay", value); }
    int LoginDays() const { return Engine::Preferences::GetInt("LoginDays"); }
    void SetLoginDays(int value) { Engine::Preferences::SetInt("LoginDays", value); }
    int StreakLoginDays() const { return Engine::Preferences::GetInt("StreakLoginDays"); }
    void SetStreakLoginDays(int value) { Engine::Preferences::SetInt("StreakLoginDays", value); }
    int MaxStreakLoginDays() const { return Engine::Preferences::GetInt("MaxStreakLoginDays"); }
    void SetMaxStreakLoginDays(int value) { Engine::Preferences::SetInt("MaxStreakLoginDays", value); }
    int UserDataVersion() const { return Engine::Preferences::GetInt("UserdataVersion"); }
    void SetUserDataVersion(int value) { Engine::Preferences::SetInt("UserdataVersion", value); }
    std::optional<std::string> InstallVersion() const { return Engine::Preferences::FindString("InstallVersion"); }
    void SetInstallVersion(std::string_view version) { Engine::Preferences::SetString("InstallVersion", version); }

    // Red dots and prompts.
    bool IsShowSkinNotify() const { return GetSwitch("skinNotify"); }
    void SetIsShowSkinNotify(bool isOn) { SetSwitch("skinNotify", isOn); }
    bool IsShowBuildNotify() const { return GetSwitch("buildNotify"); }
    void SetIsShowBuildNotify(bool isOn) { SetSwitch("buildNotify", isOn); }
    bool RateUsEnabled() const { return GetSwitch("RateUsEnabled"); }
    void SetRateUsEnabled(bool isOn) { SetSwitch("RateUsEnabled", isOn); }

    // Consent.
    bool IsAcceptPrivacy() const { return true; }
    void SetIsAcceptPrivacy(bool isOn) { SetSwitch("AcceptPrivacy", isOn); }
    GDPRStatus GdprStatus() const { return static_cast<GDPRStatus>(Engine::Preferences::GetInt("GdprStatus")); }
    void SetGdprStatus(GDPRStatus value) { Engine::Preferences::SetInt("GdprStatus", static_cast<int>(value)); }

    // Settings. Sound off stops the cars' sounds, and vibration on vibrates once.
    bool IsSoundOn() const { return GetSwitch("sound"); }
    void SetIsSoundOn(bool isOn);
    bool IsMusicOn() const { return GetSwitch("music"); }
    void SetIsMusicOn(bool isOn);
    bool IsVibrate() const { return GetSwitch("vibrate"); }
    void SetIsVibrate(bool isOn);

    // Coins. Sums stop at the largest 32-bit value.
    int Coins() const { return Engine::Preferences::GetInt("coins", CoinValues::InitialCoins); }
    int CumulativeCoinsUsed() const { return Engine::Preferences::GetInt("useCoins"); }
    void SetCumulativeCoinsUsed(int value) { Engine::Preferences::SetInt("useCoins", value); }
    void RewardCoins(int amount, CoinEarnWay way);
    /// False, with nothing changed, when the balance is too small.
    bool UseCoins(int amount, CoinUseWay way);
    void AddListener(CoinListener& listener) { _coinListeners.push_back(&listener); }
    void RemoveListener(CoinListener& listener) { std::erase(_coinListeners, &listener); }

    // The reward box, which fills over a number of classic levels. Progress runs from 0 up to 1.
    float GetRewardProgress(int puzzleIndex) const;
    float GetBeforeRewardProgressValue() const { return GetRewardProgress(CompletedClassicPuzzleCount() - 1); }
    /// 0 after a win means that the box has just filled.
    float GetCurrentRewardProgressValue() const { return GetRewardProgress(CompletedClassicPuzzleCount()); }
    /// How many levels fill the present box.
    int GetUpgradeLevelCount() const;
    int GetCurrentBoxReward() const;
    /// The level index from which the city can be entered.
    int GetBuildEntryLevelIndex() const { return SHOW_BUILD_ENTRY_LEVEL_INDEX; }

    // What the feedback form says of the player.
    double AdLTV() const;
    std::string GetFeedbackExtraInfo() const;
    std::string GetValueProperties() const;
    std::string GetStatusProperties() const;
    std::string GetTimeProperties() const;

private:
    static constexpr int SHOW_BUILD_ENTRY_LEVEL_INDEX = 4;
    static constexpr int DEFAULT_CAR_SKIN = 3;
    static constexpr int DEFAULT_EXHAUST_SKIN = 0;
    static constexpr int DEFAULT_THEME_SKIN = 8;

    /// A switch is on while it is absent, and otherwise only when it holds 1.
    static bool GetSwitch(std::string_view key) { return Engine::Preferences::GetInt(key, 1) == 1; }
    static void SetSwitch(std::string_view key, bool isOn) { Engine::Preferences::SetInt(key, isOn ? 1 : 0); }
    static std::string GetIdList(std::string_view key, int defaultId);

    void SetCoins(int coins);
    void Migrate();
    RewardLevelStage GetUpgradeLevelStage() const;
    RewardLevelStage GetBoxRewardStage() const;
    int GetEnterBossCount() const;
    int GetEnterClassicCount() const;

    ManagerStatus _status = ManagerStatus::Shutdown;
    std::vector<CoinListener*> _coinListeners;
};
