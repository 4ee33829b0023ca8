// The check of a precondition, for the definitions of <datewheel/calendar.hpp>,
// which says how a caller turns the checks on and off.
#pragma once

#ifndef DATEWHEEL_PRECONDITIONS
#ifdef NDEBUG
#define DATEWHEEL_PRECONDITIONS 0
#else
#define DATEWHEEL_PRECONDITIONS 1
#endif
#endif

namespace datewheel::detail {

// Writes "datewheel: precondition of <function> failed: <precondition>" and a
// line end to standard error, and aborts. Not constexpr: a constant
// expression that reaches it is not a constant, and does not compile.
[[noreturn]] void preconditionFailed(const char* function, const char* precondition) noexcept;

}  // namespace datewheel::detail

// DATEWHEEL_EXPECTS(condition, "function", "precondition"): stops the program
// when `condition` is false, where the checks are on; evaluates nothing where
// they are off.
#if DATEWHEEL_PRECONDITIONS
#define DATEWHEEL_EXPECTS(condition, function, precondition) \
    ((condition) ? static_cast<void>(0) : ::datewheel::detail::preconditionFailed(function, precondition))
#else
#define DATEWHEEL_EXPECTS(condition, function, precondition) static_cast<void>(0)
#endif
