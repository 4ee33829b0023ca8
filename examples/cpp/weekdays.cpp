// A program of its own that uses the datewheel library, installed: the
// example of docs/library.md, which CI builds against an installed tree with
// CMake and with pkg-config, runs, and compares with expected-output.txt.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include <datewheel/calendar.hpp>
#include <datewheel/version.hpp>

static_assert(DATEWHEEL_VERSION_MAJOR == 1 && DATEWHEEL_VERSION_MINOR >= 2, "datewheel 1.2 or later");

using datewheel::Date;
using datewheel::Day;
using datewheel::Month;
using datewheel::Weekday;
using datewheel::Year;

// The whole way from a text to its weekday is a constant expression, and so
// is the arithmetic of dates: the day after 12/31/-1 is 01/01/1, a Sunday.
static_assert(datewheel::weekdayOf("12/25/2000") == "Monday");
static_assert(Date::from(Day{31}, Month{12}, Year{-1})->addDays(1)->weekday() == Weekday::sunday);

namespace {

void print(std::string_view label, std::string_view text) {
    std::printf("%.*s: %.*s\n",
                static_cast<int>(label.size()),
                label.data(),
                static_cast<int>(text.size()),
                text.data());
}

// A date as the program writes it, mm/dd/year.
void printDate(std::string_view label, const Date& date) {
    std::printf("%.*s: %02d/%02d/%d, a %.*s\n",
                static_cast<int>(label.size()),
                label.data(),
                date.month().value,
                date.day().value,
                date.year().value,
                static_cast<int>(datewheel::weekdayName(date.weekday()).size()),
                datewheel::weekdayName(date.weekday()).data());
}

}  // namespace

int main() {
    // The weekday of a date text; empty for a text that is not a date.
    print("12/25/2000", datewheel::weekdayOf("12/25/2000"));
    print("01/01/-1", datewheel::weekdayOf("01/01/-1"));

    // Why a text is not a date: the first thing wrong with it, by name.
    print("02/29/2001", datewheel::dateProblemName(datewheel::dateProblem("02/29/2001")));

    // The reading: the first problem, the fields where they stand, and for a
    // date the Date and its weekday by number (0 for Sunday) and by name.
    const datewheel::Reading reading = datewheel::readDate("13/01/2000");
    std::printf("13/01/2000: %.*s, month %d, year %d, %s\n",
                static_cast<int>(datewheel::dateProblemName(reading.problem).size()),
                datewheel::dateProblemName(reading.problem).data(),
                reading.fields.month.value,
                reading.fields.year.value,
                reading.date ? "a date" : "no date");
    const datewheel::Reading leapDay = datewheel::readDate("02/29/1900");
    std::printf("02/29/1900: weekday %d, %.*s, day %d of its year\n",
                leapDay.weekday,
                static_cast<int>(leapDay.name.size()),
                leapDay.name.data(),
                leapDay.date->dayOfYear());

    // A Date is a date of the calendar and nothing else: Date::from and
    // Date::fromSerial give none where the calendar has no such date.
    const std::optional<Date> christmas = Date::from(Day{25}, Month{12}, Year{2000});
    std::printf("12/25/2000 is serial day %lld; 02/29/2001 is %s\n",
                static_cast<long long>(christmas->serial()),
                Date::from(Day{29}, Month{2}, Year{2001}) ? "a date" : "no date");
    printDate("serial day 1", *Date::fromSerial(1));
    printDate("serial day -1", *Date::fromSerial(-1));
    std::printf("serial day 0 is %s\n", Date::fromSerial(0) ? "a date" : "no date");

    // Counting days, over the missing serial 0 too.
    printDate("1,000 days after 12/25/2000", *christmas->addDays(1'000));
    const Date lastOfMinusOne = *Date::from(Day{31}, Month{12}, Year{-1});
    printDate("the day after 12/31/-1", *lastOfMinusOne.addDays(1));
    std::printf("from 12/31/-1 to 12/25/2000: %lld days\n",
                static_cast<long long>(datewheel::daysBetween(lastOfMinusOne, *christmas)));
    std::printf("the last date plus one day is %s\n",
                Date::fromSerial(datewheel::kLastSerial)->addDays(1) ? "a date" : "no date");

    // Weekdays are a type of their own, numbered Sunday first as the program
    // counts them; ISO 8601 numbers them from Monday.
    std::printf("ISO weekday of 12/25/2000: %d\n", datewheel::isoWeekdayNumber(christmas->weekday()));

    // Dates by numbers: a day, a month and a year each have a type of their
    // own, so that daysInMonth(Year{1900}, Month{2}) does not compile.
    std::printf("1900 %s a leap year of %d days; February 1900 has %d days\n",
                datewheel::isLeapYear(Year{1900}) ? "is" : "is not",
                datewheel::daysInYear(Year{1900}),
                datewheel::daysInMonth(Month{2}, Year{1900}));
    std::printf("-4 %s a leap year; -5 %s\n",
                datewheel::isLeapYear(Year{-4}) ? "is" : "is not",
                datewheel::isLeapYear(Year{-5}) ? "is" : "is not");
    const std::int32_t first = datewheel::weekdayNumberOf(Day{1}, Month{1}, Year{1});
    print("01/01/1", datewheel::kWeekdayNames[static_cast<std::size_t>(first)]);
    std::printf("the year after -1 is %d\n", datewheel::nextYear(Year{-1}).value);

    // A step of the program's design, as it names them.
    std::printf("dayNumber(25, 12, 2000) = %lld\n",
                static_cast<long long>(datewheel::dayNumber(Day{25}, Month{12}, Year{2000}, false)));
    return 0;
}
