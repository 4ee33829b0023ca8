// The program's one way out: its report, written to standard output exactly
// as given, byte for byte, on every platform.
#pragma once

#include <string_view>

namespace datewheel {

// Writes all of `text` to standard output, unbuffered and untranslated (no
// "\n" becomes "\r\n"). False when any byte could not be written: a full
// disk, a closed descriptor.
bool writeToStdout(std::string_view text);

}  // namespace datewheel
