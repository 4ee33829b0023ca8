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
static_assert(*std::max_element(kDaysInMonth[1].begin(), kDaysInMonth[1].end()) == kLongestMonth);
static_assert(kDaysInMonth[0].size() == static_cast<std::size_t>(kMonthsInYear));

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
static_assert(std::all_of(kNameByRemainder.begin(), kNameByRemainder.end(), [](std::string_view name) {
    return std::find(kWeekdayNames.begin(), kWeekdayNames.end(), name) != kWeekdayNames.end();
}));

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
// convert each field where they check it, so check and value can never
// disagree. The public functions below take whole strings.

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

constexpr bool isMonthValue(std::int64_t month) { return month >= 1 && month <= kMonthsInYear; }

// The month of a month text: [1, 12]; 0 when the text is not a month.
Month monthValue(std::string_view text) {
    const std::int64_t month = digitsValue(text);  // [-1, kOutOfRange]
    return isMonthValue(month) ? static_cast<Month>(month) : 0;
}

// A year text as it stands: its sign and the value of its digits.
struct YearText {
    bool negative = false;       // it begins with '-'
    bool hasDigits = false;      // something follows the '-', if any
    std::int64_t magnitude = 0;  // [-1, kOutOfRange]: -1 where a byte is not a digit
};

YearText readYear(std::string_view text) {
    YearText year;
    year.negative = !text.empty() && text.front() == '-';
    const std::string_view digits = text.substr(year.negative ? 1 : 0);
    year.hasDigits = !digits.empty();
    year.magnitude = digitsValue(digits);
    return year;
}

// The year of a year text: [kMinYear, -1] or [1, kMaxYear]; 0 when the text is
// not a year (a stray byte, no digit, a value of zero or beyond the range).
Year yearOf(const YearText& text) {
    if (text.magnitude < 1 || text.magnitude > kMaxYear) {
        return 0;
    }
    return static_cast<Year>(text.negative ? -text.magnitude : text.magnitude);
}

// What is wrong with a year text; none for a year.
DateProblem yearProblem(const YearText& text) {
    using enum DateProblem;
    if (!text.hasDigits) {
        return yearMissing;
    }
    if (text.magnitude < 0) {
        return yearDigits;
    }
    if (text.magnitude == 0) {
        return yearZero;
    }
    if (text.magnitude > kMaxYear) {
        return text.negative ? yearTooEarly : yearTooLate;
    }
    return none;
}

// White space as the C locale has it: ' ', '\t', '\n', '\v', '\f', '\r'.
constexpr bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The value of the two ASCII digits at [at, at + 2): [0, 99]; -1 where the
// text is shorter or either byte is not a digit.
constexpr std::int64_t twoDigitsAt(std::string_view text, std::size_t at) {
    if (text.size() < at + 2 || !isDigit(text[at]) || !isDigit(text[at + 1])) {
        return -1;
    }
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// A date text read once, from the left: each field where it stands, and the
// first thing wrong with the whole. Every public check of a date text is
// this reading. Any text is allowed; no index is read past its end.
struct Reading {
    DateProblem problem = DateProblem::none;
    DateFields fields;
};

Reading readDate(std::string_view text) {
    using enum DateProblem;
    const std::int64_t month = twoDigitsAt(text, 0);  // [-1, 99]
    const bool monthInRange = isMonthValue(month);
    const bool slashAt2 = text.size() > 2 && text[2] == '/';
    const std::int64_t day = twoDigitsAt(text, 3);  // [-1, 99]
    const bool slashAt5 = text.size() > 5 && text[5] == '/';
    // A year text is only what follows both slashes.
    const YearText yearText = slashAt2 && slashAt5 ? readYear(text.substr(6)) : YearText{};

    Reading reading;
    // Each field counts where it stands, whatever is wrong elsewhere: the
    // month with the slash after it, the year between both slashes.
    if (slashAt2 && monthInRange) {
        reading.fields.month = static_cast<Month>(month);
    }
    reading.fields.year = yearOf(yearText);

    // The first problem, in the order in which a person reads the text.
    if (text.empty()) {
        reading.problem = empty;
    } else if (isSpace(text.front())) {
        reading.problem = spaceAtStart;
    } else if (isSpace(text.back())) {
        reading.problem = spaceAtEnd;
    } else if (month < 0) {
        reading.problem = monthDigits;
    } else if (!monthInRange) {
        reading.problem = monthRange;
    } else if (!slashAt2) {
        reading.problem = slashAfterMonth;
    } else if (day < 0) {
        reading.problem = dayDigits;
    } else if (!slashAt5) {
        reading.problem = slashAfterDay;
    } else if (const DateProblem ofYear = yearProblem(yearText); ofYear != none) {
        reading.problem = ofYear;
    } else if (day == 0) {
        reading.problem = dayZero;
    } else if (day > kDaysInMonth[1][monthIndex(reading.fields.month)]) {  // not even in a leap year
        reading.problem = dayPastMonthEnd;
    } else if (day > lengthOfMonth(reading.fields.year, reading.fields.month, yearText.negative)) {
        reading.problem = leapDayInCommonYear;
    } else {
        reading.fields.day = static_cast<Day>(day);  // [1, 31]
    }
    return reading;
}

}  // namespace

bool isADate(const std::string& text) { return readDate(text).problem == DateProblem::none; }

DateFields dateFields(const std::string& text) { return readDate(text).fields; }

DateProblem dateProblem(const std::string& text) { return readDate(text).problem; }

std::string_view dateProblemName(DateProblem problem) {
    return kDateProblemNames[static_cast<std::size_t>(problem)];  // [0, 16]
}

bool isAYear(const std::string& text) { return yearOf(readYear(text)) != 0; }

bool isAMonth(const std::string& text) { return monthValue(text) != 0; }

bool isADayNum(const std::string& text, Year year, Month month, bool negativeYear) {
    if (!isMonthValue(month)) {
        return false;
    }
    const std::int64_t day = digitsValue(text);
    return day >= 1 && day <= lengthOfMonth(year, month, negativeYear);
}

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
    const DateFields date = readDate(dateText).fields;
    if (date.day == 0) {
        return {};
    }
    const bool negativeYear = date.year < 0;
    return weekdayName(dayNumber(date.day, date.month, date.year, negativeYear), negativeYear);
}

}  // namespace datewheel
