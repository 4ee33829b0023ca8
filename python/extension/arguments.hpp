// The arguments of the Python functions, turned into what the calendar
// takes: a text into its bytes, an int into a 64-bit number and then into a
// day, month or year. Each refuses what Python's own date functions refuse,
// and a bool too, with the error set for the caller to return.
#pragma once

#include <Python.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include <datewheel/date_parts.hpp>

namespace datewheel::python {

// The bytes of a text: a str's UTF-8, bytes as they are. A str from the
// command line holds the bytes that are not UTF-8 as lone surrogates
// (Python's surrogateescape, as in sys.argv); they are read as those bytes
// again, so that a str read here is the argument that the program read.
// Anything else is a TypeError. Valid while the text and this live.
class TextBytes {
public:
    TextBytes() = default;
    TextBytes(const TextBytes&) = delete;
    TextBytes& operator=(const TextBytes&) = delete;
    ~TextBytes() { Py_XDECREF(encoded_); }

    // False, with the error set, where `text` is neither str nor bytes, or a
    // str that no bytes write (a lone surrogate that surrogateescape lacks).
    [[nodiscard]] bool read(PyObject* text);
    [[nodiscard]] std::string_view bytes() const { return bytes_; }

private:
    std::string_view bytes_;
    PyObject* encoded_ = nullptr;  // the bytes of a str that is not plain UTF-8
};

// An int, or an object with __index__, as a 64-bit number. Nothing, with the
// error set, for a bool (TypeError: it would be read as 0 or 1), anything
// else that is not an integer, a float included (TypeError), and an integer
// beyond 64 bits (OverflowError). `name` names the argument in the message.
[[nodiscard]] std::optional<std::int64_t> wholeNumber(PyObject* value, const char* name);

// A number as the calendar's day, month or year, which hold 32 bits: one
// beyond them is none of the calendar's days, months or years, and is taken
// as 0, which is none either, so that the calendar answers for it as it
// does for 0 and never for the number cut to 32 bits.
template <typename Part>
[[nodiscard]] constexpr Part partOf(std::int64_t number) {
    constexpr std::int64_t kLow = INT32_MIN;
    constexpr std::int64_t kHigh = INT32_MAX;
    return Part{number < kLow || number > kHigh ? 0 : static_cast<std::int32_t>(number)};
}

}  // namespace datewheel::python
