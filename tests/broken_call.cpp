// Calls one function of the calendar against its precondition, chosen by
// name, for the tests of the precondition checks. Built with the checks on,
// whatever the build: a check that fires ends the run with its report on
// standard error; one that does not lets the call answer, which is printed.
//
//   datewheel_broken_call NAME
#include <cstdio>
#include <cstring>
#include <string>

#include <datewheel/calendar.hpp>

#if !DATEWHEEL_PRECONDITIONS
#error "datewheel_broken_call needs the precondition checks on"
#endif

namespace {

using datewheel::Day;
using datewheel::Month;
using datewheel::Year;

struct Call {
    const char* name;
    long long (*call)(int zero);  // zero is 0, from the command line: no call is a constant
};

// clang-format off
const Call kCalls[] = {
    {"leapDays-year-0", [](int zero) -> long long { return datewheel::leapDays(zero); }},
    {"positiveDaysThisYear-month-0", [](int zero) -> long long { return datewheel::positiveDaysThisYear(Day{1}, Month{zero}, 2000); }},
    {"positiveDaysThisYear-day-30-february", [](int zero) -> long long { return datewheel::positiveDaysThisYear(Day{30 + zero}, Month{2}, 2000); }},
    {"negativeDaysThisYear-month-13", [](int zero) -> long long { return datewheel::negativeDaysThisYear(Day{1}, Month{13 + zero}, 2000); }},
    {"dayNumber-month-13", [](int zero) -> long long { return datewheel::dayNumber(Day{1}, Month{13 + zero}, Year{2000}, false); }},
    {"dayNumber-day-0", [](int zero) -> long long { return datewheel::dayNumber(Day{zero}, Month{1}, Year{2000}, false); }},
    {"dayNumber-year-0", [](int zero) -> long long { return datewheel::dayNumber(Day{1}, Month{1}, Year{zero}, false); }},
    {"dayNumber-flag-disagrees", [](int zero) -> long long { return datewheel::dayNumber(Day{1}, Month{1}, Year{2000 + zero}, true); }},
    {"weekdayNumber-serial-0", [](int zero) -> long long { return datewheel::weekdayNumber(zero, false); }},
    {"weekdayName-flag-disagrees", [](int zero) -> long long { return static_cast<long long>(datewheel::weekdayName(7 + zero, true).size()); }},
    {"isADayNum-year-0", [](int zero) -> long long { return datewheel::isADayNum("29", Year{zero}, Month{2}, false); }},
    {"isADayNum-flag-disagrees", [](int zero) -> long long { return datewheel::isADayNum("29", Year{-1 + zero}, Month{2}, false); }},
    {"dateProblemName-not-a-problem", [](int zero) -> long long { return static_cast<long long>(datewheel::dateProblemName(static_cast<datewheel::DateProblem>(17 + zero)).size()); }},
};
// clang-format on

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 3) {
        for (const Call& c : kCalls) {
            if (std::strcmp(c.name, argv[1]) == 0) {
                std::printf("%lld", c.call(std::stoi(argv[2])));
                return 0;
            }
        }
    }
    std::fprintf(stderr, "usage: datewheel_broken_call NAME 0\n");
    return 2;
}
