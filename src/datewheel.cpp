// datewheel: names the weekday of a date given on the command line.
//
//   $ datewheel 12/25/2000
//
//   Monday
//
// Anything but exactly one acceptable date argument gets the usage report.
// Both reports go to standard output with exit status 0; standard error is
// never written. The one exception to status 0 is a report that could not be
// written completely, which ends with status 1.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "calendar.hpp"

namespace {

// Writes all of `text` to standard output, straight to the file descriptor:
// one report per run needs no stdio buffer. False when any byte could not be
// written (a full disk, a closed descriptor).
bool writeToStdout(const std::string& text) {
    const char* next = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, next, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Writes an empty line, then `line` on a line of its own; answers the exit
// status that says whether that worked.
int report(const std::string& line) {
    return writeToStdout("\n" + line + "\n") ? EXIT_SUCCESS : EXIT_FAILURE;
}

[[noreturn]] void printUsage() {
    // The brackets are part of the text, although the year is required.
    std::exit(report("Usage: datewheel mm/dd/[year]"));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        printUsage();
    }
    const std::string name = datewheel::weekdayOf(argv[1]);
    if (name.empty()) {
        printUsage();
    }
    return report(name);
}
