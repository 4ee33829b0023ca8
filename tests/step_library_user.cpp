// A program that uses the shared library of step_library.cpp:
//
//   datewheel_step_library_user DAY MONTH YEAR
//
// prints the library's dayNumber of that date.
#include <cstdio>
#include <string>

#include "step_library.hpp"

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: datewheel_step_library_user DAY MONTH YEAR\n");
        return 2;
    }
    std::printf("%lld\n", stepLibraryDayNumber(std::stoi(argv[1]), std::stoi(argv[2]), std::stoi(argv[3])));
    return 0;
}
