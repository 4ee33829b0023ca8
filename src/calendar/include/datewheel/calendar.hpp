// The calendar of datewheel: the reading of a date text, and the arithmetic
// that turns a date into a serial day number and a weekday.
//
//   #include <datewheel/calendar.hpp>
//   static_assert(datewheel::weekdayOf("12/25/2000") == "Monday");
//
// The calendar has 365-day years and a 29 February in every fourth year,
// with no exception for century years. There is no year 0: year -1 (1 BC)
// is followed directly by year 1, and the years -1, -5, -9, ... are leap
// years. The week runs on without a break from year -1 into year 1, where
// 1 January of year 1 is a Sunday.
//
// Every function here is constexpr and noexcept, and a pure function of its
// arguments: no state, no output, no allocation. Text comes in as
// std::string_view: any bytes, never copied.
//
// Preconditions. A function that states a precondition checks it where
// DATEWHEEL_PRECONDITIONS is 1, and a call that breaks it writes
// "datewheel: precondition of <function> failed: <precondition>" to
// standard error and aborts; in a constant expression it does not compile.
// Like assert, the checks are on unless NDEBUG is defined; define
// DATEWHEEL_PRECONDITIONS to 1 or 0 (the same in every file of a program)
// to choose. Functions that say "any arguments are allowed" have none.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "detail/precondition.hpp"

namespace datewheel {

// ---------------------------------------------------------------------------
// Days, months and years
// ---------------------------------------------------------------------------

namespace detail {
// A day, month or year: a number of its own type, made only by naming the
// type (Day{25}), so that no other number, and none of the other two, can
// stand in its place. It holds any 32-bit value; which values are a date is
// the calendar's to say (isADate, daysInMonth).
template <typename Kind>
struct DateNumber {
    constexpr explicit DateNumber(std::int32_t number) noexcept : value(number) {}
    std::int32_t value;
    friend constexpr auto operator<=>(const DateNumber&, const DateNumber&) noexcept = default;
};
}  // namespace detail

using Day = detail::DateNumber<struct DayKind>;      // [1, length of the month]
using Month = detail::DateNumber<struct MonthKind>;  // [1, 12]
using Year = detail::DateNumber<struct YearKind>;    // [kMinYear, -1] or [1, kMaxYear]

// Serial day numbers: 1 January of year 1 is 1, 31 December of year -1 is -1,
// and no date has 0. For the calendar's years they lie in
// [-365'249'999'635, 365'249'999'634], beyond the 32-bit range.
using Serial = std::int64_t;

inline constexpr std::int32_t kMaxYear = 999'999'999;
inline constexpr std::int32_t kMinYear = -kMaxYear;
inline constexpr std::int32_t kMonthsInYear = 12;
// The days of the longest month, the most a day text can name.
inline constexpr std::int32_t kLongestMonth = 31;

// The weekday names, Sunday first, exactly as the program writes them. A
// weekday's number is its place here: 0 for Sunday to 6 for Saturday.
inline constexpr std::array<std::string_view, 7> kWeekdayNames = {
    "Sunday",
    "Monday",
    "Tuesday",
    "Wednesday",
    "Thursday",
    "Friday",
    "Saturday",
};

// ---------------------------------------------------------------------------
// Reading a date text
//
// A date text is mm/dd/year: month at bytes 0-1, '/' at 2, day at 3-4, '/' at
// 5, and the year from byte 6 to the end. Month and day have exactly two ASCII
// digits; the year has at least one digit, any number of leading zeros and an
// optional '-' in front for years before year 1.
// ---------------------------------------------------------------------------

// The first thing wrong with a text as a date, in the order a person reads
// it from the left: the ends of the text, the month, the slash after it, the
// day's digits, the slash after them, the year, and last the day against its
// month. `none` exactly for a date.
enum class DateProblem : std::uint8_t {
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

// The names of the problems, by DateProblem, exactly as the enumerators are
// written: the one list of them, which other programs (the web page's hints)
// take from here.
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

// The fields of a date text, each 0 where it cannot be read (no month, day
// or year of the calendar is 0):
//   month  where bytes 0-1 are a month and byte 2 is '/';
//   year   where bytes 2 and 5 are '/' and the rest is a year text;
//   day    where the whole text is a date.
struct DateFields {
    Month month{0};  // [1, 12], or 0
    Day day{0};      // [1, daysInMonth(month, year)], or 0
    Year year{0};    // [kMinYear, -1] or [1, kMaxYear], or 0
};

// A date text, read once from the left: the first thing wrong with it, the
// fields where they stand, and for a date its weekday.
struct Reading {
    DateProblem problem = DateProblem::none;
    DateFields fields;
    std::int32_t weekday = -1;  // [0, 6], Sunday first (kWeekdayNames); -1 for no date
    std::string_view name;      // kWeekdayNames[weekday]; empty for no date
};

// Reads `text` in the order a person does and stops at the first problem;
// for a text that is not a date it still gives the month and year that stand
// in their places. Any byte string is allowed.
constexpr Reading readDate(std::string_view text) noexcept;

// The weekday name of a date text ("Monday"), a view of a constant that lives
// as long as the program; empty for a text that is not a date. Any byte
// string is allowed.
constexpr std::string_view weekdayOf(std::string_view dateText) noexcept;

// The first problem of a date text, none for a date. Any byte string is
// allowed.
constexpr DateProblem dateProblem(std::string_view text) noexcept;

// True when `text` is a whole, existing date of the calendar. Any byte string
// is allowed: a text of 5 bytes or fewer is never a date, since the year
// needs at least one byte after the second '/'.
constexpr bool isADate(std::string_view text) noexcept;

// The name of a problem ("dayPastMonthEnd"), for callers that name problems
// in texts of their own. Precondition: `problem` is one of DateProblem's.
constexpr std::string_view dateProblemName(DateProblem problem) noexcept;

// ---------------------------------------------------------------------------
// Dates by numbers
// ---------------------------------------------------------------------------

// The days of `month` in `year`: [28, 31]; 0 when the month is not in
// [1, 12] or the year is 0 or beyond [kMinYear, kMaxYear]. Any arguments are
// allowed.
constexpr std::int32_t daysInMonth(Month month, Year year) noexcept;

// The weekday of a date, 0 for Sunday to 6 for Saturday (kWeekdayNames); -1
// where the calendar has no such date. Any arguments are allowed.
constexpr std::int32_t weekdayNumberOf(Day day, Month month, Year year) noexcept;

// The year after `year`, and the year before it: one step along the
// calendar, from -1 straight to 1 and back. Year{0} past either end of the
// range, and for a `year` that is not one of the calendar's. Any argument is
// allowed.
constexpr Year nextYear(Year year) noexcept;
constexpr Year previousYear(Year year) noexcept;

// ---------------------------------------------------------------------------
// The steps: the checks of the fields and the day arithmetic, one by one, as
// readDate takes them. The plain parameters keep the order of the program's
// design; each function states its preconditions and range.
// ---------------------------------------------------------------------------

// True when `text` is a year text: ASCII digits, an optional '-' in front,
// a value in [kMinYear, kMaxYear] other than 0. The value is read exactly
// whatever the length of the text (leading zeros are allowed); a value beyond
// the range is rejected and never wraps around into it. Any byte string is
// allowed.
constexpr bool isAYear(std::string_view text) noexcept;

// True when `text` is all ASCII digits with a value in [1, 12]. Any byte
// string is allowed.
constexpr bool isAMonth(std::string_view text) noexcept;

// True when `text` is all ASCII digits and names a day that `month` has in
// `year`; false for a month outside [1, 12]. `negativeYear` says that the
// year text began with '-'; it chooses the leap rule of the years before
// year 1 (-1, -5, -9, ...).
// Preconditions: year != 0, negativeYear == (year < 0).
constexpr bool isADayNum(std::string_view text, Year year, Month month, bool negativeYear) noexcept;

// The leap years of the four-year rule among the years [1, year - 1].
// Precondition: year >= 1.  Result in [0, 250'000'000] for the years that
// dayNumber passes, which reach 1'000'000'002.
constexpr std::int64_t leapDays(std::int64_t year) noexcept;

// The ordinal of the date within its year: 1 for 1 January, 365 or 366 for
// 31 December. `year` chooses the leap column when it is divisible by 4.
// Preconditions: month in [1, 12], day in [1, length of the month].
constexpr std::int32_t positiveDaysThisYear(Day day, Month month, std::int64_t year) noexcept;

// The days from the date to 31 December of its year, both included: 1 for
// 31 December, 365 or 366 for 1 January. `year` chooses the leap column when
// it is divisible by 4; for years before year 1 pass the shifted year
// 3 - year, which is divisible by 4 exactly for -1, -5, -9, ...
// Preconditions: month in [1, 12], day in [1, length of the month].
constexpr std::int32_t negativeDaysThisYear(Day day, Month month, std::int64_t year) noexcept;

// The serial day number of a date.
// Preconditions: year in [1, kMaxYear] with negativeYear false, or in
// [kMinYear, -1] with negativeYear true; month in [1, 12]; day in
// [1, length of the month].
constexpr Serial dayNumber(Day day, Month month, Year year, bool negativeYear) noexcept;

// The weekday of a serial day number, 0 for Sunday to 6 for Saturday.
// Preconditions: serial != 0, negativeYear == (serial < 0).
// The flag repeats the serial's sign, as the program's design passes it.
constexpr std::int32_t weekdayNumber(Serial serial, bool negativeYear) noexcept;

// The English name of the weekday of a serial day number: one of
// kWeekdayNames, a view of a constant that lives as long as the program.
// Preconditions: serial != 0, negativeYear == (serial < 0).
constexpr std::string_view weekdayName(Serial serial, bool negativeYear) noexcept;

}  // namespace datewheel

// How it is done, apart, so that this file stays what a caller reads.
#include "detail/date_text.hpp"
#include "detail/day_arithmetic.hpp"
