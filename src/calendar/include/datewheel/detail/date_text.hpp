// The reading of a date text for <datewheel/calendar.hpp>: the layout of the
// text and the rules of its fields, each in one place, and the reader that
// takes them in order. Included by that header, after its declarations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "day_arithmetic.hpp"  // the month tables, and the weekday of a date

namespace datewheel {
namespace detail {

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
constexpr Reading notADate(DateProblem problem, DateFields fields) { return {problem, fields, -1, {}}; }

constexpr Reading notADate(DateProblem problem, std::string_view text) {
    return notADate(problem, fieldsWhereTheyStand(text));
}

}  // namespace detail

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
    const DateFields date = {Month{month}, Day{day}, year.year};  // day in [1, 31]
    const std::int32_t weekday =
        weekdayNumber(dayNumber(date.day, date.month, date.year, year.negative), year.negative);
    return {none, date, weekday, kWeekdayNames[static_cast<std::size_t>(weekday)]};
}

constexpr std::string_view weekdayOf(std::string_view dateText) noexcept { return readDate(dateText).name; }

constexpr DateProblem dateProblem(std::string_view text) noexcept { return readDate(text).problem; }

constexpr bool isADate(std::string_view text) noexcept { return readDate(text).problem == DateProblem::none; }

constexpr std::string_view dateProblemName(DateProblem problem) noexcept {
    const auto index = static_cast<std::size_t>(problem);
    DATEWHEEL_EXPECTS(index < kDateProblemNames.size(), "dateProblemName", "problem is one of DateProblem's");
    return kDateProblemNames[index];
}

constexpr bool isAYear(std::string_view text) noexcept {
    return detail::readYear(text).problem == DateProblem::none;
}

constexpr bool isAMonth(std::string_view text) noexcept {
    return detail::isMonthNumber(detail::digitsValue(text));
}

constexpr bool isADayNum(std::string_view text, Year year, Month month, bool negativeYear) noexcept {
    DATEWHEEL_EXPECTS(year.value != 0 && negativeYear == (year.value < 0),
                      "isADayNum",
                      "year != 0, negativeYear == (year < 0)");
    if (!detail::isMonthNumber(month.value)) {
        return false;
    }
    const std::int64_t day = detail::digitsValue(text);  // [-1, kOutOfRange]
    return day >= 1 && day <= detail::lengthOfMonth(year, month, negativeYear);
}

}  // namespace datewheel
