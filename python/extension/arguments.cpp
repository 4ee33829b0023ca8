/*
 * Reads texts and integers for the calendar, leaving a Python error set on failure. A text becomes
 * a view of bytes, borrowed where possible; an integer passes one range check, directly or through
 * __index__.
 */
#include "arguments.hpp"

#include <climits>

namespace datewheel::python {

bool TextBytes::read(PyObject* text) {
    if (PyUnicode_Check(text) != 0) {
        Py_ssize_t size = 0;
        // For a str of ASCII, as every date text is, its own characters.
        if (const char* utf8 = PyUnicode_AsUTF8AndSize(text, &size)) {
            bytes_ = {utf8, static_cast<std::size_t>(size)};
            return true;
        }
        // Only a str with lone surrogates gets a second try; other errors, such as no memory, stay
        // set.
        if (PyErr_ExceptionMatches(PyExc_UnicodeEncodeError) == 0) {
            return false;
        }
        PyErr_Clear();
        encoded_ = PyUnicode_AsEncodedString(text, "utf-8", "surrogateescape");
        if (encoded_ == nullptr) {
            return false;
        }
        text = encoded_;
    } else if (PyBytes_Check(text) == 0) {
        PyErr_Format(PyExc_TypeError, "the text must be str or bytes, not %.100s", Py_TYPE(text)->tp_name);
        return false;
    }
    bytes_ = {PyBytes_AS_STRING(text), static_cast<std::size_t>(PyBytes_GET_SIZE(text))};
    return true;
}

namespace {

static_assert(sizeof(long long) == sizeof(std::int64_t) && LLONG_MAX == INT64_MAX);

std::optional<std::int64_t> intValue(PyObject* integer, const char* name) {
    int overflow = 0;
    const long long number = PyLong_AsLongLongAndOverflow(integer, &overflow);
    // Overflow returns -1 without setting an error, so this flag alone tells 2**63 from a real -1.
    if (overflow != 0) {
        PyErr_Format(PyExc_OverflowError, "%s is beyond 64 bits", name);
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::optional<std::int64_t> wholeNumber(PyObject* value, const char* name) {
    if (PyLong_CheckExact(value) != 0) {
        return intValue(value, name);
    }
    // bool is a subclass of int, so PyNumber_Index would accept it.
    if (PyBool_Check(value) != 0) {
        PyErr_Format(PyExc_TypeError, "%s must be an int, not bool", name);
        return std::nullopt;
    }
    PyObject* integer = PyNumber_Index(value);  // a new reference to an int, or a TypeError
    if (integer == nullptr) {
        PyErr_Clear();
        PyErr_Format(PyExc_TypeError, "%s must be an int, not %.100s", name, Py_TYPE(value)->tp_name);
        return std::nullopt;
    }
    const std::optional<std::int64_t> number = intValue(integer, name);
    Py_DECREF(integer);
    return number;
}

}  // namespace datewheel::python
