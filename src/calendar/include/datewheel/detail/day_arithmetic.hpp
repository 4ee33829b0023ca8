// The day arithmetic under the calendar's functions: the month tables, the
// leap rule, and the count of days between a date and 1 January of year 1,
// both ways. Nothing here checks a precondition, so it is the same for every
// setting of DATEWHEEL_PRECONDITIONS and stands outside its inline namespace.
#pragma once

#include "cxx20.hpp"
#if DATEWHEEL_CXX20

#include <array>
#include <cstddef>
#include <cstdint>

#include "../date_parts.hpp"

namespace datewheel::detail {

// Tables by [leap][month - 1]; leap is 0 for a common year, 1 for a leap year.
using MonthTable = std::array<std::array<std::int32_t, 12>, 2>;

inline constexpr MonthTable kDaysInMonth = {{
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
}};

inline constexpr MonthTable kDaysBeforeMonth = {{
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335},
}};

inline constexpr std::array<std::int32_t, 2> kDaysInYear = {365, 366};

// The two tables must agree: each month starts where the one before it ends,
// and December ends on the last day of the year.
constexpr bool tablesAgree() {
    for (std::size_t leap = 0; leap < 2; ++leap) {
        for (std::size_t m = 0; m + 1 < 12; ++m) {
            if (kDaysBeforeMonth[leap][m] + kDaysInMonth[leap][m] != kDaysBeforeMonth[leap][m + 1]) {
                return false;
            }
        }
        if (kDaysBeforeMonth[leap][11] + kDaysInMonth[leap][11] != kDaysInYear[leap]) {
            return false;
        }
    }
    return true;
}
static_assert(tablesAgree());
static_assert(kDaysInMonth[1][0] == kLongestMonth && kDaysInMonth[0].size() == std::size_t{kMonthsInYear});

constexpr bool isMonthNumber(std::int64_t month) { return month >= 1 && month <= kMonthsInYear; }

// A year of the calendar: [kMinYear, -1] or [1, kMaxYear].
constexpr bool isYearNumber(std::int64_t year) { return year != 0 && year >= kMinYear && year <= kMaxYear; }

// Leap column for a year of the four-year rule: divisible by 4 (two lowest
// bits zero, also in two's complement for negative values).
constexpr std::size_t leapColumn(std::int64_t year) { return (year & 3) == 0 ? 1 : 0; }

// Row index of a month in the tables, [0, 11]. Precondition: month in [1, 12].
constexpr std::size_t monthIndex(Month month) { return static_cast<std::size_t>(month.value - 1); }

// The year on the four-year rule of the years from 1 on, for the leap rule
// that the year text calls for: years before year 1 are leap years at -1, -5,
// -9, ..., where year - 3 is divisible by 4. Widened so that no 32-bit year
// can overflow.
constexpr std::int64_t fourYearPhase(Year year, bool negativeYear) {
    return negativeYear ? std::int64_t{year.value} - 3 : year.value;
}

// Month length by the leap rule that the year text calls for. Precondition:
// month in [1, 12].
constexpr std::int32_t lengthOfMonth(Year year, Month month, bool negativeYear) {
    return kDaysInMonth[leapColumn(fourYearPhase(year, negativeYear))][monthIndex(month)];  // [28, 31]
}

// The days of `month` in the leap column of `phase` (a year on the
// four-year rule, fourYearPhase), where `kept` holds and month is in
// [1, 12]; 0 otherwise. A day of any value is then checked against the
// month, and against whatever `kept` says, by one comparison (isDayWithin),
// and in a loop over the days of one month, where `kept`, the month and the
// year stay the same, the length is found once. The table is read only for
// a month.
constexpr std::uint32_t lengthOfMonthIf(bool kept, Month month, std::int64_t phase) {
    const std::uint32_t row = static_cast<std::uint32_t>(month.value) - 1;  // [0, 11] for a month
    const bool known = kept && row < 12;
    const auto length = static_cast<std::uint32_t>(kDaysInMonth[leapColumn(phase)][known ? row : 0]);
    return known ? length : 0;  // [28, 31], or 0
}

// A day in [1, length]; false for every day where length is 0.
constexpr bool isDayWithin(std::int64_t day, std::uint32_t length) {
    return static_cast<std::uint64_t>(day) - 1 < length;
}

// A day of the month in the leap column of `year`.
constexpr bool isDayOfMonth(Day day, Month month, std::int64_t year) {
    return isDayWithin(day.value, lengthOfMonthIf(true, month, year));
}

// The arithmetic of the steps of <datewheel/steps.hpp>, after their checks,
// for the steps that take each other: each step checks its own arguments,
// and calls these with arguments that it has checked.

// The leap years among [1, year - 1]. Precondition: year >= 1.
constexpr std::int64_t leapYearsBefore(std::int64_t year) { return (year - 1) / 4; }

// The days of the year up to the date, 1 for 1 January. Precondition:
// isDayOfMonth(day, month, year).
constexpr std::int32_t daysUpTo(Day day, Month month, std::int64_t year) {
    return day.value + kDaysBeforeMonth[leapColumn(year)][monthIndex(month)];  // [1, 366]
}

// The days from the date to 31 December, both included. Precondition:
// isDayOfMonth(day, month, year).
constexpr std::int32_t daysFrom(Day day, Month month, std::int64_t year) {
    // Days left in the month including this one, then the months after it.
    const std::size_t leap = leapColumn(year);
    const std::size_t m = monthIndex(month);
    const std::int32_t inMonth = kDaysInMonth[leap][m];                                       // [28, 31]
    const std::int32_t afterMonth = kDaysInYear[leap] - kDaysBeforeMonth[leap][m] - inMonth;  // [0, 335]
    return inMonth - day.value + 1 + afterMonth;                                              // [1, 366]
}

// r = serial % 7 lies in [-6, 6] with the sign of serial. Serial 1 (1 January
// of year 1) is a Sunday and serial -1 (31 December of year -1) the Saturday
// before it; no day has number 0, so r = 0 stands for a Saturday on the
// positive side (7, 14, ...) and for a Sunday on the negative side (-7, -14,
// ...). Shifting r by 6, or by 7 on the negative side, and taking 7 off what
// reaches 7, makes both Sunday 0. In [0, 6] for any arguments; the weekday
// of the serial number, of every 64-bit one, where serial != 0 and
// negativeYear == (serial < 0).
constexpr std::uint32_t weekdayOfSerial(Serial serial, bool negativeYear) {
    const std::int64_t r = serial % 7;                                       // [-6, 6]
    const std::int64_t shifted = r + (negativeYear ? 7 : 6);                 // [0, 13]
    return static_cast<std::uint32_t>(shifted < 7 ? shifted : shifted - 7);  // [0, 6]
}

// A serial number on the side of year 1 that `negativeYear` names: below 0
// where it is true, above 0 where it is false.
constexpr bool isSerialOfSide(Serial serial, bool negativeYear) {
    return negativeYear ? serial < 0 : serial > 0;
}

// A year of the calendar on the side of year 1 that `negativeYear` names:
// [kMinYear, -1] where it is true, [1, kMaxYear] where it is false. One
// comparison, so that a loop that checks it for each day of a year pays little.
constexpr bool isYearOfSide(Year year, bool negativeYear) {
    const std::uint32_t first = negativeYear ? static_cast<std::uint32_t>(kMinYear) : 1;
    return static_cast<std::uint32_t>(year.value) - first < static_cast<std::uint32_t>(kMaxYear);
}

// A date of the calendar: a year of it, a month, and a day that the month has.
constexpr bool isDate(Day day, Month month, Year year) {
    const bool negative = year.value < 0;
    return isDayWithin(day.value,
                       lengthOfMonthIf(isYearNumber(year.value), month, fourYearPhase(year, negative)));
}

// ---------------------------------------------------------------------------
// Days from 1 January of year 1, without a gap: 0 for that day, -1 for
// 31 December of year -1. The serial numbers are these, with 1 added to those
// from 0 on, so that no date has serial 0.
//
// Both ways go through the computational calendar of Neri and Schneider
// ("Euclidean affine functions and their application to calendar
// algorithms", 2022), the Julian form of Hinnant's days_from_civil and
// civil_from_days: years start on 1 March, so that the leap day is the last
// day of its year; the count starts 1'000'000'000 years (250'000'000 cycles
// of 1'461 days) before year 1, so that every date has a count >= 0, in
// unsigned arithmetic without overflow; and the months are found by an affine
// function of the day of the year, not a table. A Date keeps its place on
// that calendar (MarchDate), from which its count of days is a
// multiplication, its weekday a sum and a remainder, and the date of a count
// a division, each in a few steps, and its fields the few more of
// civilOfMarchDate.
// ---------------------------------------------------------------------------

inline constexpr std::int64_t kFirstDay = kFirstSerial;    // 1 January of kMinYear
inline constexpr std::int64_t kLastDay = kLastSerial - 1;  // 31 December of kMaxYear

// Years and days from 1 March of astronomical year -1'000'000'000 (year 1 BC
// is astronomical year 0, and the four-year rule holds in it unchanged) to
// 1 March of astronomical year 0, and from there to 1 January of year 1.
inline constexpr std::uint32_t kShiftYears = 1'000'000'000;
inline constexpr std::uint64_t kShiftDays = std::uint64_t{kShiftYears} / 4 * 1'461;  // 365'250'000'000
inline constexpr std::uint64_t kMarchToJanuary = 306;

constexpr Serial serialOfDay(std::int64_t day) { return day >= 0 ? day + 1 : day; }
constexpr std::int64_t dayOfSerial(Serial serial) { return serial > 0 ? serial - 1 : serial; }

// A date on the computational calendar: its year, counted from astronomical
// year -1'000'000'000 and starting on 1 March, and its day within that year.
// In this order they compare as the dates do.
struct MarchDate {
    std::uint32_t year;  // [1, 1'999'999'999]
    std::uint32_t day;   // [0, 365], 0 for 1 March
};

// The place of the date day/month/year. Precondition: isDate(day, month, year).
constexpr MarchDate marchDateOf(Day day, Month month, Year year) {
    const auto m = static_cast<std::uint32_t>(month.value);  // [1, 12]
    const auto d = static_cast<std::uint32_t>(day.value);    // [1, 31]
    const std::uint32_t january = m <= 2 ? 1 : 0;            // [0, 1]
    // The astronomical year (year -1 is 0), shifted: [2, 1'999'999'999].
    const std::uint32_t astronomical =
        static_cast<std::uint32_t>(year.value) + kShiftYears + (year.value < 0 ? 1U : 0U);
    const std::uint32_t monthFromMarch = m + 12 * january;  // [3, 14]
    return {astronomical - january, (979 * monthFromMarch - 2'919) / 32 + d - 1};
}

// The days of a date from 1 January of year 1: [kFirstDay, kLastDay].
constexpr std::int64_t daysOfMarchDate(MarchDate date) {
    const std::uint64_t days = std::uint64_t{date.year} * 1'461 / 4 + date.day;  // [671, 730'499'999'939]
    return static_cast<std::int64_t>(days - kMarchToJanuary) - static_cast<std::int64_t>(kShiftDays);
}

// The place of the date `days` from 1 January of year 1. Precondition: days
// in [kFirstDay, kLastDay]. One 64-bit division: a WebAssembly engine (node's)
// makes it a multiplication, as native compilers do, and splitting the count
// into 32-bit four-year cycles and a remainder first only lengthens the work.
constexpr MarchDate marchDateOfDays(std::int64_t days) {
    const std::uint64_t n =
        static_cast<std::uint64_t>(days) + kShiftDays + kMarchToJanuary;  // [671, 730'499'999'939]
    const std::uint64_t quarters = 4 * n + 3;                             // [2'687, 2'921'999'999'759]
    return {
        static_cast<std::uint32_t>(quarters / 1'461),      // [1, 1'999'999'999]
        static_cast<std::uint32_t>(quarters % 1'461 / 4),  // [0, 365]
    };
}

struct CivilDate {
    Year year;
    Month month;
    Day day;
};

// The fields of the date at a place: the month and its day by an affine
// function of the day of the year, which March begins, and the year one on
// for January and February.
constexpr CivilDate civilOfMarchDate(MarchDate date) {
    const std::uint32_t monthAndDay = 2'141 * date.day + 197'913;   // [197'913, 979'378]
    const std::uint32_t monthFromMarch = monthAndDay / 65'536;      // [3, 14]
    const std::uint32_t dayOfMonth = monthAndDay % 65'536 / 2'141;  // [0, 30]
    const std::uint32_t january = monthFromMarch > 12 ? 1 : 0;      // [0, 1]
    const auto astronomical =
        static_cast<std::int32_t>(date.year + january - kShiftYears);  // [-999'999'998, 999'999'999]
    return {
        Year{astronomical > 0 ? astronomical : astronomical - 1},
        Month{static_cast<std::int32_t>(monthFromMarch - 12 * january)},
        Day{static_cast<std::int32_t>(dayOfMonth + 1)},
    };
}

// The ordinal of a date within its year, 1 for 1 January: January and
// February end their year of the computational calendar, March to December
// follow the 59 days, or 60 in a leap year, of January and February. The
// shifted year is divisible by 4 exactly where the astronomical year is.
constexpr std::int32_t dayOfYearOfMarchDate(MarchDate date) {
    const std::uint32_t leap = (date.year & 3) == 0 ? 1 : 0;  // [0, 1]
    const std::uint32_t ordinal =
        date.day >= kMarchToJanuary ? date.day - 305 : date.day + 60 + leap;  // [1, 366]
    return static_cast<std::int32_t>(ordinal);
}

// A seventh, 2^34 times, rounded up: 5 / 2^34 more than a seventh, so that
// its product with a number below 2^34 / 5 is that number's sevenths plus
// less than a seventh, and the whole weeks come out exact.
inline constexpr std::uint64_t kSeventh = ((std::uint64_t{1} << 34) + 6) / 7;  // 2'454'267'027
static_assert(kSeventh * 7 - (std::uint64_t{1} << 34) == 5 && 5 * 2'500'000'370 < (std::uint64_t{1} << 34));

// The weekday of a date, 0 for Sunday to 6 for Saturday, in 32-bit numbers:
// the days from the start of the computational calendar to the date are
// 365 * year + year / 4 + day (daysOfMarchDate), and 365 is 52 weeks and a day,
// so they fall on the weekday of year + year / 4 + day. That leaves 2 for
// 1 January of year 1, a Sunday, so 5 more makes Sunday 0. The week runs on
// across year -1 to 1.
constexpr std::uint32_t weekdayOfMarchDate(MarchDate date) {
    const std::uint32_t sum = date.year + date.year / 4 + date.day + 5;  // [6, 2'500'000'369]
    // sum / 7 as one multiplication (kSeventh): shorter than what
    // compilers make of % 7 for any 32-bit number (a 33-bit multiplier and a
    // correction), and clang hands a WebAssembly engine this, where it would
    // hand it % 7 as a remainder to find.
    const auto weeks = static_cast<std::uint32_t>(std::uint64_t{sum} * kSeventh >> 34);
    return sum - 7 * weeks;  // [0, 6]
}

}  // namespace datewheel::detail

#endif  // DATEWHEEL_CXX20
