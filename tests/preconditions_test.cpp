// The precondition checks: each stops a call that breaks it, naming the
// function and the precondition, and the test build has them on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <datewheel/calendar.hpp>
#include "process.hpp"

namespace {

// The first line of a text, without its line end ("\n", or "\r\n" where the C
// library writes text so, as on Windows).
std::string firstLine(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

TEST(Preconditions, AreCheckedInTheTestBuild) { EXPECT_EQ(DATEWHEEL_PRECONDITIONS, 1); }

TEST(Preconditions, StopACallThatBreaksOne) {
    struct Case {
        std::string call;
        std::string report;
    };
    const std::string dayInMonth = "month in [1, 12], day in [1, length of the month]";
    const std::vector<Case> cases = {
        {"leapDays-year-0", "leapDays failed: year >= 1"},
        {"positiveDaysThisYear-month-0", "positiveDaysThisYear failed: " + dayInMonth},
        {"positiveDaysThisYear-day-30-february", "positiveDaysThisYear failed: " + dayInMonth},
        {"negativeDaysThisYear-month-13", "negativeDaysThisYear failed: " + dayInMonth},
        {"dayNumber-month-13", "dayNumber failed: " + dayInMonth},
        {"dayNumber-day-0", "dayNumber failed: " + dayInMonth},
        {"dayNumber-year-0",
         "dayNumber failed: year in [kMinYear, kMaxYear], not 0, and negativeYear == (year < 0)"},
        {"dayNumber-flag-disagrees",
         "dayNumber failed: year in [kMinYear, kMaxYear], not 0, and negativeYear == (year < 0)"},
        {"weekdayNumber-serial-0", "weekdayNumber failed: serial != 0, negativeYear == (serial < 0)"},
        {"weekdayName-flag-disagrees", "weekdayName failed: serial != 0, negativeYear == (serial < 0)"},
        {"isADayNum-year-0", "isADayNum failed: year != 0, negativeYear == (year < 0)"},
        {"isADayNum-flag-disagrees", "isADayNum failed: year != 0, negativeYear == (year < 0)"},
        {"dateProblemName-not-a-problem", "dateProblemName failed: problem is one of DateProblem's"},
    };
    for (const auto& [call, report] : cases) {
        const process::Outcome outcome =
            process::run(DATEWHEEL_BROKEN_CALL, {"datewheel_broken_call", call, "0"});
        EXPECT_FALSE(outcome.timedOut) << call;
        EXPECT_NE(outcome.status, 0) << call;
        EXPECT_EQ(outcome.out, "") << call;
        // The report's line, whatever the platform's abort adds after it.
        EXPECT_EQ(firstLine(outcome.err), "datewheel: precondition of " + report) << call;
    }
}

// The helper itself: a call that keeps to the preconditions answers.
TEST(Preconditions, LetACallThatKeepsThemAnswer) {
    const process::Outcome outcome =
        process::run(DATEWHEEL_BROKEN_CALL, {"datewheel_broken_call", "leapDays-year-0", "5"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "1");  // leapDays(5): year 4
    EXPECT_EQ(outcome.err, "");
}

// A program whose objects differ in the setting: each keeps its own, in
// either order of the link, where one inline function would otherwise serve
// both (the first that the linker met: the checks everywhere, or nowhere).
TEST(Preconditions, EachObjectKeepsItsOwnInEitherLinkOrder) {
    const std::string broken =
        "datewheel: precondition of dayNumber failed: month in [1, 12], day in [1, length of the month]";
    for (const char* program : {DATEWHEEL_MIXED_LINK_CHECKED_FIRST, DATEWHEEL_MIXED_LINK_UNCHECKED_FIRST}) {
        const process::Outcome checked = process::run(program, {"datewheel_mixed_link", "checked", "13"});
        EXPECT_FALSE(checked.timedOut) << program;
        EXPECT_NE(checked.status, 0) << program;
        EXPECT_EQ(checked.out, "") << program;
        EXPECT_EQ(firstLine(checked.err), broken) << program;

        const process::Outcome unchecked = process::run(program, {"datewheel_mixed_link", "unchecked", "13"});
        EXPECT_EQ(unchecked.status, 0) << program;
        EXPECT_EQ(unchecked.out, "0") << program;  // the number that no date has
        EXPECT_EQ(unchecked.err, "") << program;

        for (const char* setting : {"checked", "unchecked"}) {
            const process::Outcome kept = process::run(program, {"datewheel_mixed_link", setting, "12"});
            EXPECT_EQ(kept.status, 0) << program << ' ' << setting;
            EXPECT_EQ(kept.out, "730470") << program << ' ' << setting;  // 12/01/2000
        }
    }
}

}  // namespace
