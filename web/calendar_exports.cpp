// What the web page asks of the calendar, exported from a WebAssembly module
// built with the unchanged calendar library (src/calendar.cpp). Texts cross
// as UTF-8 bytes in the module's memory, which JavaScript borrows with
// allocate() and gives back with release(); see web/calendar.js.
#include <cstddef>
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

// Writes the weekday name of the date text [text, text + size) to `name`,
// which has room for 9 bytes ("Wednesday"), and answers its length; 0 when
// the text is not a date. Any bytes are allowed, as on the command line.
DATEWHEEL_EXPORT(weekdayOfText)
std::size_t weekdayOfText(const char* text, std::size_t size, char* name) {
    const std::string_view weekday = datewheel::weekdayOf(std::string(text, size));
    std::memcpy(name, weekday.data(), weekday.size());
    return weekday.size();
}

// The days of `month` in `year`, [28, 31], as the date check counts them; 0
// when the year (0, or beyond the range) or the month does not exist.
DATEWHEEL_EXPORT(daysInMonth) int daysInMonth(int month, int year) {
    if (!datewheel::isAYear(std::to_string(year))) {
        return 0;
    }
    for (int day = 31; day >= 28; --day) {
        if (datewheel::isADayNum(std::to_string(day), year, month, year < 0)) {
            return day;
        }
    }
    return 0;
}

}  // extern "C"
