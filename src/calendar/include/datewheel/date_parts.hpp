// The parts of a date, each a type of its own, and the calendar's limits:
// what every other header of datewheel speaks in.
#pragma once

#include "detail/cxx20.hpp"
#if DATEWHEEL_CXX20

#include <compare>
#include <concepts>
#include <cstdint>
#include <utility>

namespace datewheel {

namespace detail {
// A day, month or year: a number of its own type, made only by naming the
// type (Day{25}), so that no other number, and none of the other two, can
// stand in its place. It holds any 32-bit value; which values are a date is
// the calendar's to say (Date::from, isADate, daysInMonth). It is made of an
// integer of any type: one beyond the 32-bit range is held as 0, which is
// no day, month or year, never as the number cut to 32 bits. A bool, a
// floating-point number or another date number is refused, and so is an
// assignment to one that a function gives (`date.day() = Day{26}`), which
// would change nothing.
template <typename Kind>
struct DateNumber {
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) constexpr explicit DateNumber(Integer number) noexcept
        : value(std::in_range<std::int32_t>(number) ? static_cast<std::int32_t>(number) : 0) {}
    constexpr DateNumber(const DateNumber&) noexcept = default;
    constexpr DateNumber& operator=(const DateNumber&) & noexcept = default;
    std::int32_t value;
    friend constexpr auto operator<=>(const DateNumber&, const DateNumber&) noexcept = default;
};
}  // namespace detail

using Day = detail::DateNumber<struct DayKind>;      // [1, length of the month]
using Month = detail::DateNumber<struct MonthKind>;  // [1, 12]
using Year = detail::DateNumber<struct YearKind>;    // [kMinYear, -1] or [1, kMaxYear]

// Serial day numbers: 1 January of year 1 is 1, 31 December of year -1 is -1,
// and no date has 0. For the calendar's years they lie in
// [kFirstSerial, kLastSerial], beyond the 32-bit range.
using Serial = std::int64_t;

inline constexpr std::int32_t kMaxYear = 999'999'999;
inline constexpr std::int32_t kMinYear = -kMaxYear;
inline constexpr std::int32_t kMonthsInYear = 12;
// The days of the longest month, the most a day text can name.
inline constexpr std::int32_t kLongestMonth = 31;
// The serial numbers of 1 January of kMinYear and 31 December of kMaxYear.
inline constexpr Serial kFirstSerial = -365'249'999'635;
inline constexpr Serial kLastSerial = 365'249'999'634;

}  // namespace datewheel

#endif  // DATEWHEEL_CXX20
