/*
 * Applies the rules that lie over the player's stored values: coin payments, level counts, the
 * reward box, the upgrade of old data and the feedback texts. Both ways of changing coins go
 * through SetCoins, which stores the balance and tells the listeners, and then log an event. The
 * count of completed classic levels picks one stage for the length of the box and another for its
 * reward. Sums are made in 64 bits and cut back to int before they are stored.
 */
#include "shell/player/UserDataManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "framework/enums/EnumExtention.h"
#include "framework/utils/TimeUtils.h"
#include "shell/Managers.h"
#include "shell/Upcalls.h"
#include "shell/analytics/Analytics.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/VibrationManager.h"
#include "shell/player/Version.h"

using namespace Engine;

namespace {

// The last level index of each stage.
constexpr int INDEX_SMALL_BOX_LEVEL = 9;
constexpr int INDEX_MIDDLE_BOX_LEVEL = 29;
constexpr int INDEX_EARLY_STAGE_LEVEL = 9;
constexpr int INDEX_MIDDLE_STAGE_LEVEL = 39;

// The length changes after 10 and after 40 completed levels. Both are multiples of the lengths on
// either side (5 and 10, then 10 and 20), so the box is empty at each change. With other limits
// the progress would jump.
constexpr int COUNT_EARLY_UPGRADE_LEVELS = 5;
constexpr int COUNT_MIDDLE_UPGRADE_LEVELS = 10;
constexpr int COUNT_LATE_UPGRADE_LEVELS = 20;

// The rhythm of the boss levels as these counts have always assumed it, whatever the level package says.
constexpr int FIRST_BOSS_INDEX = 19;
constexpr int BOSS_PERIOD = 6;

constexpr int CURRENT_DATA_VERSION = 2;
/// Versions before this one had other default skins.
constexpr std::string_view NEW_SKINS_VERSION = "1.1.1";

// Callers must widen before they add, since a sum that has already overflowed cannot be clamped. A
// balance of 2147483647 plus 50 stays at 2147483647.
int Saturate(int64_t sum) {
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

RewardLevelStage StageOf(int completedCount, int lastEarlyIndex, int lastMiddleIndex) {
    // The limits are level indices, so the count becomes the index of the last completed level.
    // With a limit of 9, 10 completed levels are still early and 11 are not. A count of 0 gives
    // -1, which is early too.
    const int64_t lastCompleted = int64_t{completedCount} - 1;
    if (lastCompleted <= lastEarlyIndex) return RewardLevelStage::Early;
    return lastCompleted <= lastMiddleIndex ? RewardLevelStage::Middle : RewardLevelStage::Late;
}

int ByStage(RewardLevelStage stage, int early, int middle, int late) {
    if (stage == RewardLevelStage::Early) return early;
    return stage == RewardLevelStage::Middle ? middle : late;
}

void LogCoinEvent(std::string_view name, int amount, EnumMapper::Name way) {
    Analytics::LogEvent(name, {{"amount", amount}, {"way", std::string(way.value())}});
}

}  // namespace

void UserDataManager::Startup() {
    _status = ManagerStatus::Started;
    Migrate();
}

void UserDataManager::Migrate() {
    // Once the current version is stored, later starts end here.
    if (UserDataVersion() >= CURRENT_DATA_VERSION) return;
    // The install version must be stored before this runs, because Parse throws on the empty text
    // used for a missing one.
    if (Version::Parse(InstallVersion().value_or("")) < Version::Parse(NEW_SKINS_VERSION)) {
        SetIsShowSkinNotify(true);
        // The getters already give the new defaults for an absent key, so these two lines replace
        // only a stored 0.
        if (CurrentCarSkinId() == 0) SetCurrentCarSkinId(DEFAULT_CAR_SKIN);
        if (CurrentThemeSkin() == 0) SetCurrentThemeSkin(DEFAULT_THEME_SKIN);
    }
    // Written last, so that an exception above leaves the old version and the next start tries
    // again.
    SetUserDataVersion(CURRENT_DATA_VERSION);
}

// An absent list reads as the default id alone, as "3" for the car skins.
std::string UserDataManager::GetIdList(std::string_view key, int defaultId) {
    return Preferences::GetString(key, std::to_string(defaultId));
}

void UserDataManager::SetIsSoundOn(bool isOn) {
    SetSwitch("sound", isOn);
    if (!isOn) Managers::Audio()->StopAllAudio();
}

void UserDataManager::SetIsMusicOn(bool isOn) {
    SetSwitch("music", isOn);
    if (!isOn) Managers::Audio()->StopMusic();
}

void UserDataManager::SetIsVibrate(bool isOn) {
    SetSwitch("vibrate", isOn);
    Managers::Vibration()->PlayVibration();
}

void UserDataManager::SetCoins(int coins) {
    // A refused balance leaves the stored one alone and reaches no listener.
    if (coins < 0) {
        Log::Info("Coins should not be negative");
        return;
    }
    // Stored before the listeners are called, so that one which reads Coins() gets the new
    // balance.
    Preferences::SetInt("coins", coins);
    // A copy, since a listener may remove itself.
    for (CoinListener* listener : std::vector(_coinListeners)) {
        listener->OnCoinChanged();
    }
}

void UserDataManager::RewardCoins(int amount, CoinEarnWay way) {
    SetCoins(Saturate(int64_t{Coins()} + amount));
    LogCoinEvent("token_get", amount, EnumExtention::Str(way));
}

bool UserDataManager::UseCoins(int amount, CoinUseWay way) {
    // A balance equal to the price is enough: 30 coins pay for 30 and leave 0.
    if (Coins() < amount) return false;
    // Raised before SetCoins, whose listeners then find the new total as well as the new balance.
    SetCumulativeCoinsUsed(Saturate(int64_t{CumulativeCoinsUsed()} + amount));
    SetCoins(Saturate(int64_t{Coins()} - amount));
    LogCoinEvent("token_used", amount, EnumExtention::Str(way));
    return true;
}

void UserDataManager::AdvancePuzzleIndex() {
    SetCurrentPuzzleIndex(Saturate(int64_t{CurrentPuzzleIndex()} + 1));
}

void UserDataManager::CountCompletedPuzzle(bool isBoss) {
    if (isBoss) {
        SetCompletedBossPuzzleCount(Saturate(int64_t{CompletedBossPuzzleCount()} + 1));
    } else {
        SetCompletedClassicPuzzleCount(Saturate(int64_t{CompletedClassicPuzzleCount()} + 1));
    }
}

float UserDataManager::GetRewardProgress(int puzzleIndex) const {
    const int levelCount = GetUpgradeLevelCount();
    // The remainder empties the box when it fills: with 5 levels, counts 1 to 5 give 0.2, 0.4,
    // 0.6, 0.8 and 0. Before the first win GetBeforeRewardProgressValue passes -1, which counts as
    // 0.
    return static_cast<float>(std::max(puzzleIndex, 0) % levelCount) / static_cast<float>(levelCount);
}

int UserDataManager::GetUpgradeLevelCount() const {
    return ByStage(GetUpgradeLevelStage(), COUNT_EARLY_UPGRADE_LEVELS, COUNT_MIDDLE_UPGRADE_LEVELS,
                   COUNT_LATE_UPGRADE_LEVELS);
}

int UserDataManager::GetCurrentBoxReward() const {
    return ByStage(GetBoxRewardStage(), CoinValues::SmallBoxReward, CoinValues::MiddleBoxReward,
                   CoinValues::BigBoxReward);
}

RewardLevelStage UserDataManager::GetUpgradeLevelStage() const {
    return StageOf(CompletedClassicPuzzleCount(), INDEX_EARLY_STAGE_LEVEL, INDEX_MIDDLE_STAGE_LEVEL);
}

// These limits differ from those of the length. After 35 classic levels a box still takes 10
// levels but already pays 50 coins.
RewardLevelStage UserDataManager::GetBoxRewardStage() const {
    return StageOf(CompletedClassicPuzzleCount(), INDEX_SMALL_BOX_LEVEL, INDEX_MIDDLE_BOX_LEVEL);
}

int UserDataManager::GetEnterBossCount() const {
    const int index = CurrentPuzzleIndex();
    // The level at the current index counts as entered. Index 18 gives 0, 19 to 24 give 1, and 25
    // gives 2.
    return index < FIRST_BOSS_INDEX ? 0 : (index - FIRST_BOSS_INDEX) / BOSS_PERIOD + 1;
}

int UserDataManager::GetEnterClassicCount() const {
    // Index 25 means 26 levels entered, 2 of them boss levels, which leaves 24. Subtracting first
    // keeps the largest index from overflowing.
    return CurrentPuzzleIndex() - GetEnterBossCount() + 1;
}

double UserDataManager::AdLTV() const {
    return Upcalls::Get().lifetimeAdValue();
}

std::string UserDataManager::GetFeedbackExtraInfo() const {
    // The level is sent counted from 1, and widened first because the index may be the largest
    // int.
    return fmt::format("Level:{};Coins:{};AdLTV:{:.2f};LoginDays:{};MaxStreakLogin:{};InstallVersion:{};",
                       int64_t{CurrentPuzzleIndex()} + 1, Coins(), AdLTV(), LoginDays(), MaxStreakLoginDays(),
                       InstallVersion().value_or(""));
}

std::string UserDataManager::GetValueProperties() const {
    return fmt::format("lt_ad_value:{:.2f};", AdLTV());
}

std::string UserDataManager::GetStatusProperties() const {
    const Upcalls::CityProgress city = Upcalls::Get().cityProgress();
    // The last three pieces run together: that is the form in which the feedback server gets them.
    return fmt::format(
        "max_lv:{};bosslevel_enter:{};bosslevel_finish:{};lt_lv_count:{};coins_count:{};"
        "lt_coins_use:{}Area:{}Building:{}",
        int64_t{CurrentPuzzleIndex()} + 1, GetEnterBossCount(), CompletedBossPuzzleCount(), GetEnterClassicCount(),
        Coins(), CumulativeCoinsUsed(), city.cityId + 1, city.upgradeCount);
}

std::string UserDataManager::GetTimeProperties() const {
    return fmt::format("last_open_time:{};continuous_login_days:{};max_continuous_login_days:{};lt_login_days:{}",
                       TimeUtils::FormatUnixTime(LastLaunchTime()), StreakLoginDays(), MaxStreakLoginDays(),
                       LoginDays());
}
