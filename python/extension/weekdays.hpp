// The weekdays in Python: Weekday, an IntEnum of the library's weekdays made
// at import, SUNDAY = 0 to SATURDAY = 6 with the library's names, and what
// the module answers a weekday with.
#pragma once

#include <Python.h>

#include <datewheel/weekday.hpp>

namespace datewheel::python {

// Makes Weekday and adds it to `module`, once, at import. Throws a pybind11
// error where Python fails to.
void addWeekdays(PyObject* module);

// Borrowed references, made by addWeekdays and kept for the life of the
// process: a weekday's member of Weekday, and its English name as a str.
[[nodiscard]] PyObject* weekdayMember(Weekday weekday);
[[nodiscard]] PyObject* weekdayNameText(Weekday weekday);

}  // namespace datewheel::python
