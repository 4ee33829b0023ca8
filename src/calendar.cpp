#include "calendar.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace datewheel {
namespace {

// Only the ten ASCII digits count; a byte above 127 is never a digit, whatever
// the sign of char.
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), isDigit);
}

// Tables by [leap][month - 1]; leap is 0 for a common year, 1 for a leap year.
using MonthTable = std::array<std::array<std::int32_t, 12>, 2>;

constexpr MonthTable kDaysInMonth = {{
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
}};

constexpr MonthTable kDaysBeforeMonth = {{
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335},
}};

constexpr std::array<std::int32_t, 2> kDaysInYear = {365, 366};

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

// Leap column for a year of the four-year rule: divisible by 4 (two lowest
// bits zero, also in two's complement for negative values).
constexpr std::size_t leapColumn(std::int64_t year) { return (year & 3) == 0 ? 1 : 0; }

// Row index of a month in the tables. Precondition: month in [1, 12].
constexpr std::size_t monthIndex(Month month) { return static_cast<std::size_t>(month - 1); }  // [0, 11]

// Names by r + 6, where r = serial % 7 in [-6, 6] has the sign of serial.
// Serial 1 (1 January of year 1) is a Sunday and serial -1 (31 December of
// year -1) the Saturday before it. r = 0 stands for a Saturday when serial is
// positive (7, 14, ...) but for a Sunday when it is negative (-7, -14, ...),
// because no day has number 0: weekdayName sorts that out.
constexpr std::array<std::string_view, 13> kNameByRemainder = {
    "Monday",   "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",  // r = -6..-1
    "Saturday",                                                             // r = 0
    "Sunday",   "Monday",  "Tuesday",   "Wednesday", "Thursday", "Friday",  // r = 1..6
};

}  // namespace

std::int32_t decimalValue(const std::string& text) {
    // First magnitude past every accepted year; values saturate here.
    constexpr std::int64_t kOutOfRange = std::int64_t{kMaxYear} + 1;
    const bool negative = !text.empty() && text.front() == '-';
    std::int64_t magnitude = 0;  // [0, kOutOfRange]
    for (std::size_t i = negative ? 1 : 0; i < text.size() && isDigit(text[i]); ++i) {
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), kOutOfRange);
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

bool isADate(const std::string& text) {
    if (text[2] != '/' || text[5] != '/') {
        return false;
    }
    const std::string yearText = text.substr(6);
    if (!isAYear(yearText)) {
        return false;
    }
    const std::string monthText = text.substr(0, 2);
    if (!isAMonth(monthText)) {
        return false;
    }
    const bool negativeYear = yearText.front() == '-';  // not empty: isAYear saw a digit
    return isADayNum(text.substr(3, 2), decimalValue(yearText), decimalValue(monthText), negativeYear);
}

bool isAYear(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool allowed = text[i] == '-' ? i == 0 : isDigit(text[i]);
        if (!allowed) {
            return false;
        }
    }
    // "", "-" and every spelling of zero convert to 0.
    const Year year = decimalValue(text);
    return year != 0 && year >= kMinYear && year <= kMaxYear;
}

bool isAMonth(const std::string& text) {
    if (!allDigits(text)) {
        return false;
    }
    const Month month = decimalValue(text);
    return month >= 1 && month <= 12;
}

bool isADayNum(const std::string& text, Year year, Month month, bool negativeYear) {
    if (!allDigits(text) || month < 1 || month > 12) {
        return false;
    }
    // Before year 1 the leap years are -1, -5, -9, ...: those where year - 3
    // is divisible by 4. Widened so that no Year value can overflow.
    const std::int64_t fourYearPhase = negativeYear ? std::int64_t{year} - 3 : year;
    const Day day = decimalValue(text);
    return day >= 1 && day <= kDaysInMonth[leapColumn(fourYearPhase)][monthIndex(month)];
}

std::int64_t leapDays(std::int64_t year) { return (year - 1) / 4; }

std::int32_t positiveDaysThisYear(Day day, Month month, std::int64_t year) {
    return day + kDaysBeforeMonth[leapColumn(year)][monthIndex(month)];  // [1, 366]
}

std::int32_t negativeDaysThisYear(Day day, Month month, std::int64_t year) {
    // Days left in the month including this one, then the months after it.
    const std::size_t leap = leapColumn(year);
    const std::size_t m = monthIndex(month);
    const std::int32_t daysAfterMonth = kDaysInYear[leap] - kDaysBeforeMonth[leap][m] - kDaysInMonth[leap][m];
    return kDaysInMonth[leap][m] - day + 1 + daysAfterMonth;  // [1, 366]
}

Serial dayNumber(Day day, Month month, Year year, bool negativeYear) {
    const std::int64_t y = year;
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
    return -(-365 * y - 365 + leapDays(shifted) + negativeDaysThisYear(day, month, shifted));  // [-365'249'999'635, -1]
}

std::string weekdayName(Serial serial, bool negativeYear) {
    const auto r = static_cast<std::size_t>(serial % 7 + 6);  // serial % 7 in [-6, 6]
    if (r == 6 && negativeYear) {
        return "Sunday";
    }
    return std::string(kNameByRemainder[r]);
}

std::string weekdayOf(const std::string& dateText) {
    // The length guard lets isADate read bytes 0 to 5 without bounds tests.
    if (dateText.size() <= 5 || !isADate(dateText)) {
        return {};
    }
    // An accepted text is at least 7 bytes long: its year has a digit.
    const Day day = decimalValue(dateText.substr(3, 2));
    const Month month = decimalValue(dateText.substr(0, 2));
    const Year year = decimalValue(dateText.substr(6));
    const bool negativeYear = dateText[6] == '-';
    return weekdayName(dayNumber(day, month, year, negativeYear), negativeYear);
}

}  // namespace datewheel
