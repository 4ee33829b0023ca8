// Date in Python: the library's Date as a value of its own type, written
// against Python's C API, since it is what the calendar's answers are made
// of: a Date made by a pybind11 class costs a heap allocation and an entry
// in pybind11's registry of instances each, three times what
// datetime.date.fromordinal costs.
#pragma once

#include <Python.h>

#include <optional>

#include <datewheel/date.hpp>

namespace datewheel::python {

// Makes the type and adds it to `module` as Date, once, at import. False,
// with the error set, where Python fails to.
[[nodiscard]] bool addDateType(PyObject* module);

// A new Date; nullptr, with the error set, where Python has no memory.
[[nodiscard]] PyObject* newDate(Date date);

// The Date of a Date object; nothing, with a TypeError that names it by
// `name`, for any other object.
[[nodiscard]] std::optional<Date> dateArgument(PyObject* object, const char* name);

}  // namespace datewheel::python
