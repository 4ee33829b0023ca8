// What the calendar does not do inline: the report of a broken precondition.
#include <cstdio>
#include <cstdlib>

#include <datewheel/calendar.hpp>

namespace datewheel::detail {

void preconditionFailed(const char* function, const char* precondition) noexcept {
    // Nothing better is left to do where the report cannot be written.
    static_cast<void>(
        std::fprintf(stderr, "datewheel: precondition of %s failed: %s\n", function, precondition));
    std::abort();
}

}  // namespace datewheel::detail
