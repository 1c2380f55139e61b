/*
 * Checks where events and user properties end up, and what the daily start-up records. The tests
 * log through the analytics manager and read each destination's journal. For the daily figures
 * they move the clock and call Startup again, which stands in for a new visit without a new
 * process.
 */
#include "AdServicesTest.h"
#include "engine/device/Device.h"

namespace {

using AnalyticsManagerTest = AdServicesTest;

constexpr int DAY = 86'400;
// Midday in UTC, half a day from either midnight, so whole days added to it land well inside a
// calendar day. The sum is 1,728,043,200, which still fits an int.
constexpr int NOON = 20'000 * DAY + DAY / 2;

TEST_F(AnalyticsManagerTest, EventsAreRoutedAndAFailureSilentlySparesTheLaterDestinations) {
    Launch();
    ReleaseFirebase();
    // The names differ in their Adjust token: one has it, one is not in the table, one has an
    // empty one. The last makes Firebase throw.
    for (const char* name : {"Stage_clear_3", "Skin_get_car", "Blank", "Refused"}) {
        Managers::Analytics()->LogEvent(name, {{"amount", 30}, {"flag", true}});
    }
    EXPECT_THAT(EventsAt("firebase"), ElementsAre("Stage_clear_3", "Skin_get_car", "Blank"));
    EXPECT_THAT(EventsAt("thinkingdata"), ElementsAre("Stage_clear_3", "Skin_get_car", "Blank"));
    // Just the event with a usable token arrives, with its values turned into text: 30 becomes
    // "30" and true becomes "True".
    EXPECT_THAT(
        Journals::Lines(dataFolder, "adjust", "event"),
        ElementsAre(
            R"({"event": "Stage_clear_3", "token": "stage3", "parameters": {"amount": "30", "flag": "True"}})"_json));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(AnalyticsManagerTest, RetentionIsLoggedOnceForEachOfTheFirstSevenDays) {
    Engine::Clock::SetUnixSeconds(NOON);
    Launch();
    EXPECT_EQ(Managers::UserData()->InstallVersion(), Engine::Device::Info().appVersion);
    // Whole days since the install count: 4 * DAY - 1 is still day 3, which was logged already,
    // and 8 * DAY - 1 is day 7. Less than a day, day 8 and a clock set back log nothing.
    for (const int later : {DAY - 1, DAY, 3 * DAY, 4 * DAY - 1, 8 * DAY - 1, 8 * DAY, -2 * DAY}) {
        Engine::Clock::SetUnixSeconds(NOON + later);
        Managers::Analytics()->Startup();
    }
    EXPECT_THAT(EventsAt("thinkingdata"), ElementsAre("Day_1_retention", "Day_3_retention", "Day_7_retention"));
}

TEST_F(AnalyticsManagerTest, StreaksGrowByDayAndOnlyAnExtendedOneSetsTheRecord) {
    Engine::Clock::SetUnixSeconds(NOON);
    Launch();
    struct Visit {
        int day;
        Json daysStreakAndRecord;
    };
    // Launch has already started the manager once on day 0, so the first visit repeats that day
    // and changes nothing. The record stays 0 until day 1 extends the streak to 2. Skipping day 3
    // resets the streak to 1 on day 4, while the record keeps its 3.
    for (const auto& [day, expected] :
         {Visit{0, {1, 1, 0}}, {1, {2, 2, 2}}, {1, {2, 2, 2}}, {2, {3, 3, 3}}, {4, {4, 1, 3}}, {5, {5, 2, 3}}}) {
        Engine::Clock::SetUnixSeconds(NOON + day * DAY);
        Managers::Analytics()->Startup();
        Json told = PropertiesAt("thinkingdata");
        EXPECT_EQ(Json({told["lt_login_days"], told["streak_login_days"], told["max_streak_login_days"]}), expected);
    }
}

TEST_F(AnalyticsManagerTest, DecimalPropertiesAreCoarsenedForFirebaseAlone) {
    Launch();
    ReleaseFirebase();
    // Below 20, lt_ad_value is cut to one decimal, not rounded: 19.99 gives 19.9. From 20 on it
    // loses its decimals, so 57.8 gives 57.0. Other names keep one decimal above 20 too.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"lt_ad_value", 3.47, "3.4"},  {"lt_ad_value", 19.99, "19.9"}, {"lt_ad_value", 20, "20.0"},
        {"lt_ad_value", 57.8, "57.0"}, {"lt_ad_value", 0.05, "0.0"},   {"other", 57.85, "57.8"},
        {"other", -1.25, "-1.2"}};
    for (const auto& [name, value, text] : cases) {
        Managers::Analytics()->SetUserProperty(name, value);
        EXPECT_EQ(PropertiesAt("firebase")[name], text);
        EXPECT_EQ(PropertiesAt("thinkingdata")[name], value);
    }
}

}  // namespace
