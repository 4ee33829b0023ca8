// The two places where the program differs by platform: how it reads its
// argument and how bytes reach standard output. The Unix and Windows
// primitives stand side by side; what is built on them is the same
// everywhere.
#include "platform.hpp"

#include <cerrno>
#include <cstddef>

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which it needs.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <climits>
#include <cwchar>
#else
#include <unistd.h>
#endif

namespace datewheel {

#if defined(_WIN32)
namespace {

// `text` in UTF-8, or nothing when it is not valid UTF-16. Strict: an
// unpaired surrogate fails instead of becoming U+FFFD.
std::optional<std::string> toUtf8(const wchar_t* text) {
    // One argument of a command line, which holds at most 32,767 characters.
    const auto length = static_cast<int>(std::wcslen(text));
    if (length == 0) {
        return std::string();
    }
    constexpr DWORD kStrict = WC_ERR_INVALID_CHARS;
    const int size = WideCharToMultiByte(CP_UTF8, kStrict, text, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (WideCharToMultiByte(CP_UTF8, kStrict, text, length, bytes.data(), size, nullptr, nullptr) != size) {
        return std::nullopt;
    }
    return bytes;
}

constexpr int kStdout = 1;

// The C runtime opens standard output in text mode, where "\n" would go out
// as "\r\n".
bool prepareStdout() { return _setmode(kStdout, _O_BINARY) != -1; }

// Writes at most `size` bytes; answers how many, or -1. _write takes an
// unsigned int count and answers an int.
std::ptrdiff_t writeSome(const char* data, std::size_t size) {
    return _write(kStdout, data, static_cast<unsigned int>(size < INT_MAX ? size : INT_MAX));
}

}  // namespace

// The arguments as typed are in the UTF-16 command line, not in argv.
std::optional<std::string> onlyArgument(int /*argc*/, char* /*argv*/[]) {
    int count = 0;
    wchar_t** const arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr) {
        return std::nullopt;
    }
    std::optional<std::string> argument;
    if (count == 2) {
        argument = toUtf8(arguments[1]);
    }
    LocalFree(arguments);
    return argument;
}
#else
namespace {

bool prepareStdout() { return true; }

// Writes at most `size` bytes; answers how many, or -1.
std::ptrdiff_t writeSome(const char* data, std::size_t size) { return ::write(STDOUT_FILENO, data, size); }

}  // namespace

// argv holds the bytes as typed.
std::optional<std::string> onlyArgument(int argc, char* argv[]) {
    if (argc != 2) {
        return std::nullopt;
    }
    return std::string(argv[1]);
}
#endif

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
