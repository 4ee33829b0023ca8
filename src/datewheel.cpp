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
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <datewheel/calendar.hpp>
#include "platform.hpp"
#include "usage.hpp"

namespace {

using datewheel::writeToStdout;

// The exit status of a run whose report was, or was not, written completely.
int statusAfter(bool written) { return written ? EXIT_SUCCESS : EXIT_FAILURE; }

// An empty line, then the usage line, put together at compile time so that
// it is written with one call.
constexpr auto kUsageReport = [] {
    std::array<char, datewheel::kUsageLine.size() + 2> report{};
    report.front() = '\n';
    std::copy(datewheel::kUsageLine.begin(), datewheel::kUsageLine.end(), report.begin() + 1);
    report.back() = '\n';
    return report;
}();

[[noreturn]] void printUsage() {
    std::exit(statusAfter(writeToStdout({kUsageReport.data(), kUsageReport.size()})));
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::optional<std::string> date = datewheel::onlyArgument(argc, argv);
    if (!date) {
        printUsage();
    }
    const std::string_view name = datewheel::weekdayOf(*date);
    if (name.empty()) {
        printUsage();
    }
    // An empty line, then the name on a line of its own: at most 11 bytes,
    // which the string holds without allocating.
    std::string report = "\n";
    report += name;
    report += '\n';
    return statusAfter(writeToStdout(report));
}
