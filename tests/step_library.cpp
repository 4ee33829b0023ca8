// A shared library that calls a step of the calendar, compiled as the test
// build compiles (for debugging, the checks on): it links only where
// libdatewheel.a, which the checks call into, is position-independent.
#include "step_library.hpp"
#include <datewheel/steps.hpp>

long long stepLibraryDayNumber(int day, int month, int year) {
    return datewheel::dayNumber(
        datewheel::Day{day}, datewheel::Month{month}, datewheel::Year{year}, year < 0);
}
