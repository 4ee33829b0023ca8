/*
 * Implements Python's Date as a small immutable object that stores the library's Date in place,
 * behind the Python header. The constructor, fromSerial, parse and addDays each ask the library
 * for a date, turn its absence into a Python exception, and hand a date they got to newDate, which
 * allocates the object. The getters, comparison, hash and texts read the stored date through
 * valueOf. addDateType has to succeed before newDate, dateArgument or a comparison runs, since
 * they use the type pointer that it sets.
 */
#include "date_type.hpp"

#include <cstdint>
#include <new>

#include <datewheel/reading.hpp>
#include "arguments.hpp"
#include "date_error.hpp"
#include "weekdays.hpp"

namespace datewheel::python {

namespace {

// An object of the type: Python's header (PyObject_HEAD), then the date.
struct DateObject {
    // Has to stay the first member: Python hands out a PyObject pointer, and the casts to
    // DateObject hold only while both share an address.
    PyObject ob_base;
    Date date;
};

// Set once, by addDateType, and never changed.
PyTypeObject* dateType = nullptr;

// Casts without a check, so the caller must know that the object is a Date. Python ensures it for
// self in methods and slots; compare and dateArgument test the other objects first.
const Date& valueOf(PyObject* self) { return reinterpret_cast<DateObject*>(self)->date; }

PyObject* integer(std::int64_t number) { return PyLong_FromLongLong(number); }

void deallocate(PyObject* self) {
    // Read before tp_free, after which the object may not be touched. The date's destructor is not
    // run here, so Date must hold nothing that needs releasing.
    PyTypeObject* type = Py_TYPE(self);
    type->tp_free(self);
    Py_DECREF(type);  // held by each instance of a heap type (PyType_FromSpec)
}

// The type argument can go unused because Date allows no subclasses: newDate's fixed type is the
// one that was called.
PyObject* construct(PyTypeObject* /*type*/, PyObject* args, PyObject* kwargs) {
    const auto numbers = wholeNumberArguments<3>(args, kwargs, "OOO:Date", {"year", "month", "day", nullptr});
    if (!numbers) {
        return nullptr;
    }
    const auto [year, month, day] = *numbers;
    // Date::from takes the day first, the reverse of the order in which Python passes the numbers.
    const std::optional<Date> date = Date::from(partOf<Day>(day), partOf<Month>(month), partOf<Year>(year));
    if (!date) {
        // Passes on the numbers as Python gave them, not the converted parts, so that the message
        // can name them: Date(2001, 13, 1) gives "month 13 is not in 1 to 12".
        return raiseForNumbers({year, month, day});
    }
    return newDate(*date);
}

PyObject* fromSerial(PyObject* /*type*/, PyObject* argument) {
    const std::optional<std::int64_t> serial = wholeNumber(argument, "serial");
    if (!serial) {
        return nullptr;
    }
    const std::optional<Date> date = Date::fromSerial(*serial);
    if (date) {
        return newDate(*date);
    }
    // Zero lies between the first and last serials, so the range message below would be false for
    // it.
    if (*serial == 0) {
        PyErr_SetString(PyExc_ValueError, "no date has serial 0: 12/31/-1 is -1, and 01/01/1 is 1");
    } else {
        PyErr_Format(PyExc_ValueError,
                     "serial %lld is not in %lld to %lld, the calendar's",
                     static_cast<long long>(*serial),
                     static_cast<long long>(kFirstSerial),
                     static_cast<long long>(kLastSerial));
    }
    return nullptr;
}

PyObject* parse(PyObject* /*type*/, PyObject* text) {
    TextBytes bytes;
    if (!bytes.read(text)) {
        return nullptr;
    }
    const Reading reading = readDate(bytes.bytes());
    if (!reading.date) {
        // The object supplies the repr that opens the message, and its bytes supply the fields
        // named after it.
        return raiseForText(text, bytes.bytes(), reading);
    }
    return newDate(*reading.date);
}

// The C API's method, whose two parameters are both objects.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
PyObject* addDays(PyObject* self, PyObject* argument) {
    const std::optional<std::int64_t> days = wholeNumber(argument, "days");
    if (!days) {
        return nullptr;
    }
    const std::optional<Date> date = valueOf(self).addDays(*days);
    if (!date) {
        // The sign of the step tells which end was passed: add_days(-1000000000000) from
        // Date(2000, 12, 25) reports the first day.
        PyErr_Format(PyExc_OverflowError,
                     "%R.add_days(%lld) is past the calendar's %s day",
                     self,
                     static_cast<long long>(*days),
                     *days > 0 ? "last" : "first");
        return nullptr;
    }
    return newDate(*date);
}

PyObject* reduce(PyObject* self, PyObject* /*unused*/) {
    const Date& date = valueOf(self);
    // A callable and its arguments: unpickling calls Date(2000, 12, 25) again, so the order must
    // match construct's, and the numbers are checked anew.
    return Py_BuildValue("O(iii)", Py_TYPE(self), date.year().value, date.month().value, date.day().value);
}

PyObject* year(PyObject* self, void* /*closure*/) { return integer(valueOf(self).year().value); }
PyObject* month(PyObject* self, void* /*closure*/) { return integer(valueOf(self).month().value); }
PyObject* day(PyObject* self, void* /*closure*/) { return integer(valueOf(self).day().value); }
PyObject* serial(PyObject* self, void* /*closure*/) { return integer(valueOf(self).serial()); }
PyObject* dayOfYear(PyObject* self, void* /*closure*/) { return integer(valueOf(self).dayOfYear()); }
PyObject* weekday(PyObject* self, void* /*closure*/) {
    // weekdayMember lends a reference that its table keeps, while a getter must return one that
    // the caller owns.
    return Py_NewRef(weekdayMember(valueOf(self).weekday()));
}

PyObject* compare(PyObject* self, PyObject* other, int operation) {
    // NotImplemented lets Python try the other operand; if that declines too, == answers False and
    // < raises TypeError.
    if (!PyObject_TypeCheck(other, dateType)) {
        Py_RETURN_NOTIMPLEMENTED;
    }
    Py_RETURN_RICHCOMPARE(valueOf(self), valueOf(other), operation);
}

// The serial number, as Python hashes an int of it: dates are equal exactly
// where their serial numbers are.
Py_hash_t hash(PyObject* self) {
    const Py_hash_t serial = valueOf(self).serial();  // far within the hash's range
    // Serials -1 and -2 therefore share the hash -2, which costs a dict one more comparison but
    // never confuses the two dates.
    return serial == -1 ? -2 : serial;                // -1 is no hash, as for int
}

PyObject* representation(PyObject* self) {
    const Date& date = valueOf(self);
    return PyUnicode_FromFormat(
        "datewheel.Date(%d, %d, %d)", date.year().value, date.month().value, date.day().value);
}

// The program's text of the date, which reads back as the date.
PyObject* text(PyObject* self) {
    const Date& date = valueOf(self);
    // Month and day are padded because the reading wants two digits of each; the year is not, so 2
    // January of year 5 is 01/02/5.
    return PyUnicode_FromFormat("%02d/%02d/%d", date.month().value, date.day().value, date.year().value);
}

// The first line and the "--" below it are the signature that Python splits off as
// __text_signature__; the name before the parenthesis must match the type's.
constexpr const char* kDateDoc = R"(Date(year, month, day)
--

A date of the calendar, and nothing else: no Date exists that the calendar
lacks. Made from its year, month and day, in the order of datetime.date; by
its serial day number (from_serial), or from its text (parse). A date that
the calendar lacks is a DateError, a ValueError; a bool or a float is a
TypeError, and a number beyond 64 bits an OverflowError.

Dates are immutable and hashable, and compare in calendar order, in which
12/31/-1 is followed by 01/01/1. Their str() is the program's text.

>>> Date(2000, 12, 25)
datewheel.Date(2000, 12, 25)
>>> print(Date(year=-1, month=12, day=31), Date(-1, 12, 31).weekday.name_en)
12/31/-1 Saturday
>>> Date(-1, 12, 31) < Date(1, 1, 1)
True
>>> Date(2001, 2, 29)
Traceback (most recent call last):
    ...
datewheel.DateError: 2001 is not a leap year: February 2001 has 28 days
)";

// Python's method descriptors point into this table instead of copying it, so it must live as long
// as the type. METH_CLASS makes the first parameter the type, which lets from_serial and parse be
// called without a Date.
PyMethodDef methods[] = {
    {"from_serial",
     fromSerial,
     METH_O | METH_CLASS,
     R"(from_serial($type, serial, /)
--

The date of a serial day number: 1 for 01/01/1 on, -1 for 12/31/-1 back.
No date has serial 0, and it is a ValueError, as a number beyond the
calendar's first or last day is.

>>> Date.from_serial(1), Date.from_serial(-1)
(datewheel.Date(1, 1, 1), datewheel.Date(-1, 12, 31))
>>> Date.from_serial(730_494)
datewheel.Date(2000, 12, 25)
)"},
    {"parse",
     parse,
     METH_O | METH_CLASS,
     R"(parse($type, text, /)
--

The date of a date text, mm/dd/year, read as the program reads its
argument; DateError where it is not one, with what is wrong.

>>> Date.parse("12/25/2000")
datewheel.Date(2000, 12, 25)
>>> Date.parse("02/29/2001")
Traceback (most recent call last):
    ...
datewheel.DateError: '02/29/2001' is not a date: 2001 is not a leap year: February 2001 has 28 days
)"},
    {"add_days",
     addDays,
     METH_O,
     R"(add_days($self, days, /)
--

The date `days` days later, or earlier for a negative number, stepping
from 12/31/-1 straight to 01/01/1; an OverflowError past either end of the
calendar.

>>> Date(-1, 12, 31).add_days(1)
datewheel.Date(1, 1, 1)
>>> Date(2000, 12, 25).add_days(-365)
datewheel.Date(1999, 12, 26)
)"},
    {"__reduce__", reduce, METH_NOARGS, "A date is copied and pickled by its year, month and day."},
    {nullptr, nullptr, 0, nullptr},
};

// No entry has a setter, so assigning to an attribute raises AttributeError; the hash relies on
// the date staying as it is.
PyGetSetDef attributes[] = {
    {"year", year, nullptr, "The year: -999999999 to -1, or 1 to 999999999.", nullptr},
    {"month", month, nullptr, "The month: 1 to 12.", nullptr},
    {"day", day, nullptr, "The day of the month: 1 to 28, 29, 30 or 31.", nullptr},
    {"weekday", weekday, nullptr, "The day of the week, a Weekday.", nullptr},
    {"serial",
     serial,
     nullptr,
     "The serial day number: 1 for 01/01/1 on, and -1 for 12/31/-1 back; never 0.",
     nullptr},
    {"day_of_year", dayOfYear, nullptr, "The day of the year: 1 for 1 January to 365 or 366.", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

// The date is set in Py_tp_new and there is no Py_tp_init, so calling __init__ on a finished Date
// cannot change it. Comparison and hash belong together: a type that defines only the comparison
// becomes unhashable.
PyType_Slot slots[] = {
    {Py_tp_doc, const_cast<char*>(kDateDoc)},  // NOLINT: the C API's type of slot
    {Py_tp_new, reinterpret_cast<void*>(construct)},
    {Py_tp_dealloc, reinterpret_cast<void*>(deallocate)},
    {Py_tp_richcompare, reinterpret_cast<void*>(compare)},
    {Py_tp_hash, reinterpret_cast<void*>(hash)},
    {Py_tp_repr, reinterpret_cast<void*>(representation)},
    {Py_tp_str, reinterpret_cast<void*>(text)},
    {Py_tp_methods, methods},
    {Py_tp_getset, attributes},
    {0, nullptr},
};

// Not a base type: a subclass could hold what is not a date.
PyType_Spec dateTypeSpec = {
    "datewheel.Date",
    sizeof(DateObject),
    0,
    Py_TPFLAGS_DEFAULT | Py_TPFLAGS_IMMUTABLETYPE,
    slots,
};

}  // namespace

bool addDateType(PyObject* module) {
    dateType = reinterpret_cast<PyTypeObject*>(PyType_FromSpec(&dateTypeSpec));
    // AddObjectRef takes a reference of its own, so the one from PyType_FromSpec stays with
    // dateType and keeps the type alive even if the module's attribute is deleted.
    return dateType != nullptr &&
           PyModule_AddObjectRef(module, "Date", reinterpret_cast<PyObject*>(dateType)) == 0;
}

PyObject* newDate(Date date) {
    // Fills in the header and takes the reference to the type that deallocate gives back.
    PyObject* self = dateType->tp_alloc(dateType, 0);
    if (self != nullptr) {
        // tp_alloc runs no C++ constructor, so the date is built in place; building a whole
        // DateObject would overwrite the header.
        new (&reinterpret_cast<DateObject*>(self)->date) Date(date);
    }
    return self;
}

std::optional<Date> dateArgument(PyObject* object, const char* name) {
    if (!PyObject_TypeCheck(object, dateType)) {
        PyErr_Format(
            PyExc_TypeError, "%s must be a datewheel.Date, not %.100s", name, Py_TYPE(object)->tp_name);
        return std::nullopt;
    }
    // Returns a copy, which stays valid after the Python object is gone.
    return valueOf(object);
}

}  // namespace datewheel::python
