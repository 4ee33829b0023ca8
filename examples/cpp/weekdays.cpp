// A program of its own that uses the datewheel library, installed: the
// example of docs/library.md, which CI builds against an installed tree with
// CMake and with pkg-config, runs, and compares with expected-output.txt.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include <datewheel/calendar.hpp>
#include <datewheel/version.hpp>

static_assert(DATEWHEEL_VERSION_MAJOR == 1 && DATEWHEEL_VERSION_MINOR >= 1, "datewheel 1.1 or later");

// The whole way from a text to its weekday is a constant expression.
static_assert(datewheel::weekdayOf("12/25/2000") == "Monday");

namespace {

void print(std::string_view label, std::string_view text) {
    std::printf("%.*s: %.*s\n",
                static_cast<int>(label.size()),
                label.data(),
                static_cast<int>(text.size()),
                text.data());
}

}  // namespace

int main() {
    // The weekday of a date text; empty for a text that is not a date.
    print("12/25/2000", datewheel::weekdayOf("12/25/2000"));
    print("01/01/-1", datewheel::weekdayOf("01/01/-1"));

    // Why a text is not a date: the first thing wrong with it, by name.
    print("02/29/2001", datewheel::dateProblemName(datewheel::dateProblem("02/29/2001")));

    // The reading: the first problem, the fields where they stand, and for a
    // date its weekday by number (0 for Sunday) and by name.
    const datewheel::Reading reading = datewheel::readDate("13/01/2000");
    std::printf("13/01/2000: %.*s, month %d, year %d\n",
                static_cast<int>(datewheel::dateProblemName(reading.problem).size()),
                datewheel::dateProblemName(reading.problem).data(),
                reading.fields.month.value,
                reading.fields.year.value);
    const datewheel::Reading date = datewheel::readDate("02/29/1900");
    std::printf(
        "02/29/1900: weekday %d, %.*s\n", date.weekday, static_cast<int>(date.name.size()), date.name.data());

    // Dates by numbers: a day, a month and a year each have a type of their
    // own, so that daysInMonth(Year{1900}, Month{2}) does not compile.
    using datewheel::Day;
    using datewheel::Month;
    using datewheel::Year;
    std::printf("February 1900 has %d days\n", datewheel::daysInMonth(Month{2}, Year{1900}));
    const std::int32_t first = datewheel::weekdayNumberOf(Day{1}, Month{1}, Year{1});
    print("01/01/1", datewheel::kWeekdayNames[static_cast<std::size_t>(first)]);
    std::printf("the year after -1 is %d\n", datewheel::nextYear(Year{-1}).value);
    return 0;
}
