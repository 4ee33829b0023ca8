// The whole way from a date text to a weekday name, as the program takes it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar.hpp"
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

}  // namespace
}  // namespace datewheel
