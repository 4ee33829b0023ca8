// What the compiler holds a caller to, tested by compiling this file: the
// whole way from a text to its weekday is a constant expression; a day, a
// month and a year are not plain numbers, and none can stand in for another,
// so a call with its arguments swapped does not compile; and in a constant
// expression a broken precondition does not compile either.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include <datewheel/calendar.hpp>

namespace {

using datewheel::Date;
using datewheel::Day;
using datewheel::Month;
using datewheel::Serial;
using datewheel::Weekday;
using datewheel::Year;

// --- Constant expressions -----------------------------------------------------

static_assert(datewheel::weekdayOf("12/25/2000") == "Monday");
static_assert(datewheel::weekdayOf("02/29/2001").empty());
static_assert(datewheel::isADate("02/29/-1") && !datewheel::isADate("02/29/-4"));
static_assert(datewheel::dateProblem("12/25/0") == datewheel::DateProblem::yearZero);
constexpr datewheel::Reading kChristmas = datewheel::readDate("12/25/2000");
static_assert(kChristmas.weekday == 1 && kChristmas.name == "Monday" && kChristmas.fields.day == Day{25} &&
              kChristmas.fields.month == Month{12} && kChristmas.fields.year == Year{2000});
static_assert(datewheel::dayNumber(Day{25}, Month{12}, Year{2000}, false) == 730'494);
static_assert(datewheel::weekdayName(-7, true) == "Sunday");
static_assert(datewheel::daysInMonth(Month{2}, Year{1900}) == 29);
static_assert(datewheel::weekdayNumberOf(Day{1}, Month{1}, Year{1}) == 0);
static_assert(datewheel::nextYear(Year{-1}) == Year{1} && datewheel::previousYear(Year{1}) == Year{-1});

// Dates as values, in constant expressions too.
static_assert(Date::from(Day{31}, Month{12}, Year{-1})->addDays(1)->weekday() == Weekday::sunday);
static_assert(Date::fromSerial(730'494) == Date::from(Day{25}, Month{12}, Year{2000}));
static_assert(!Date::fromSerial(0) && !Date::from(Day{29}, Month{2}, Year{2001}));
static_assert(datewheel::daysBetween(*Date::fromSerial(-1), *Date::fromSerial(1)) == 1);
static_assert(*Date::fromSerial(-1) < *Date::fromSerial(1));
static_assert(datewheel::readDate("12/25/2000").date->dayOfYear() == 360);
static_assert(datewheel::isLeapYear(Year{-1}) && !datewheel::isLeapYear(Year{0}));
static_assert(datewheel::weekdayName(Weekday::monday) == "Monday" &&
              datewheel::isoWeekdayNumber(Weekday::sunday) == 7);

// --- No Date that the calendar lacks ------------------------------------------

// A Date comes only from Date::from, Date::fromSerial and readDate: none is
// made from nothing, or from numbers, or from fields that are no date.
static_assert(!std::is_default_constructible_v<Date>);
static_assert(!std::is_constructible_v<Date, Day, Month, Year> &&
              !std::is_constructible_v<Date, std::int64_t>);
static_assert(std::is_trivially_copyable_v<Date> && sizeof(Date) == 8);

template <typename D, typename M, typename Y>
concept DateFromTakes = requires(D day, M month, Y year) {
    { Date::from(day, month, year) } -> std::same_as<std::optional<Date>>;
};
static_assert(DateFromTakes<Day, Month, Year>);
static_assert(!DateFromTakes<Month, Day, Year> && !DateFromTakes<Year, Month, Day> &&
              !DateFromTakes<int, int, int>);

// --- No null pointer for a text -------------------------------------------------

// weekdayOf(nullptr) and weekdayOf(0) do not compile, where a string_view made
// from a null pointer would read from address 0.
template <typename T>
concept TextFunctionsTake = requires(T text) {
    datewheel::weekdayOf(text);
    datewheel::readDate(text);
    datewheel::dateProblem(text);
    datewheel::isADate(text);
    datewheel::isAYear(text);
    datewheel::isAMonth(text);
    datewheel::isADayNum(text, Year{2000}, Month{2}, false);
};
static_assert(TextFunctionsTake<const char*> && TextFunctionsTake<std::string_view>);
static_assert(!TextFunctionsTake<std::nullptr_t>);

// --- Wide contracts ---------------------------------------------------------------

static_assert(noexcept(Date::from(Day{1}, Month{1}, Year{1})) && noexcept(Date::fromSerial(1)));
static_assert(noexcept(datewheel::readDate(std::string_view())) && noexcept(
    datewheel::dayNumber(Day{1}, Month{1}, Year{1}, false)));

// --- Strong types ---------------------------------------------------------------

// No number becomes a day, month or year by itself, not even in braces, and
// none of the three becomes another.
template <typename To, typename From>
concept TakenAs = std::is_convertible_v<From, To> || requires(void (*takes)(To)) {
    takes({From{}});
};
static_assert(!TakenAs<Day, std::int32_t> && !TakenAs<Month, std::int32_t> && !TakenAs<Year, std::int32_t>);
static_assert(!TakenAs<Day, Month> && !TakenAs<Month, Year> && !TakenAs<Year, Day>);
static_assert(!TakenAs<Year, Month> && !TakenAs<Day, Year> && !TakenAs<Month, Day>);
static_assert(TakenAs<Year, Year>);

// Made of an integer of any type, and of nothing else: a number beyond the
// 32-bit range is no year, never the number cut to 32 bits.
static_assert(Year(std::int64_t{4'294'969'296}) == Year{0} &&
              datewheel::daysInYear(Year(std::int64_t{4'294'969'296})) == 0);
static_assert(Year(std::int64_t{-2000}) == Year{-2000} && Day(25U) == Day{25} &&
              Month(std::uint64_t{1} << 40) == Month{0});
static_assert(!std::is_constructible_v<Year, double> && !std::is_constructible_v<Day, float>);
static_assert(!std::is_constructible_v<Month, bool>);
// A part a date gives is a value: assigning to it, which would change
// nothing, does not compile.
static_assert(!std::is_assignable_v<Day, Day> && std::is_assignable_v<Day&, Day>);

// A count of days is an integer: a floating-point number or a bool is refused.
template <typename N>
concept AddDaysTakes = requires(Date date, N days) {
    date.addDays(days);
};
template <typename N>
concept FromSerialTakes = requires(N serial) {
    Date::fromSerial(serial);
};
static_assert(AddDaysTakes<int> && AddDaysTakes<std::int64_t> && FromSerialTakes<int> &&
              FromSerialTakes<long long>);
static_assert(!AddDaysTakes<double> && !AddDaysTakes<float> && !AddDaysTakes<bool>);
static_assert(!FromSerialTakes<double> && !FromSerialTakes<bool>);

template <typename M, typename Y>
concept DaysInMonthTakes = requires(M month, Y year) {
    datewheel::daysInMonth(month, year);
};
static_assert(DaysInMonthTakes<Month, Year>);
static_assert(!DaysInMonthTakes<Year, Month>);  // daysInMonth(Year{2000}, Month{2})
static_assert(!DaysInMonthTakes<int, int>);     // daysInMonth(2000, 2)

template <typename D, typename M, typename Y>
concept DayNumberTakes = requires(D day, M month, Y year) {
    datewheel::dayNumber(day, month, year, false);
};
static_assert(DayNumberTakes<Day, Month, Year>);
static_assert(!DayNumberTakes<Month, Day, Year>);
static_assert(!DayNumberTakes<Year, Month, Day>);
static_assert(!DayNumberTakes<int, int, int>);

template <typename D, typename M, typename Y>
concept WeekdayNumberOfTakes = requires(D day, M month, Y year) {
    datewheel::weekdayNumberOf(day, month, year);
};
static_assert(WeekdayNumberOfTakes<Day, Month, Year>);
static_assert(!WeekdayNumberOfTakes<Month, Day, Year>);
static_assert(!WeekdayNumberOfTakes<int, int, int>);

template <typename Y, typename M>
concept IsADayNumTakes = requires(Y year, M month) {
    datewheel::isADayNum("29", year, month, false);
};
static_assert(IsADayNumTakes<Year, Month>);
static_assert(!IsADayNumTakes<Month, Year>);
static_assert(!IsADayNumTakes<int, int>);

template <typename D, typename M>
concept DaysThisYearTake = requires(D day, M month) {
    datewheel::positiveDaysThisYear(day, month, 2000);
    datewheel::negativeDaysThisYear(day, month, 2000);
};
static_assert(DaysThisYearTake<Day, Month>);
static_assert(!DaysThisYearTake<Month, Day>);
static_assert(!DaysThisYearTake<int, int>);

// --- Preconditions in constant expressions -------------------------------------

#if DATEWHEEL_PRECONDITIONS
template <std::int32_t M>
concept DayNumberOfMonthIsConstant = requires {
    typename std::integral_constant<Serial, datewheel::dayNumber(Day{1}, Month{M}, Year{1}, false)>;
};
static_assert(DayNumberOfMonthIsConstant<12>);
static_assert(!DayNumberOfMonthIsConstant<13>);

template <bool Negative>
concept WeekdayNameOfSevenIsConstant = requires {
    typename std::integral_constant<std::size_t, datewheel::weekdayName(7, Negative).size()>;
};
static_assert(WeekdayNameOfSevenIsConstant<false>);
static_assert(!WeekdayNameOfSevenIsConstant<true>);  // weekdayName(7, true), a Saturday named Sunday
#endif

}  // namespace
