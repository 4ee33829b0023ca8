// What the web page asks of the calendar, exported from a WebAssembly module
// built with the unchanged calendar library. Texts cross as UTF-8 bytes in
// the module's memory, which JavaScript borrows with allocate() and gives
// back with release(); see web/calendar.js. Every export is a thin call into
// the library: the rules are all there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "calendar.hpp"

#define DATEWHEEL_EXPORT(name) __attribute__((export_name(#name)))

extern "C" {

// Room for `size` bytes, or null.
DATEWHEEL_EXPORT(allocate) char* allocate(std::size_t size) { return static_cast<char*>(std::malloc(size)); }

DATEWHEEL_EXPORT(release) void release(char* bytes) { std::free(bytes); }

// Everything the page shows for a text, from one pass over it in the
// module: its weekday name, its fields and its problem.
struct Reading {
    std::int32_t month;
    std::int32_t day;
    std::int32_t year;
    std::int32_t nameLength;
    std::int32_t problemLength;
    char name[9];      // "Wednesday", the longest
    char problem[15];  // "dayPastMonthEnd", the longest
};

// Writes the reading of the date text [text, text + size) to `reading`.
DATEWHEEL_EXPORT(readText)
void readText(const char* text, std::size_t size, Reading* reading) {
    const std::string date(text, size);
    const std::string_view name = datewheel::weekdayOf(date);
    const datewheel::DateFields fields = datewheel::dateFields(date);
    const std::string_view problem = datewheel::dateProblemName(datewheel::dateProblem(date));
    reading->month = fields.month;
    reading->day = fields.day;
    reading->year = fields.year;
    reading->nameLength = static_cast<std::int32_t>(name.size());
    reading->problemLength = static_cast<std::int32_t>(problem.size());
    std::memcpy(reading->name, name.data(), name.size());
    std::memcpy(reading->problem, problem.data(), problem.size());
}

DATEWHEEL_EXPORT(daysInMonth)
std::int32_t daysInMonth(std::int32_t month, std::int32_t year) {
    return datewheel::daysInMonth(month, year);
}

DATEWHEEL_EXPORT(nextYear) std::int32_t nextYear(std::int32_t year) { return datewheel::nextYear(year); }

DATEWHEEL_EXPORT(previousYear) std::int32_t previousYear(std::int32_t year) {
    return datewheel::previousYear(year);
}

}  // extern "C"
