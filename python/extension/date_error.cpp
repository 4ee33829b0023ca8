#include "date_error.hpp"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string_view>

#include <datewheel/date.hpp>
#include "arguments.hpp"

namespace datewheel::python {

namespace {

// Set once, by addDateError, and never changed.
PyObject* dateError = nullptr;

constexpr const char* kDateErrorDoc = R"(A date that the calendar lacks: a ValueError whose `problem` is the
library's name of what is wrong, one of PROBLEMS.

>>> try:
...     Date(2001, 2, 29)
... except DateError as error:
...     print(error, "/", error.problem)
2001 is not a leap year: February 2001 has 28 days / leapDayInCommonYear
)";

// The problem of a date by numbers, as the reading finds it in the text
// that writes them, so that numbers and texts are refused for the same
// reasons and in the same order. A month that two digits cannot write is
// out of range as 00 is; a day below 0 is written 00, and one above 99 is
// written 99, which are the same problems.
DateProblem problemOfNumbers(DateNumbers numbers) {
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
    return readDate(std::string_view(text.data(), static_cast<std::size_t>(size))).problem;
}

PyObject* numbersMessage(DateProblem problem, DateNumbers numbers) {
    using enum DateProblem;
    const long long year = numbers.year;
    const long long month = numbers.month;
    const long long day = numbers.day;
    // Where the day is the problem, the month and the year are the calendar's.
    const auto monthDays = [&] { return daysInMonth(partOf<Month>(month), partOf<Year>(year)); };
    switch (problem) {
        case monthRange:
            return PyUnicode_FromFormat("month %lld is not in 1 to 12", month);
        case yearZero:
            return PyUnicode_FromString("there is no year 0: year -1 is followed by year 1");
        case yearTooLate:
            return PyUnicode_FromFormat("year %lld is after %d, the calendar's last", year, kMaxYear);
        case yearTooEarly:
            return PyUnicode_FromFormat("year %lld is before %d, the calendar's first", year, kMinYear);
        case dayZero:
            return PyUnicode_FromFormat("day %lld is before the first of the month", day);
        case dayPastMonthEnd:
            return PyUnicode_FromFormat("day %lld is past the end of month %lld, which has %d days in %lld",
                                        day,
                                        month,
                                        monthDays(),
                                        year);
        case leapDayInCommonYear:
            return PyUnicode_FromFormat(
                "%lld is not a leap year: February %lld has %d days", year, year, monthDays());
        default:
            // No other problem can stand in a text of three numbers.
            PyErr_Format(PyExc_SystemError, "no date %lld-%lld-%lld, for no reason known", year, month, day);
            return nullptr;
    }
}

// What is wrong with a text, after "... is not a date: ".
PyObject* textDescription(const Reading& reading) {
    using enum DateProblem;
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
            return PyUnicode_FromString("the month is not 01 to 12");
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
            return PyUnicode_FromFormat("the year is after %d, the calendar's last", kMaxYear);
        case yearTooEarly:
            return PyUnicode_FromFormat("the year is before %d, the calendar's first", kMinYear);
        case dayZero:
            return PyUnicode_FromString("there is no day 00");
        case leapDayInCommonYear:
            return PyUnicode_FromFormat("%d is not a leap year", reading.fields.year.value);
        case dayPastMonthEnd:
            return PyUnicode_FromString("the day is past the end of the month");
    }
    PyErr_SetString(PyExc_SystemError, "a date was refused as no date");
    return nullptr;
}

// Raises DateError(message) with its `problem`; takes `message`.
PyObject* raise(PyObject* message, DateProblem problem) {
    if (message == nullptr) {
        return nullptr;
    }
    PyObject* error = PyObject_CallOneArg(dateError, message);
    Py_DECREF(message);
    if (error == nullptr) {
        return nullptr;
    }
    const std::string_view name = kDateProblemNames[static_cast<std::size_t>(problem)];
    PyObject* problemName = PyUnicode_FromStringAndSize(name.data(), static_cast<Py_ssize_t>(name.size()));
    if (problemName == nullptr || PyObject_SetAttrString(error, "problem", problemName) < 0) {
        Py_XDECREF(problemName);
        Py_DECREF(error);
        return nullptr;
    }
    Py_DECREF(problemName);
    PyErr_SetObject(dateError, error);
    Py_DECREF(error);
    return nullptr;
}

}  // namespace

bool addDateError(PyObject* module) {
    dateError = PyErr_NewExceptionWithDoc("datewheel.DateError", kDateErrorDoc, PyExc_ValueError, nullptr);
    return dateError != nullptr && PyModule_AddObjectRef(module, "DateError", dateError) == 0;
}

PyObject* raiseForNumbers(DateNumbers numbers) {
    const DateProblem problem = problemOfNumbers(numbers);
    return raise(numbersMessage(problem, numbers), problem);
}

PyObject* raiseForText(PyObject* text, const Reading& reading) {
    PyObject* description = textDescription(reading);
    if (description == nullptr) {
        return nullptr;
    }
    PyObject* message = PyUnicode_FromFormat("%R is not a date: %U", text, description);
    Py_DECREF(description);
    return raise(message, reading.problem);
}

}  // namespace datewheel::python
