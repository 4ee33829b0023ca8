// The date text check: which texts are dates of the calendar.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <datewheel/calendar.hpp>
#include "julian_reference.hpp"
#include "printable.hpp"

namespace datewheel {
namespace {

using namespace std::string_literals;

struct TextCase {
    std::string text;
    bool accepted;
};

using reference::printable;

void expectVerdicts(bool (*check)(std::string_view), const std::vector<TextCase>& cases) {
    for (const auto& [text, accepted] : cases) {
        EXPECT_EQ(check(text), accepted) << '"' << printable(text) << '"';
    }
}

TEST(IsADate, AcceptsExistingDates) {
    const std::vector<TextCase> cases = {
        {"12/25/2000", true},
        {"04/30/2000", true},
        {"02/29/2000", true},
        {"02/29/1900", true},  // no century exception
        {"02/29/2100", true},
        {"02/29/-1", true},  // -1, -5, -9, ... are leap years
        {"02/29/-5", true},
        {"01/01/1", true},
        {"01/01/0001", true},
        {"12/25/000000000000000000002000", true},  // leading zeros of any length
        {"12/31/999999999", true},
        {"01/01/-999999999", true},
        {"02/29/999999996", true},
        {"02/29/-999999997", true},
    };
    expectVerdicts(isADate, cases);
}

// Any text may be asked about, however short: no byte is read beyond its end.
TEST(IsADate, RejectsShortTexts) {
    const std::vector<TextCase> cases = {
        {"", false},
        {"1", false},
        {"12", false},
        {"12/", false},
        {"12/2", false},
        {"12/25", false},
        {"1/1/1", false},
        {"12/25/", false},
        {"12/25/-", false},
    };
    expectVerdicts(isADate, cases);
}

TEST(IsADate, RejectsWrongSeparators) {
    const std::vector<TextCase> cases = {
        {"1/25/2000", false},
        {"12-25-2000", false},
        {"12/25-2000", false},
        {"12/2/2000", false},
        {" 12/25/2000", false},
        {"12//25/2000", false},
    };
    expectVerdicts(isADate, cases);
}

TEST(IsADate, RejectsImpossibleMonthsAndDays) {
    const std::vector<TextCase> cases = {
        {"00/10/2000", false},
        {"13/01/2000", false},
        {"1a/01/2000", false},
        {"12/00/2000", false},
        {"04/31/2000", false},
        {"01/32/2000", false},
        {"02/29/2001", false},
        {"02/29/-2", false},
        {"02/29/-4", false},  // -4 is divisible by 4 but not a leap year here
        {"02/30/2000", false},
    };
    expectVerdicts(isADate, cases);
}

TEST(IsADate, RejectsBadYears) {
    const std::vector<TextCase> cases = {
        {"12/25/", false},
        {"12/25/-", false},
        {"12/25/0", false},
        {"12/25/-0", false},
        {"12/25/0000", false},
        {"12/25/+5", false},
        {"12/25/5-", false},
        {"12/25/--5", false},
        {"12/25/ 5", false},
        {"12/25/2000 ", false},
        {"12/25/2000\n", false},
        {"12/25/1000000000", false},
        {"12/25/-1000000000", false},
    };
    expectVerdicts(isADate, cases);
}

// Regression: a year converted with atoi wrapped modulo 2^32 on the usual C
// library, so 4294967297 came out as 1 and 4294969296 as 2000, and both were
// accepted. Every year beyond the range must be rejected, whatever its length.
TEST(IsADate, RejectsYearsThatWouldWrapIntoRange) {
    const std::vector<TextCase> cases = {
        {"12/25/2147483648", false},
        {"12/25/4294967297", false},
        {"12/25/4294969296", false},
        {"12/25/-4294967297", false},
        {"12/25/18446744073709551617", false},
        {"12/25/00000000000000000000004294967297", false},
        {"12/25/" + std::string(4000, '9'), false},
        {"12/25/-" + std::string(4000, '9'), false},
    };
    expectVerdicts(isADate, cases);
}

// Bytes above 127 are never digits, whatever the signedness of char.
TEST(IsADate, RejectsBytesThatAreNotAsciiDigits) {
    const std::vector<TextCase> cases = {
        {"\xb1\x32/25/2000", false},
        {"12/\xb2\x35/2000", false},
        {"12/25/\xb2\x30\x30\x30", false},
        {"12/25/2000\xff", false},
        {"12/25/\xef\xbc\x92\xef\xbc\x90", false},  // fullwidth digits in UTF-8
        {"12/25/20\0"
         "00"s,
         false},
        {"12\xaf"
         "25/2000",
         false},
    };
    expectVerdicts(isADate, cases);
}

// A plainly written second opinion over every month and day text from 00 to
// 39 in years around the leap cases and at the ends of the range.
TEST(IsADate, AgreesWithPlainRulesOverAGrid) {
    std::vector<long long> years;
    for (long long y = -13; y <= 13; ++y) {
        years.push_back(y);
    }
    for (const long long y : {1896LL,
                              1900LL,
                              2000LL,
                              2100LL,
                              999999996LL,
                              999999999LL,
                              -999999997LL,
                              -999999999LL,
                              1000000000LL,
                              -1000000000LL}) {
        years.push_back(y);
    }
    char text[40];
    for (const long long year : years) {
        const bool yearOk = year != 0 && year >= -999999999 && year <= 999999999;
        for (int month = 0; month < 40; ++month) {
            for (int day = 0; day < 40; ++day) {
                std::snprintf(text, sizeof text, "%02d/%02d/%lld", month, day, year);
                const bool expected = yearOk && month >= 1 && month <= 12 && day >= 1 &&
                                      day <= reference::daysInMonth(year, month);
                ASSERT_EQ(isADate(text), expected) << text;
                ASSERT_EQ(dateProblem(text) == DateProblem::none, expected) << text;
                const DateFields fields = readDate(text).fields;
                const bool monthOk = month >= 1 && month <= 12;
                ASSERT_EQ(fields.month.value, monthOk ? month : 0) << text;
                ASSERT_EQ(fields.day.value, expected ? day : 0) << text;
                ASSERT_EQ(fields.year.value, yearOk ? year : 0) << text;
            }
        }
    }
}

TEST(IsAYear, Verdicts) {
    const std::vector<TextCase> cases = {
        {"1", true},
        {"0001", true},
        {"-1", true},
        {"-0005", true},
        {"999999999", true},
        {"-999999999", true},
        {"0999999999", true},
        {"000000000000000000002000", true},
        {"", false},
        {"-", false},
        {"0", false},
        {"-0", false},
        {"0000", false},
        {"+5", false},
        {"5-", false},
        {"--5", false},
        {"-5-", false},
        {" 5", false},
        {"1e3", false},
        {"1000000000", false},
        {"-1000000000", false},
        {"2147483648", false},
        {"-2147483649", false},
        {"4294967297", false},
        {std::string(4000, '9'), false},
        {"-" + std::string(4000, '0') + "1", true},
        {"\xb5", false},
    };
    expectVerdicts(isAYear, cases);
}

TEST(IsAMonth, Verdicts) {
    for (int month = 1; month <= 12; ++month) {
        char text[3];
        std::snprintf(text, sizeof text, "%02d", month);
        EXPECT_TRUE(isAMonth(text)) << text;
    }
    const std::vector<TextCase> cases = {
        {"00", false},
        {"13", false},
        {"99", false},
        {"1a", false},
        {"-1", false},
        {"+1", false},
        {" 1", false},
        {"", false},
        {"\xb1\x31", false},
    };
    expectVerdicts(isAMonth, cases);
}

TEST(IsADayNum, Verdicts) {
    struct Case {
        std::string text;
        std::int32_t year;
        std::int32_t month;
        bool negativeYear;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"31", 2000, 1, false, true},
        {"32", 2000, 1, false, false},
        {"30", 2000, 4, false, true},
        {"31", 2000, 4, false, false},
        {"29", 2000, 2, false, true},
        {"29", 1900, 2, false, true},
        {"29", 2001, 2, false, false},
        {"28", 2001, 2, false, true},
        {"29", -1, 2, true, true},
        {"29", -5, 2, true, true},
        {"29", -2, 2, true, false},
        {"29", -4, 2, true, false},
        {"29", -999999997, 2, true, true},
        {"29", -999999999, 2, true, false},
        {"00", 2000, 1, false, false},
        {"01", 2000, 0, false, false},
        {"01", 2000, 13, false, false},
        {"1a", 2000, 1, false, false},
        {"-1", 2000, 1, false, false},
        {"\xb1\x35", 2000, 1, false, false},
        // The first day, and the first and last months: the ends of each range.
        {"01", 2000, 1, false, true},
        {"01", -1, 12, true, true},
        {"31", 2000, 12, false, true},
        {"32", 2000, 12, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isADayNum(c.text, Year{c.year}, Month{c.month}, c.negativeYear), c.accepted)
            << '"' << printable(c.text) << "\" " << c.month << '/' << c.year
            << (c.negativeYear ? " (negative)" : "");
    }
}

// The fields of partly written and wrong texts: what the web page turns its
// month grid to while a date is being typed.
TEST(DateFields, ReadsEachFieldThatStandsInItsPlace) {
    struct Case {
        std::string text;
        std::int32_t month;
        std::int32_t day;
        std::int32_t year;
    };
    const std::vector<Case> cases = {
        {"12/25/2000", 12, 25, 2000},
        {"02/29/-1", 2, 29, -1},
        {"01/01/-000999999999", 1, 1, -999'999'999},
        {"02/29/2001", 2, 0, 2001},  // the month and year of a day that does not exist
        {"02/29/200", 2, 29, 200},   // half of 02/29/2001, and a date of its own
        {"04/31/2000", 4, 0, 2000},
        {"13/01/2000", 0, 0, 2000},
        {"12/25/0", 12, 0, 0},
        {"12/25/1000000000", 12, 0, 0},
        {"12/25/", 12, 0, 0},
        {"12/2", 12, 0, 0},
        {"12/", 12, 0, 0},
        {"12", 0, 0, 0},  // a month is read only with its '/'
        {"1/25/2000", 0, 0, 0},
        {"12-25-2000", 0, 0, 0},
        {"12/25-2000", 12, 0, 0},
        {"12/25/2000 ", 12, 0, 0},
        {"hello", 0, 0, 0},
        {"", 0, 0, 0},
    };
    for (const auto& [text, month, day, year] : cases) {
        const DateFields fields = readDate(text).fields;
        EXPECT_EQ(fields.month.value, month) << '"' << printable(text) << '"';
        EXPECT_EQ(fields.day.value, day) << '"' << printable(text) << '"';
        EXPECT_EQ(fields.year.value, year) << '"' << printable(text) << '"';
    }
}

TEST(DaysInMonth, CountsTheMonthsOfEveryYear) {
    for (std::int32_t year = -13; year <= 13; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            EXPECT_EQ(daysInMonth(Month{month}, Year{year}),
                      year == 0 ? 0 : reference::daysInMonth(year, month))
                << month << '/' << year;
        }
    }
    EXPECT_EQ(daysInMonth(Month{2}, Year{1900}), 29);
    EXPECT_EQ(daysInMonth(Month{2}, Year{kMaxYear - 3}), 29);
    EXPECT_EQ(daysInMonth(Month{2}, Year{kMinYear + 2}), 29);  // -999,999,997
    EXPECT_EQ(daysInMonth(Month{12}, Year{kMaxYear}), 31);
    EXPECT_EQ(daysInMonth(Month{1}, Year{kMinYear}), 31);
}

TEST(DaysInMonth, IsZeroWhereThereIsNoSuchMonth) {
    for (const std::int32_t year : {0, kMaxYear + 1, kMinYear - 1, INT32_MAX, INT32_MIN}) {
        EXPECT_EQ(daysInMonth(Month{1}, Year{year}), 0) << year;
    }
    for (const std::int32_t month : {0, 13, -1, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(daysInMonth(Month{month}, Year{2000}), 0) << month;
    }
}

TEST(NeighbouringYears, StepOverYearZeroAndStopAtTheEnds) {
    struct Case {
        std::int32_t year;
        std::int32_t next;
        std::int32_t previous;
    };
    const std::vector<Case> cases = {
        {2000, 2001, 1999},
        {1, 2, -1},  // there is no year 0
        {-1, 1, -2},
        {kMaxYear, 0, kMaxYear - 1},
        {kMinYear, kMinYear + 1, 0},
        {0, 0, 0},  // not a year of the calendar
        {kMaxYear + 1, 0, 0},
        {kMinYear - 1, 0, 0},
        {INT32_MAX, 0, 0},
        {INT32_MIN, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nextYear(Year{c.year}).value, c.next) << c.year;
        EXPECT_EQ(previousYear(Year{c.year}).value, c.previous) << c.year;
    }
}

// The first thing wrong with a text, for the web page's hint: each of the
// rejections of the check, named by the first check it fails as a person
// reads from the left.
TEST(DateProblem, NamesTheFirstThingWrong) {
    struct Case {
        std::string text;
        DateProblem problem;
    };
    using enum DateProblem;
    const std::vector<Case> cases = {
        {"12/25/2000", none},
        {"02/29/-1", none},
        {"", empty},
        {" 12/25/2000", spaceAtStart},
        {"12/25/2000 ", spaceAtEnd},
        {"12/25/2000\n", spaceAtEnd},
        // Every white space of the C locale, from '\t' to '\r', at both ends.
        {"\t12/25/2000", spaceAtStart},
        {"\v12/25/2000", spaceAtStart},
        {"\r12/25/2000", spaceAtStart},
        {"12/25/2000\t", spaceAtEnd},
        {"12/25/2000\f", spaceAtEnd},
        {"12/25/2000\r", spaceAtEnd},
        {"\x08"
         "12/25/2000",
         monthDigits},  // backspace and '\x0e' are no white space
        {"12/25/2000\x0e", yearDigits},
        {"1/25/2000", monthDigits},
        {"1", monthDigits},
        {"\xef\xbc\x91\xef\xbc\x92/25/2000", monthDigits},  // full-width digits
        {"00/10/2000", monthRange},
        {"13/01/2000", monthRange},
        {"12", slashAfterMonth},
        {"12-25-2000", slashAfterMonth},
        {"12/2/2000", dayDigits},
        {"12/", dayDigits},
        {"12/25", slashAfterDay},
        {"12/25-2000", slashAfterDay},
        {"12/25/", yearMissing},
        {"12/25/-", yearMissing},
        {"12/25/+5", yearDigits},
        {"12/25/5-", yearDigits},
        {"12/25/--5", yearDigits},
        {"12/25/ 5", yearDigits},
        {"12/25/\xb2\x30\x30\x30", yearDigits},
        {"12/25/0", yearZero},
        {"12/25/-0000", yearZero},
        {"12/25/1000000000", yearTooLate},
        {"12/25/" + std::string(4000, '9'), yearTooLate},
        {"12/25/-1000000000", yearTooEarly},
        {"12/00/2000", dayZero},
        {"04/31/2000", dayPastMonthEnd},
        {"01/32/2000", dayPastMonthEnd},
        {"02/30/2000", dayPastMonthEnd},
        {"02/30/2001", dayPastMonthEnd},  // a day that no February has
        {"02/29/2001", leapDayInCommonYear},
        {"02/29/1901", leapDayInCommonYear},
        {"02/29/-4", leapDayInCommonYear},  // -1, -5, -9, ... are the leap years
        {"02/29/999999999", leapDayInCommonYear},
        {"13/32/0", monthRange},  // the month comes first
    };
    for (const auto& [text, problem] : cases) {
        EXPECT_EQ(dateProblemName(dateProblem(text)), dateProblemName(problem))
            << '"' << printable(text) << '"';
    }
}

// Each problem's name as it is written here, not as the list under test has
// it: two names swapped there, or one misspelt, fails.
TEST(DateProblem, IsNamedAsItsEnumeratorIsWritten) {
    using enum DateProblem;
    struct Named {
        DateProblem problem;
        std::string_view name;
    };
    const std::vector<Named> problems = {
        {none, "none"},
        {empty, "empty"},
        {spaceAtStart, "spaceAtStart"},
        {spaceAtEnd, "spaceAtEnd"},
        {monthDigits, "monthDigits"},
        {monthRange, "monthRange"},
        {slashAfterMonth, "slashAfterMonth"},
        {dayDigits, "dayDigits"},
        {slashAfterDay, "slashAfterDay"},
        {yearMissing, "yearMissing"},
        {yearDigits, "yearDigits"},
        {yearZero, "yearZero"},
        {yearTooLate, "yearTooLate"},
        {yearTooEarly, "yearTooEarly"},
        {dayZero, "dayZero"},
        {leapDayInCommonYear, "leapDayInCommonYear"},
        {dayPastMonthEnd, "dayPastMonthEnd"},
    };
    // Every problem, in the enum's order, and no name for anything else.
    ASSERT_EQ(problems.size(), kDateProblemNames.size());
    for (std::size_t i = 0; i < problems.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(problems[i].problem), i) << problems[i].name;
        EXPECT_EQ(dateProblemName(problems[i].problem), problems[i].name);
    }
}

}  // namespace
}  // namespace datewheel
