// What the web page asks of the calendar, exported from a WebAssembly module
// built with the unchanged calendar library. Texts cross as UTF-8 bytes in
// the module's memory, which JavaScript borrows with allocate() and gives
// back with release(); see web/calendar.js. Every export is a thin call into
// the library, or a constant of it: the rules are all there.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <datewheel/calendar.hpp>
#include "usage.hpp"

#define DATEWHEEL_EXPORT(name) __attribute__((export_name(#name)))

namespace {

// The length of the longest of `names`.
template <std::size_t N>
constexpr std::size_t longest(const std::array<std::string_view, N>& names) {
    std::size_t length = 0;
    for (const std::string_view name : names) {
        length = std::max(length, name.size());
    }
    return length;
}

// Everything the page shows for a text: its weekday name, its fields and its
// problem. The rooms for the names are as long as the longest name that the
// library has, so every name fits whole, and a longer name grows the record.
struct Reading {
    std::int32_t month;
    std::int32_t day;
    std::int32_t year;
    std::int32_t weekday;  // [0, 6], Sunday first, as kWeekdayNames; -1 for no date
    std::int32_t nameLength;
    std::int32_t problemLength;
    char name[longest(datewheel::kWeekdayNames)];
    char problem[longest(datewheel::kDateProblemNames)];
};

// Copies `text` into `room`, never past its end. The rooms are sized so that
// nothing is ever cut; the bound is kept all the same.
template <std::size_t N>
std::int32_t copyInto(char (&room)[N], std::string_view text) {
    return static_cast<std::int32_t>(text.copy(room, N));
}

// The record's layout, for calendar.js: its size and alignment, then the
// offset of each field in the order of the struct.
static_assert(sizeof(std::size_t) == sizeof(std::int32_t), "calendar.js reads the layout as 32-bit numbers");
constexpr std::array<std::size_t, 10> kReadingLayout = {
    sizeof(Reading),
    alignof(Reading),
    offsetof(Reading, month),
    offsetof(Reading, day),
    offsetof(Reading, year),
    offsetof(Reading, weekday),
    offsetof(Reading, nameLength),
    offsetof(Reading, problemLength),
    offsetof(Reading, name),
    offsetof(Reading, problem),
};

// The calendar's limits, which the page's texts state: the first and last
// year, the months of a year, and the days of the longest month.
constexpr std::array<std::int32_t, 4> kLimits = {
    datewheel::kMinYear,
    datewheel::kMaxYear,
    datewheel::kMonthsInYear,
    datewheel::kLongestMonth,
};

}  // namespace

extern "C" {

// Room for `size` bytes, or null.
DATEWHEEL_EXPORT(allocate) char* allocate(std::size_t size) { return static_cast<char*>(std::malloc(size)); }

DATEWHEEL_EXPORT(release) void release(char* bytes) { std::free(bytes); }

// Where the layout of readText's record lies in the module's memory: ten
// 32-bit numbers (kReadingLayout; size_t has 32 bits in wasm32).
DATEWHEEL_EXPORT(readingLayout) const std::size_t* readingLayout() { return kReadingLayout.data(); }

// Where the calendar's limits lie: four 32-bit numbers (kLimits).
DATEWHEEL_EXPORT(limits) const std::int32_t* limits() { return kLimits.data(); }

// The program's usage line, without its line ends: its bytes and their number.
DATEWHEEL_EXPORT(usageLine) const char* usageLine() { return datewheel::kUsageLine.data(); }
DATEWHEEL_EXPORT(usageLineLength) std::size_t usageLineLength() { return datewheel::kUsageLine.size(); }

// Writes the reading of the date text [text, text + size) to `reading`,
// which has the room and alignment that readingLayout() gives. The text is
// read once, where it lies.
DATEWHEEL_EXPORT(readText)
void readText(const char* text, std::size_t size, Reading* reading) {
    const datewheel::Reading read = datewheel::readDate({text, size});
    reading->month = read.fields.month.value;
    reading->day = read.fields.day.value;
    reading->year = read.fields.year.value;
    reading->weekday = read.weekday;
    reading->nameLength = copyInto(reading->name, read.name);
    reading->problemLength = copyInto(reading->problem, datewheel::dateProblemName(read.problem));
}

// The library's problem names, in the order of its DateProblem ("none"
// first): their number, and the bytes and length of the one at `index`
// (null and 0 for an index past the last).
DATEWHEEL_EXPORT(problemNameCount) std::size_t problemNameCount() {
    return datewheel::kDateProblemNames.size();
}

DATEWHEEL_EXPORT(problemName) const char* problemName(std::size_t index) {
    return index < datewheel::kDateProblemNames.size() ? datewheel::kDateProblemNames[index].data() : nullptr;
}

DATEWHEEL_EXPORT(problemNameLength) std::size_t problemNameLength(std::size_t index) {
    return index < datewheel::kDateProblemNames.size() ? datewheel::kDateProblemNames[index].size() : 0;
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

DATEWHEEL_EXPORT(nextYear) std::int32_t nextYear(std::int32_t year) {
    return datewheel::nextYear(datewheel::Year{year}).value;
}

DATEWHEEL_EXPORT(previousYear) std::int32_t previousYear(std::int32_t year) {
    return datewheel::previousYear(datewheel::Year{year}).value;
}

}  // extern "C"
