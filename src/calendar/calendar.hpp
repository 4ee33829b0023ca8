// The calendar of datewheel: the check of a date text and the arithmetic
// that turns a date into a serial day number and a weekday name.
//
// The calendar has 365-day years and a 29 February in every fourth year,
// with no exception for century years. There is no year 0: year -1 (1 BC)
// is followed directly by year 1, and the years -1, -5, -9, ... are leap
// years. The week runs on without a break from year -1 into year 1, where
// 1 January of year 1 is a Sunday.
//
// Every function here is a pure function of its arguments: no state, no
// output, no exceptions.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace datewheel {

// Years are signed 32-bit values in [-999'999'999, -1] or [1, 999'999'999].
using Year = std::int32_t;
// Months are [1, 12]; days are [1, length of the month].
using Month = std::int32_t;
using Day = std::int32_t;
// Serial day numbers: 1 January of year 1 is 1, 31 December of year -1 is -1,
// and no date has 0. For the accepted years they lie in
// [-365'249'999'635, 365'249'999'634], beyond the 32-bit range.
using Serial = std::int64_t;

inline constexpr Year kMaxYear = 999'999'999;
inline constexpr Year kMinYear = -kMaxYear;
inline constexpr Month kMonthsInYear = 12;
// The days of the longest month, the most a day text can name.
inline constexpr Day kLongestMonth = 31;

// ---------------------------------------------------------------------------
// Date text check
//
// A date text is mm/dd/year: month at bytes 0-1, '/' at 2, day at 3-4, '/' at
// 5, and the year from byte 6 to the end. Month and day have exactly two ASCII
// digits; the year has at least one digit, any number of leading zeros and an
// optional '-' in front for years before year 1.
// ---------------------------------------------------------------------------

// True when `text` is a whole, existing date of the calendar. Any byte
// string is allowed: a text of 5 bytes or fewer is never a date, since the
// year needs at least one byte after the second '/'.
bool isADate(const std::string& text);

// True when `text` is a year text: ASCII digits, an optional '-' in front,
// a value in [kMinYear, kMaxYear] other than 0. The value is read exactly
// whatever the length of the text (leading zeros are allowed); a value beyond
// the range is rejected and never wraps around into it.
bool isAYear(const std::string& text);

// True when `text` is all ASCII digits with a value in [1, 12].
//
// isADate reads the month by the same rule, in place in the date text,
// rather than through this function, which would need the two bytes copied
// into a string of their own.
bool isAMonth(const std::string& text);

// True when `text` is all ASCII digits and names a day that `month` has in
// `year`. `negativeYear` says the year text began with '-'; it chooses the
// leap test for years before year 1 (-1, -5, -9, ...).
bool isADayNum(const std::string& text, Year year, Month month, bool negativeYear);

// The fields of a date text, each 0 where it cannot be read (no month, day
// or year of the calendar is 0):
//   month  where bytes 0-1 are a month text and byte 2 is '/';
//   year   where bytes 2 and 5 are '/' and the rest is a year text;
//   day    where the whole text is a date, so day != 0 exactly when
//          isADate(text).
// Any byte string is allowed.
struct DateFields {
    Month month = 0;  // [1, 12], or 0
    Day day = 0;      // [1, daysInMonth(month, year)], or 0
    Year year = 0;    // [kMinYear, -1] or [1, kMaxYear], or 0
};
DateFields dateFields(const std::string& text);

// The first thing wrong with a text as a date, in the order a person reads
// it from the left: the ends of the text, the month, the slash after it, the
// day's digits, the slash after them, the year, and last the day against its
// month. `none` exactly when isADate accepts the text.
enum class DateProblem {
    none,
    empty,                // no text at all
    spaceAtStart,         // white space before the month
    spaceAtEnd,           // white space after the year
    monthDigits,          // bytes 0-1 are not two ASCII digits
    monthRange,           // 00, or 13 to 99
    slashAfterMonth,      // byte 2 is not '/'
    dayDigits,            // bytes 3-4 are not two ASCII digits
    slashAfterDay,        // byte 5 is not '/'
    yearMissing,          // no digit after the second '/' (and its '-')
    yearDigits,           // a byte that is not an ASCII digit, or a '-' not first
    yearZero,             // the value 0: there is no year 0
    yearTooLate,          // after kMaxYear
    yearTooEarly,         // before kMinYear
    dayZero,              // 00
    leapDayInCommonYear,  // 29 February in a year that is not a leap year
    dayPastMonthEnd,      // past the last day of its month in any year
};

// The problem of a date text, as above. Any byte string is allowed.
//
// isADate, dateFields, dateProblem and weekdayOf all come from one reading
// of the text, so they can never disagree.
DateProblem dateProblem(const std::string& text);

// The names of the problems, by DateProblem, as they are written above.
inline constexpr std::array<std::string_view, 17> kDateProblemNames = {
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
    "leapDayInCommonYear",
    "dayPastMonthEnd",
};
static_assert(kDateProblemNames.size() == static_cast<std::size_t>(DateProblem::dayPastMonthEnd) + 1);

// The name of a problem ("dayPastMonthEnd"), for callers that name problems
// in texts of their own.
std::string_view dateProblemName(DateProblem problem);

// The days of `month` in `year`: [28, 31]; 0 when the month is not in
// [1, 12] or the year is 0 or beyond [kMinYear, kMaxYear]. Any arguments are
// allowed.
Day daysInMonth(Month month, Year year);

// The year after `year`, and the year before it: one step along the
// calendar, from -1 straight to 1 and back. 0 past either end of the range,
// and for a `year` that is not one of the calendar's. Any argument is allowed.
Year nextYear(Year year);
Year previousYear(Year year);

// ---------------------------------------------------------------------------
// Day number and weekday
// ---------------------------------------------------------------------------

// The leap years of the four-year rule among the years [1, year - 1].
// Precondition: year >= 1.  Result in [0, 250'000'000].
std::int64_t leapDays(std::int64_t year);

// The ordinal of the date within its year: 1 for 1 January, 365 or 366 for
// 31 December. `year` chooses the leap column when it is divisible by 4.
// Preconditions: month in [1, 12], day in [1, length of month].
std::int32_t positiveDaysThisYear(Day day, Month month, std::int64_t year);

// The days from the date to 31 December of its year, both included: 1 for
// 31 December, 365 or 366 for 1 January. `year` chooses the leap column when
// it is divisible by 4; for years before year 1 pass the shifted year
// 3 - year, which is divisible by 4 exactly for -1, -5, -9, ...
// Preconditions: month in [1, 12], day in [1, length of month].
std::int32_t negativeDaysThisYear(Day day, Month month, std::int64_t year);

// The serial day number of a date that isADate accepted.
// Preconditions: month in [1, 12], day in [1, length of month],
// year in [1, kMaxYear] with negativeYear false, or in [kMinYear, -1] with
// negativeYear true.
Serial dayNumber(Day day, Month month, Year year, bool negativeYear);

// The weekday names, Sunday first, exactly as the program writes them.
inline constexpr std::array<std::string_view, 7> kWeekdayNames = {
    "Sunday",
    "Monday",
    "Tuesday",
    "Wednesday",
    "Thursday",
    "Friday",
    "Saturday",
};

// The English name of the weekday of a serial day number: one of
// kWeekdayNames, a view of a constant that lives as long as the program.
// Preconditions: serial != 0 and negativeYear == (serial < 0).
std::string_view weekdayName(Serial serial, bool negativeYear);

// The whole way from a date text to its weekday name: the check, the fields,
// dayNumber and weekdayName. Answers an empty view for a text that is not a
// date. Any byte string is allowed.
std::string_view weekdayOf(const std::string& dateText);

}  // namespace datewheel
