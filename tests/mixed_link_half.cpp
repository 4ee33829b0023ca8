// One half of a program whose objects differ in DATEWHEEL_PRECONDITIONS:
// compiled once with the checks (DATEWHEEL_MIXED_CHECKS=1) and once without,
// each a function that calls the same step. Inlining is off for these, as in
// a debug build, so that each object holds the step as a function of its own
// for the linker to choose from.
#undef DATEWHEEL_PRECONDITIONS
#define DATEWHEEL_PRECONDITIONS DATEWHEEL_MIXED_CHECKS

#include <datewheel/steps.hpp>
#include "mixed_link.hpp"

#if DATEWHEEL_MIXED_CHECKS
long long dayNumberWithChecks(int month) {
#else
long long dayNumberWithoutChecks(int month) {
#endif
    return datewheel::dayNumber(datewheel::Day{1}, datewheel::Month{month}, datewheel::Year{2000}, false);
}
