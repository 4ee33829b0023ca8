// The day arithmetic: serial day numbers and weekday names, checked against
// known dates and against an independent count of days over long spans.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <datewheel/calendar.hpp>
#include "julian_reference.hpp"

namespace datewheel {
namespace {

// Pins the day arithmetic of a calendar with the plain four-year leap rule, so 1900 and 2100 are
// leap, and with no year 0 and no day 0. Small tables fix the building blocks first: serials,
// leap-day counts, positions within a year and weekday names. walkYears then compares long spans
// date by date with the reference functions, and the last test samples years between the two
// limits. Where a date is checked, the serial from dayNumber goes on to weekdayName with the same
// sign flag.
struct KnownDate {
    std::int32_t month;
    std::int32_t day;
    std::int32_t year;
    // Counts up from 1 at 1/1/1 and down from -1 at 12/31/-1; 0 is no day.
    Serial serial;
    std::string name;
};

TEST(DayNumber, KnownDates) {
    // For 12/25/2000, 1999 * 365 = 729'635 days, plus 499 leap days before 2000, plus day 360 of a
    // leap year, gives 730'494. Year -1 is itself leap, so it starts at -366 and 12/31/-2 is -367.
    const std::vector<KnownDate> dates = {
        {1, 1, 1, 1, "Sunday"},
        {1, 7, 1, 7, "Saturday"},
        {1, 8, 1, 8, "Sunday"},
        {12, 31, -1, -1, "Saturday"},
        {12, 25, -1, -7, "Sunday"},
        {12, 24, -1, -8, "Saturday"},
        {2, 29, -1, -307, "Monday"},
        {1, 1, -1, -366, "Friday"},
        {12, 31, -2, -367, "Thursday"},
        {1, 1, 1900, 693'610, "Sunday"},
        {2, 29, 1900, 693'669, "Wednesday"},
        {1, 1, 2000, 730'135, "Saturday"},
        {12, 25, 2000, 730'494, "Monday"},
        {2, 29, 2100, 766'719, "Monday"},
        {1, 1, 999'999'999, 365'249'999'270, "Monday"},
        {12, 31, 999'999'999, 365'249'999'634, "Monday"},
        {1, 1, -999'999'999, -365'249'999'635, "Thursday"},
    };
    for (const auto& d : dates) {
        // Both calls require the flag to match the sign of their number; a year and its serials
        // share a sign, so one flag serves both.
        const bool negativeYear = d.year < 0;
        const Serial serial = dayNumber(Day{d.day}, Month{d.month}, Year{d.year}, negativeYear);
        EXPECT_EQ(serial, d.serial) << d.month << '/' << d.day << '/' << d.year;
        EXPECT_EQ(weekdayName(serial, negativeYear), d.name) << d.month << '/' << d.day << '/' << d.year;
    }
}

TEST(DayNumber, LeapDaysCountsTheFourYearRule) {
    EXPECT_EQ(leapDays(1), 0);
    EXPECT_EQ(leapDays(4), 0);  // years 1 to 3
    EXPECT_EQ(leapDays(5), 1);  // year 4
    // (1901 - 1) / 4 = 475: year 1900 is counted, with no exception for centuries.
    EXPECT_EQ(leapDays(1901), 475);
    EXPECT_EQ(leapDays(999'999'999), 249'999'999);
    EXPECT_EQ(leapDays(1'000'000'002), 250'000'000);  // the largest shifted year
}

TEST(DayNumber, DaysThisYearRunFromOneToTheYearLength) {
    for (const std::int64_t year : {2001, 2000, 1900, 4}) {
        const std::int32_t length = year % 4 == 0 ? 366 : 365;
        EXPECT_EQ(positiveDaysThisYear(Day{1}, Month{1}, year), 1) << year;
        EXPECT_EQ(positiveDaysThisYear(Day{1}, Month{3}, year), length - 305) << year;
        EXPECT_EQ(positiveDaysThisYear(Day{31}, Month{12}, year), length) << year;
        EXPECT_EQ(negativeDaysThisYear(Day{31}, Month{12}, year), 1) << year;
        // Counting back from December 31 as 1, March to December take 306 days, so February 28 is
        // 307, or 308 when a February 29 lies between.
        EXPECT_EQ(negativeDaysThisYear(Day{28}, Month{2}, year), 307 + (length - 365)) << year;
        EXPECT_EQ(negativeDaysThisYear(Day{1}, Month{1}, year), length) << year;
    }
}

TEST(WeekdayName, RemainderZeroDependsOnTheSide) {
    // Both 7 and -7 divide by seven without remainder, so only the flag separates them: counting
    // up from Sunday at 1 reaches Saturday, counting down from Saturday at -1 reaches Sunday.
    EXPECT_EQ(weekdayName(7, false), "Saturday");
    EXPECT_EQ(weekdayName(-7, true), "Sunday");
    EXPECT_EQ(weekdayName(1, false), "Sunday");
    EXPECT_EQ(weekdayName(-1, true), "Saturday");
    EXPECT_EQ(weekdayName(-6, true), "Monday");
    EXPECT_EQ(weekdayName(6, false), "Friday");
}

// The week runs on past the calendar's serial numbers to the ends of the
// 64-bit range, where an unsigned count would wrap: 2^63 - 1 is a multiple
// of 7, so both ends are Saturdays, as 7 and -1 are.
TEST(WeekdayName, TheWeekRunsOnToTheEndsOfTheSerialType) {
    constexpr Serial kLongMax = std::numeric_limits<Serial>::max();
    constexpr Serial kLongMin = std::numeric_limits<Serial>::min();
    EXPECT_EQ(weekdayName(kLongMax, false), "Saturday");
    EXPECT_EQ(weekdayName(kLongMin, true), "Saturday");
    EXPECT_EQ(weekdayNumber(kLongMax - 6, false), 0);
    EXPECT_EQ(weekdayNumber(kLongMin + 1, true), 0);
}

// Walks every date of the years [first, last] (year 0 skipped) in order and
// compares each with the independent count: its serial number and name, and
// that it follows the date before it by one day and one weekday.
void walkYears(std::int64_t first, std::int64_t last) {
    Serial previousSerial = 0;
    // Stays negative until one date has been visited, so the first date is not compared with a
    // predecessor.
    int previousIndex = -1;
    for (std::int64_t y = first; y <= last; ++y) {
        if (y == 0) {
            continue;
        }
        const Year year{static_cast<std::int32_t>(y)};
        const bool negativeYear = y < 0;
        for (std::int32_t month = 1; month <= 12; ++month) {
            const std::int32_t length = reference::daysInMonth(y, month);
            for (std::int32_t day = 1; day <= length; ++day) {
                const Serial serial = dayNumber(Day{day}, Month{month}, year, negativeYear);
                const std::string_view name = weekdayName(serial, negativeYear);
                const Serial expectedSerial = reference::serialNumber(y, month, day);
                const int index = reference::weekdayIndex(y, month, day);
                // FAIL() returns from this function, so a walk stops at its first wrong date
                // instead of reporting each later one.
                if (serial != expectedSerial ||
                    name != reference::kNamesFromMonday[static_cast<std::size_t>(index)]) {
                    FAIL() << month << '/' << day << '/' << y << ": serial " << serial << ", expected "
                           << expectedSerial << "; " << name << ", expected "
                           << reference::kNamesFromMonday[static_cast<std::size_t>(index)];
                }
                if (previousIndex >= 0) {
                    const Serial step = previousSerial == -1 ? 2 : 1;  // no day has number 0
                    // The serial has already matched the reference, so this catches a gap or
                    // repeat that both counts share. From 12/31/-1 to 1/1/1 the serial goes -1 + 2
                    // = 1.
                    if (serial != previousSerial + step || index != (previousIndex + 1) % 7) {
                        FAIL() << month << '/' << day << '/' << y << " does not follow the day before it";
                    }
                }
                previousSerial = serial;
                previousIndex = index;
            }
        }
    }
}

TEST(DayNumber, MatchesJulianDayNumbersAroundYearOne) { walkYears(-5000, 5000); }

TEST(DayNumber, MatchesJulianDayNumbersAcrossTheGregorianAgreement) { walkYears(1600, 2400); }

TEST(DayNumber, MatchesJulianDayNumbersAtTheLowEnd) { walkYears(kMinYear, kMinYear + 1000); }

TEST(DayNumber, MatchesJulianDayNumbersAtTheHighEnd) { walkYears(kMaxYear - 1000, kMaxYear); }

// Year boundaries and leap days sampled across the whole range, with a prime
// stride so that every phase of the four-year and seven-day cycles occurs.
TEST(DayNumber, MatchesJulianDayNumbersAcrossTheWholeRange) {
    struct MonthDay {
        std::int32_t month;
        std::int32_t day;
    };
    // March 1 comes two serials after February 28 in a leap year and one otherwise, so this pair
    // exposes a misplaced leap day; the other two hold the ends of the year.
    constexpr MonthDay kProbes[] = {{1, 1}, {2, 28}, {3, 1}, {12, 31}};
    for (std::int64_t y = kMinYear; y <= kMaxYear; y += 99'991) {
        if (y == 0) {
            continue;
        }
        for (const auto [month, day] : kProbes) {
            const Serial serial =
                dayNumber(Day{day}, Month{month}, Year{static_cast<std::int32_t>(y)}, y < 0);
            ASSERT_EQ(serial, reference::serialNumber(y, month, day)) << month << '/' << day << '/' << y;
            ASSERT_EQ(weekdayName(serial, y < 0), reference::weekdayName(y, month, day))
                << month << '/' << day << '/' << y;
        }
    }
}

}  // namespace
}  // namespace datewheel
