// The oracles themselves, on the facts that everything else is checked with:
// a wrong oracle would let a wrong calendar pass the walks that compare the
// two, so each is held here to dates and texts whose answers are known.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "julian_reference.hpp"
#include "plain_date.hpp"
#include "printable.hpp"

namespace {

// Checks the reference functions against literal answers, without calling the calendar under test,
// so an error common to both cannot hide here. One table covers serials and weekday names on both
// sides of year 1, a second covers which texts count as dates, and the last test covers the
// escaping used in failure messages.
struct KnownDate {
    std::int64_t year;
    int month;
    int day;
    std::int64_t serial;
    std::string_view name;
};

TEST(Oracles, CountDaysAndNameWeekdaysOfKnownDates) {
    const std::vector<KnownDate> dates = {
        {1, 1, 1, 1, "Sunday"},
        {-1, 12, 31, -1, "Saturday"},
        {-1, 12, 25, -7, "Sunday"},
        {-1, 1, 1, -366, "Friday"},
        {-2, 12, 31, -367, "Thursday"},
        {1900, 1, 1, 693'610, "Sunday"},
        {1900, 2, 29, 693'669, "Wednesday"},
        {2000, 12, 25, 730'494, "Monday"},
        {2100, 2, 29, 766'719, "Monday"},
        {999'999'999, 1, 1, 365'249'999'270, "Monday"},
        {-999'999'999, 1, 1, -365'249'999'635, "Thursday"},
    };
    for (const auto& d : dates) {
        EXPECT_EQ(reference::serialNumber(d.year, d.month, d.day), d.serial)
            << d.month << '/' << d.day << '/' << d.year;
        EXPECT_EQ(reference::weekdayName(d.year, d.month, d.day), d.name)
            << d.month << '/' << d.day << '/' << d.year;
    }
    EXPECT_EQ(reference::daysInMonth(1900, 2), 29);
    // With no year 0, year -1 lies four years before year 4, so the negative leap years are -1,
    // -5, -9 and so on; -4 is a common year.
    EXPECT_EQ(reference::daysInMonth(-1, 2), 29);
    EXPECT_EQ(reference::daysInMonth(-4, 2), 28);
    EXPECT_EQ(reference::daysInMonth(2000, 4), 30);
}

TEST(Oracles, ReadTheDateLayoutPlainly) {
    struct Case {
        std::string text;
        bool accepted;
    };
    // Leading zeros are accepted in any number tried here, but the value must stay within nine
    // digits and not be 0. The February 29 rows apply the leap rule to both signs: -5 passes, -4
    // and 2001 do not.
    const std::vector<Case> cases = {
        {"12/25/2000", true},
        {"02/29/1900", true},
        {"02/29/-5", true},
        {"01/01/0001", true},
        {"12/31/999999999", true},
        {"01/01/-999999999", true},
        {"12/25/" + std::string(50, '0') + "2000", true},
        {"1/25/2000", false},
        {"12-25-2000", false},
        {"12/2/2000", false},
        {"13/01/2000", false},
        {"1a/01/2000", false},
        {"04/31/2000", false},
        {"02/29/2001", false},
        {"02/29/-4", false},
        {"12/25/", false},
        {"12/25/-", false},
        {"12/25/-0", false},
        {"12/25/+5", false},
        {"12/25/5-", false},
        {"12/25/ 5", false},
        {"12/25/1000000000", false},
        {"12/25/-1000000000", false},
        {"12/25/2000 ", false},
        {"12/25/\xb2", false},
        {"", false},
    };
    for (const auto& [text, accepted] : cases) {
        EXPECT_EQ(reference::readPlainly(text).has_value(), accepted)
            << '"' << reference::printable(text) << '"';
    }
    const auto date = reference::readPlainly("02/29/-0005");
    // Stops the test here if the text was refused, since the reads below dereference the optional.
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->year, -5);
    EXPECT_EQ(date->month, 2);
    EXPECT_EQ(date->day, 29);
}

TEST(Oracles, PrintBytesThatAreNotPrintableAsEscapes) {
    // The bytes 0x01 and 0xb9 each become four visible characters, while the space and x pass
    // unchanged. In the input literal, that space also ends the hex escape.
    EXPECT_EQ(reference::printable("12/25\x01\xb9 x"), "12/25\\x01\\xb9 x");
}

}  // namespace
