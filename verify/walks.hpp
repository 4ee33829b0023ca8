// The walks of the exhaustive verifier. Each checks one slice of work against
// rules written here and in the oracles (oracles/), never against the
// calendar's own tables, and tallies what passed and what failed.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <datewheel/calendar.hpp>

namespace verify {

struct Tally {
    std::uint64_t passed = 0;
    std::uint64_t failed = 0;

    Tally& operator+=(const Tally& other) {
        passed += other.passed;
        failed += other.failed;
        return *this;
    }
};

// Where the walks send their mismatches, from any number of threads: the
// first is described in full, the rest are only counted in the tallies.
struct Mismatches {
    std::atomic<bool> described{false};
};

// Prints describe() (what was checked and both answers) if no mismatch has
// been described yet.
void report(Mismatches& mismatches, const std::function<std::string()>& describe);

// Every date of the years [first, last], year 0 skipped, in order: dayNumber
// one more than the date before (and at every year's start equal to an
// independent count), weekdayName the weekday after the one before, isADayNum
// accepting each day of each month and rejecting the day after the last; and
// the Date of each, which Date::from gives (none for the day after the last),
// with that serial number, weekday and day of the year, Date::fromSerial of
// its serial number the same date, and the date before's addDays(1) this
// date, with daysBetween 1, across year -1 to 1 too. The day after the last
// date is 1 January of the year after (none after the calendar's last year),
// and nothing comes before the calendar's first. One check per date.
// Precondition: kMinYear <= first <= last <= kMaxYear.
Tally walkDates(std::int32_t first, std::int32_t last, Mismatches& mismatches);

// Every year of [first, last], year 0 skipped, once as a date text through
// weekdayOf, the program's own way from text to name, compared with the
// independent count's weekday. The month and day rotate through the 366 days
// of a leap year, so 02/29 also comes up in common years, where it must be
// rejected; one text in four has leading zeros in its year. With it, the
// year's 1 January plus the year's days (addDays) must be 1 January of the
// year after, by the independent count, and daysBetween of the two the
// year's days. One check per year.
Tally walkYearTexts(std::int32_t first, std::int32_t last, Mismatches& mismatches);

// The bytes the short texts are made of, chosen so that every decision of the
// parser comes up: 0 (leading zeros, month and day 00), 1 and 2 (months 10 to
// 12 and 02), 3 (days 30 to 33, month 13), 9 (September's 30 days, 29 February,
// the leap year -9), the separator '/', which is also the byte just below '0',
// ':' just above '9', the signs, a space and a byte above 127.
inline constexpr std::string_view kShortTextAlphabet = "01239/:-+ \xb9";

// Texts of `length` bytes over kShortTextAlphabet, numbered from 0 in
// lexicographic order; those numbered [first, last) are read once by
// readDate, the reading that weekdayOf, isADate and dateProblem answer from,
// and its problem, fields and weekday are compared with a plain reading of
// the date layout and the independent count. One check per text.
Tally walkShortTexts(int length, std::uint64_t first, std::uint64_t last, Mismatches& mismatches);

// alphabet size ^ length: how many texts walkShortTexts has for `length`.
std::uint64_t shortTextCount(int length);

}  // namespace verify
