// The bytes of a date text, for the reading of <datewheel/reading.hpp>: where
// its parts stand, which bytes are digits and white space, and the values of
// runs of digits. Nothing here checks a precondition, so it is the same for
// every setting of DATEWHEEL_PRECONDITIONS and stands outside its inline
// namespace.
#pragma once

#include "cxx20.hpp"
#if DATEWHEEL_CXX20

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "../date_parts.hpp"

namespace datewheel::detail {

// Where the parts of a date text stand: mm/dd/year.
inline constexpr std::size_t kMonthAt = 0;
inline constexpr std::size_t kSlashAfterMonthAt = 2;
inline constexpr std::size_t kDayAt = 3;
inline constexpr std::size_t kSlashAfterDayAt = 5;
inline constexpr std::size_t kYearAt = 6;

// Only the ten ASCII digits count; a byte above 127 is never a digit, whatever
// the sign of char.
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// White space as the C locale has it: ' ', '\t', '\n', '\v', '\f', '\r'.
constexpr bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The text from byte `at` on. Precondition: at <= text.size().
constexpr std::string_view from(std::string_view text, std::size_t at) {
    text.remove_prefix(at);
    return text;
}

// First magnitude past every year of the calendar; the value of a text of
// digits saturates here, so that a text of any length is read exactly when
// its value is in range and can never wrap around into the range when not.
inline constexpr std::int64_t kOutOfRange = std::int64_t{kMaxYear} + 1;

// The value of a text of ASCII digits, saturated at kOutOfRange:
// [0, kOutOfRange]; -1 where a byte is not a digit. "" is 0.
constexpr std::int64_t digitsValue(std::string_view text) {
    std::int64_t value = 0;  // [0, kOutOfRange]
    for (const char c : text) {
        if (!isDigit(c)) {
            return -1;
        }
        value = value * 10 + (c - '0');  // [0, 10 * kOutOfRange + 9]
        value = value < kOutOfRange ? value : kOutOfRange;
    }
    return value;
}

// The value of the two ASCII digits at [at, at + 2): [0, 99]; -1 where the
// text is shorter or either byte is not a digit.
constexpr std::int32_t twoDigitsAt(std::string_view text, std::size_t at) {
    if (text.size() < at + 2 || !isDigit(text[at]) || !isDigit(text[at + 1])) {
        return -1;
    }
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

constexpr bool slashAt(std::string_view text, std::size_t at) { return text.size() > at && text[at] == '/'; }

}  // namespace datewheel::detail

#endif  // DATEWHEEL_CXX20
