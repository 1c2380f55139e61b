/*
 * Checks the player's saved data: defaults, coins, boss counts, box progress, migration between
 * data versions and the texts sent with feedback. The fixture starts the managers, and the tests
 * then write through the data manager and read back values, events and log lines. Some go around
 * it to Preferences, to see what is really stored or to plant a value. Calling Startup again
 * repeats the migration check.
 */
#include <climits>

#include "engine/device/Vibration.h"
#include "support/ShellTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class UserDataTest : public ShellTest {
protected:
    UserDataTest() { StartManagers(); }

    static UserDataManager& Data() { return *Managers::UserData(); }
    static Event CoinEvent(const char* name, int amount, const char* way) {
        return {name, {{"amount", amount}, {"way", way}}};
    }
};

TEST_F(UserDataTest, AFreshInstallReadsTheDefaultsWithoutWritingThem) {
    EXPECT_EQ(Data().Coins(), 20);
    EXPECT_EQ(std::tuple(Data().CurrentCarSkinId(), Data().CurrentExhaustSkin(), Data().CurrentThemeSkin()),
              std::tuple(3, 0, 8));
    // Joins the three texts of unlocked skins, "3", "0" and "8"; each holds just the skin in use.
    EXPECT_EQ(Data().UnlockCarSkins() + Data().UnlockExhaustSkins() + Data().UnlockThemeSkins(), "308");
    EXPECT_TRUE(Data().IsSoundOn() && Data().IsVibrate() && Data().RateUsEnabled() && Data().IsShowSkinNotify());
    EXPECT_FALSE(Preferences::Has("coins"));

    // A stored 2 reads as off, so the flag is not a plain test for nonzero.
    Preferences::SetInt("skinNotify", 2);
    EXPECT_FALSE(Data().IsShowSkinNotify());
}

TEST_F(UserDataTest, CoinsAreSpentOnlyWhenThereAreEnoughAndNeverTurnNegative) {
    struct Counter final : CoinListener {
        void OnCoinChanged() override { ++changes; }
        int changes = 0;
    } counter;
    Data().AddListener(counter);

    // One coin more than the 20 at hand: nothing is taken and no event is sent.
    EXPECT_FALSE(Data().UseCoins(21, CoinUseWay::Skip));
    EXPECT_TRUE(Data().UseCoins(20, CoinUseWay::BuyTheme));
    // The balance is 0 and stays there. The attempt is logged and reported as an event, but
    // listeners hear nothing, which leaves two changes: the 20 spent and the 30 earned.
    Data().RewardCoins(-1, CoinEarnWay::Cheat);
    Data().RewardCoins(30, CoinEarnWay::Box);

    EXPECT_EQ(Data().Coins(), 30);
    EXPECT_EQ(Data().CumulativeCoinsUsed(), 20);
    EXPECT_EQ(counter.changes, 2);
    EXPECT_EQ(log.Count("Coins should not be negative"), 1);
    EXPECT_THAT(events, ElementsAre(CoinEvent("token_used", 20, "BuyTheme"), CoinEvent("token_get", -1, "Cheat"),
                                    CoinEvent("token_get", 30, "Box")));
    // The counter is a local, so it has to be unregistered before it goes out of scope.
    Data().RemoveListener(counter);
}

TEST_F(UserDataTest, CoinSumsStopAtTheLargestValue) {
    for (int round = 0; round < 2; ++round) {
        // The balance is 20 in the first round and 5 in the second, so a plain sum would overflow
        // both times.
        Data().RewardCoins(INT_MAX, CoinEarnWay::Cheat);
        EXPECT_EQ(Data().Coins(), INT_MAX);
        EXPECT_TRUE(Data().UseCoins(INT_MAX - 5, CoinUseWay::Cheat));
    }
    // Twice INT_MAX - 5 were spent, and the total stops at INT_MAX.
    EXPECT_EQ(Data().CumulativeCoinsUsed(), INT_MAX);
}

TEST_F(UserDataTest, TheBossCountDefaultsToTheBossesReached) {
    // The default steps up at index 19 and again at 25; the neighbours 18 and 24 pin both edges.
    for (const auto& [index, bosses] : {std::pair{18, 0}, {19, 1}, {24, 1}, {25, 2}}) {
        Data().SetCurrentPuzzleIndex(index);
        EXPECT_EQ(Data().CompletedBossPuzzleCount(), bosses) << index;
    }
    // A stored count wins over the default, even a 0 where index 25 would give 2.
    Data().SetCompletedBossPuzzleCount(0);
    EXPECT_EQ(Data().CompletedBossPuzzleCount(), 0);
}

TEST_F(UserDataTest, TheBoxGrowsByStages) {
    struct Case {
        int completed, levels, reward;
        float before, current;
    };
    // A box takes 5 levels up to 10 completed, 10 up to 40 and 20 after that; the reward rises
    // after 10 and after 30. Progress is counted within the stage, before and after the latest
    // level: 5 completed give 4/5 = 0.8 and then 0 for a new box, while 41 give 0 and 1/20 = 0.05.
    const Case cases[] = {{0, 5, 20, 0, 0},      {5, 5, 20, 0.8F, 0},   {10, 5, 20, 0.8F, 0},  {11, 10, 30, 0, 0.1F},
                          {30, 10, 30, 0.9F, 0}, {31, 10, 50, 0, 0.1F}, {40, 10, 50, 0.9F, 0}, {41, 20, 50, 0, 0.05F}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.completed);
        Data().SetCompletedClassicPuzzleCount(expected.completed);
        EXPECT_EQ(Data().GetUpgradeLevelCount(), expected.levels);
        EXPECT_EQ(Data().GetCurrentBoxReward(), expected.reward);
        EXPECT_FLOAT_EQ(Data().GetBeforeRewardProgressValue(), expected.before);
        EXPECT_FLOAT_EQ(Data().GetCurrentRewardProgressValue(), expected.current);
    }
}

TEST_F(UserDataTest, OnlyInstallsBeforeTheNewSkinsAreMigrated) {
    for (const auto& [version, isOld] :
         {std::pair{"1.0.9", true}, {"1.1", true}, {"1.1.1", false}, {"1.10.0.3", false}}) {
        SCOPED_TRACE(version);
        // Also clears the stored data version, so that Startup considers the migration again in
        // each round.
        Preferences::RemoveAll();
        Data().SetInstallVersion(version);
        Data().SetCurrentCarSkinId(0);
        Data().SetCurrentThemeSkin(5);
        Data().SetIsShowSkinNotify(false);
        Data().Startup();
        EXPECT_EQ(Data().CurrentCarSkinId(), isOld ? 3 : 0);
        // Theme 5 is kept even on old installs; the migration moves car skin 0 to 3 and turns the
        // notice back on.
        EXPECT_EQ(Data().CurrentThemeSkin(), 5);
        EXPECT_EQ(Data().IsShowSkinNotify(), isOld);
        // The data version is raised whether or not anything was migrated.
        EXPECT_EQ(Preferences::GetInt("UserdataVersion"), 2);
    }
}

TEST_F(UserDataTest, AnUnreadableInstallVersionLeavesTheMigrationForNextTime) {
    // Makes a migration due, so that Startup has to read the install version.
    Data().SetUserDataVersion(1);
    for (const char* version : {"", "1", "1.x", "1.2.", "-1.2", "1.2.3.4.5"}) {
        Data().SetInstallVersion(version);
        EXPECT_THROW(Data().Startup(), std::invalid_argument) << version;
    }
    EXPECT_EQ(Data().UserDataVersion(), 1);
}

TEST_F(UserDataTest, TheFeedbackTexts) {
    Upcalls::Get().lifetimeAdValue = [] { return 1.5; };
    Upcalls::Get().cityProgress = [] { return Upcalls::CityProgress{.cityId = 1, .upgradeCount = 7}; };
    Data().SetCurrentPuzzleIndex(20);
    Data().UseCoins(5, CoinUseWay::Skip);
    // One day of 86400 seconds plus 61, which reads 1970-01-02 00:01:01 in UTC.
    Data().SetLastLaunchTime(86'461);
    Data().SetLoginDays(9);
    Data().SetStreakLoginDays(2);
    Data().SetMaxStreakLoginDays(4);

    EXPECT_EQ(Data().GetFeedbackExtraInfo(),
              "Level:21;Coins:15;AdLTV:1.50;LoginDays:9;MaxStreakLogin:4;InstallVersion:2.0.0;");
    EXPECT_EQ(Data().GetValueProperties(), "lt_ad_value:1.50;");
    EXPECT_EQ(Data().GetStatusProperties(),
              "max_lv:21;bosslevel_enter:1;bosslevel_finish:1;lt_lv_count:20;coins_count:15;"
              "lt_coins_use:5Area:2Building:7");
    EXPECT_EQ(Data().GetTimeProperties(),
              "last_open_time:1970-01-02 00:01:01;continuous_login_days:2;max_continuous_login_days:4;lt_login_days:9");
}

TEST_F(UserDataTest, SwitchingVibrationOnVibratesOnce) {
    // The count is shared by the whole process, so the test compares it with its value at the
    // start.
    const int before = Vibration::Count();
    Data().SetIsVibrate(false);
    // Must do nothing while vibration is off, so the one vibration comes from switching it on.
    Managers::Vibration()->PlayVibration();
    Data().SetIsVibrate(true);
    EXPECT_EQ(Vibration::Count() - before, 1);
}

}  // namespace
