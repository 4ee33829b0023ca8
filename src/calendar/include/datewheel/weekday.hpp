// The days of the week: a type of their own, Sunday first as the program
// counts them, and their English names as the program writes them.
#pragma once

#include "detail/cxx20.hpp"
#if DATEWHEEL_CXX20

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "detail/precondition.hpp"

namespace datewheel {

enum class Weekday : std::uint8_t { sunday, monday, tuesday, wednesday, thursday, friday, saturday };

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

DATEWHEEL_FUNCTIONS_BEGIN

// The English name of a weekday ("Monday"), a view of a constant that lives
// as long as the program; empty for a value that is none of Weekday's. Any
// argument is allowed.
[[nodiscard]] constexpr std::string_view weekdayName(Weekday weekday) noexcept {
    const auto number = static_cast<std::size_t>(weekday);
    return number < kWeekdayNames.size() ? kWeekdayNames[number] : std::string_view();
}

// The weekday's number in ISO 8601: 1 for Monday to 7 for Sunday; 0 for a
// value that is none of Weekday's. Any argument is allowed.
[[nodiscard]] constexpr std::int32_t isoWeekdayNumber(Weekday weekday) noexcept {
    const auto number = static_cast<std::int32_t>(weekday);
    if (number > 6) {
        return 0;
    }
    return number == 0 ? 7 : number;
}

DATEWHEEL_FUNCTIONS_END

}  // namespace datewheel

#endif  // DATEWHEEL_CXX20
