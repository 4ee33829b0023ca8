// Everything in which the program differs by platform: how it reads its
// argument and how it writes its report. The Unix and Windows versions stand
// side by side in platform.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace datewheel {

// The one argument after the program's name, exactly as the user typed it.
// On Unix that is the bytes of argv[1]. On Windows it is that argument of the
// UTF-16 command line in UTF-8, so that every character beyond ASCII arrives
// as bytes above 127, never as an ASCII look-alike (argv, which the C runtime
// makes through the ANSI code page, turns a full-width '１' into '1').
// Nothing when there is not exactly one argument, or when it has no UTF-8
// form (an unpaired surrogate).
std::optional<std::string> onlyArgument(int argc, char* argv[]);

// Writes all of `text` to standard output, unbuffered and untranslated (no
// "\n" becomes "\r\n"). False when any byte could not be written: a full
// disk, a closed descriptor.
bool writeToStdout(std::string_view text);

}  // namespace datewheel
