// Differential fuzz target: any byte string goes through the program's own
// path from text to name (length guard, check, fields, dayNumber,
// weekdayName), and the outcome is compared with a plainly written check of
// the date layout and an independent count of days. Any disagreement aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calendar.hpp"
#include "julian_reference.hpp"

namespace {

[[noreturn]] void fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "datewheel fuzzer: %s for a %zu-byte input:", what, text.size());
    for (const char c : text) {
        std::fprintf(stderr, " %02x", static_cast<unsigned char>(c));
    }
    std::fprintf(stderr, "\n");
    std::abort();
}

bool asciiDigit(char c) { return c >= '0' && c <= '9'; }

struct PlainDate {
    long long year;
    int month;
    int day;
};

// The date layout read the plain way: two digits, '/', two digits, '/', an
// optional '-', then at least one digit; month 1-12, a day the month has, and
// a year from -999,999,999 to 999,999,999 other than 0 (leading zeros allowed).
bool readPlainly(const std::string& text, PlainDate& date) {
    if (text.size() < 7 || text[2] != '/' || text[5] != '/') {
        return false;
    }
    for (const std::size_t i : {0U, 1U, 3U, 4U}) {
        if (!asciiDigit(text[i])) {
            return false;
        }
    }
    date.month = (text[0] - '0') * 10 + (text[1] - '0');
    date.day = (text[3] - '0') * 10 + (text[4] - '0');

    std::size_t i = 6;
    const bool negative = text[i] == '-';
    if (negative) {
        ++i;
    }
    if (i == text.size()) {
        return false;  // no digit
    }
    for (std::size_t j = i; j < text.size(); ++j) {
        if (!asciiDigit(text[j])) {
            return false;
        }
    }
    while (i < text.size() && text[i] == '0') {
        ++i;
    }
    const std::string significant = text.substr(i);
    if (significant.empty() || significant.size() > 9) {
        return false;  // zero, or 1,000,000,000 and beyond
    }
    date.year = std::stoll(significant) * (negative ? -1 : 1);
    return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= reference::daysInMonth(date.year, date.month);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string_view name = datewheel::weekdayOf(text);

    PlainDate date{};
    const bool plainlyADate = readPlainly(text, date);
    if (text.size() > 5 && datewheel::isADate(text) != plainlyADate) {
        fail(plainlyADate ? "a date was rejected" : "a non-date was accepted", text);
    }
    if (!plainlyADate) {
        if (!name.empty()) {
            fail("a non-date was named", text);
        }
        return 0;
    }
    if (name != reference::weekdayName(date.year, date.month, date.day)) {
        fail(name.empty() ? "a date got no name" : "a date got the wrong name", text);
    }
    const datewheel::Serial serial =
        datewheel::dayNumber(date.day, date.month, static_cast<datewheel::Year>(date.year), date.year < 0);
    if (serial != reference::serialNumber(date.year, date.month, date.day)) {
        fail("a date got the wrong day number", text);
    }
    return 0;
}
