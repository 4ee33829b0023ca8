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
// clang-format off
constexpr std::array<std::string_view, 13> kNameByRemainder = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",  // r = -6..-1
    "Saturday",                                                          // r = 0
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",    // r = 1..6
};
// clang-format on

// Month length by the leap rule the year text calls for. Years before year 1
// are leap years at -1, -5, -9, ...: where year - 3 is divisible by 4.
// Widened so that no Year value can overflow. Precondition: month in [1, 12].
Day lengthOfMonth(Year year, Month month, bool negativeYear) {
    const std::int64_t fourYearPhase = negativeYear ? std::int64_t{year} - 3 : year;
    return kDaysInMonth[leapColumn(fourYearPhase)][monthIndex(month)];  // [28, 31]
}

// A year of the calendar: [kMinYear, -1] or [1, kMaxYear].
constexpr bool isYearValue(std::int64_t year) { return year != 0 && year >= kMinYear && year <= kMaxYear; }

// The checks read the fields in place through views into the date text and
// convert each field in the same pass that checks it, so check and value can
// never disagree. The public functions below take whole strings.

// First magnitude past every accepted year; conversions saturate here, so a
// text of any length converts exactly when its value is in range and can never
// wrap around into the range when it is not.
constexpr std::int64_t kOutOfRange = std::int64_t{kMaxYear} + 1;

// The value of a text of ASCII digits, saturated at kOutOfRange: [0, kOutOfRange].
// -1 when a byte is not a digit. "" is 0.
std::int64_t digitsValue(std::string_view text) {
    std::int64_t value = 0;  // [0, kOutOfRange]
    for (const char c : text) {
        if (!isDigit(c)) {
            return -1;
        }
        value = std::min(value * 10 + (c - '0'), kOutOfRange);
    }
    return value;
}

// The month of a month text: [1, 12]; 0 when the text is not a month.
Month monthValue(std::string_view text) {
    const std::int64_t month = digitsValue(text);  // [-1, kOutOfRange]
    return month >= 1 && month <= 12 ? static_cast<Month>(month) : 0;
}

// The year of a year text: [kMinYear, -1] or [1, kMaxYear]; 0 when the text is
// not a year (a stray byte, no digit, a value of zero or beyond the range).
Year yearValue(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::int64_t magnitude = digitsValue(text.substr(negative ? 1 : 0));  // [-1, kOutOfRange]
    if (magnitude < 1 || magnitude > kMaxYear) {
        return 0;
    }
    return static_cast<Year>(negative ? -magnitude : magnitude);
}

// Checks a date text and reads its fields in one pass (see dateFields).
// Every index is tested against the size first, so any text is allowed.
DateFields readDate(std::string_view text) {
    DateFields fields;
    if (text.size() < 3 || text[2] != '/') {
        return fields;
    }
    fields.month = monthValue(text.substr(0, 2));
    if (text.size() < 6 || text[5] != '/') {
        return fields;
    }
    fields.year = yearValue(text.substr(6));
    if (fields.month == 0 || fields.year == 0) {
        return fields;
    }
    // An accepted year is never 0, so its sign says whether its text began
    // with '-'.
    const std::int64_t day = digitsValue(text.substr(3, 2));  // [-1, 99]
    if (day >= 1 && day <= lengthOfMonth(fields.year, fields.month, fields.year < 0)) {
        fields.day = static_cast<Day>(day);
    }
    return fields;
}

// White space as the C locale has it.
constexpr bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr std::array<std::string_view, 16> kProblemNames = {
    "none",
    "empty",
    "spaceAtStart",
    "spaceAtEnd",
    "monthDigits",
    "monthRange",
    "slashAfterMonth",
    "dayDigits",
    "slashAfterDay",
    "yearMissing",
    "yearDigits",
    "yearZero",
    "yearTooLate",
    "yearTooEarly",
    "dayZero",
    "dayPastMonthEnd",
};
static_assert(kProblemNames.size() == static_cast<std::size_t>(DateProblem::dayPastMonthEnd) + 1);

// True when bytes [at, at + 2) of `text` are two ASCII digits.
constexpr bool twoDigitsAt(std::string_view text, std::size_t at) {
    return text.size() >= at + 2 && isDigit(text[at]) && isDigit(text[at + 1]);
}

}  // namespace

DateProblem dateProblem(const std::string& text) {
    using enum DateProblem;
    const std::string_view date = text;
    if (date.empty()) {
        return empty;
    }
    if (isSpace(date.front())) {
        return spaceAtStart;
    }
    if (isSpace(date.back())) {
        return spaceAtEnd;
    }
    if (!twoDigitsAt(date, 0)) {
        return monthDigits;
    }
    const Month month = monthValue(date.substr(0, 2));
    if (month == 0) {
        return monthRange;
    }
    if (date.size() < 3 || date[2] != '/') {
        return slashAfterMonth;
    }
    if (!twoDigitsAt(date, 3)) {
        return dayDigits;
    }
    if (date.size() < 6 || date[5] != '/') {
        return slashAfterDay;
    }
    const std::string_view yearText = date.substr(6);
    const bool negative = !yearText.empty() && yearText.front() == '-';
    const std::string_view digits = yearText.substr(negative ? 1 : 0);
    if (digits.empty()) {
        return yearMissing;
    }
    const std::int64_t magnitude = digitsValue(digits);  // [-1, kOutOfRange]
    if (magnitude < 0) {
        return yearDigits;
    }
    if (magnitude == 0) {
        return yearZero;
    }
    if (magnitude > kMaxYear) {
        return negative ? yearTooEarly : yearTooLate;
    }
    const auto year = static_cast<Year>(negative ? -magnitude : magnitude);
    const std::int64_t day = digitsValue(date.substr(3, 2));  // [0, 99]
    if (day == 0) {
        return dayZero;
    }
    if (day > lengthOfMonth(year, month, negative)) {
        return dayPastMonthEnd;
    }
    return none;
}

std::string_view dateProblemName(DateProblem problem) {
    return kProblemNames[static_cast<std::size_t>(problem)];  // [0, 15]
}

bool isADate(const std::string& text) { return readDate(text).day != 0; }

bool isAYear(const std::string& text) { return yearValue(text) != 0; }

bool isAMonth(const std::string& text) { return monthValue(text) != 0; }

bool isADayNum(const std::string& text, Year year, Month month, bool negativeYear) {
    if (month < 1 || month > 12) {
        return false;
    }
    const std::int64_t day = digitsValue(text);
    return day >= 1 && day <= lengthOfMonth(year, month, negativeYear);
}

DateFields dateFields(const std::string& text) { return readDate(text); }

Day daysInMonth(Month month, Year year) {
    if (month < 1 || month > 12 || !isYearValue(year)) {
        return 0;
    }
    return lengthOfMonth(year, month, year < 0);
}

Year nextYear(Year year) {
    if (!isYearValue(year) || year == kMaxYear) {
        return 0;
    }
    return year == -1 ? 1 : year + 1;
}

Year previousYear(Year year) {
    if (!isYearValue(year) || year == kMinYear) {
        return 0;
    }
    return year == 1 ? -1 : year - 1;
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
    return -(-365 * y - 365 + leapDays(shifted) +
             negativeDaysThisYear(day, month, shifted));  // [-365'249'999'635, -1]
}

std::string_view weekdayName(Serial serial, bool negativeYear) {
    const auto r = static_cast<std::size_t>(serial % 7 + 6);  // serial % 7 in [-6, 6]
    if (r == 6 && negativeYear) {
        return kNameByRemainder[7];  // Sunday, as for r = 1
    }
    return kNameByRemainder[r];
}

std::string_view weekdayOf(const std::string& dateText) {
    const DateFields date = readDate(dateText);
    if (date.day == 0) {
        return {};
    }
    const bool negativeYear = date.year < 0;
    return weekdayName(dayNumber(date.day, date.month, date.year, negativeYear), negativeYear);
}

}  // namespace datewheel
