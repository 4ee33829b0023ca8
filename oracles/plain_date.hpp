// A second, plainly written reading of a date text, for checking the
// program's parser against. It follows the layout rule by rule, in the order
// a person would check it, and shares no code with the program's calendar.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "julian_reference.hpp"

namespace reference {

struct PlainDate {
    std::int64_t year;  // [-999'999'999, -1] or [1, 999'999'999]
    int month;          // [1, 12]
    int day;            // [1, length of the month]
};

constexpr bool asciiDigit(char c) { return c >= '0' && c <= '9'; }

// The date layout: two digits, '/', two digits, '/', an optional '-', then at
// least one digit and nothing else; month 1-12, a day the month has, and a
// year from -999,999,999 to 999,999,999 other than 0, with any number of
// leading zeros. Empty for any other text.
constexpr std::optional<PlainDate> readPlainly(std::string_view text) {
    if (text.size() < 7 || text[2] != '/' || text[5] != '/') {
        return std::nullopt;
    }
    for (const std::size_t i : {0U, 1U, 3U, 4U}) {
        if (!asciiDigit(text[i])) {
            return std::nullopt;
        }
    }
    const int month = (text[0] - '0') * 10 + (text[1] - '0');
    const int day = (text[3] - '0') * 10 + (text[4] - '0');

    std::size_t i = 6;
    const bool negative = text[i] == '-';
    if (negative) {
        ++i;
    }
    if (i == text.size()) {
        return std::nullopt;  // no digit
    }
    std::int64_t magnitude = 0;
    int significantDigits = 0;
    for (; i < text.size(); ++i) {
        if (!asciiDigit(text[i])) {
            return std::nullopt;
        }
        if (magnitude == 0 && text[i] == '0') {
            continue;  // a leading zero
        }
        if (++significantDigits > 9) {
            return std::nullopt;  // 1,000,000,000 and beyond
        }
        magnitude = magnitude * 10 + (text[i] - '0');
    }
    if (magnitude == 0) {
        return std::nullopt;  // there is no year 0
    }
    const std::int64_t year = negative ? -magnitude : magnitude;
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) {
        return std::nullopt;
    }
    return PlainDate{year, month, day};
}

}  // namespace reference
