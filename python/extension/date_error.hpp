// DateError, the ValueError of a date that the calendar lacks, which carries
// the library's name of the problem (kDateProblemNames) as `problem`, and
// what its messages say: one message for each problem, for a date asked for
// by its numbers and for a text alike.
#pragma once

#include <Python.h>

#include <cstdint>
#include <string_view>

#include <datewheel/reading.hpp>

namespace datewheel::python {

// Makes DateError and adds it to `module`, once, at import. False, with the
// error set, where Python fails to.
[[nodiscard]] bool addDateError(PyObject* module);

// The numbers that a date was asked for by, as Python gave them.
struct DateNumbers {
    std::int64_t year;
    std::int64_t month;
    std::int64_t day;
};

// Raise DateError for a date by numbers that the calendar lacks, and for
// `text` (a str or bytes, whose bytes are `bytes`), which `reading` found to
// be no date. Each answers nullptr, for the caller to return.
[[nodiscard]] PyObject* raiseForNumbers(DateNumbers numbers);
[[nodiscard]] PyObject* raiseForText(PyObject* text, std::string_view bytes, const Reading& reading);

}  // namespace datewheel::python
