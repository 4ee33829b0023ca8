// The whole way from a date text to a weekday name, as the program takes it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <datewheel/calendar.hpp>
#include "julian_reference.hpp"

namespace datewheel {
namespace {

TEST(WeekdayOf, NamesDates) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"12/25/2000", "Monday"},
        {"01/01/2000", "Saturday"},
        {"05/04/2012", "Friday"},
        {"02/29/1900", "Wednesday"},
        {"01/01/1900", "Sunday"},    // the Gregorian calendar has a Monday
        {"03/01/1900", "Thursday"},  // from here on both calendars agree
        {"02/28/2100", "Sunday"},    // the last day they agree on
        {"02/29/2100", "Monday"},
        {"01/01/1", "Sunday"},
        {"01/01/0001", "Sunday"},
        {"12/31/-1", "Saturday"},
        {"12/25/-1", "Sunday"},
        {"12/31/-0001", "Saturday"},
        {"12/25/000000000000000000002000", "Monday"},
        {"01/01/-999999999", "Thursday"},
        {"12/31/999999999", "Monday"},
    };
    for (const auto& [text, name] : cases) {
        EXPECT_EQ(weekdayOf(text), name) << text;
    }
}

TEST(WeekdayOf, RejectsWithAnEmptyName) {
    for (const std::string text : {"",
                                   "1",
                                   "1/1/1",
                                   "12/25",
                                   "12/25/",
                                   "12/25/0",
                                   "02/29/2001",
                                   "12/25/4294967297",
                                   "12/25/2000 ",
                                   "13/01/2000"}) {
        EXPECT_EQ(weekdayOf(text), "") << text;
    }
}

// Every date of the years around year 1, written out as text the way a user
// would, with and without leading zeros in the year.
TEST(WeekdayOf, MatchesTheIndependentCountForWrittenDates) {
    char text[64];
    for (int year = -801; year <= 801; ++year) {
        if (year == 0) {
            continue;
        }
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= reference::daysInMonth(year, month); ++day) {
                const std::string_view expected = reference::weekdayName(year, month, day);
                std::snprintf(text, sizeof text, "%02d/%02d/%d", month, day, year);
                ASSERT_EQ(weekdayOf(text), expected) << text;
                std::snprintf(text,
                              sizeof text,
                              "%02d/%02d/%s%06d",
                              month,
                              day,
                              year < 0 ? "-" : "",
                              year < 0 ? -year : year);
                ASSERT_EQ(weekdayOf(text), expected) << text;
            }
        }
    }
}

// The reading gives the weekday by number and by name: a week of dates on
// each side of year 1, one for each day of the week.
TEST(ReadDate, GivesTheWeekdayByNumberAndName) {
    struct Case {
        std::string text;
        std::int32_t weekday;
        std::string_view name;
    };
    const std::vector<Case> cases = {
        {"12/24/2000", 0, "Sunday"},
        {"12/25/2000", 1, "Monday"},
        {"12/26/2000", 2, "Tuesday"},
        {"12/27/2000", 3, "Wednesday"},
        {"12/28/2000", 4, "Thursday"},
        {"12/29/2000", 5, "Friday"},
        {"12/30/2000", 6, "Saturday"},
        {"12/25/-1", 0, "Sunday"},
        {"12/31/-1", 6, "Saturday"},
        {"01/01/1", 0, "Sunday"},
        {"02/29/-1", 1, "Monday"},
        {"01/01/-999999999", 4, "Thursday"},
        {"12/31/999999999", 1, "Monday"},
        {"02/29/2001", -1, ""},
        {"", -1, ""},
    };
    for (const auto& [text, weekday, name] : cases) {
        const Reading reading = readDate(text);
        EXPECT_EQ(reading.weekday, weekday) << text;
        EXPECT_EQ(reading.name, name) << text;
    }
}

// The weekday of a date given by its numbers is the weekday of its text, and
// -1 wherever the text is not a date: months 0 to 13, days 0 to 32, years
// around year 1 and year 0, and past both ends of the range.
TEST(WeekdayNumberOf, AgreesWithTheReadingOfTheText) {
    std::vector<std::int32_t> years;
    for (std::int32_t year = -9; year <= 9; ++year) {
        years.push_back(year);
    }
    for (const std::int32_t year : {1900, 2000, 2001, kMaxYear, kMaxYear + 1, kMinYear, kMinYear - 1}) {
        years.push_back(year);
    }
    char text[40];
    for (const std::int32_t year : years) {
        for (std::int32_t month = 0; month <= 13; ++month) {
            for (std::int32_t day = 0; day <= 32; ++day) {
                std::snprintf(text, sizeof text, "%02d/%02d/%d", month, day, year);
                ASSERT_EQ(weekdayNumberOf(Day{day}, Month{month}, Year{year}), readDate(text).weekday)
                    << text;
            }
        }
    }
    EXPECT_EQ(weekdayNumberOf(Day{1}, Month{1}, Year{INT32_MIN}), -1);
    EXPECT_EQ(weekdayNumberOf(Day{INT32_MAX}, Month{1}, Year{2000}), -1);
}

}  // namespace
}  // namespace datewheel
