/*
 * Turns Unix seconds into calendar dates and text and compares days, all in UTC, since no time
 * zone is applied. The current time comes from the engine's clock in milliseconds and is cut to
 * seconds.
 */
#include "framework/utils/TimeUtils.h"

#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Clock.h"

namespace TimeUtils {
namespace {

namespace chrono = std::chrono;

constexpr int64_t MILLISECONDS_PER_SECOND = 1000;
constexpr float SECONDS_PER_MINUTE = 60;

chrono::sys_seconds At(int64_t unixTimeSeconds) {
    return chrono::sys_seconds(chrono::seconds(unixTimeSeconds));
}

chrono::sys_days DayOf(int64_t unixTimeSeconds) {
    // Rounds towards the past, so times before 1970 get the right day: -1 falls on 31 December
    // 1969, where cutting towards zero would give 1 January 1970.
    return chrono::floor<chrono::days>(At(unixTimeSeconds));
}

}  // namespace

int64_t GetUnixTimestamp() {
    return GetUnixUnixTimeMilliseconds() / MILLISECONDS_PER_SECOND;
}

int64_t GetUnixUnixTimeMilliseconds() {
    return Engine::Clock::UnixMilliseconds();
}

int64_t Elpased(int64_t since) {
    return GetUnixTimestamp() - since;
}

DateTime UnixTimeToDateTime(int64_t unixTimeSeconds) {
    const chrono::year_month_day date(DayOf(unixTimeSeconds));
    // The seconds since midnight: 90061 is one day and 3661 seconds, which gives 2 January 1970,
    // 01:01:01.
    const chrono::hh_mm_ss time(At(unixTimeSeconds) - DayOf(unixTimeSeconds));
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count())};
}

bool IsToday(int64_t unixTimeSeconds) {
    return DayOf(unixTimeSeconds) == DayOf(GetUnixTimestamp());
}

bool IsYesterday(int64_t unixTimeSeconds) {
    // Compares calendar days, not a span of 24 hours: at 00:01 a time two minutes earlier already
    // counts as yesterday.
    return DayOf(unixTimeSeconds) + chrono::days(1) == DayOf(GetUnixTimestamp());
}

std::string FormatUnixTime(int64_t unixTimeSeconds) {
    const auto [year, month, day, hour, minute, second] = UnixTimeToDateTime(unixTimeSeconds);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::string FormatSecondToMS(float second) {
    // Minutes are not carried into hours, so 3725.9 seconds give "62:05". Both parts are floored
    // because the format rounds: 59.7 would otherwise show as "00:60".
    const float minutes = std::floor(second / SECONDS_PER_MINUTE);
    return fmt::format("{:02.0f}:{:02.0f}", minutes, std::floor(second - SECONDS_PER_MINUTE * minutes));
}

}  // namespace TimeUtils
