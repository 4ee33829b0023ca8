// The arguments of the Python functions, turned into what the calendar
// takes: a text into its bytes, an int into a 64-bit number and then into a
// day, month or year. Each refuses what Python's own date functions refuse,
// and a bool too, with the error set for the caller to return.
#pragma once

#include <Python.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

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

// The arguments of a call, by position or by keyword, as Python's own
// functions take them: `format` is PyArg_ParseTupleAndKeywords's, an "O" for
// each of `objects` (borrowed references) and the function's name after a
// ':' ("OO:days_in_month"), and `keywords` the arguments' names, ending in
// nullptr. False, with a TypeError that names the function and the argument,
// for a call with one missing or one too many ("days_in_month() missing
// required argument 'month' (pos 2)").
template <typename... Objects>
[[nodiscard]] bool takeArguments(
    PyObject* args, PyObject* kwargs, const char* format, const char* const* keywords, Objects**... objects) {
    // The C API's older signature, which takes the names as char**.
    return PyArg_ParseTupleAndKeywords(args, kwargs, format, const_cast<char**>(keywords), objects...) != 0;
}

// A function of (self, args, kwargs) as a PyMethodDef holds it, which Python
// calls as it is where the flags say METH_VARARGS | METH_KEYWORDS.
[[nodiscard]] inline PyCFunction withKeywords(PyCFunctionWithKeywords function) {
    return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(function));
}

// An int, or an object with __index__, as a 64-bit number. Nothing, with the
// error set, for a bool (TypeError: it would be read as 0 or 1), anything
// else that is not an integer, a float included (TypeError), and an integer
// beyond 64 bits (OverflowError). `name` names the argument in the message.
[[nodiscard]] std::optional<std::int64_t> wholeNumber(PyObject* value, const char* name);

// The arguments of a call that takes integers alone, as 64-bit numbers in
// their order: takeArguments and wholeNumber of each, which names it by its
// keyword, the first argument's error first. Nothing, with the error set,
// where the call does not fit or an argument is no 64-bit integer.
template <std::size_t N>
[[nodiscard]] std::optional<std::array<std::int64_t, N>> wholeNumberArguments(
    PyObject* args, PyObject* kwargs, const char* format, const std::array<const char*, N + 1>& keywords) {
    std::array<PyObject*, N> objects{};
    const bool taken = [&]<std::size_t... I>(std::index_sequence<I...>) {
        return takeArguments(args, kwargs, format, keywords.data(), &objects[I]...);
    }
    (std::make_index_sequence<N>());
    std::array<std::int64_t, N> numbers{};
    for (std::size_t i = 0; taken && i < N; ++i) {
        const std::optional<std::int64_t> number = wholeNumber(objects[i], keywords[i]);
        if (!number) {
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    return taken ? std::optional(numbers) : std::nullopt;
}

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
