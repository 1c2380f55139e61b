/*
 * Checks which skins a player owns, is offered and has chosen, and which skin archives are open as
 * a result. The manager combines the catalogue with the player's stored ids and completed puzzle
 * count, so the tests change those and ask it again. Stored values have to be written before
 * Start, because the managers are to find them when they start.
 */
#include "shell/assets/AssetBundleHelper.h"
#include "skins/SkinManager.h"
#include "support/ShellTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SkinManagerTest : public ShellTest {
protected:
    // Not part of the constructor, so that a test can first write the preferences that the
    // managers will find.
    static void Start() { StartManagers<SkinManager>(); }
    static SkinManager& Skins() { return *Managers::Skin(); }
    static UserDataManager& Player() { return *Managers::UserData(); }

    // The ids come in catalogue order, not sorted, which is why 3 leads the lists of cars.
    static std::vector<int> UnlockedIds(SkinType type) {
        std::vector<int> ids;
        for (int index = 0; index < Skins().GetSkinCount(type); ++index) {
            const SkinInfo& skin = *Skins().GetSkinInfoByIndex(type, index);
            if (skin.IsUnlocked()) ids.push_back(skin.Id);
        }
        return ids;
    }
};

TEST_F(SkinManagerTest, LevelsUnlockLevelSkinsAndNeverThoseForSale) {
    Start();
    EXPECT_THAT(UnlockedIds(SkinType::Car), ElementsAre(3));
    EXPECT_THAT(UnlockedIds(SkinType::Theme), ElementsAre(8));

    Player().SetCompletedClassicPuzzleCount(40);
    EXPECT_THAT(UnlockedIds(SkinType::Car), ElementsAre(3, 1, 2));
    EXPECT_THAT(UnlockedIds(SkinType::Theme), ElementsAre(8, 1));

    Player().SetCompletedClassicPuzzleCount(1000);
    // However many puzzles are completed, car 5 stays locked; the next test unlocks it by its id.
    EXPECT_THAT(UnlockedIds(SkinType::Car), ElementsAre(3, 1, 2, 4, 10));
    EXPECT_THAT(UnlockedIds(SkinType::Exhaust), ElementsAre(0));
    EXPECT_THAT(UnlockedIds(SkinType::Theme), ElementsAre(8, 1, 2, 3, 4, 5, 6, 7, 0));
    EXPECT_FALSE(CarSkinData(3).IsUnlocked()) << "only the catalogue gives a record a way to be unlocked";
}

TEST_F(SkinManagerTest, UnlockingStoresAndReportsASkinOnceAndDoesNotChooseIt) {
    Start();
    // The second 5 is a repeat and 3 is owned from the start, so only the first 5 is stored and
    // reported. The current skin remains 3.
    for (const int id : {5, 5, 3}) {
        Skins().UnlockCarSkin(id);
    }

    EXPECT_EQ(Player().UnlockCarSkins(), "3;5");
    EXPECT_THAT(events, ElementsAre(Event{"Skin_get_car", {{"id", 5}}}));
    EXPECT_TRUE(Skins().GetCarSkinDataById(5)->IsUnlocked());
    EXPECT_EQ(Player().CurrentCarSkinId(), 3);
}

TEST_F(SkinManagerTest, DamagedPiecesOfAnUnlockListArePassedOver) {
    // Only whole numbers that fit an int survive, with spaces around them allowed: 0, 4, 9 and 11.
    // Empty pieces, x, 7up, 2.5 and the eleven-digit number are dropped without losing what
    // follows them.
    Engine::Preferences::SetString("unlockExhaustSkins", "0;;x;4;7up; 9 ;99999999999;2.5;11;");
    Start();

    EXPECT_THAT(Skins().GetUnlockExhaustSkins(), ElementsAre(0, 4, 9, 11));
}

TEST_F(SkinManagerTest, StoredIdsOutsideTheCatalogueFallBackToTheDefaults) {
    Engine::Preferences::SetInt("carSkin", 0);
    Engine::Preferences::SetInt("exhaustSkin", -1);
    Engine::Preferences::SetInt("themeSkin", 9);
    Start();

    for (const SkinType type : {SkinType::Car, SkinType::Exhaust, SkinType::Theme}) {
        // The record at index 0 is the default of its type. It must be both selected and loaded,
        // not just reported as current.
        const auto& first = dynamic_cast<const SkinRes&>(*Skins().GetSkinInfoByIndex(type, 0));
        EXPECT_TRUE(first.IsSelected() && first.AbLoaded()) << first.AbName;
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(SkinManagerTest, TheAwardIsTheFirstLevelSkinLessThanOneBoxAway) {
    using enum GameAwardType;
    Start();
    // Car 1 belongs to level 10. At 6 it is 4 puzzles away and is offered; at 5 it is 5 away and
    // is not. Reaching the level exactly still counts, as 10 shows. An id of -1 stands for an
    // award without a skin.
    const std::tuple<int, GameAwardType, int> cases[]{
        {5, Nothing, -1}, {6, CarSkin, 1},     {10, CarSkin, 1},    {20, ThemeSkin, 1}, {21, Nothing, -1},
        {39, CarSkin, 2}, {299, ThemeSkin, 6}, {420, ThemeSkin, 0}, {499, Nothing, -1},
    };
    for (const auto& [completed, type, id] : cases) {
        Player().SetCompletedClassicPuzzleCount(completed);
        const SkinAward award = Skins().GetAwardSkinType();
        EXPECT_EQ(award.type, type) << completed;
        EXPECT_EQ(award.skinInfo != nullptr ? award.skinInfo->Id : -1, id) << completed;
    }
}

TEST_F(SkinManagerTest, ALevelSkinIsChosenOnlyAtExactlyItsLevel) {
    Start();
    // The exact level comes last because it changes the choice: 9 and 11 must both still find the
    // default skin 3.
    for (const int completed : {9, 11, 10}) {
        Player().SetCompletedClassicPuzzleCount(completed);
        EXPECT_EQ(Skins().UnlockCarSkinByLevel(*Skins().GetCarSkinDataById(1)), completed == 10);
        EXPECT_EQ(Player().CurrentCarSkinId(), completed == 10 ? 1 : 3);
    }
}

TEST_F(SkinManagerTest, OnlyTheCurrentSkinHasItsArchiveOpen) {
    Start();
    ExhaustSkinData& smoke = *Skins().GetExhaustInfoById(0);
    ExhaustSkinData& sparks = *Skins().GetExhaustInfoById(7);
    std::vector<std::string> heard;
    // The words record the state at the moment of the event: the old archive must still be open
    // when its unloading is announced, and the new template must already be cached when loading
    // is.
    smoke.BeforeAbUnload().Connect(canvas, [&] { heard.emplace_back(smoke.AbLoaded() ? "closing" : "closed"); });
    sparks.OnAbLoaded().Connect(canvas, [&] { heard.emplace_back(sparks.CachedExhaustTemplate() ? "open" : "empty"); });

    Skins().SetExhaustCurLoadedSkinRes(7);
    // Choosing the same skin again and resetting with false must raise no further events, so just
    // two words are heard.
    Skins().SetExhaustCurLoadedSkinRes(7);
    Skins().ResetSkinMgr(false);
    EXPECT_THAT(heard, ElementsAre("closing", "open"));
    EXPECT_FALSE(smoke.AbLoaded() || smoke.CachedExhaustTemplate());
    EXPECT_TRUE(sparks.AbLoaded());
    EXPECT_FALSE(AssetBundleHelper::Unload(smoke.AbAudioName, false)) << "the old start sound is closed already";

    // Only a reset with true closes the current archive and forgets which skin was loaded.
    Skins().ResetSkinMgr(true);
    EXPECT_FALSE(sparks.AbLoaded() || Skins().IsCurLoadedSkinId(SkinType::Exhaust, 7));
}

TEST_F(SkinManagerTest, OnlyTheThemeIsBoundToTheScene) {
    Start();
    EXPECT_THROW(Skins().GatherSkins(SkinType::Car), std::out_of_range);
    EXPECT_THROW(Skins().GetEventOnSkinChanged(SkinType::Exhaust), std::out_of_range);
    // The end marker yields a null pointer, unlike the car and exhaust types above, which throw.
    EXPECT_EQ(Skins().GetEventOnSkinChanged(SkinType::End), nullptr);
    EXPECT_EQ(Skins().GetEventOnSkinChanged(SkinType::Theme), &Skins().OnThemeSkinChanged());
}

}  // namespace
