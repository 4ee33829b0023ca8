// datewheel._calendar, the calendar for Python: the C++ library's Date,
// Weekday, reading and day counts, with the order of arguments of Python's
// datetime and calendar modules (the weekdays are numbered as the program
// counts them, Sunday first). The package datewheel gives it out with the
// Reading of a text (datewheel/__init__.py).
//
// The module and Weekday are made with pybind11. The functions and the Date
// type are written against Python's C API, which spares them the cost of
// pybind11's dispatch and instances (see bench/python_calendar.py and
// docs/performance.md), and refuses a call with an argument missing or one
// too many as Python's own functions do, naming the argument.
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

namespace {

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
PyObject* readingFields(PyObject* /*module*/, PyObject* args, PyObject* kwargs) {
    static const char* const keywords[] = {"text", nullptr};
    PyObject* text = nullptr;
    TextBytes bytes;
    if (!takeArguments(args, kwargs, "O:_read", keywords, &text) || !bytes.read(text)) {
        return nullptr;
    }
    const Reading reading = readDate(bytes.bytes());
    const std::string_view name = kDateProblemNames[static_cast<std::size_t>(reading.problem)];
    PyObject* problem = PyUnicode_FromStringAndSize(name.data(), static_cast<Py_ssize_t>(name.size()));
    const DateFields& fields = reading.fields;
    if (!reading.date) {
        return Py_BuildValue("(NiiiOOO)",
                             problem,
                             fields.month.value,
                             fields.day.value,
                             fields.year.value,
                             Py_None,
                             Py_None,
                             Py_None);
    }
    const Weekday weekday = reading.date->weekday();
    return Py_BuildValue("(NiiiOON)",
                         problem,
                         fields.month.value,
                         fields.day.value,
                         fields.year.value,
                         weekdayMember(weekday),
                         weekdayNameText(weekday),
                         newDate(*reading.date));
}

PyObject* daysBetweenDates(PyObject* /*module*/, PyObject* args, PyObject* kwargs) {
    static const char* const keywords[] = {"start", "end", nullptr};
    PyObject* start = nullptr;
    PyObject* end = nullptr;
    if (!takeArguments(args, kwargs, "OO:days_between", keywords, &start, &end)) {
        return nullptr;
    }
    const std::optional<Date> from = dateArgument(start, "start");  // the first argument's error first
    if (!from) {
        return nullptr;
    }
    const std::optional<Date> to = dateArgument(end, "end");
    if (!to) {
        return nullptr;
    }
    return PyLong_FromLongLong(daysBetween(*from, *to));
}

PyObject* isLeapYearOf(PyObject* /*module*/, PyObject* args, PyObject* kwargs) {
    const auto numbers = wholeNumberArguments<1>(args, kwargs, "O:is_leap_year", {"year", nullptr});
    return numbers ? PyBool_FromLong(isLeapYear(partOf<Year>((*numbers)[0])) ? 1 : 0) : nullptr;
}

PyObject* daysInYearOf(PyObject* /*module*/, PyObject* args, PyObject* kwargs) {
    const auto numbers = wholeNumberArguments<1>(args, kwargs, "O:days_in_year", {"year", nullptr});
    return numbers ? PyLong_FromLong(daysInYear(partOf<Year>((*numbers)[0]))) : nullptr;
}

PyObject* daysInMonthOf(PyObject* /*module*/, PyObject* args, PyObject* kwargs) {
    const auto numbers =
        wholeNumberArguments<2>(args, kwargs, "OO:days_in_month", {"year", "month", nullptr});
    if (!numbers) {
        return nullptr;
    }
    const auto [year, month] = *numbers;
    return PyLong_FromLong(daysInMonth(partOf<Month>(month), partOf<Year>(year)));
}

// Each docstring starts with the function's signature, which Python takes
// for inspect's (__text_signature__).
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
    {"_read",
     withKeywords(readingFields),
     METH_VARARGS | METH_KEYWORDS,
     "_read(text)\n--\n\nThe fields of read(text), in the order of Reading's."},
    {"days_between",
     withKeywords(daysBetweenDates),
     METH_VARARGS | METH_KEYWORDS,
     R"(days_between(start, end)
--

The days from `start` to `end`: the n for which start.add_days(n) == end,
negative where `end` comes first. From 12/31/-1 to 01/01/1 is one day.

>>> days_between(Date(-1, 12, 31), Date(1, 1, 1))
1
>>> days_between(Date(2000, 12, 25), Date(2000, 1, 1))
-359
)"},
    {"is_leap_year",
     withKeywords(isLeapYearOf),
     METH_VARARGS | METH_KEYWORDS,
     R"(is_leap_year(year)
--

Whether `year` has a 29 February: every fourth year, 1900 too, and before
year 1 the years -1, -5, -9 and so on. False for a year that the calendar
lacks: 0, and beyond MIN_YEAR and MAX_YEAR.

>>> is_leap_year(1900), is_leap_year(2001), is_leap_year(-1), is_leap_year(0)
(True, False, True, False)
)"},
    {"days_in_year",
     withKeywords(daysInYearOf),
     METH_VARARGS | METH_KEYWORDS,
     R"(days_in_year(year)
--

366 for a leap year, 365 for another year of the calendar, and 0 for a
year that it lacks.

>>> days_in_year(1900), days_in_year(2001), days_in_year(0)
(366, 365, 0)
)"},
    {"days_in_month",
     withKeywords(daysInMonthOf),
     METH_VARARGS | METH_KEYWORDS,
     R"(days_in_month(year, month)
--

The days of a month, 28 to 31, in the order of calendar.monthrange: the
year first. 0 for a month or a year that the calendar lacks.

>>> days_in_month(1900, 2), days_in_month(2001, 2), days_in_month(2000, 13)
(29, 28, 0)
)"},
    {nullptr, nullptr, 0, nullptr},
};

constexpr const char* kModuleDoc = "The calendar of datewheel, from its C++ library; see datewheel.";

}  // namespace

}  // namespace datewheel::python

PYBIND11_MODULE(_calendar, module) {
    using namespace datewheel;
    using namespace datewheel::python;
    module.doc() = kModuleDoc;

    addWeekdays(module.ptr());
    if (!addDateError(module.ptr()) || !addDateType(module.ptr()) ||
        PyModule_AddFunctions(module.ptr(), kCFunctions) < 0) {
        throw py::error_already_set();
    }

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
