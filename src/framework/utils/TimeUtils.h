#pragma once

#include <cstdint>
#include <string>

/// Unix times, in whole seconds unless named otherwise. Days are those of UTC, whatever the device's time zone.
namespace TimeUtils {

struct DateTime {
    int year = 0;
    int month = 0;  ///< From 1.
    int day = 0;    ///< From 1.
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;
};

int64_t GetUnixTimestamp();
int64_t GetUnixUnixTimeMilliseconds();
int64_t Elpased(int64_t since);

DateTime UnixTimeToDateTime(int64_t unixTimeSeconds);
bool IsToday(int64_t unixTimeSeconds);
bool IsYesterday(int64_t unixTimeSeconds);

/// As "2024-03-09 17:05:00".
std::string FormatUnixTime(int64_t unixTimeSeconds);
/// Whole minutes and seconds, as "01:15".
std::string FormatSecondToMS(float second);

}  // namespace TimeUtils
