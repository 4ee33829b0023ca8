// The calendar of datewheel: dates as values, the reading of a date text,
// and the arithmetic that turns a date into a serial day number and a
// weekday, and a serial number back into a date.
//
//   #include <datewheel/calendar.hpp>
//   static_assert(datewheel::weekdayOf("12/25/2000") == "Monday");
//   static_assert(datewheel::Date::from(datewheel::Day{31}, datewheel::Month{12}, datewheel::Year{-1})
//                     ->addDays(1)
//                     ->weekday() == datewheel::Weekday::sunday);
//
// The calendar has 365-day years and a 29 February in every fourth year,
// with no exception for century years. There is no year 0: year -1 (1 BC)
// is followed directly by year 1, and the years -1, -5, -9, ... are leap
// years. The week runs on without a break from year -1 into year 1, where
// 1 January of year 1 is a Sunday.
//
// Every function is constexpr, noexcept and [[nodiscard]], and a pure
// function of its arguments: no state, no output, no allocation. Text comes
// in as std::string_view: any bytes, never copied. Each function says which
// arguments it takes; all but the steps take any.
//
// What is where, each header also usable alone:
//   <datewheel/date_parts.hpp>  Day, Month, Year, Serial and the limits
//   <datewheel/weekday.hpp>     Weekday and the weekday names
//   <datewheel/date.hpp>        Date, daysBetween, isLeapYear, daysInYear,
//                               daysInMonth, weekdayNumberOf, nextYear,
//                               previousYear
//   <datewheel/reading.hpp>     readDate and its Reading, weekdayOf,
//                               dateProblem, isADate, dateProblemName
//   <datewheel/steps.hpp>       the steps of the program's design, with their
//                               preconditions: isAYear, isAMonth, isADayNum,
//                               leapDays, positiveDaysThisYear,
//                               negativeDaysThisYear, dayNumber,
//                               weekdayNumber, weekdayName(serial, negativeYear)
#pragma once

#include "detail/cxx20.hpp"
#if DATEWHEEL_CXX20

#include "date.hpp"        // IWYU pragma: export
#include "date_parts.hpp"  // IWYU pragma: export
#include "reading.hpp"     // IWYU pragma: export
#include "steps.hpp"       // IWYU pragma: export
#include "weekday.hpp"     // IWYU pragma: export

#endif  // DATEWHEEL_CXX20
