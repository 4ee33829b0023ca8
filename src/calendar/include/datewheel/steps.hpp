// The steps of the program's own design: the checks of a date text's fields
// and the day arithmetic, one by one, with the plain parameters in the order
// that the design gives them. <datewheel/calendar.hpp> includes this header;
// a program that takes the steps itself may include it alone.
//
// Preconditions. Each function here states its own. Where
// DATEWHEEL_PRECONDITIONS is 1, a call that breaks one writes
// "datewheel: precondition of <function> failed: <precondition>" to standard
// error and aborts, and in a constant expression it does not compile. Where
// it is 0, the call gives the answer that the function states for it, never
// undefined behaviour. Like assert, the checks are on unless NDEBUG is
// defined; define DATEWHEEL_PRECONDITIONS to 1 or 0 to choose. Objects
// compiled with different settings may be linked together: each keeps its
// own.
#pragma once

#include "detail/cxx20.hpp"
#if DATEWHEEL_CXX20

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "date_parts.hpp"
#include "detail/date_text.hpp"
#include "detail/day_arithmetic.hpp"
#include "detail/precondition.hpp"
#include "reading.hpp"
#include "weekday.hpp"

namespace datewheel {
DATEWHEEL_FUNCTIONS_BEGIN

// True when `text` is a year text: ASCII digits, an optional '-' in front,
// a value in [kMinYear, kMaxYear] other than 0. The value is read exactly
// whatever the length of the text (leading zeros are allowed); a value beyond
// the range is rejected and never wraps around into it. Any byte string is
// allowed.
[[nodiscard]] constexpr bool isAYear(std::string_view text) noexcept;

// True when `text` is all ASCII digits with a value in [1, 12]. Any byte
// string is allowed.
[[nodiscard]] constexpr bool isAMonth(std::string_view text) noexcept;

// True when `text` is all ASCII digits and names a day that `month` has in
// `year`; false for a month outside [1, 12]. `negativeYear` says that the
// year text began with '-'; it chooses the leap rule of the years before
// year 1 (-1, -5, -9, ...).
// Preconditions: year != 0, negativeYear == (year < 0); unchecked, false for
// a call that breaks them.
[[nodiscard]] constexpr bool isADayNum(std::string_view text,
                                       Year year,
                                       Month month,
                                       bool negativeYear) noexcept;

bool isAYear(std::nullptr_t) = delete;
bool isAMonth(std::nullptr_t) = delete;
bool isADayNum(std::nullptr_t, Year, Month, bool) = delete;

// The leap years of the four-year rule among the years [1, year - 1].
// Precondition: year >= 1; unchecked, 0 for a year below 1. Result in
// [0, 250'000'000] for the years that dayNumber passes, which reach
// 1'000'000'002.
[[nodiscard]] constexpr std::int64_t leapDays(std::int64_t year) noexcept;

// The ordinal of the date within its year: 1 for 1 January, 365 or 366 for
// 31 December. `year` chooses the leap column when it is divisible by 4.
// Preconditions: month in [1, 12], day in [1, length of the month];
// unchecked, 0 for a call that breaks them.
[[nodiscard]] constexpr std::int32_t positiveDaysThisYear(Day day, Month month, std::int64_t year) noexcept;

// The days from the date to 31 December of its year, both included: 1 for
// 31 December, 365 or 366 for 1 January. `year` chooses the leap column when
// it is divisible by 4; for years before year 1 pass the shifted year
// 3 - year, which is divisible by 4 exactly for -1, -5, -9, ...
// Preconditions: month in [1, 12], day in [1, length of the month];
// unchecked, 0 for a call that breaks them.
[[nodiscard]] constexpr std::int32_t negativeDaysThisYear(Day day, Month month, std::int64_t year) noexcept;

// The serial day number of a date.
// Preconditions: year in [1, kMaxYear] with negativeYear false, or in
// [kMinYear, -1] with negativeYear true; month in [1, 12]; day in
// [1, length of the month]. Unchecked, 0, the number that no date has, for a
// call that breaks them.
[[nodiscard]] constexpr Serial dayNumber(Day day, Month month, Year year, bool negativeYear) noexcept;

// The weekday of a serial day number, 0 for Sunday to 6 for Saturday.
// Preconditions: serial != 0, negativeYear == (serial < 0); unchecked, -1
// for a call that breaks them. The flag repeats the serial's sign, as the
// program's design passes it.
[[nodiscard]] constexpr std::int32_t weekdayNumber(Serial serial, bool negativeYear) noexcept;

// The English name of the weekday of a serial day number: one of
// kWeekdayNames, a view of a constant that lives as long as the program.
// Preconditions: serial != 0, negativeYear == (serial < 0); unchecked, empty
// for a call that breaks them.
[[nodiscard]] constexpr std::string_view weekdayName(Serial serial, bool negativeYear) noexcept;

// ---------------------------------------------------------------------------
// How it is done
// ---------------------------------------------------------------------------

constexpr bool isAYear(std::string_view text) noexcept {
    return detail::readYear(text).problem == DateProblem::none;
}

constexpr bool isAMonth(std::string_view text) noexcept {
    return detail::isMonthNumber(detail::digitsValue(text));
}

constexpr bool isADayNum(std::string_view text, Year year, Month month, bool negativeYear) noexcept {
    const bool kept = DATEWHEEL_KEEPS(year.value != 0 && negativeYear == (year.value < 0),
                                      "isADayNum",
                                      "year != 0, negativeYear == (year < 0)");
    const std::int64_t day = detail::digitsValue(text);  // [-1, kOutOfRange]
    return detail::isDayWithin(
        day, detail::lengthOfMonthIf(kept, month, detail::fourYearPhase(year, negativeYear)));
}

constexpr std::int64_t leapDays(std::int64_t year) noexcept {
    if (!DATEWHEEL_KEEPS(year >= 1, "leapDays", "year >= 1")) [[unlikely]] {
        return 0;
    }
    return detail::leapYearsBefore(year);
}

constexpr std::int32_t positiveDaysThisYear(Day day, Month month, std::int64_t year) noexcept {
    if (!DATEWHEEL_KEEPS(detail::isDayOfMonth(day, month, year),
                         "positiveDaysThisYear",
                         "month in [1, 12], day in [1, length of the month]")) [[unlikely]] {
        return 0;
    }
    return detail::daysUpTo(day, month, year);
}

constexpr std::int32_t negativeDaysThisYear(Day day, Month month, std::int64_t year) noexcept {
    if (!DATEWHEEL_KEEPS(detail::isDayOfMonth(day, month, year),
                         "negativeDaysThisYear",
                         "month in [1, 12], day in [1, length of the month]")) [[unlikely]] {
        return 0;
    }
    return detail::daysFrom(day, month, year);
}

// The steps of dayNumber are leapDays and positiveDaysThisYear or
// negativeDaysThisYear, taken here without their checks, which its own cover.
constexpr Serial dayNumber(Day day, Month month, Year year, bool negativeYear) noexcept {
    // The year's report comes first. Its check also goes into the month's
    // length, which is 0 for a broken year, so that the one comparison of
    // the day decides the answer: in a loop over the days of a month, the
    // rest is found once.
    const bool yearKept =
        DATEWHEEL_KEEPS(detail::isYearOfSide(year, negativeYear),
                        "dayNumber",
                        "year in [kMinYear, kMaxYear], not 0, and negativeYear == (year < 0)");
    const std::uint32_t length = detail::lengthOfMonthIf(
        yearKept, month, detail::fourYearPhase(year, negativeYear));  // [28, 31], or 0
    if (!DATEWHEEL_KEEPS(detail::isDayWithin(day.value, length),
                         "dayNumber",
                         "month in [1, 12], day in [1, length of the month]")) [[unlikely]] {
        return 0;
    }
    const std::int64_t y = year.value;
    if (!negativeYear) {
        // y in [1, 999'999'999]: the whole years before this one, their leap
        // days, then this year up to the date.
        return 365 * y - 365 + detail::leapYearsBefore(y) +
               detail::daysUpTo(day, month, y);  // [1, 365'249'999'634]
    }
    // y in [-999'999'999, -1]. Counting backwards from 31 December of year -1:
    // the whole years strictly between the date's year and year 1, their leap
    // days, then the rest of the date's own year. The shifted year 3 - y puts
    // the leap years -1, -5, -9, ... on multiples of 4 (4, 8, 12, ...), so the
    // forward rules apply to it unchanged.
    const std::int64_t shifted = 3 - y;  // [4, 1'000'000'002]
    return -(-365 * y - 365 + detail::leapYearsBefore(shifted) +
             detail::daysFrom(day, month, shifted));  // [-365'249'999'635, -1]
}

// Both answer from a weekday that is in [0, 6] for any arguments, and
// choose the stated answer for a broken call without a branch.
constexpr std::int32_t weekdayNumber(Serial serial, bool negativeYear) noexcept {
    const bool kept = DATEWHEEL_KEEPS(detail::isSerialOfSide(serial, negativeYear),
                                      "weekdayNumber",
                                      "serial != 0, negativeYear == (serial < 0)");
    const auto weekday = static_cast<std::int32_t>(detail::weekdayOfSerial(serial, negativeYear));  // [0, 6]
    return kept ? weekday : -1;
}

constexpr std::string_view weekdayName(Serial serial, bool negativeYear) noexcept {
    const bool kept = DATEWHEEL_KEEPS(detail::isSerialOfSide(serial, negativeYear),
                                      "weekdayName",
                                      "serial != 0, negativeYear == (serial < 0)");
    const std::string_view name = kWeekdayNames[detail::weekdayOfSerial(serial, negativeYear)];
    return kept ? name : std::string_view();
}

DATEWHEEL_FUNCTIONS_END
}  // namespace datewheel

#endif  // DATEWHEEL_CXX20
