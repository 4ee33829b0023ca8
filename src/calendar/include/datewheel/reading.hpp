// Reading a date text: mm/dd/year, read once from the left as a person reads
// it, into its first problem, its fields and, for a date, the Date and its
// weekday.
//
// A date text is mm/dd/year: month at bytes 0-1, '/' at 2, day at 3-4, '/' at
// 5, and the year from byte 6 to the end. Month and day have exactly two ASCII
// digits; the year has at least one digit, any number of leading zeros and an
// optional '-' in front for years before year 1.
#pragma once

#include "detail/cxx20.hpp"
#if DATEWHEEL_CXX20

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "date.hpp"
#include "date_parts.hpp"
#include "detail/date_text.hpp"
#include "detail/day_arithmetic.hpp"
#include "detail/precondition.hpp"
#include "weekday.hpp"

namespace datewheel {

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
// fields where they stand, and for a date the Date and its weekday. A
// Reading{} is the reading of the empty text: `none` comes only with a date.
struct Reading {
    DateProblem problem = DateProblem::empty;
    DateFields fields;
    std::int32_t weekday = -1;  // [0, 6], Sunday first (kWeekdayNames); -1 for no date
    std::string_view name;      // kWeekdayNames[weekday]; empty for no date
    std::optional<Date> date;   // exactly where problem is none
};

DATEWHEEL_FUNCTIONS_BEGIN

// Reads `text` in the order a person does and stops at the first problem;
// for a text that is not a date it still gives the month and year that stand
// in their places. Any byte string is allowed.
[[nodiscard]] constexpr Reading readDate(std::string_view text) noexcept;

// The weekday name of a date text ("Monday"), a view of a constant that lives
// as long as the program; empty for a text that is not a date. Any byte
// string is allowed.
[[nodiscard]] constexpr std::string_view weekdayOf(std::string_view dateText) noexcept;

// The first problem of a date text, none for a date. Any byte string is
// allowed.
[[nodiscard]] constexpr DateProblem dateProblem(std::string_view text) noexcept;

// True when `text` is a whole, existing date of the calendar. Any byte string
// is allowed: a text of 5 bytes or fewer is never a date, since the year
// needs at least one byte after the second '/'.
[[nodiscard]] constexpr bool isADate(std::string_view text) noexcept;

// A null pointer is no text: these calls do not compile, where a
// std::string_view made from one would read from address 0.
Reading readDate(std::nullptr_t) = delete;
std::string_view weekdayOf(std::nullptr_t) = delete;
DateProblem dateProblem(std::nullptr_t) = delete;
bool isADate(std::nullptr_t) = delete;

// The name of a problem ("dayPastMonthEnd"), for callers that name problems
// in texts of their own. Precondition: `problem` is one of DateProblem's;
// where the checks are off, the name of any other value is empty.
[[nodiscard]] constexpr std::string_view dateProblemName(DateProblem problem) noexcept;

DATEWHEEL_FUNCTIONS_END

// ---------------------------------------------------------------------------
// How it is done
// ---------------------------------------------------------------------------

namespace detail {

// A year text read: its problem, its sign, and its year where it has none.
struct YearText {
    DateProblem problem;
    bool negative;  // it begins with '-'
    Year year;      // [kMinYear, -1] or [1, kMaxYear]; 0 where there is a problem
};

constexpr YearText readYear(std::string_view text) {
    using enum DateProblem;
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = from(text, negative ? 1 : 0);
    if (digits.empty()) {
        return {yearMissing, negative, Year{0}};
    }
    const std::int64_t magnitude = digitsValue(digits);  // [-1, kOutOfRange]
    if (magnitude < 0) {
        return {yearDigits, negative, Year{0}};
    }
    if (magnitude == 0) {
        return {yearZero, negative, Year{0}};
    }
    if (magnitude > kMaxYear) {
        return {negative ? yearTooEarly : yearTooLate, negative, Year{0}};
    }
    return {none, negative, Year{static_cast<std::int32_t>(negative ? -magnitude : magnitude)}};
}

// The fields that stand in their places in a text that is not a date: the
// month with the slash after it, the year between both slashes, and no day.
constexpr DateFields fieldsWhereTheyStand(std::string_view text) {
    const std::int32_t month = twoDigitsAt(text, kMonthAt);  // [-1, 99]
    const bool slashAfterMonth = slashAt(text, kSlashAfterMonthAt);
    const bool bothSlashes = slashAfterMonth && slashAt(text, kSlashAfterDayAt);
    return {
        Month{slashAfterMonth && isMonthNumber(month) ? month : 0},
        Day{0},
        bothSlashes ? readYear(from(text, kYearAt)).year : Year{0},
    };
}

// The reading of a text that is not a date: its problem and its fields.
constexpr Reading notADate(DateProblem problem, DateFields fields) {
    return {problem, fields, -1, {}, std::nullopt};
}

constexpr Reading notADate(DateProblem problem, std::string_view text) {
    return notADate(problem, fieldsWhereTheyStand(text));
}

}  // namespace detail

DATEWHEEL_FUNCTIONS_BEGIN

constexpr Reading readDate(std::string_view text) noexcept {
    using enum DateProblem;
    using detail::notADate;
    if (text.empty()) {
        return notADate(empty, DateFields{});
    }
    if (detail::isSpace(text.front())) {
        return notADate(spaceAtStart, text);
    }
    if (detail::isSpace(text.back())) {
        return notADate(spaceAtEnd, text);
    }
    const std::int32_t month = detail::twoDigitsAt(text, detail::kMonthAt);  // [-1, 99]
    if (month < 0) {
        return notADate(monthDigits, text);
    }
    if (!detail::isMonthNumber(month)) {
        return notADate(monthRange, text);
    }
    if (!detail::slashAt(text, detail::kSlashAfterMonthAt)) {
        return notADate(slashAfterMonth, text);
    }
    const std::int32_t day = detail::twoDigitsAt(text, detail::kDayAt);  // [-1, 99]
    if (day < 0) {
        return notADate(dayDigits, text);
    }
    if (!detail::slashAt(text, detail::kSlashAfterDayAt)) {
        return notADate(slashAfterDay, text);
    }
    // From here on the month stands, and the year is read where it stands.
    const detail::YearText year = detail::readYear(detail::from(text, detail::kYearAt));
    if (year.problem != none) {
        return notADate(year.problem, {Month{month}, Day{0}, Year{0}});
    }
    const DateFields withoutDay = {Month{month}, Day{0}, year.year};
    if (day == 0) {
        return notADate(dayZero, withoutDay);
    }
    if (day > detail::kDaysInMonth[1][detail::monthIndex(Month{month})]) {  // not even in a leap year
        return notADate(dayPastMonthEnd, withoutDay);
    }
    if (day > detail::lengthOfMonth(year.year, Month{month}, year.negative)) {
        return notADate(leapDayInCommonYear, withoutDay);
    }
    const Date date = detail::DateInside::of({year.year, Month{month}, Day{day}});  // day in [1, 31]
    const Weekday weekday = date.weekday();
    return {none,
            {Month{month}, Day{day}, year.year},
            static_cast<std::int32_t>(weekday),
            weekdayName(weekday),
            date};
}

constexpr std::string_view weekdayOf(std::string_view dateText) noexcept { return readDate(dateText).name; }

constexpr DateProblem dateProblem(std::string_view text) noexcept { return readDate(text).problem; }

constexpr bool isADate(std::string_view text) noexcept { return readDate(text).problem == DateProblem::none; }

constexpr std::string_view dateProblemName(DateProblem problem) noexcept {
    const auto index = static_cast<std::size_t>(problem);
    if (!DATEWHEEL_KEEPS(
            index < kDateProblemNames.size(), "dateProblemName", "problem is one of DateProblem's")) {
        return {};
    }
    return kDateProblemNames[index];
}

DATEWHEEL_FUNCTIONS_END

}  // namespace datewheel

#endif  // DATEWHEEL_CXX20
