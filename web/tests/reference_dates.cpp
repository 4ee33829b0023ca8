// The native calendar library's dates, for each line of standard input, one
// line of answer: the web tests compare the WebAssembly module's answers with
// these. Each line is a question and its integers, separated by spaces:
//
//   date DAY MONTH YEAR                 Date::from
//   serial SERIAL                       Date::fromSerial
//   add DAY MONTH YEAR DAYS             Date::from(...)->addDays(DAYS)
//   between DAY MONTH YEAR DAY MONTH YEAR   daysBetween
//   year YEAR                           isLeapYear (0 or 1) and daysInYear
//
// A date is answered as "YEAR MONTH DAY WEEKDAY SERIAL DAY-OF-YEAR", the
// weekday 0 for Sunday; no date, and a day, month or year beyond 32 bits,
// which names none, as "none".
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <datewheel/calendar.hpp>

namespace {

using datewheel::Date;

// The integers of a line after its first word; nothing for any other word.
std::vector<std::int64_t> integersOf(std::istringstream& words) {
    std::vector<std::int64_t> numbers;
    std::string word;
    while (words >> word) {
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (error != std::errc{} || end != word.data() + word.size()) {
            return {};
        }
        numbers.push_back(number);
    }
    return numbers;
}

bool isInt32(std::int64_t number) {
    return number >= std::numeric_limits<std::int32_t>::min() &&
           number <= std::numeric_limits<std::int32_t>::max();
}

// The date of three integers, day, month and year, from `at` on.
std::optional<Date> dateAt(const std::vector<std::int64_t>& numbers, std::size_t at) {
    const std::int64_t day = numbers[at];
    const std::int64_t month = numbers[at + 1];
    const std::int64_t year = numbers[at + 2];
    if (!isInt32(day) || !isInt32(month) || !isInt32(year)) {
        return std::nullopt;
    }
    return Date::from(datewheel::Day{static_cast<std::int32_t>(day)},
                      datewheel::Month{static_cast<std::int32_t>(month)},
                      datewheel::Year{static_cast<std::int32_t>(year)});
}

std::string answerOf(std::optional<Date> date) {
    if (!date) {
        return "none";
    }
    return std::to_string(date->year().value) + ' ' + std::to_string(date->month().value) + ' ' +
           std::to_string(date->day().value) + ' ' + std::to_string(static_cast<int>(date->weekday())) + ' ' +
           std::to_string(date->serial()) + ' ' + std::to_string(date->dayOfYear());
}

std::string answerOf(const std::string& line) {
    std::istringstream words(line);
    std::string question;
    words >> question;
    const std::vector<std::int64_t> n = integersOf(words);
    if (question == "date" && n.size() == 3) {
        return answerOf(dateAt(n, 0));
    }
    if (question == "serial" && n.size() == 1) {
        return answerOf(Date::fromSerial(n[0]));
    }
    if (question == "add" && n.size() == 4) {
        const std::optional<Date> date = dateAt(n, 0);
        return answerOf(date ? date->addDays(n[3]) : std::nullopt);
    }
    if (question == "between" && n.size() == 6) {
        const std::optional<Date> from = dateAt(n, 0);
        const std::optional<Date> to = dateAt(n, 3);
        return from && to ? std::to_string(datewheel::daysBetween(*from, *to)) : "none";
    }
    if (question == "year" && n.size() == 1) {
        const datewheel::Year year{isInt32(n[0]) ? static_cast<std::int32_t>(n[0]) : 0};
        return std::to_string(datewheel::isLeapYear(year) ? 1 : 0) + ' ' +
               std::to_string(datewheel::daysInYear(year));
    }
    return "no such question: " + line;
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    std::string out;
    while (std::getline(std::cin, line)) {
        out += answerOf(line);
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::ferror(stdout) ? 1 : 0;
}
