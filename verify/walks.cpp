#include "walks.hpp"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>

#include "julian_reference.hpp"
#include "plain_date.hpp"
#include "printable.hpp"

namespace verify {
namespace {

using datewheel::Day;
using datewheel::Month;
using datewheel::Serial;
using datewheel::Year;

// Month and day numbers of the walks, which are made into the calendar's
// types where they are passed to it.
using MonthNumber = std::int32_t;
using DayNumber = std::int32_t;

// The leap rule as a person states it: every fourth year from year 4 on, and
// before year 1 the years -1, -5, -9, ... (C++'s remainder takes the sign of
// the year, so those leave -1).
constexpr bool isLeapYear(std::int64_t year) { return year > 0 ? year % 4 == 0 : year % 4 == -1; }

// February has 28 days or 29; of the others, the odd months up to July and
// the even months from August on have 31 days, the rest 30.
constexpr DayNumber monthLength(std::int64_t year, MonthNumber month) {
    if (month == 2) {
        return isLeapYear(year) ? 29 : 28;
    }
    return 30 + ((month + month / 8) & 1);  // [30, 31]
}
static_assert(monthLength(2000, 1) == 31 && monthLength(2000, 4) == 30 && monthLength(2000, 7) == 31 &&
              monthLength(2000, 8) == 31 && monthLength(2000, 9) == 30 && monthLength(2000, 12) == 31);
static_assert(monthLength(1900, 2) == 29 && monthLength(-1, 2) == 29 && monthLength(-4, 2) == 28);

// Day texts "00" to "32", so that every day of every month and the day after
// the last one can be handed to isADayNum without building a string.
const std::array<std::string, 33>& dayTexts() {
    static const std::array<std::string, 33> texts = [] {
        std::array<std::string, 33> all;
        for (std::size_t day = 0; day < all.size(); ++day) {
            all[day] = {static_cast<char>('0' + day / 10), static_cast<char>('0' + day % 10)};
        }
        return all;
    }();
    return texts;
}

struct MonthDay {
    MonthNumber month;
    DayNumber day;
};

// The 366 days of a leap year, in order.
constexpr std::array<MonthDay, 366> kLeapYearDays = [] {
    std::array<MonthDay, 366> days{};
    std::size_t i = 0;
    for (MonthNumber month = 1; month <= 12; ++month) {
        for (DayNumber day = 1; day <= monthLength(4, month); ++day) {
            days[i++] = {month, day};
        }
    }
    return days;
}();

std::string quoted(std::string_view text) {
    std::string out = "\"";
    out += reference::printable(text);
    out += '"';
    return out;
}

std::string dateText(MonthNumber month, DayNumber day, std::int64_t year) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%lld", month, day, static_cast<long long>(year));
    return text;
}

const char* yesNo(bool value) { return value ? "yes" : "no"; }

// Equal texts, for a `b` of 4 to 16 bytes: its first and last 8 bytes (or 4,
// when shorter than 8) together cover all of it. The names of the weekdays
// are compared this way, once per date, without a call to memcmp.
inline bool sameShortText(std::string_view a, std::string_view b) {
    const std::size_t n = b.size();
    if (a.size() != n) {
        return false;
    }
    const auto bytes = [](const char* at, auto word) {
        std::memcpy(&word, at, sizeof word);
        return word;
    };
    if (n >= 8) {
        return bytes(a.data(), std::uint64_t{}) == bytes(b.data(), std::uint64_t{}) &&
               bytes(a.data() + n - 8, std::uint64_t{}) == bytes(b.data() + n - 8, std::uint64_t{});
    }
    return bytes(a.data(), std::uint32_t{}) == bytes(b.data(), std::uint32_t{}) &&
           bytes(a.data() + n - 4, std::uint32_t{}) == bytes(b.data() + n - 4, std::uint32_t{});
}

using datewheel::Date;

// One month of the date walk: the serial number and weekday (0 for Monday)
// that its first day must have, and the Date of the day before it, where the
// walk has one. No month holds both -1 and 1, so within a month each day's
// number is one more than the day before.
struct MonthWalk {
    Year year;
    Month month;
    bool negative;
    Serial firstSerial;
    std::size_t firstWeekday;     // [0, 6]
    std::int32_t firstDayOfYear;  // [1, 336]
    std::optional<Date> dayBefore;
};

// What the walk expects of the Date of one of its days, by its own count.
struct ExpectedDate {
    Day day;
    Month month;
    Year year;
    Serial serial;
    std::size_t weekday;     // [0, 6], Sunday first, as Weekday counts
    std::int32_t dayOfYear;  // [1, 366]
};

// The Date of a day of the walk, made by Date::from (`made`): the date, with
// its fields, the walk's serial number, weekday and day of the year; its
// serial number back to the same date; and, where the walk has a day before
// it (`dayBefore`), the day after that one, one day from it.
inline bool dateAgrees(const std::optional<Date>& made,
                       const ExpectedDate& expected,
                       bool hasDayBefore,
                       Date dayBefore) {
    if (!made) {
        return false;
    }
    const Date date = *made;
    return date.day() == expected.day && date.month() == expected.month && date.year() == expected.year &&
           date.serial() == expected.serial && static_cast<std::size_t>(date.weekday()) == expected.weekday &&
           date.dayOfYear() == expected.dayOfYear && Date::fromSerial(expected.serial) == date &&
           (!hasDayBefore || (dayBefore.addDays(1) == date && datewheel::daysBetween(dayBefore, date) == 1));
}

std::string dateText(const std::optional<Date>& date) {
    return date ? dateText(date->month().value, date->day().value, date->year().value) : "none";
}

// Describes what went wrong on one day of a month, asking the calendar again.
[[gnu::cold, gnu::noinline]] void reportDay(Mismatches& mismatches,
                                            const MonthWalk& walk,
                                            DayNumber day,
                                            DayNumber length) {
    report(mismatches, [&] {
        const auto& days = dayTexts();
        const auto offset = static_cast<std::size_t>(day - 1);  // [0, 30]
        const Serial serial = datewheel::dayNumber(Day{day}, walk.month, walk.year, walk.negative);
        const bool accepted = datewheel::isADayNum(days[offset + 1], walk.year, walk.month, walk.negative);
        std::string text = dateText(walk.month.value, day, walk.year.value) + ": dayNumber " +
                           std::to_string(serial) + ", expected " +
                           std::to_string(walk.firstSerial + static_cast<Serial>(offset)) + "; weekdayName " +
                           std::string(datewheel::weekdayName(serial, walk.negative)) + ", expected " +
                           std::string(reference::kNamesFromMonday[(walk.firstWeekday + offset) % 7]) +
                           "; isADayNum " + yesNo(accepted) + ", expected yes";
        const std::optional<Date> date = Date::from(Day{day}, walk.month, walk.year);
        if (date) {
            text += "; Date " + dateText(date) + ", serial " + std::to_string(date->serial()) + ", weekday " +
                    std::string(datewheel::weekdayName(date->weekday())) + ", day of the year " +
                    std::to_string(date->dayOfYear()) + ", fromSerial " +
                    dateText(Date::fromSerial(walk.firstSerial + static_cast<Serial>(offset)));
        } else {
            text += "; Date::from none, expected the date";
        }
        if (walk.dayBefore) {
            text += "; the day before's addDays(1) " + dateText(walk.dayBefore->addDays(1));
        }
        if (day == length) {
            const bool dayAfterAccepted =
                datewheel::isADayNum(days[offset + 2], walk.year, walk.month, walk.negative);
            text += "; isADayNum of the next day " + std::string(yesNo(dayAfterAccepted)) + ", expected no";
            text += "; Date::from of the next day " +
                    dateText(Date::from(Day{day + 1}, walk.month, walk.year)) + ", expected none";
        }
        return text;
    });
}

// Checks the days of one month and answers how many failed; accepting the day
// after the last counts against the last. This loop is where the whole run
// spends its time, nearly all of it in the calls into the calendar: it is
// kept small and out of line, so that its state stays in registers. Leaves
// the month's last Date in walk.dayBefore.
[[gnu::noinline]] std::uint64_t walkMonth(MonthWalk& walk, DayNumber length, Mismatches& mismatches) {
    const std::string* const days = dayTexts().data();
    const Year year = walk.year;
    const Month month = walk.month;
    const bool negative = walk.negative;
    const bool dayAfterRejected = !datewheel::isADayNum(days[length + 1], year, month, negative) &&
                                  !Date::from(Day{length + 1}, month, year);
    Serial expected = walk.firstSerial;
    std::size_t weekday = walk.firstWeekday;                   // [0, 6], 0 for Monday
    std::size_t sundayFirst = weekday == 6 ? 0 : weekday + 1;  // [0, 6], 0 for Sunday
    std::int32_t dayOfYear = walk.firstDayOfYear;
    // The day before, with whether the walk has one: where it has none, any
    // date stands in for it, unused.
    bool hasDayBefore = walk.dayBefore.has_value();
    Date dayBefore = walk.dayBefore.value_or(*Date::fromSerial(1));
    std::uint64_t failed = 0;
    for (DayNumber day = 1; day <= length; ++day) {
        const Serial serial = datewheel::dayNumber(Day{day}, month, year, negative);
        const std::optional<Date> date = Date::from(Day{day}, month, year);
        const bool pass =
            serial == expected &&
            sameShortText(datewheel::weekdayName(serial, negative), reference::kNamesFromMonday[weekday]) &&
            datewheel::isADayNum(days[day], year, month, negative) && (day < length || dayAfterRejected) &&
            dateAgrees(
                date, {Day{day}, month, year, expected, sundayFirst, dayOfYear}, hasDayBefore, dayBefore);
        if (!pass) [[unlikely]] {
            ++failed;
            walk.dayBefore = hasDayBefore ? std::optional<Date>(dayBefore) : std::nullopt;
            reportDay(mismatches, walk, day, length);
        }
        ++expected;
        ++dayOfYear;
        weekday = sundayFirst;
        sundayFirst = sundayFirst == 6 ? 0 : sundayFirst + 1;
        hasDayBefore = date.has_value();
        dayBefore = date.value_or(dayBefore);
    }
    walk.dayBefore = hasDayBefore ? std::optional<Date>(dayBefore) : std::nullopt;
    return failed;
}

// The reading of a short text against the plain one: a problem exactly for
// a text that is not a date, and for a date the plain fields and the
// weekday, by number and by name, that the independent count gives.
bool agrees(const datewheel::Reading& reading, const std::optional<reference::PlainDate>& plain) {
    if (!plain) {
        return reading.problem != datewheel::DateProblem::none && reading.fields.day.value == 0 &&
               reading.weekday == -1 && reading.name.empty();
    }
    const auto [year, month, day] = *plain;
    const std::string_view expected = reference::weekdayName(year, month, day);
    return reading.problem == datewheel::DateProblem::none && reading.fields.year.value == year &&
           reading.fields.month.value == month && reading.fields.day.value == day &&
           reading.name == expected && reading.weekday >= 0 && reading.weekday <= 6 &&
           datewheel::kWeekdayNames[static_cast<std::size_t>(reading.weekday)] == expected;
}

[[gnu::cold, gnu::noinline]] void reportText(Mismatches& mismatches,
                                             std::string_view text,
                                             const datewheel::Reading& reading,
                                             const std::optional<reference::PlainDate>& plain) {
    report(mismatches, [&] {
        const auto& f = reading.fields;
        return "text " + quoted(text) + ": problem " +
               std::string(datewheel::dateProblemName(reading.problem)) + ", fields " +
               dateText(f.month.value, f.day.value, f.year.value) + ", weekday " +
               std::to_string(reading.weekday) + " " + quoted(reading.name) + "; the plain reading: " +
               (plain ? dateText(plain->month, plain->day, plain->year) + " " +
                            quoted(reference::weekdayName(plain->year, plain->month, plain->day))
                      : std::string("not a date"));
    });
}

}  // namespace

void report(Mismatches& mismatches, const std::function<std::string()>& describe) {
    if (!mismatches.described.exchange(true)) {
        std::printf("first mismatch: %s\n", describe().c_str());
        std::fflush(stdout);
    }
}

Tally walkDates(std::int32_t first, std::int32_t last, Mismatches& mismatches) {
    Tally tally;
    std::optional<Date> dayBefore;
    for (std::int64_t y = first; y <= last; ++y) {
        if (y == 0) {
            continue;
        }
        // Each year starts from the independent count; within the year every
        // date must be one day and one weekday after the date before it.
        MonthWalk walk{Year{static_cast<std::int32_t>(y)},
                       Month{1},
                       y < 0,
                       reference::serialNumber(y, 1, 1),
                       static_cast<std::size_t>(reference::weekdayIndex(y, 1, 1)),
                       1,
                       dayBefore};
        for (; walk.month.value <= 12; ++walk.month.value) {
            const DayNumber length = monthLength(y, walk.month.value);  // [28, 31]
            const std::uint64_t failed = walkMonth(walk, length, mismatches);
            tally.passed += static_cast<std::uint64_t>(length) - failed;
            tally.failed += failed;
            walk.firstSerial =
                walk.firstSerial == -static_cast<Serial>(length) ? 1 : walk.firstSerial + length;
            walk.firstWeekday = (walk.firstWeekday + static_cast<std::size_t>(length)) % 7;
            walk.firstDayOfYear += length;
        }
        dayBefore = walk.dayBefore;
    }
    // The walk's ends, which the next walk, or none, goes on from: the day
    // after its last date is 1 January of the year after (none after the
    // calendar's last), and the day before its first none before the first.
    // Each counts against the date at that end.
    const std::int64_t next = last == -1 ? 1 : std::int64_t{last} + 1;
    const std::optional<Date> expectedNext =
        last == datewheel::kMaxYear ? std::nullopt
                                    : Date::from(Day{1}, Month{1}, Year{static_cast<std::int32_t>(next)});
    const std::optional<Date> firstDate = Date::from(Day{1}, Month{1}, Year{first == 0 ? 1 : first});
    const bool endsAgree = dayBefore && dayBefore->addDays(1) == expectedNext &&
                           (!expectedNext || datewheel::daysBetween(*dayBefore, *expectedNext) == 1) &&
                           (first != datewheel::kMinYear || (firstDate && !firstDate->addDays(-1)));
    if (!endsAgree) [[unlikely]] {
        tally.passed -= tally.passed > 0 ? 1 : 0;
        ++tally.failed;
        report(mismatches, [&] {
            return "the ends of the years " + std::to_string(first) + ".." + std::to_string(last) +
                   ": the day after the last " + dateText(dayBefore ? dayBefore->addDays(1) : std::nullopt) +
                   ", expected " + dateText(expectedNext) + "; the day before the first " +
                   dateText(firstDate ? firstDate->addDays(-1) : std::nullopt);
        });
    }
    return tally;
}

Tally walkYearTexts(std::int32_t first, std::int32_t last, Mismatches& mismatches) {
    std::string text;
    text.reserve(64);
    Tally tally;
    for (std::int64_t y = first; y <= last; ++y) {
        if (y == 0) {
            continue;
        }
        const bool negative = y < 0;
        const std::int64_t magnitude = negative ? -y : y;
        const auto [month, day] = kLeapYearDays[static_cast<std::size_t>(magnitude % 366)];

        // mm/dd/, the sign, for one year in four some leading zeros, the digits.
        char buffer[64];
        int length = std::snprintf(buffer, sizeof buffer, "%02d/%02d/%s", month, day, negative ? "-" : "");
        const std::int64_t zeros = magnitude % 4 == 1 ? magnitude / 4 % 16 + 1 : 0;  // [0, 16]
        for (std::int64_t i = 0; i < zeros; ++i) {
            buffer[length++] = '0';
        }
        length =
            static_cast<int>(std::to_chars(buffer + length, buffer + sizeof buffer, magnitude).ptr - buffer);
        text.assign(buffer, static_cast<std::size_t>(length));

        const std::string_view name = datewheel::weekdayOf(text);
        const bool exists = day <= monthLength(y, month);
        const std::string_view expected = exists ? reference::weekdayName(y, month, day) : std::string_view();

        // A whole year on from its 1 January: 1 January of the year after, by
        // the independent count (none after the last year).
        const std::optional<Date> january = Date::from(Day{1}, Month{1}, Year{static_cast<std::int32_t>(y)});
        const std::int64_t yearLength = reference::isLeap(y) ? 366 : 365;
        const std::int64_t next = y == -1 ? 1 : y + 1;
        const std::optional<Date> yearOn = january ? january->addDays(yearLength) : std::nullopt;
        const bool yearAgrees =
            january &&
            (y == datewheel::kMaxYear
                 ? !yearOn
                 : yearOn && yearOn->serial() == reference::serialNumber(next, 1, 1) &&
                       yearOn->year().value == next && yearOn->month().value == 1 &&
                       yearOn->day().value == 1 && datewheel::daysBetween(*january, *yearOn) == yearLength);
        if (name == expected && yearAgrees) [[likely]] {
            ++tally.passed;
        } else {
            ++tally.failed;
            report(mismatches, [&] {
                return "text " + quoted(text) + ": weekdayOf " + quoted(name) + ", expected " +
                       quoted(expected) + "; 01/01/" + std::to_string(y) + " plus " +
                       std::to_string(yearLength) + " days " + dateText(yearOn) + ", expected 01/01/" +
                       (y == datewheel::kMaxYear ? std::string("none") : std::to_string(next));
            });
        }
    }
    return tally;
}

std::uint64_t shortTextCount(int length) {
    std::uint64_t count = 1;
    for (int i = 0; i < length; ++i) {
        count *= kShortTextAlphabet.size();
    }
    return count;
}

Tally walkShortTexts(int length, std::uint64_t first, std::uint64_t last, Mismatches& mismatches) {
    const std::size_t base = kShortTextAlphabet.size();
    const auto size = static_cast<std::size_t>(length);
    // The text's bytes as digits in base `base`, most significant first: an
    // odometer that starts at `first` and steps through the numbers in order.
    std::array<std::size_t, 32> digits{};
    std::string text(size, ' ');
    std::uint64_t rest = first;
    for (std::size_t i = size; i-- > 0;) {
        digits[i] = static_cast<std::size_t>(rest % base);
        text[i] = kShortTextAlphabet[digits[i]];
        rest /= base;
    }
    Tally tally;
    for (std::uint64_t n = first; n < last; ++n) {
        const datewheel::Reading reading = datewheel::readDate(text);
        const std::optional<reference::PlainDate> plain = reference::readPlainly(text);
        if (agrees(reading, plain)) [[likely]] {
            ++tally.passed;
        } else {
            ++tally.failed;
            reportText(mismatches, text, reading, plain);
        }
        for (std::size_t i = size; i-- > 0;) {
            if (++digits[i] < base) {
                text[i] = kShortTextAlphabet[digits[i]];
                break;
            }
            digits[i] = 0;
            text[i] = kShortTextAlphabet[0];
        }
    }
    return tally;
}

}  // namespace verify
