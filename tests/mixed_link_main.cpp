// A program linked from an object with the precondition checks and one
// without, in the order that its build names (tests/CMakeLists.txt):
//
//   datewheel_mixed_link checked|unchecked MONTH
//
// prints dayNumber of the first of MONTH 2000 as the object of that setting
// calls it; a check that fires ends the run with its report instead.
#include <cstdio>
#include <cstring>
#include <string>

#include "mixed_link.hpp"

int main(int argc, char* argv[]) {
    if (argc == 3 && (std::strcmp(argv[1], "checked") == 0 || std::strcmp(argv[1], "unchecked") == 0)) {
        const int month = std::stoi(argv[2]);
        const bool checked = std::strcmp(argv[1], "checked") == 0;
        std::printf("%lld", checked ? dayNumberWithChecks(month) : dayNumberWithoutChecks(month));
        return 0;
    }
    std::fprintf(stderr, "usage: datewheel_mixed_link checked|unchecked MONTH\n");
    return 2;
}
