// Dates as values: made from their fields or their serial numbers, counted
// on and between, compared, and checked against an independent count of days.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <datewheel/calendar.hpp>
#include "julian_reference.hpp"

namespace datewheel {

// A date in a failure message as the program writes it, mm/dd/year.
void PrintTo(const Date& date, std::ostream* out) {
    *out << date.month().value << '/' << date.day().value << '/' << date.year().value;
}

namespace {

// The year is 64 bits wide so that the year loops below can pass their counter without narrowing
// it.
std::string text(std::int32_t month, std::int32_t day, std::int64_t year) {
    return std::to_string(month) + '/' + std::to_string(day) + '/' + std::to_string(year);
}

// The weekday that the independent count names, as the calendar's type.
Weekday referenceWeekday(std::int64_t year, int month, int day) {
    // Saturday's index 5 becomes 6, and Sunday's 6 becomes 7 % 7 = 0, the start of the calendar's
    // week.
    return static_cast<Weekday>((reference::weekdayIndex(year, month, day) + 1) % 7);  // Monday 0 to Sunday 0
}

Date dateOf(std::int32_t month, std::int32_t day, std::int32_t year) {
    const std::optional<Date> date = Date::from(Day{day}, Month{month}, Year{year});
    EXPECT_TRUE(date.has_value()) << text(month, day, year);
    return date.value_or(*Date::fromSerial(1));
}

TEST(Date, FromTakesExactlyTheCalendarsDates) {
    struct Case {
        std::int32_t month;
        std::int32_t day;
        std::int32_t year;
        bool exists;
    };
    // The extremes of the field type are tried as year, day and month in turn: a field far out of
    // range must be refused, not wrapped into a date that exists.
    constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
    const std::vector<Case> cases = {
        {12, 25, 2000, true},
        {2, 29, 1900, true},  // no century exception
        {2, 29, -1, true},    // -1, -5, -9, ... are leap years
        {2, 29, -5, true},
        {1, 1, 1, true},
        {12, 31, -1, true},
        {1, 1, kMinYear, true},
        {12, 31, kMaxYear, true},
        {2, 29, 2001, false},
        {2, 29, -4, false},
        {4, 31, 2000, false},
        {1, 32, 2000, false},
        {1, 0, 2000, false},
        {0, 1, 2000, false},
        {13, 1, 2000, false},
        {1, 1, 0, false},  // there is no year 0
        {1, 1, kMaxYear + 1, false},
        {12, 31, kMinYear - 1, false},
        {1, 1, kIntMin, false},
        {1, kIntMax, 2000, false},
        {kIntMin, 1, 2000, false},
    };
    for (const auto& [month, day, year, exists] : cases) {
        const std::optional<Date> date = Date::from(Day{day}, Month{month}, Year{year});
        // A wrong answer ends the test here, so the field checks below run only for a date that
        // was expected to exist.
        ASSERT_EQ(date.has_value(), exists) << text(month, day, year);
        if (date) {
            EXPECT_EQ(date->day(), Day{day});
            EXPECT_EQ(date->month(), Month{month});
            EXPECT_EQ(date->year(), Year{year});
        }
    }
}

// Checks each row in both directions: the fields give the serial number, and the serial number
// gives back the same date.
TEST(Date, KnownDatesHaveTheirSerialWeekdayAndDayOfYear) {
    struct Case {
        std::int32_t month;
        std::int32_t day;
        std::int32_t year;
        Serial serial;
        Weekday weekday;
        // Counts forward from January 1 in negative years too, while negative serial numbers count
        // back from 12/31/-1. So 2/29/-1 is day 60 of 366, and its serial number is 60 - 367 =
        // -307.
        std::int32_t dayOfYear;
    };
    using enum Weekday;
    const std::vector<Case> cases = {
        {1, 1, 1, 1, sunday, 1},
        {12, 31, -1, -1, saturday, 366},
        {12, 25, -1, -7, sunday, 360},
        {2, 29, -1, -307, monday, 60},
        {1, 1, -1, -366, friday, 1},
        {12, 31, -2, -367, thursday, 365},
        {3, 1, 1900, 693'669 + 1, thursday, 61},
        {12, 25, 2000, 730'494, monday, 360},
        {12, 31, 2001, 730'865, monday, 365},
        {2, 29, 2100, 766'719, monday, 60},
        {12, 31, kMaxYear, kLastSerial, monday, 365},
        {1, 1, kMinYear, kFirstSerial, thursday, 1},
    };
    for (const auto& c : cases) {
        const Date date = dateOf(c.month, c.day, c.year);
        const std::string at = text(c.month, c.day, c.year);
        EXPECT_EQ(date.serial(), c.serial) << at;
        EXPECT_EQ(date.weekday(), c.weekday) << at;
        EXPECT_EQ(date.dayOfYear(), c.dayOfYear) << at;
        // fromSerial() gives an optional, and an empty one is unequal to any date, so a refusal
        // fails here without being dereferenced.
        EXPECT_EQ(Date::fromSerial(c.serial), date) << at;
    }
}

TEST(Date, FromSerialRefusesTheNumbersThatNoDateHas) {
    // Refused are 0, which lies between 12/31/-1 (serial -1) and 1/1/1 (serial 1), the first
    // number past either end, and the extremes of the type. Serial{0} gives the list one element
    // type, which the loop needs.
    for (const Serial serial : {Serial{0},
                                kFirstSerial - 1,
                                kLastSerial + 1,
                                std::numeric_limits<Serial>::min(),
                                std::numeric_limits<Serial>::max()}) {
        EXPECT_EQ(Date::fromSerial(serial), std::nullopt) << serial;
    }
}

// Every date of the years [first, last] against the independent count, and
// each one's serial number back to the date.
void walkYears(std::int64_t first, std::int64_t last) {
    // Lives outside the year loop so that the step from one year to the next is checked as well.
    // It is empty only for the first date of the walk, which has no neighbour to compare with.
    std::optional<Date> previous;
    for (std::int64_t y = first; y <= last; ++y) {
        // Skipping year 0 leaves 12/31/-1 in previous, so 1/1/1 is checked as the day right after
        // it.
        if (y == 0) {
            continue;
        }
        const Year year{static_cast<std::int32_t>(y)};
        // A failed ASSERT returns from walkYears, so one wrong day does not bring a failure for
        // each day after it.
        ASSERT_EQ(isLeapYear(year), reference::isLeap(y)) << y;
        ASSERT_EQ(daysInYear(year), reference::isLeap(y) ? 366 : 365) << y;
        for (int month = 1; month <= 12; ++month) {
            // The month lengths come from the reference, not from the calendar under test. A month
            // that the calendar makes too short shows up as a date that dateOf cannot make.
            for (int day = 1; day <= reference::daysInMonth(y, month); ++day) {
                const Date date = dateOf(month, day, year.value);
                const Serial serial = reference::serialNumber(y, month, day);
                const std::string at = text(month, day, y);
                // A Date keeps its place on the calendar and works its
                // fields out when asked: they must come out as made.
                ASSERT_EQ(date.day(), Day{day}) << at;
                ASSERT_EQ(date.month(), Month{month}) << at;
                ASSERT_EQ(date.year(), year) << at;
                ASSERT_EQ(date.serial(), serial) << at;
                ASSERT_EQ(Date::fromSerial(serial), date) << at;
                ASSERT_EQ(date.weekday(), referenceWeekday(y, month, day)) << at;
                // Serial numbers have no gap inside a year, so the distance from January 1 plus
                // one is the day of the year on both sides of year 1: for 12/31/-1 it is -1 -
                // (-366) + 1 = 366.
                ASSERT_EQ(date.dayOfYear(), serial - reference::serialNumber(y, 1, 1) + 1) << at;
                if (previous) {
                    ASSERT_EQ(previous->addDays(1), date) << at;
                    ASSERT_EQ(date.addDays(-1), previous) << at;
                    // Days are counted, not serial numbers subtracted: from 12/31/-1 to 1/1/1 is
                    // one day, though the numbers -1 and 1 differ by 2.
                    ASSERT_EQ(daysBetween(*previous, date), 1) << at;
                    ASSERT_LT(*previous, date) << at;
                }
                previous = date;
            }
        }
    }
}

TEST(Date, MatchesTheIndependentCountAroundYearOne) { walkYears(-2000, 2000); }

TEST(Date, MatchesTheIndependentCountAtBothEnds) {
    // Each walk covers 401 years, well over the 28 after which leap years and weekdays repeat
    // together. A failure in the first walk returns only from that call, so the second still runs.
    walkYears(kMinYear, kMinYear + 400);
    walkYears(kMaxYear - 400, kMaxYear);
}

// Year starts and leap days across the whole range, with a prime stride so
// that every phase of the four-year and seven-day cycles occurs.
TEST(Date, MatchesTheIndependentCountAcrossTheWholeRange) {
    // 99,991 leaves 3 when divided by 28, which shares no factor with 28, so any 28 steps in a row
    // meet all the phases.
    for (std::int64_t y = kMinYear; y <= kMaxYear; y += 99'991) {
        if (y == 0) {
            continue;
        }
        // February 28 and March 1 enclose the leap day: they are days 59 and 61 of a leap year,
        // but 59 and 60 of a common one. The outer two dates catch an error at the turn of the
        // year.
        for (const auto& [month, day] : {std::pair{1, 1}, {2, 28}, {3, 1}, {12, 31}}) {
            const Date date = dateOf(month, day, static_cast<std::int32_t>(y));
            const Serial serial = reference::serialNumber(y, month, day);
            ASSERT_EQ(date.serial(), serial) << text(month, day, y);
            ASSERT_EQ(Date::fromSerial(serial), date) << text(month, day, y);
        }
    }
}

TEST(Date, AddDaysStepsOverTheMissingSerialAndStopsAtTheEnds) {
    struct Case {
        Date from;
        std::int64_t days;
        // Empty where the count would leave the calendar.
        std::optional<Date> to;
    };
    const Date lastOfMinusOne = dateOf(12, 31, -1);
    const Date firstOfOne = dateOf(1, 1, 1);
    const Date first = dateOf(1, 1, kMinYear);
    const Date last = dateOf(12, 31, kMaxYear);
    // Added to a serial number, these counts can overflow 64 bits, as last plus kMost would. The
    // answer must be no date, not one made from a wrapped sum.
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    // The third row shows the missing number at work: 14 days lead from 12/25/-1 to 1/8/1, while
    // the serial numbers go from -7 to 8, a difference of 15.
    const std::vector<Case> cases = {
        {lastOfMinusOne, 1, firstOfOne},
        {firstOfOne, -1, lastOfMinusOne},
        {dateOf(12, 25, -1), 14, dateOf(1, 8, 1)},
        {dateOf(12, 25, 2000), 1'000, dateOf(9, 21, 2003)},
        {dateOf(2, 28, 1900), 1, dateOf(2, 29, 1900)},
        {dateOf(2, 28, 1901), 1, dateOf(3, 1, 1901)},
        {dateOf(12, 25, 2000), 0, dateOf(12, 25, 2000)},
        {first, daysBetween(first, last), last},
        {last, -daysBetween(first, last), first},
        {last, 1, std::nullopt},
        {first, -1, std::nullopt},
        {last, kMost, std::nullopt},
        {first, kLeast, std::nullopt},
        {firstOfOne, kMost, std::nullopt},
        {firstOfOne, kLeast, std::nullopt},
        {first, daysBetween(first, last) + 1, std::nullopt},
    };
    for (const auto& [from, days, to] : cases) {
        const std::string at =
            text(from.month().value, from.day().value, from.year().value) + " + " + std::to_string(days);
        EXPECT_EQ(from.addDays(days), to) << at;
        // Where a date is reached, daysBetween must undo addDays: positive when the second date is
        // the later one, and the same count negated when the two are swapped.
        if (to) {
            EXPECT_EQ(daysBetween(from, *to), days) << at;
            EXPECT_EQ(daysBetween(*to, from), -days) << at;
        }
    }
    // The 1 taken off is the unused serial number 0, just as 1 - (-1) - 1 = 1 day lies between -1
    // and 1. This also ties the rows above that use daysBetween for their counts to the calendar's
    // limits.
    EXPECT_EQ(daysBetween(first, last), kLastSerial - kFirstSerial - 1);
}

TEST(Date, ComparesInCalendarOrder) {
    // Must stay in strictly rising order without duplicates, because the positions are the
    // expected answer. Neighbours differ in the year, only the month or only the day, and 1/1/1
    // follows 12/31/-1 although its month and day are smaller.
    const std::vector<Date> ordered = {
        dateOf(1, 1, kMinYear),
        dateOf(12, 31, -2),
        dateOf(1, 1, -1),
        dateOf(2, 1, -1),
        dateOf(2, 2, -1),
        dateOf(12, 31, -1),
        dateOf(1, 1, 1),
        dateOf(12, 25, 2000),
        dateOf(12, 31, kMaxYear),
    };
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        for (std::size_t j = 0; j < ordered.size(); ++j) {
            // Goes through all pairs in both orders, and each date against itself, so less, equal
            // and greater are all met.
            EXPECT_EQ(ordered[i] <=> ordered[j], i <=> j) << i << ' ' << j;
            EXPECT_EQ(ordered[i] == ordered[j], i == j) << i << ' ' << j;
            // The gap at 0 widens a difference between serial numbers but does not turn it round,
            // so they sort as the dates do.
            EXPECT_EQ(ordered[i] < ordered[j], ordered[i].serial() < ordered[j].serial()) << i << ' ' << j;
        }
    }
}

TEST(Weekday, IsNamedAndNumberedAsTheProgramAndIso8601Do) {
    struct Case {
        Weekday weekday;
        std::string name;
        std::int32_t iso;
    };
    using enum Weekday;
    // The calendar's own numbers start at Sunday with 0, while ISO 8601 runs from Monday 1 to
    // Sunday 7. Only Sunday's number differs between the two.
    const std::vector<Case> cases = {
        {sunday, "Sunday", 7},
        {monday, "Monday", 1},
        {tuesday, "Tuesday", 2},
        {wednesday, "Wednesday", 3},
        {thursday, "Thursday", 4},
        {friday, "Friday", 5},
        {saturday, "Saturday", 6},
        {static_cast<Weekday>(7), "", 0},  // no weekday: no name, no number
        {static_cast<Weekday>(255), "", 0},
    };
    for (const auto& [weekday, name, iso] : cases) {
        const auto number = static_cast<int>(weekday);
        EXPECT_EQ(weekdayName(weekday), name) << number;
        EXPECT_EQ(isoWeekdayNumber(weekday), iso) << number;
    }
}

TEST(LeapYears, FollowTheFourYearRuleOnBothSidesOfYearOne) {
    struct Case {
        std::int32_t year;
        bool leap;
        std::int32_t days;
    };
    // With no year 0, year -1 takes its place in the four-year cycle, so a negative year is leap
    // when year + 1 divides by 4: -5 gives -4 and is leap, -4 gives -3 and is not.
    const std::vector<Case> cases = {
        {2000, true, 366},
        {1900, true, 366},
        {2100, true, 366},
        {2001, false, 365},
        {4, true, 366},
        {1, false, 365},
        {-1, true, 366},
        {-5, true, 366},
        {-4, false, 365},
        {-2, false, 365},
        {kMaxYear, false, 365},
        {kMaxYear - 3, true, 366},
        {kMinYear, false, 365},
        {kMinYear + 2, true, 366},  // -999,999,997
        {0, false, 0},              // no year of the calendar
        {kMaxYear + 1, false, 0},
        {kMinYear - 1, false, 0},
        {std::numeric_limits<std::int32_t>::min(), false, 0},
    };
    for (const auto& [year, leap, days] : cases) {
        EXPECT_EQ(isLeapYear(Year{year}), leap) << year;
        EXPECT_EQ(daysInYear(Year{year}), days) << year;
        // The other eleven months have 337 days together, so February gets 366 - 337 = 29 or 365 -
        // 337 = 28. A year outside the calendar has months of 0 days.
        EXPECT_EQ(daysInMonth(Month{2}, Year{year}), days == 0 ? 0 : days - 337) << year;
    }
}

TEST(ReadDate, GivesTheDateOfADateText) {
    EXPECT_EQ(readDate("12/25/2000").date, Date::from(Day{25}, Month{12}, Year{2000}));
    // Zeros in front are accepted, even between the minus sign and the year's digits.
    EXPECT_EQ(readDate("02/29/-0001").date, Date::from(Day{29}, Month{2}, Year{-1}));
    EXPECT_EQ(readDate("12/31/999999999").date, Date::fromSerial(kLastSerial));
    // These fail in different ways: no text at all, a day its month lacks, year 0, month 13, and a
    // space after an otherwise good date.
    for (const std::string notADate : {"", "02/29/2001", "12/25/0", "13/01/2000", "12/25/2000 "}) {
        const Reading reading = readDate(notADate);
        EXPECT_EQ(reading.date, std::nullopt) << notADate;
        // The two parts of the answer must agree: without a date, a problem has to be named.
        EXPECT_NE(reading.problem, DateProblem::none) << notADate;
    }
}

// A Reading made by hand holds no date, and so does not say `none`: it is
// the reading of the empty text.
TEST(ReadDate, AReadingOfNothingIsNoDate) {
    const Reading nothing{};
    const Reading empty = readDate("");
    EXPECT_EQ(nothing.problem, empty.problem);
    EXPECT_NE(nothing.problem, DateProblem::none);
    EXPECT_EQ(nothing.date, std::nullopt);
    // Zero would not do for "no weekday", as it is Sunday's number.
    EXPECT_EQ(nothing.weekday, -1);
    EXPECT_EQ(nothing.name, "");
    // Day 0 occurs in no month, so the empty field cannot pass for a day that was read.
    EXPECT_EQ(nothing.fields.day, Day{0});
}

}  // namespace
}  // namespace datewheel
