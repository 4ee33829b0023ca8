// What the web page and the npm package ask of the calendar, exported from a
// WebAssembly module built with the unchanged calendar library. Texts cross
// as UTF-8 bytes in the module's memory, which JavaScript borrows with
// allocate() and gives back with release(); answers are written to a record
// there that JavaScript allocated once and reads in place (see
// web/module/calendar.js). Every export is a thin call into the library, or
// a constant of it: the rules are all there.
//
// Serial day numbers and counts of days reach beyond 32 bits, so they cross
// as doubles, which hold every integer up to 2^53 exactly: a JavaScript
// number as it is, where an i64 would cross as a BigInt, which costs node
// about eight times as much (docs/performance.md).
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include <datewheel/calendar.hpp>
#include "usage.hpp"

#define DATEWHEEL_EXPORT(name) __attribute__((export_name(#name)))

namespace {

// One answer of the calendar: a date, or the reading of a text with the
// fields that stand in their places. The serial number, beyond 32 bits, is a
// double; calendar.js reads it through a Float64Array and the rest through an
// Int32Array.
struct Answer {
    double serial;           // [kFirstSerial, -1] or [1, kLastSerial]; 0 for no date
    std::int32_t year;       // [kMinYear, -1] or [1, kMaxYear], or 0
    std::int32_t month;      // [1, 12], or 0
    std::int32_t day;        // [1, 31], or 0: not 0 exactly for a date
    std::int32_t weekday;    // [0, 6], Sunday first, as kWeekdayNames; -1 for no date
    std::int32_t dayOfYear;  // [1, 366]; 0 for no date
    std::int32_t problem;    // the reading's problem, its place in kDateProblemNames
};

// The record's layout, for calendar.js: its size, then the offset of each
// field in the order of the struct.
static_assert(sizeof(std::size_t) == sizeof(std::int32_t), "calendar.js reads the layout as 32-bit numbers");
constexpr std::array<std::size_t, 8> kAnswerLayout = {
    sizeof(Answer),
    offsetof(Answer, serial),
    offsetof(Answer, year),
    offsetof(Answer, month),
    offsetof(Answer, day),
    offsetof(Answer, weekday),
    offsetof(Answer, dayOfYear),
    offsetof(Answer, problem),
};

// The calendar's limits, which the page's texts state: the first and last
// year, the months of a year, and the days of the longest month.
constexpr std::array<std::int32_t, 4> kLimits = {
    datewheel::kMinYear,
    datewheel::kMaxYear,
    datewheel::kMonthsInYear,
    datewheel::kLongestMonth,
};

// The integer that `number` is, where it is one within `limit` of 0 (limit
// below 2^53); nothing for any other double, NaN and the infinities among
// them, which no cast may reach.
std::optional<std::int64_t> integerWithin(double number, std::int64_t limit) {
    const auto bound = static_cast<double>(limit);
    if (!(number >= -bound && number <= bound) || std::trunc(number) != number) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(number);
}

// Writes `date` and its weekday to `answer` (a reading has found the
// weekday already, and need not find it again): 1, for the exports that
// answer whether there was a date.
std::int32_t write(datewheel::Date date, std::int32_t weekday, Answer* answer) {
    answer->year = date.year().value;
    answer->month = date.month().value;
    answer->day = date.day().value;
    answer->weekday = weekday;
    answer->dayOfYear = date.dayOfYear();
    answer->serial = static_cast<double>(date.serial());
    answer->problem = static_cast<std::int32_t>(datewheel::DateProblem::none);
    return 1;
}

std::int32_t writeIf(std::optional<datewheel::Date> date, Answer* answer) {
    return date ? write(*date, static_cast<std::int32_t>(date->weekday()), answer) : 0;
}

std::optional<datewheel::Date> dateFrom(std::int32_t day, std::int32_t month, std::int32_t year) {
    return datewheel::Date::from(datewheel::Day{day}, datewheel::Month{month}, datewheel::Year{year});
}

// The days between the first and the last date of the calendar: no count of
// days larger than this leads from a date to a date.
constexpr std::int64_t kLongestCount = datewheel::kLastSerial - datewheel::kFirstSerial;

}  // namespace

extern "C" {

// Room for `size` bytes, or null.
DATEWHEEL_EXPORT(allocate) char* allocate(std::size_t size) { return static_cast<char*>(std::malloc(size)); }

DATEWHEEL_EXPORT(release) void release(char* bytes) { std::free(bytes); }

// Where the layout of the answer record lies in the module's memory: eight
// 32-bit numbers (kAnswerLayout; size_t has 32 bits in wasm32).
DATEWHEEL_EXPORT(answerLayout) const std::size_t* answerLayout() { return kAnswerLayout.data(); }

// Where the calendar's limits lie: four 32-bit numbers (kLimits).
DATEWHEEL_EXPORT(limits) const std::int32_t* limits() { return kLimits.data(); }

// The program's usage line, without its line ends: its bytes and their number.
DATEWHEEL_EXPORT(usageLine) const char* usageLine() { return datewheel::kUsageLine.data(); }
DATEWHEEL_EXPORT(usageLineLength) std::size_t usageLineLength() { return datewheel::kUsageLine.size(); }

// Writes the reading of the date text [text, text + size) to `answer`, an
// Answer record: the fields where they stand, the problem, and for a date
// its weekday, day of the year and serial number. The text is read once,
// where it lies. With the whole reading inlined here (flatten), its parts
// pass fewer structs through the module's stack: read() an eighth faster in
// node (web/bench/calendar.mjs), and the module smaller at -O2.
DATEWHEEL_EXPORT(readText)
__attribute__((flatten)) void readText(const char* text, std::size_t size, Answer* answer) {
    const datewheel::Reading read = datewheel::readDate({text, size});
    if (read.date) {
        write(*read.date, read.weekday, answer);
        return;
    }
    answer->year = read.fields.year.value;
    answer->month = read.fields.month.value;
    answer->day = read.fields.day.value;
    answer->weekday = -1;
    answer->dayOfYear = 0;
    answer->serial = 0;
    answer->problem = static_cast<std::int32_t>(read.problem);
}

// The library's problem names, in the order of its DateProblem ("none"
// first), and its weekday names, Sunday first: their number, and the bytes
// and length of the one at `index` (null and 0 for an index past the last).
DATEWHEEL_EXPORT(problemNameCount) std::size_t problemNameCount() {
    return datewheel::kDateProblemNames.size();
}

DATEWHEEL_EXPORT(problemName) const char* problemName(std::size_t index) {
    return index < datewheel::kDateProblemNames.size() ? datewheel::kDateProblemNames[index].data() : nullptr;
}

DATEWHEEL_EXPORT(problemNameLength) std::size_t problemNameLength(std::size_t index) {
    return index < datewheel::kDateProblemNames.size() ? datewheel::kDateProblemNames[index].size() : 0;
}

DATEWHEEL_EXPORT(weekdayNameCount) std::size_t weekdayNameCount() { return datewheel::kWeekdayNames.size(); }

DATEWHEEL_EXPORT(weekdayName) const char* weekdayName(std::size_t index) {
    return index < datewheel::kWeekdayNames.size() ? datewheel::kWeekdayNames[index].data() : nullptr;
}

DATEWHEEL_EXPORT(weekdayNameLength) std::size_t weekdayNameLength(std::size_t index) {
    return index < datewheel::kWeekdayNames.size() ? datewheel::kWeekdayNames[index].size() : 0;
}

// Dates, each written to `answer` where there is one: 1 then, else 0. The
// date day/month/year (Date::from); the date of a serial number
// (Date::fromSerial), nothing for one that is not an integer; and the date
// `days` days after day/month/year (Date::addDays), nothing where that is no
// date, where `days` is not an integer, or past either end.
DATEWHEEL_EXPORT(dateOf)
std::int32_t dateOf(std::int32_t day, std::int32_t month, std::int32_t year, Answer* answer) {
    return writeIf(dateFrom(day, month, year), answer);
}

DATEWHEEL_EXPORT(dateOfSerial) std::int32_t dateOfSerial(double serial, Answer* answer) {
    const std::optional<std::int64_t> number = integerWithin(serial, -datewheel::kFirstSerial);
    return writeIf(number ? datewheel::Date::fromSerial(*number) : std::nullopt, answer);
}

DATEWHEEL_EXPORT(addDays)
std::int32_t addDays(std::int32_t day, std::int32_t month, std::int32_t year, double days, Answer* answer) {
    const std::optional<datewheel::Date> date = dateFrom(day, month, year);
    const std::optional<std::int64_t> count = integerWithin(days, kLongestCount);
    return writeIf(date && count ? date->addDays(*count) : std::nullopt, answer);
}

// The days from one date to another (daysBetween), exact as a double; NaN
// where either is no date.
DATEWHEEL_EXPORT(daysBetween)
double daysBetween(std::int32_t fromDay,
                   std::int32_t fromMonth,
                   std::int32_t fromYear,
                   std::int32_t toDay,
                   std::int32_t toMonth,
                   std::int32_t toYear) {
    const std::optional<datewheel::Date> from = dateFrom(fromDay, fromMonth, fromYear);
    const std::optional<datewheel::Date> to = dateFrom(toDay, toMonth, toYear);
    return from && to ? static_cast<double>(datewheel::daysBetween(*from, *to)) : std::nan("");
}

// The weekday of a date given by its numbers: 0 for Sunday to 6 for
// Saturday, or -1 where the calendar has no such date.
DATEWHEEL_EXPORT(weekdayNumberOf)
std::int32_t weekdayNumberOf(std::int32_t day, std::int32_t month, std::int32_t year) {
    return datewheel::weekdayNumberOf(datewheel::Day{day}, datewheel::Month{month}, datewheel::Year{year});
}

DATEWHEEL_EXPORT(daysInMonth)
std::int32_t daysInMonth(std::int32_t month, std::int32_t year) {
    return datewheel::daysInMonth(datewheel::Month{month}, datewheel::Year{year});
}

// Whether a year has a 29 February, 1 or 0, and its days: 365, 366, or 0
// for a year that the calendar lacks.
DATEWHEEL_EXPORT(isLeapYear) std::int32_t isLeapYear(std::int32_t year) {
    return datewheel::isLeapYear(datewheel::Year{year}) ? 1 : 0;
}

DATEWHEEL_EXPORT(daysInYear) std::int32_t daysInYear(std::int32_t year) {
    return datewheel::daysInYear(datewheel::Year{year});
}

DATEWHEEL_EXPORT(nextYear) std::int32_t nextYear(std::int32_t year) {
    return datewheel::nextYear(datewheel::Year{year}).value;
}

DATEWHEEL_EXPORT(previousYear) std::int32_t previousYear(std::int32_t year) {
    return datewheel::previousYear(datewheel::Year{year}).value;
}

}  // extern "C"
