// The one place where the program differs by platform: how bytes reach
// standard output. The two versions of the primitives stand side by side;
// the write loop above them is the same everywhere.
#include "output.hpp"

#include <cerrno>
#include <cstddef>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>

#include <climits>
#else
#include <unistd.h>
#endif

namespace datewheel {
namespace {

#if defined(_WIN32)
constexpr int kStdout = 1;

// The C runtime opens standard output in text mode, where "\n" would go out
// as "\r\n".
bool prepareStdout() { return _setmode(kStdout, _O_BINARY) != -1; }

// Writes at most `size` bytes; answers how many, or -1. _write takes an
// unsigned int count and answers an int.
std::ptrdiff_t writeSome(const char* data, std::size_t size) {
    return _write(kStdout, data, static_cast<unsigned int>(size < INT_MAX ? size : INT_MAX));
}
#else
bool prepareStdout() { return true; }

// Writes at most `size` bytes; answers how many, or -1.
std::ptrdiff_t writeSome(const char* data, std::size_t size) { return ::write(STDOUT_FILENO, data, size); }
#endif

}  // namespace

bool writeToStdout(std::string_view text) {
    if (!prepareStdout()) {
        return false;
    }
    // Straight to the descriptor: one report per run needs no stdio buffer.
    while (!text.empty()) {
        const std::ptrdiff_t written = writeSome(text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace datewheel
