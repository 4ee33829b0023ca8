#include "date_error.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include <datewheel/date.hpp>
#include "arguments.hpp"

namespace datewheel::python {

namespace {

// Set once, by addDateError, and never changed.
PyObject* dateError = nullptr;

constexpr const char* kDateErrorDoc = R"(A date that the calendar lacks: a ValueError whose `problem` is the
library's name of what is wrong, one of PROBLEMS. Made by hand,
DateError(message, problem=...) takes a problem's name as a keyword; one
made without it has None for its problem.

>>> try:
...     Date(2001, 2, 29)
... except DateError as error:
...     print(error, "/", error.problem)
2001 is not a leap year: February 2001 has 28 days / leapDayInCommonYear
>>> DateError("no such date", problem="dayZero").problem
'dayZero'
>>> print(DateError("no such date").problem)
None
)";

// A date's fields as a person writes their numbers, for the messages: "2",
// "-1", "2001".
struct WrittenFields {
    std::string month;
    std::string day;
    std::string year;
};

// The digits of a number (with a '-' in front where it has one) as a person
// writes the number: without leading zeros, "-0005" as "-5".
std::string asWritten(std::string_view digits) {
    std::string number;
    if (digits.starts_with('-')) {
        number = "-";
        digits.remove_prefix(1);
    }
    const std::size_t first = digits.find_first_not_of('0');
    number += first == std::string_view::npos ? std::string_view("0") : digits.substr(first);
    return number;
}

WrittenFields writtenNumbers(DateNumbers numbers) {
    return {std::to_string(numbers.month), std::to_string(numbers.day), std::to_string(numbers.year)};
}

// The fields of a date text where it has them (see reading.hpp): the month
// at bytes 0-1, the day at 3-4 and the year from byte 6 on. Each is digits
// where the reading found a problem of its number, which is where the
// message names it.
WrittenFields writtenText(std::string_view text) {
    const auto part = [text](std::size_t start, std::size_t size) {
        return asWritten(text.substr(std::min(start, text.size()), size));
    };
    return {part(0, 2), part(3, 2), part(6, std::string_view::npos)};
}

// The problem of a date by numbers, as the reading finds it in the text
// that writes them, so that numbers and texts are refused for the same
// reasons and in the same order. A month that two digits cannot write is
// out of range as 00 is; a day below 0 is written 00, and one above 99 is
// written 99, which are the same problems. Its fields hold the month and the
// year where the day is the problem.
Reading readingOfNumbers(DateNumbers numbers) {
    const auto [year, month, day] = numbers;
    const long long monthWritten = month >= 0 && month <= 99 ? month : 0;
    const long long dayWritten = day < 0 ? 0 : (day > 99 ? 99 : day);
    std::array<char, 32> text{};  // "mm/dd/" and at most 20 characters of a 64-bit year
    const int size = std::snprintf(text.data(),
                                   text.size(),
                                   "%02lld/%02lld/%lld",
                                   monthWritten,
                                   dayWritten,
                                   static_cast<long long>(year));
    return readDate(std::string_view(text.data(), static_cast<std::size_t>(size)));
}

// What is wrong with a date, the one message of its problem, whether it was
// asked for by numbers or by a text: `reading` found the problem, and
// `written` is the date's fields as they were given.
PyObject* problemMessage(const Reading& reading, const WrittenFields& written) {
    using enum DateProblem;
    const char* const month = written.month.c_str();
    const char* const day = written.day.c_str();
    const char* const year = written.year.c_str();
    // Where the day is the problem, the reading holds the month and the year,
    // the calendar's.
    const auto monthDays = [&reading] { return daysInMonth(reading.fields.month, reading.fields.year); };
    switch (reading.problem) {
        case none:
            break;
        case empty:
            return PyUnicode_FromString("it is empty");
        case spaceAtStart:
            return PyUnicode_FromString("white space before the month");
        case spaceAtEnd:
            return PyUnicode_FromString("white space after the year");
        case monthDigits:
            return PyUnicode_FromString("the month is not two digits (mm/dd/year)");
        case monthRange:
            return PyUnicode_FromFormat("month %s is not in 1 to 12", month);
        case slashAfterMonth:
            return PyUnicode_FromString("no '/' after the month");
        case dayDigits:
            return PyUnicode_FromString("the day is not two digits (mm/dd/year)");
        case slashAfterDay:
            return PyUnicode_FromString("no '/' after the day");
        case yearMissing:
            return PyUnicode_FromString("no year after the second '/'");
        case yearDigits:
            return PyUnicode_FromString("the year is not digits alone, with at most a '-' in front");
        case yearZero:
            return PyUnicode_FromString("there is no year 0: year -1 is followed by year 1");
        case yearTooLate:
            return PyUnicode_FromFormat("year %s is after %d, the calendar's last", year, kMaxYear);
        case yearTooEarly:
            return PyUnicode_FromFormat("year %s is before %d, the calendar's first", year, kMinYear);
        case dayZero:
            return PyUnicode_FromFormat("day %s is before the first of the month", day);
        case leapDayInCommonYear:
            return PyUnicode_FromFormat(
                "%s is not a leap year: February %s has %d days", year, year, monthDays());
        case dayPastMonthEnd:
            return PyUnicode_FromFormat(
                "day %s is past the end of month %s, which has %d days in %s", day, month, monthDays(), year);
    }
    PyErr_SetString(PyExc_SystemError, "a date was refused as no date");
    return nullptr;
}

// Raises DateError(message, problem=...); takes `message`.
PyObject* raise(PyObject* message, DateProblem problem) {
    if (message == nullptr) {
        return nullptr;
    }
    const std::string_view name = kDateProblemNames[static_cast<std::size_t>(problem)];
    PyObject* arguments = Py_BuildValue("(N)", message);
    PyObject* keywords = Py_BuildValue(
        "{s:N}", "problem", PyUnicode_FromStringAndSize(name.data(), static_cast<Py_ssize_t>(name.size())));
    PyObject* error =
        arguments != nullptr && keywords != nullptr ? PyObject_Call(dateError, arguments, keywords) : nullptr;
    Py_XDECREF(arguments);
    Py_XDECREF(keywords);
    if (error != nullptr) {
        PyErr_SetObject(dateError, error);
        Py_DECREF(error);
    }
    return nullptr;
}

// Whether a DateError may carry `problem`: a name of PROBLEMS other than
// "none", or None. False, with the error set, for anything else.
bool isProblemOfAnError(PyObject* problem) {
    if (problem == Py_None) {
        return true;
    }
    if (PyUnicode_Check(problem) == 0) {
        PyErr_Format(PyExc_TypeError, "problem must be a str or None, not %.100s", Py_TYPE(problem)->tp_name);
        return false;
    }
    Py_ssize_t size = 0;
    const char* text = PyUnicode_AsUTF8AndSize(problem, &size);
    if (text == nullptr) {
        return false;
    }
    const std::string_view name(text, static_cast<std::size_t>(size));
    if (name != kDateProblemNames[0] &&
        std::find(kDateProblemNames.begin(), kDateProblemNames.end(), name) != kDateProblemNames.end()) {
        return true;
    }
    PyErr_Format(PyExc_ValueError, "problem must be a name of PROBLEMS other than 'none', not %R", problem);
    return false;
}

// DateError.__init__: ValueError's arguments, and the problem by keyword.
PyObject* initialise(PyObject* self, PyObject* args, PyObject* kwargs) {
    static const char* const keywords[] = {"problem", nullptr};
    PyObject* problem = Py_None;
    PyObject* noArguments = PyTuple_New(0);
    const bool taken =
        noArguments != nullptr && takeArguments(noArguments, kwargs, "|$O:DateError", keywords, &problem);
    Py_XDECREF(noArguments);
    if (!taken || !isProblemOfAnError(problem) ||
        reinterpret_cast<PyTypeObject*>(PyExc_ValueError)->tp_init(self, args, nullptr) < 0 ||
        PyObject_SetAttrString(self, "problem", problem) < 0) {
        return nullptr;
    }
    Py_RETURN_NONE;
}

PyMethodDef initialiser = {
    "__init__",
    withKeywords(initialise),
    METH_VARARGS | METH_KEYWORDS,
    "__init__($self, /, *args, problem=None)\n--\n\nA DateError of ValueError's arguments, with its "
    "problem's name.",
};

}  // namespace

bool addDateError(PyObject* module) {
    // A DateError's problem is None unless it is given one, even where a
    // subclass's __init__ does not call DateError's.
    PyObject* attributes = Py_BuildValue("{s:O}", "problem", Py_None);
    if (attributes == nullptr) {
        return false;
    }
    dateError = PyErr_NewExceptionWithDoc("datewheel.DateError", kDateErrorDoc, PyExc_ValueError, attributes);
    Py_DECREF(attributes);
    if (dateError == nullptr) {
        return false;
    }
    PyObject* init = PyDescr_NewMethod(reinterpret_cast<PyTypeObject*>(dateError), &initialiser);
    const bool added = init != nullptr && PyObject_SetAttrString(dateError, "__init__", init) == 0;
    Py_XDECREF(init);
    return added && PyModule_AddObjectRef(module, "DateError", dateError) == 0;
}

PyObject* raiseForNumbers(DateNumbers numbers) {
    const Reading reading = readingOfNumbers(numbers);
    return raise(problemMessage(reading, writtenNumbers(numbers)), reading.problem);
}

PyObject* raiseForText(PyObject* text, std::string_view bytes, const Reading& reading) {
    PyObject* description = problemMessage(reading, writtenText(bytes));
    if (description == nullptr) {
        return nullptr;
    }
    PyObject* message = PyUnicode_FromFormat("%R is not a date: %U", text, description);
    Py_DECREF(description);
    return raise(message, reading.problem);
}

}  // namespace datewheel::python
