// A second, independent way of counting days, for checking ours against.
//
// It numbers dates with the Julian Day Number of the proleptic Julian
// calendar (the Fliegel and Van Flandern style formula over a year that starts
// in March), in astronomical year numbering (1 BC is year 0), with floor
// division throughout. It shares no code, tables or constants with the
// program's calendar.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace reference {

constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

constexpr std::int64_t floorMod(std::int64_t a, std::int64_t b) { return a - b * floorDiv(a, b); }

// Historical year (..., -2, -1, 1, 2, ...) to astronomical (..., -1, 0, 1, 2, ...).
constexpr std::int64_t astronomical(std::int64_t year) { return year < 0 ? year + 1 : year; }

constexpr bool isLeap(std::int64_t year) { return floorMod(astronomical(year), 4) == 0; }

constexpr int daysInMonth(std::int64_t year, int month) {
    if (month == 2) {
        return isLeap(year) ? 29 : 28;
    }
    return (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31;
}

// Julian Day Number of a date of the proleptic Julian calendar.
constexpr std::int64_t julianDayNumber(std::int64_t year, int month, int day) {
    const std::int64_t a = (14 - month) / 12;              // 1 for January and February
    const std::int64_t y = astronomical(year) + 4800 - a;  // years since March 4801 BC
    const std::int64_t m = month + 12 * a - 3;             // March is 0, February 11
    return day + (153 * m + 2) / 5 + 365 * y + floorDiv(y, 4) - 32083;
}

inline constexpr std::int64_t kJdnOfYearOneJanuaryFirst = 1'721'424;
static_assert(julianDayNumber(1, 1, 1) == kJdnOfYearOneJanuaryFirst);
static_assert(julianDayNumber(-1, 12, 31) == kJdnOfYearOneJanuaryFirst - 1);

// The program's serial number of a date: days counted from 1 January of
// year 1 as 1, and from 31 December of year -1 as -1, skipping 0.
constexpr std::int64_t serialNumber(std::int64_t year, int month, int day) {
    const std::int64_t offset = julianDayNumber(year, month, day) - kJdnOfYearOneJanuaryFirst;
    return offset >= 0 ? offset + 1 : offset;
}

// JDN mod 7 is 0 on a Monday of the Julian calendar; the program names every
// date one weekday later than the Julian calendar does.
inline constexpr std::array<std::string_view, 7> kNamesFromMonday = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

constexpr int weekdayIndex(std::int64_t year, int month, int day) {  // [0, 6], 0 is Monday
    return static_cast<int>(floorMod(julianDayNumber(year, month, day) + 1, 7));
}

constexpr std::string_view weekdayName(std::int64_t year, int month, int day) {
    return kNamesFromMonday[static_cast<std::size_t>(weekdayIndex(year, month, day))];
}

}  // namespace reference
