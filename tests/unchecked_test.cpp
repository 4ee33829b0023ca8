// The functions that state preconditions, called against them with the checks
// off, as a release build has them: each gives the answer that it states for
// such a call, and nothing undefined (the sanitizer build runs these too).
// This file is compiled without the checks, the rest of the test program with
// them, and each keeps its own.
#undef DATEWHEEL_PRECONDITIONS
#define DATEWHEEL_PRECONDITIONS 0

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <datewheel/calendar.hpp>

namespace datewheel {
namespace {

constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();

TEST(Unchecked, TheChecksAreOffHere) { EXPECT_EQ(DATEWHEEL_PRECONDITIONS, 0); }

TEST(Unchecked, NumbersOfABrokenCallAreTheStatedOnes) {
    struct Case {
        std::string call;
        std::int64_t answer;
        std::int64_t expected;
    };
    const std::vector<Case> cases = {
        // dayNumber: 0, the number that no date has.
        {"dayNumber month 13", dayNumber(Day{1}, Month{13}, Year{2000}, false), 0},
        {"dayNumber month INT32_MIN", dayNumber(Day{1}, Month{kIntMin}, Year{2000}, false), 0},
        {"dayNumber day 0 of year 1", dayNumber(Day{0}, Month{1}, Year{1}, false), 0},
        {"dayNumber day 30 of February", dayNumber(Day{30}, Month{2}, Year{2000}, false), 0},
        {"dayNumber day INT32_MAX", dayNumber(Day{kIntMax}, Month{1}, Year{2000}, false), 0},
        {"dayNumber year 0", dayNumber(Day{1}, Month{1}, Year{0}, false), 0},
        {"dayNumber year INT32_MIN", dayNumber(Day{1}, Month{1}, Year{kIntMin}, true), 0},
        {"dayNumber year past the last", dayNumber(Day{1}, Month{1}, Year{kMaxYear + 1}, false), 0},
        {"dayNumber flag that disagrees", dayNumber(Day{1}, Month{1}, Year{2000}, true), 0},
        {"dayNumber of a date", dayNumber(Day{25}, Month{12}, Year{2000}, false), 730'494},
        // weekdayNumber: -1, no weekday.
        {"weekdayNumber -7 on the positive side", weekdayNumber(-7, false), -1},
        {"weekdayNumber 7 on the negative side", weekdayNumber(7, true), -1},
        {"weekdayNumber 0", weekdayNumber(0, false), -1},
        {"weekdayNumber of a date", weekdayNumber(-7, true), 0},
        // The day counts: 0, which no date's count is.
        {"leapDays 0", leapDays(0), 0},
        {"leapDays INT64_MIN", leapDays(kLongMin), 0},
        {"positiveDaysThisYear month 13", positiveDaysThisYear(Day{1}, Month{13}, 2000), 0},
        {"positiveDaysThisYear month 0", positiveDaysThisYear(Day{1}, Month{0}, 2000), 0},
        {"positiveDaysThisYear day 30 of February", positiveDaysThisYear(Day{30}, Month{2}, 2000), 0},
        {"negativeDaysThisYear month INT32_MIN", negativeDaysThisYear(Day{1}, Month{kIntMin}, 4), 0},
        {"negativeDaysThisYear day 0", negativeDaysThisYear(Day{0}, Month{1}, 4), 0},
        {"negativeDaysThisYear day 29 of February in a common year",
         negativeDaysThisYear(Day{29}, Month{2}, 5),
         0},
    };
    for (const auto& [call, answer, expected] : cases) {
        EXPECT_EQ(answer, expected) << call;
    }
}

TEST(Unchecked, NamesAndVerdictsOfABrokenCallAreTheStatedOnes) {
    EXPECT_EQ(weekdayName(7, true), "");  // a Saturday, said to be before year 1
    EXPECT_EQ(weekdayName(0, false), "");
    EXPECT_EQ(weekdayName(-7, true), "Sunday");
    EXPECT_EQ(dateProblemName(static_cast<DateProblem>(17)), "");
    EXPECT_EQ(dateProblemName(static_cast<DateProblem>(40)), "");
    EXPECT_EQ(dateProblemName(DateProblem::dayPastMonthEnd), "dayPastMonthEnd");
    EXPECT_FALSE(isADayNum("15", Year{-4}, Month{2}, false));  // -4's sign, not the flag's
    EXPECT_FALSE(isADayNum("29", Year{0}, Month{2}, false));
    EXPECT_FALSE(isADayNum("29", Year{-1}, Month{2}, false));
    EXPECT_TRUE(isADayNum("29", Year{-1}, Month{2}, true));
}

}  // namespace
}  // namespace datewheel
