/*
 * Converts between calendar dates and a count of local seconds. Now and Parse build the count
 * through DaysFromCivil, and Format takes it apart with FloorDiv and CivilFromDays. Parse also
 * uses CivilFromDays to check its own result.
 */
#include "tournament/tournament_clock.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/clock.h"

namespace game {
namespace {

constexpr int64_t kDay = 86400;

// Days from 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls last.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, y is 1969, era 4 and doe 135080; 4 * 146097 + 135080 - 719468 gives 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int64_t year;
    int month;
    int day;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days: for the era's last day, 146096, they give year 399,
    // where plain division by 365 would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2), month, day};
}

int64_t FloorDiv(int64_t a, int64_t b) {
    // Rounds down where C++ division truncates: -1 second falls on day -1, leaving 86399, so it
    // formats as 1969-12-31T23:59:59.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

int64_t TournamentClock::Now() {
    const engine::WallClock& clock = engine::WallClock::Current();
    const std::tm local = clock.Local(clock.Now());
    return DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * kDay +
           local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

std::string TournamentClock::Format(int64_t localSeconds) {
    const int64_t days = FloorDiv(localSeconds, kDay);
    const int64_t rest = localSeconds - days * kDay;
    const Civil date = CivilFromDays(days);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", date.year, date.month, date.day,
                       rest / 3600, rest / 60 % 60, rest % 60);
}

std::optional<int64_t> TournamentClock::Parse(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // The size test alone would accept "2026-1-02T17:05:09x", which has 19 characters; the scan
    // stops after 18, so used rejects it.
    if (text.size() != 19 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute,
                    &second, &used) != 6 ||
        used != 19)
        return std::nullopt;
    // Signs get through %2d, so "-1" can arrive as a negative hour, minute or second.
    if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59 || hour < 0 ||
        minute < 0 || second < 0)
        return std::nullopt;
    const int64_t days = DaysFromCivil(year, month, day);
    if (CivilFromDays(days).day != day) return std::nullopt;  // 31 April and the like
    return days * kDay + hour * 3600 + minute * 60 + second;
}

}  // namespace game
