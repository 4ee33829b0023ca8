// The built program run as a process: exact standard output, empty standard
// error, and the exit status.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "printable.hpp"
#include "process.hpp"

namespace {

using process::kAbilities;
using process::Outcome;
using process::Stdout;

const std::string kUsage = "\nUsage: datewheel mm/dd/[year]\n";

// The longest zero-padded year that one argument can carry here.
const std::string kLongZeros(kAbilities.longestArgument - 16, '0');

Outcome run(const std::vector<std::string>& argv, Stdout mode = Stdout::Pipe) {
    return process::run(DATEWHEEL_BINARY, argv, mode);
}

Outcome runWith(const std::vector<std::string>& arguments, Stdout mode = Stdout::Pipe) {
    std::vector<std::string> argv = {"datewheel"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return run(argv, mode);
}

struct Case {
    std::vector<std::string> arguments;
    std::string out;
};

void expectRuns(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        const Outcome outcome = runWith(c.arguments);
        std::string shown;
        for (const auto& a : c.arguments) {
            shown += " '" + reference::printable(a) + "'";
        }
        EXPECT_EQ(outcome.out, c.out) << "datewheel" << shown;
        EXPECT_EQ(outcome.err, "") << "datewheel" << shown;
        EXPECT_EQ(outcome.status, 0) << "datewheel" << shown;
        EXPECT_FALSE(outcome.timedOut) << "datewheel" << shown;
    }
}

TEST(EndToEnd, NamesTheWeekday) {
    expectRuns({
        {{"12/25/2000"}, "\nMonday\n"},
        {{"02/29/1900"}, "\nWednesday\n"},
        {{"12/31/-1"}, "\nSaturday\n"},
        {{"01/01/1"}, "\nSunday\n"},
        {{"01/01/-999999999"}, "\nThursday\n"},
        {{"12/31/999999999"}, "\nMonday\n"},
        {{"12/25/" + kLongZeros + "2000"}, "\nMonday\n"},  // no limit on leading zeros
    });
}

TEST(EndToEnd, ReportsUsageForTheWrongArgumentCount) {
    expectRuns({
        {{}, kUsage},
        {{"12/25/2000", "12/25/2000"}, kUsage},
        {{"12/25/2000", ""}, kUsage},
    });
}

TEST(EndToEnd, ReportsUsageForTextsThatAreNotDates) {
    expectRuns({
        {{""}, kUsage},
        {{"1/1/1"}, kUsage},  // 5 bytes: no room for a year after the second slash
        {{"12/25/"}, kUsage},
        {{"02/29/2001"}, kUsage},
        {{"12/25/4294967297"}, kUsage},
        {{"12/25/\xb2\x30\x30\x30"}, kUsage},
        {{"--help"}, kUsage},
        {{"12/25/" + std::string(kLongZeros.size(), '9')}, kUsage},
    });
}

// Windows used to give the program its argument through the ANSI code page,
// which turns characters that it lacks into "best fit" look-alikes: the
// full-width digits of "１２/25/2000" became "12", so the text was named a
// Monday, and "12/25/−1", with a minus sign (U+2212), a Sunday. Each is a
// text that is not a date, on every platform. The last one ends in an
// unpaired surrogate, which Windows command lines can hold and UTF-8 cannot.
TEST(EndToEnd, ReportsUsageForLookAlikesOfDigitsAndSigns) {
    expectRuns({
        {{"\uFF11\uFF12/25/2000"}, kUsage},    // full-width digits one and two
        {{"12\uFF0F25/2000"}, kUsage},         // full-width solidus
        {{"12/25/\u22121"}, kUsage},           // minus sign
        {{"12/25/\uFF0D1"}, kUsage},           // full-width hyphen-minus
        {{"12/25/2000\xed\xa0\x80"}, kUsage},  // U+D800, unpaired (as WTF-8)
    });
}

TEST(EndToEnd, ReportsUsageForAnEmptyArgumentVector) {
    if (!kAbilities.emptyArgumentVector) {
        GTEST_SKIP() << "a program always has argv[0] on this platform";
    }
    const Outcome outcome = run({});
    EXPECT_EQ(outcome.out, kUsage);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.status, 0);
}

// A report that cannot be written is a failure, never status 0: on a full
// disk, on an output opened for reading only (which every platform can give
// the child), and on none at all. Windows used to skip this test, so a
// Windows build that reported a failed write as success passed.
TEST(EndToEnd, FailsWhenStandardOutputCannotBeWritten) {
    struct Output {
        Stdout mode;
        const char* name;
    };
    const Output outputs[] = {
        {Stdout::ReadOnly, "an output opened for reading only"},
        {Stdout::FullDevice, "/dev/full"},
        {Stdout::Closed, "a closed standard output"},
    };
    for (const auto& [mode, name] : outputs) {
        if (!process::available(mode)) {
            std::printf("not tried here: %s\n", name);
            continue;
        }
        for (const std::vector<std::string>& arguments : {std::vector<std::string>{"12/25/2000"},
                                                          std::vector<std::string>{"12/25/0"},
                                                          std::vector<std::string>{}}) {
            const Outcome outcome = runWith(arguments, mode);
            EXPECT_EQ(outcome.status, 1) << name;
            EXPECT_EQ(outcome.err, "") << name;
        }
    }
}

}  // namespace
