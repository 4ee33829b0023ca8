// Whether standard error is a terminal, the one thing the verifier asks of the
// platform: progress is drawn there only for a person watching.
#pragma once

#if defined(_WIN32)
#include <io.h>

#include <cstdio>

inline bool stderrIsATerminal() { return _isatty(_fileno(stderr)) != 0; }
#else
#include <unistd.h>

inline bool stderrIsATerminal() { return isatty(STDERR_FILENO) != 0; }
#endif
