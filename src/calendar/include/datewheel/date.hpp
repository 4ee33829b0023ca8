// A date of the calendar as a value, the count of days between dates, and
// the calendar's years and months by numbers.
#pragma once

#include "detail/cxx20.hpp"
#if DATEWHEEL_CXX20

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>

#include "date_parts.hpp"
#include "detail/day_arithmetic.hpp"
#include "detail/precondition.hpp"
#include "weekday.hpp"

namespace datewheel {

namespace detail {
struct DateInside;
}  // namespace detail

// A date of the calendar, and nothing else: there is no Date that the
// calendar lacks, so that every one has a serial number, a weekday and a day
// after it (but the last). Dates compare in calendar order. Made by
// Date::from or Date::fromSerial, or read from a text (readDate).
//
//   static_assert(Date::from(Day{31}, Month{12}, Year{-1})->addDays(1)->weekday() == Weekday::sunday);
class Date {
public:
    // The date day/month/year; nothing where the calendar has no such date.
    // Any arguments are allowed.
    [[nodiscard]] static constexpr std::optional<Date> from(Day day, Month month, Year year) noexcept;

    // The date of a serial day number; nothing for 0, the number that no date
    // has, and beyond [kFirstSerial, kLastSerial]. Any argument is allowed.
    [[nodiscard]] static constexpr std::optional<Date> fromSerial(Serial serial) noexcept;
    // A count of days is an integer: a bool or a floating-point number is
    // refused, here and by addDays, rather than cut.
    static std::optional<Date> fromSerial(std::floating_point auto) = delete;
    template <std::same_as<bool> Bool>
    static std::optional<Date> fromSerial(Bool) = delete;

    [[nodiscard]] constexpr Day day() const noexcept;      // [1, length of the month]
    [[nodiscard]] constexpr Month month() const noexcept;  // [1, 12]
    [[nodiscard]] constexpr Year year() const noexcept;    // [kMinYear, -1] or [1, kMaxYear]

    // The serial day number: [kFirstSerial, -1] or [1, kLastSerial].
    [[nodiscard]] constexpr Serial serial() const noexcept;

    [[nodiscard]] constexpr Weekday weekday() const noexcept;

    // The ordinal of the date within its year: 1 for 1 January to 365 or 366
    // for 31 December.
    [[nodiscard]] constexpr std::int32_t dayOfYear() const noexcept;

    // The date `days` days later (earlier, for a negative number), stepping
    // from 31 December of year -1 straight to 1 January of year 1; nothing
    // past either end of the calendar. Any argument is allowed.
    [[nodiscard]] constexpr std::optional<Date> addDays(std::int64_t days) const noexcept;
    std::optional<Date> addDays(std::floating_point auto) const = delete;
    template <std::same_as<bool> Bool>
    std::optional<Date> addDays(Bool) const = delete;

    friend constexpr bool operator==(const Date&, const Date&) noexcept = default;
    // The year from March, then the day of that year: calendar order.
    friend constexpr std::strong_ordering operator<=>(const Date&, const Date&) noexcept = default;

private:
    friend struct detail::DateInside;
    constexpr explicit Date(detail::MarchDate date) noexcept : marchYear_(date.year), marchDay_(date.day) {}

    [[nodiscard]] constexpr detail::MarchDate march() const noexcept { return {marchYear_, marchDay_}; }
    [[nodiscard]] constexpr std::int64_t dayCount() const noexcept {
        return detail::daysOfMarchDate(march());
    }

    // The date's place on the computational calendar (detail::MarchDate),
    // from which the count of days, the weekday and the date of a count each
    // take a few steps, and the fields a few more.
    std::uint32_t marchYear_;  // [1, 1'999'999'999]
    std::uint32_t marchDay_;   // [0, 365]
};

DATEWHEEL_FUNCTIONS_BEGIN

// The days from `from` to `to`: the n for which from.addDays(n) == to, in
// [kFirstSerial - kLastSerial + 1, kLastSerial - kFirstSerial - 1]. One from
// 31 December of year -1 to 1 January of year 1.
[[nodiscard]] constexpr std::int64_t daysBetween(Date from, Date to) noexcept;

// Whether `year` has a 29 February: every fourth year, 4, 8, ..., 1900, ...,
// and before year 1 the years -1, -5, -9, ...; false for a year that the
// calendar lacks (0, and beyond [kMinYear, kMaxYear]). Any argument is
// allowed.
[[nodiscard]] constexpr bool isLeapYear(Year year) noexcept;

// 366 for a leap year, 365 for another year of the calendar, 0 for a year
// that it lacks. Any argument is allowed.
[[nodiscard]] constexpr std::int32_t daysInYear(Year year) noexcept;

// The days of `month` in `year`: [28, 31]; 0 when the month is not in
// [1, 12] or the year is 0 or beyond [kMinYear, kMaxYear]. Any arguments are
// allowed.
[[nodiscard]] constexpr std::int32_t daysInMonth(Month month, Year year) noexcept;

// The weekday of a date, 0 for Sunday to 6 for Saturday (kWeekdayNames); -1
// where the calendar has no such date. Any arguments are allowed.
[[nodiscard]] constexpr std::int32_t weekdayNumberOf(Day day, Month month, Year year) noexcept;

// The year after `year`, and the year before it: one step along the
// calendar, from -1 straight to 1 and back. Year{0} past either end of the
// range, and for a `year` that is not one of the calendar's. Any argument is
// allowed.
[[nodiscard]] constexpr Year nextYear(Year year) noexcept;
[[nodiscard]] constexpr Year previousYear(Year year) noexcept;

DATEWHEEL_FUNCTIONS_END

// ---------------------------------------------------------------------------
// How it is done
// ---------------------------------------------------------------------------

namespace detail {
// What the library's own functions take from inside a Date: the Date of
// fields known to be a date, for the reading of a date text, which has just
// checked them; and a date's count of days, for daysBetween.
struct DateInside {
    static constexpr Date of(CivilDate date) noexcept {
        return Date(marchDateOf(date.day, date.month, date.year));
    }
    static constexpr std::int64_t days(Date date) noexcept { return date.dayCount(); }
};
}  // namespace detail

constexpr std::optional<Date> Date::from(Day day, Month month, Year year) noexcept {
    if (!detail::isDate(day, month, year)) {
        return std::nullopt;
    }
    return Date(detail::marchDateOf(day, month, year));
}

constexpr std::optional<Date> Date::fromSerial(Serial serial) noexcept {
    if (serial == 0 || serial < kFirstSerial || serial > kLastSerial) {
        return std::nullopt;
    }
    return Date(detail::marchDateOfDays(detail::dayOfSerial(serial)));
}

constexpr Day Date::day() const noexcept { return detail::civilOfMarchDate(march()).day; }
constexpr Month Date::month() const noexcept { return detail::civilOfMarchDate(march()).month; }
constexpr Year Date::year() const noexcept { return detail::civilOfMarchDate(march()).year; }

constexpr Serial Date::serial() const noexcept { return detail::serialOfDay(dayCount()); }

constexpr Weekday Date::weekday() const noexcept {
    return static_cast<Weekday>(detail::weekdayOfMarchDate(march()));
}

constexpr std::int32_t Date::dayOfYear() const noexcept { return detail::dayOfYearOfMarchDate(march()); }

constexpr std::optional<Date> Date::addDays(std::int64_t days) const noexcept {
    const std::int64_t from = dayCount();  // [kFirstDay, kLastDay]
    // Both ends in one comparison: the days from the first day to the
    // answer, in unsigned arithmetic, are [0, kLastDay - kFirstDay] for a
    // date and wrap past that for any count that leads beyond either end.
    const std::uint64_t fromFirst =
        static_cast<std::uint64_t>(from - detail::kFirstDay) + static_cast<std::uint64_t>(days);
    if (fromFirst > static_cast<std::uint64_t>(detail::kLastDay - detail::kFirstDay)) {
        return std::nullopt;
    }
    return Date(detail::marchDateOfDays(from + days));
}

DATEWHEEL_FUNCTIONS_BEGIN

constexpr std::int64_t daysBetween(Date from, Date to) noexcept {
    return detail::DateInside::days(to) - detail::DateInside::days(from);
}

constexpr bool isLeapYear(Year year) noexcept {
    return detail::isYearNumber(year.value) &&
           detail::leapColumn(detail::fourYearPhase(year, year.value < 0)) == 1;
}

constexpr std::int32_t daysInYear(Year year) noexcept {
    if (!detail::isYearNumber(year.value)) {
        return 0;
    }
    return detail::kDaysInYear[detail::leapColumn(detail::fourYearPhase(year, year.value < 0))];
}

constexpr std::int32_t daysInMonth(Month month, Year year) noexcept {
    const std::uint32_t length = detail::lengthOfMonthIf(
        detail::isYearNumber(year.value), month, detail::fourYearPhase(year, year.value < 0));
    return static_cast<std::int32_t>(length);  // [28, 31], or 0
}

constexpr std::int32_t weekdayNumberOf(Day day, Month month, Year year) noexcept {
    const std::optional<Date> date = Date::from(day, month, year);
    return date ? static_cast<std::int32_t>(date->weekday()) : -1;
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

DATEWHEEL_FUNCTIONS_END

}  // namespace datewheel

#endif  // DATEWHEEL_CXX20
