// The check of a precondition, for the step functions of <datewheel/steps.hpp>
// and the few others that state one: how a caller turns the checks on and
// off, and how each object keeps its own choice.
#pragma once

#include "cxx20.hpp"
#if DATEWHEEL_CXX20

#ifndef DATEWHEEL_PRECONDITIONS
#ifdef NDEBUG
#define DATEWHEEL_PRECONDITIONS 0
#else
#define DATEWHEEL_PRECONDITIONS 1
#endif
#endif

// The library's functions are inline, and a program holds one copy of each
// inline function, whichever its linker met first. So that an object compiled
// with the checks and one without, linked together, each keep what they were
// compiled with, every function stands in an inline namespace named for the
// setting (as Abseil and libc++ keep their options apart): datewheel::checked
// or datewheel::unchecked. Callers name neither. The types stand outside it,
// the same in both, so that they pass between such objects.
#if DATEWHEEL_PRECONDITIONS
#define DATEWHEEL_FUNCTIONS_BEGIN inline namespace checked {
#else
#define DATEWHEEL_FUNCTIONS_BEGIN inline namespace unchecked {
#endif
#define DATEWHEEL_FUNCTIONS_END }

namespace datewheel::detail {

// Writes "datewheel: precondition of <function> failed: <precondition>" and a
// line end to standard error, and aborts. Not constexpr: a constant
// expression that reaches it is not a constant, and does not compile.
[[noreturn]] void preconditionFailed(const char* function, const char* precondition) noexcept;

// Whether a call keeps its precondition `kept`. With the checks (Checked), a
// call that breaks it goes no further; without them, the caller gives the
// defined answer that it states for such a call.
template <bool Checked>
constexpr bool keeps(bool kept,
                     [[maybe_unused]] const char* function,
                     [[maybe_unused]] const char* precondition) {
    if constexpr (Checked) {
        if (!kept) {
            preconditionFailed(function, precondition);
        }
        return true;
    } else {
        return kept;
    }
}

}  // namespace datewheel::detail

// if (!DATEWHEEL_KEEPS(condition, "function", "precondition")) { return answer; }
// Where the checks are on, a false condition stops the program; where they
// are off, the function gives the answer that it states.
#define DATEWHEEL_KEEPS(condition, function, precondition) \
    ::datewheel::detail::keeps<DATEWHEEL_PRECONDITIONS != 0>(condition, function, precondition)

#endif  // DATEWHEEL_CXX20
