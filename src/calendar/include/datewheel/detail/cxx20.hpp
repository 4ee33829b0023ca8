// The language that the datewheel headers are written in. Each of them
// includes this first and holds the rest of itself behind DATEWHEEL_CXX20,
// so that a compiler set to an earlier standard says this one thing, once,
// rather than every error that the headers' C++20 would give it.
#pragma once

#if __cplusplus >= 202002L || (defined(_MSVC_LANG) && _MSVC_LANG >= 202002L)
#define DATEWHEEL_CXX20 1
#else
#define DATEWHEEL_CXX20 0
#error "datewheel needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#endif
