// datewheel._calendar, the calendar for Python: the C++ library's Date,
// Weekday, reading and day counts, with the names and the order of
// arguments of Python's datetime and calendar modules. The package datewheel
// gives it out with the Reading of a text (datewheel/__init__.py).
//
// The module and most of its functions are pybind11's; weekday_of, which
// answers most calls, and the Date type are written against Python's C API,
// which spares them the cost of pybind11's dispatch and instances (see
// bench/python_calendar.py and docs/performance.md).
#include <pybind11/pybind11.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include <datewheel/calendar.hpp>
#include "arguments.hpp"
#include "date_error.hpp"
#include "date_type.hpp"
#include "usage.hpp"
#include "weekdays.hpp"

namespace py = pybind11;

namespace datewheel::python {

// An argument of a pybind11 function as Python gives it, for the function to
// convert with the name of the argument in its errors (wholeNumber,
// dateArgument, TextBytes). Its kind names its type in pybind11's own error
// for a call with too few or too many arguments.
template <typename Kind>
struct Argument {
    py::handle object;
};
struct IntKind {
    static constexpr auto name = py::detail::const_name("int");
};
struct DateKind {
    static constexpr auto name = py::detail::const_name("datewheel.Date");
};
struct TextKind {
    static constexpr auto name = py::detail::const_name("str | bytes");
};

}  // namespace datewheel::python

namespace pybind11::detail {
template <typename Kind>
struct type_caster<datewheel::python::Argument<Kind>> {
    PYBIND11_TYPE_CASTER(datewheel::python::Argument<Kind>, Kind::name);
    bool load(handle source, bool /*convert*/) {
        value.object = source;
        return true;
    }
};
}  // namespace pybind11::detail

namespace datewheel::python {

namespace {

// A 64-bit number from an argument, or the error that wholeNumber set.
std::int64_t number(Argument<IntKind> value, const char* name) {
    const std::optional<std::int64_t> whole = wholeNumber(value.object.ptr(), name);
    if (!whole) {
        throw py::error_already_set();
    }
    return *whole;
}

Date date(Argument<DateKind> value, const char* name) {
    const std::optional<Date> date = dateArgument(value.object.ptr(), name);
    if (!date) {
        throw py::error_already_set();
    }
    return *date;
}

py::str textObject(std::string_view text) { return {text.data(), text.size()}; }

PyObject* weekdayOf(PyObject* /*module*/, PyObject* text) {
    TextBytes bytes;
    if (!bytes.read(text)) {
        return nullptr;
    }
    const Reading reading = readDate(bytes.bytes());
    if (!reading.date) {
        Py_RETURN_NONE;
    }
    return Py_NewRef(weekdayNameText(reading.date->weekday()));
}

// The fields of datewheel.Reading, in its order.
py::tuple readingFields(Argument<TextKind> text) {
    TextBytes bytes;
    if (!bytes.read(text.object.ptr())) {
        throw py::error_already_set();
    }
    const Reading reading = readDate(bytes.bytes());
    py::object weekday = py::none();
    py::object name = py::none();
    py::object date = py::none();
    if (reading.date) {
        weekday = py::reinterpret_borrow<py::object>(weekdayMember(reading.date->weekday()));
        name = py::reinterpret_borrow<py::object>(weekdayNameText(reading.date->weekday()));
        date = py::reinterpret_steal<py::object>(newDate(*reading.date));
        if (!date) {
            throw py::error_already_set();
        }
    }
    return py::make_tuple(kDateProblemNames[static_cast<std::size_t>(reading.problem)],
                          reading.fields.month.value,
                          reading.fields.day.value,
                          reading.fields.year.value,
                          weekday,
                          name,
                          date);
}

PyMethodDef kCFunctions[] = {
    {"weekday_of",
     weekdayOf,
     METH_O,
     R"(weekday_of(text, /)
--

The weekday's name of a date text, mm/dd/year, as the program prints it;
None for a text that is not a date. A str is read as its UTF-8 bytes, as
the program reads its argument, and bytes as they are.

>>> weekday_of("12/25/2000")
'Monday'
>>> print(weekday_of("02/29/2001"))
None
)"},
    {nullptr, nullptr, 0, nullptr},
};

constexpr const char* kModuleDoc = "The calendar of datewheel, from its C++ library; see datewheel.";

}  // namespace

}  // namespace datewheel::python

PYBIND11_MODULE(_calendar, module) {
    using namespace datewheel;
    using namespace datewheel::python;
    py::options options;
    options.disable_function_signatures();  // each docstring starts with its own, for inspect
    module.doc() = kModuleDoc;

    addWeekdays(module.ptr());
    if (!addDateError(module.ptr()) || !addDateType(module.ptr()) ||
        PyModule_AddFunctions(module.ptr(), kCFunctions) < 0) {
        throw py::error_already_set();
    }

    module.def(
        "_read", &readingFields, py::arg("text"), "The fields of read(text), in the order of Reading's.");

    module.def(
        "days_between",
        [](Argument<DateKind> start, Argument<DateKind> end) {
            const Date from = date(start, "start");  // the first argument's error first
            return daysBetween(from, date(end, "end"));
        },
        py::arg("start"),
        py::arg("end"),
        R"(days_between(start, end)
--

The days from `start` to `end`: the n for which start.add_days(n) == end,
negative where `end` comes first. From 12/31/-1 to 01/01/1 is one day.

>>> days_between(Date(-1, 12, 31), Date(1, 1, 1))
1
>>> days_between(Date(2000, 12, 25), Date(2000, 1, 1))
-359
)");

    module.def(
        "is_leap_year",
        [](Argument<IntKind> year) { return isLeapYear(partOf<Year>(number(year, "year"))); },
        py::arg("year"),
        R"(is_leap_year(year)
--

Whether `year` has a 29 February: every fourth year, 1900 too, and before
year 1 the years -1, -5, -9 and so on. False for a year that the calendar
lacks: 0, and beyond MIN_YEAR and MAX_YEAR.

>>> is_leap_year(1900), is_leap_year(2001), is_leap_year(-1), is_leap_year(0)
(True, False, True, False)
)");

    module.def(
        "days_in_year",
        [](Argument<IntKind> year) { return daysInYear(partOf<Year>(number(year, "year"))); },
        py::arg("year"),
        R"(days_in_year(year)
--

366 for a leap year, 365 for another year of the calendar, and 0 for a
year that it lacks.

>>> days_in_year(1900), days_in_year(2001), days_in_year(0)
(366, 365, 0)
)");

    module.def(
        "days_in_month",
        [](Argument<IntKind> year, Argument<IntKind> month) {
            const Year theYear = partOf<Year>(number(year, "year"));  // the first argument's error first
            return daysInMonth(partOf<Month>(number(month, "month")), theYear);
        },
        py::arg("year"),
        py::arg("month"),
        R"(days_in_month(year, month)
--

The days of a month, 28 to 31, in the order of calendar.monthrange: the
year first. 0 for a month or a year that the calendar lacks.

>>> days_in_month(1900, 2), days_in_month(2001, 2), days_in_month(2000, 13)
(29, 28, 0)
)");

    // What the library knows of itself.
    module.attr("MIN_YEAR") = kMinYear;
    module.attr("MAX_YEAR") = kMaxYear;
    module.attr("USAGE_LINE") = textObject(kUsageLine);
    py::tuple problems(kDateProblemNames.size());
    for (std::size_t i = 0; i < kDateProblemNames.size(); ++i) {
        problems[i] = textObject(kDateProblemNames[i]);
    }
    module.attr("PROBLEMS") = problems;
    module.attr("__version__") = DATEWHEEL_VERSION_TEXT;

    // Each is datewheel's, where it is given out, for its repr, pickle and
    // doctest.
    for (const char* name : {"weekday_of", "days_between", "is_leap_year", "days_in_year", "days_in_month"}) {
        module.attr(name).attr("__module__") = "datewheel";
    }
}
