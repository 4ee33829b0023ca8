// The day arithmetic of <datewheel/calendar.hpp>: the month tables, serial
// day numbers and weekdays, and the dates by numbers. Included by that
// header, after its declarations.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace datewheel {
namespace detail {

// Tables by [leap][month - 1]; leap is 0 for a common year, 1 for a leap year.
using MonthTable = std::array<std::array<std::int32_t, 12>, 2>;

inline constexpr MonthTable kDaysInMonth = {{
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
}};

inline constexpr MonthTable kDaysBeforeMonth = {{
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335},
}};

inline constexpr std::array<std::int32_t, 2> kDaysInYear = {365, 366};

// The two tables must agree: each month starts where the one before it ends,
// and December ends on the last day of the year.
constexpr bool tablesAgree() {
    for (std::size_t leap = 0; leap < 2; ++leap) {
        for (std::size_t m = 0; m + 1 < 12; ++m) {
            if (kDaysBeforeMonth[leap][m] + kDaysInMonth[leap][m] != kDaysBeforeMonth[leap][m + 1]) {
                return false;
            }
        }
        if (kDaysBeforeMonth[leap][11] + kDaysInMonth[leap][11] != kDaysInYear[leap]) {
            return false;
        }
    }
    return true;
}
static_assert(tablesAgree());
static_assert(kDaysInMonth[1][0] == kLongestMonth && kDaysInMonth[0].size() == std::size_t{kMonthsInYear});

constexpr bool isMonthNumber(std::int64_t month) { return month >= 1 && month <= kMonthsInYear; }

// A year of the calendar: [kMinYear, -1] or [1, kMaxYear].
constexpr bool isYearNumber(std::int64_t year) { return year != 0 && year >= kMinYear && year <= kMaxYear; }

// Leap column for a year of the four-year rule: divisible by 4 (two lowest
// bits zero, also in two's complement for negative values).
constexpr std::size_t leapColumn(std::int64_t year) { return (year & 3) == 0 ? 1 : 0; }

// Row index of a month in the tables, [0, 11]. Precondition: month in [1, 12].
constexpr std::size_t monthIndex(Month month) { return static_cast<std::size_t>(month.value - 1); }

// Month length by the leap rule that the year text calls for. Years before
// year 1 are leap years at -1, -5, -9, ...: where year - 3 is divisible by 4.
// Widened so that no 32-bit year can overflow. Precondition: month in [1, 12].
constexpr std::int32_t lengthOfMonth(Year year, Month month, bool negativeYear) {
    const std::int64_t fourYearPhase = negativeYear ? std::int64_t{year.value} - 3 : year.value;
    return kDaysInMonth[leapColumn(fourYearPhase)][monthIndex(month)];  // [28, 31]
}

// A day of the month in the leap column of `year`, for the preconditions of
// the day counts.
constexpr bool isDayOfMonth(Day day, Month month, std::int64_t year) {
    return isMonthNumber(month.value) && day.value >= 1 &&
           day.value <= kDaysInMonth[leapColumn(year)][monthIndex(month)];
}

}  // namespace detail

constexpr std::int64_t leapDays(std::int64_t year) noexcept {
    DATEWHEEL_EXPECTS(year >= 1, "leapDays", "year >= 1");
    return (year - 1) / 4;
}

constexpr std::int32_t positiveDaysThisYear(Day day, Month month, std::int64_t year) noexcept {
    DATEWHEEL_EXPECTS(detail::isDayOfMonth(day, month, year),
                      "positiveDaysThisYear",
                      "month in [1, 12], day in [1, length of the month]");
    return day.value +
           detail::kDaysBeforeMonth[detail::leapColumn(year)][detail::monthIndex(month)];  // [1, 366]
}

constexpr std::int32_t negativeDaysThisYear(Day day, Month month, std::int64_t year) noexcept {
    DATEWHEEL_EXPECTS(detail::isDayOfMonth(day, month, year),
                      "negativeDaysThisYear",
                      "month in [1, 12], day in [1, length of the month]");
    // Days left in the month including this one, then the months after it.
    const std::size_t leap = detail::leapColumn(year);
    const std::size_t m = detail::monthIndex(month);
    const std::int32_t inMonth = detail::kDaysInMonth[leap][m];  // [28, 31]
    const std::int32_t afterMonth =
        detail::kDaysInYear[leap] - detail::kDaysBeforeMonth[leap][m] - inMonth;  // [0, 335]
    return inMonth - day.value + 1 + afterMonth;                                  // [1, 366]
}

constexpr Serial dayNumber(Day day, Month month, Year year, bool negativeYear) noexcept {
    DATEWHEEL_EXPECTS(detail::isYearNumber(year.value) && negativeYear == (year.value < 0),
                      "dayNumber",
                      "year in [kMinYear, kMaxYear], not 0, and negativeYear == (year < 0)");
    DATEWHEEL_EXPECTS(detail::isMonthNumber(month.value) && day.value >= 1 &&
                          day.value <= detail::lengthOfMonth(year, month, negativeYear),
                      "dayNumber",
                      "month in [1, 12], day in [1, length of the month]");
    const std::int64_t y = year.value;
    if (!negativeYear) {
        // y in [1, 999'999'999]: the whole years before this one, their leap
        // days, then this year up to the date.
        return 365 * y - 365 + leapDays(y) + positiveDaysThisYear(day, month, y);  // [1, 365'249'999'634]
    }
    // y in [-999'999'999, -1]. Counting backwards from 31 December of year -1:
    // the whole years strictly between the date's year and year 1, their leap
    // days, then the rest of the date's own year. The shifted year 3 - y puts
    // the leap years -1, -5, -9, ... on multiples of 4 (4, 8, 12, ...), so the
    // forward rules apply to it unchanged.
    const std::int64_t shifted = 3 - y;  // [4, 1'000'000'002]
    return -(-365 * y - 365 + leapDays(shifted) +
             negativeDaysThisYear(day, month, shifted));  // [-365'249'999'635, -1]
}

// r = serial % 7 lies in [-6, 6] with the sign of serial. Serial 1 (1 January
// of year 1) is a Sunday and serial -1 (31 December of year -1) the Saturday
// before it; no day has number 0, so r = 0 stands for a Saturday on the
// positive side (7, 14, ...) and for a Sunday on the negative side (-7, -14,
// ...). Shifting r by 6, or by 7 on the negative side, makes both Sunday 0.
constexpr std::int32_t weekdayNumber(Serial serial, bool negativeYear) noexcept {
    DATEWHEEL_EXPECTS(serial != 0 && negativeYear == (serial < 0),
                      "weekdayNumber",
                      "serial != 0, negativeYear == (serial < 0)");
    const auto r = static_cast<std::int32_t>(serial % 7);  // [-6, 6]
    return (r + (negativeYear ? 7 : 6)) % 7;               // [0, 6]
}

constexpr std::string_view weekdayName(Serial serial, bool negativeYear) noexcept {
    DATEWHEEL_EXPECTS(serial != 0 && negativeYear == (serial < 0),
                      "weekdayName",
                      "serial != 0, negativeYear == (serial < 0)");
    return kWeekdayNames[static_cast<std::size_t>(weekdayNumber(serial, negativeYear))];
}

constexpr std::int32_t daysInMonth(Month month, Year year) noexcept {
    if (!detail::isMonthNumber(month.value) || !detail::isYearNumber(year.value)) {
        return 0;
    }
    return detail::lengthOfMonth(year, month, year.value < 0);
}

constexpr std::int32_t weekdayNumberOf(Day day, Month month, Year year) noexcept {
    if (day.value < 1 || day.value > daysInMonth(month, year)) {
        return -1;
    }
    const bool negativeYear = year.value < 0;
    return weekdayNumber(dayNumber(day, month, year, negativeYear), negativeYear);
}

constexpr Year nextYear(Year year) noexcept {
    if (!detail::isYearNumber(year.value) || year.value == kMaxYear) {
        return Year{0};
    }
    return Year{year.value == -1 ? 1 : year.value + 1};
}

constexpr Year previousYear(Year year) noexcept {
    if (!detail::isYearNumber(year.value) || year.value == kMinYear) {
        return Year{0};
    }
    return Year{year.value == 1 ? -1 : year.value - 1};
}

}  // namespace datewheel
