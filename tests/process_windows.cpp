#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdint>
#include <thread>

#include "process.hpp"

namespace process {

// Windows starts every program with a command line, which its C runtime cuts
// into at least argv[0], and a command line holds at most 32,767 characters.
const Abilities kAbilities = {false, 30'000};

// It has no full device to write to, and a child always has some standard
// output handle.
bool available(Stdout mode) { return mode == Stdout::Pipe || mode == Stdout::ReadOnly; }

namespace {

// One argument as the command-line parsers (the C runtime's and
// CommandLineToArgvW) read it back unchanged: quoted when it is empty or holds
// white space or quotes, with each quote escaped and the backslashes before a
// quote (or before the closing one) doubled.
std::string quoted(const std::string& argument) {
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) {
        return argument;
    }
    std::string out = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        out.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    out.append(2 * backslashes, '\\');
    out += '"';
    return out;
}

// The code point of the UTF-8 (or WTF-8) sequence at bytes[i], moving i past
// it. A byte that starts no such sequence stands for the code point of its
// value, and i moves past that byte alone.
std::uint32_t nextCodePoint(const std::string& bytes, std::size_t& i) {
    const auto at = [&](std::size_t k) -> std::uint32_t { return static_cast<std::uint8_t>(bytes[k]); };
    const std::uint32_t lead = at(i);
    // Continuation bytes after the lead: 1 for C2-DF, 2 for E0-EF, 3 for F0-F4.
    const std::size_t more = lead >= 0xC2 && lead <= 0xDF   ? 1
                             : lead >= 0xE0 && lead <= 0xEF ? 2
                             : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                            : 0;
    if (more > 0 && i + more < bytes.size()) {
        std::uint32_t code = lead & (0x7Fu >> (more + 1));
        std::size_t k = 1;
        for (; k <= more && (at(i + k) & 0xC0) == 0x80; ++k) {
            code = code << 6 | (at(i + k) & 0x3F);
        }
        // The smallest code point that needs this many bytes: below it, the
        // form is overlong.
        constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (k > more && code >= kSmallest[more] && code <= 0x10FFFF) {
            i += k;
            return code;
        }
    }
    ++i;
    return lead;
}

// `bytes` as UTF-16, as described at run().
std::wstring widened(const std::string& bytes) {
    std::wstring wide;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::uint32_t code = nextCodePoint(bytes, i);
        if (code >= 0x10000) {
            wide += static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<wchar_t>(code);  // a lone surrogate too
        }
    }
    return wide;
}

// Reads `pipe` to its end into `text` (up to kKeptBytes), then closes it.
void readAll(HANDLE pipe, std::string& text) {
    char buffer[4096];
    DWORD n = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &n, nullptr) && n > 0) {
        if (text.size() < kKeptBytes) {
            text.append(buffer, n);
        }
    }
    CloseHandle(pipe);
}

}  // namespace

Outcome run(const std::string& program,
            const std::vector<std::string>& argv,
            Stdout mode,
            std::chrono::milliseconds limit) {
    if (!available(mode) || argv.empty()) {
        return {"", "not possible on Windows", -1};
    }
    SECURITY_ATTRIBUTES inheritable = {sizeof inheritable, nullptr, TRUE};
    HANDLE outRead = nullptr;
    HANDLE outWrite = nullptr;
    HANDLE errRead = nullptr;
    HANDLE errWrite = nullptr;
    if (!CreatePipe(&outRead, &outWrite, &inheritable, 0) ||
        !CreatePipe(&errRead, &errWrite, &inheritable, 0)) {
        return {"", "CreatePipe failed", -1};
    }
    // Only the child's ends are inherited.
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    // For Stdout::ReadOnly, the child's standard output is the null device
    // opened for reading only, and the output pipe stays empty.
    HANDLE readOnly = nullptr;
    if (mode == Stdout::ReadOnly) {
        readOnly = CreateFileW(L"NUL",
                               GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE,
                               &inheritable,
                               OPEN_EXISTING,
                               0,
                               nullptr);
        if (readOnly == INVALID_HANDLE_VALUE) {
            for (const HANDLE handle : {outRead, outWrite, errRead, errWrite}) {
                CloseHandle(handle);
            }
            return {"", "CreateFile failed for NUL", -1};
        }
    }

    // UTF-16 all the way: CreateProcessA would take the command line through
    // the ANSI code page first, and change what the program is given.
    std::string commandLine;
    for (const auto& argument : argv) {
        commandLine += (commandLine.empty() ? "" : " ") + quoted(argument);
    }
    std::wstring wideCommandLine = widened(commandLine);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = readOnly != nullptr ? readOnly : outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION child = {};
    const BOOL started = CreateProcessW(widened(program).c_str(),
                                        wideCommandLine.data(),
                                        nullptr,
                                        nullptr,
                                        TRUE,
                                        0,
                                        nullptr,
                                        nullptr,
                                        &startup,
                                        &child);
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    if (readOnly != nullptr) {
        CloseHandle(readOnly);
    }
    if (!started) {
        CloseHandle(outRead);
        CloseHandle(errRead);
        return {"", "CreateProcess failed for " + program, -1};
    }
    Outcome outcome;
    // Both pipes at once, so that neither can fill up while the other is read.
    std::thread outReader(readAll, outRead, std::ref(outcome.out));
    std::thread errReader(readAll, errRead, std::ref(outcome.err));
    if (WaitForSingleObject(child.hProcess, static_cast<DWORD>(limit.count())) != WAIT_OBJECT_0) {
        outcome.timedOut = true;
        TerminateProcess(child.hProcess, 1);
        WaitForSingleObject(child.hProcess, INFINITE);
    }
    // The child has ended, and with it its ends of the pipes.
    outReader.join();
    errReader.join();
    DWORD status = 0;
    GetExitCodeProcess(child.hProcess, &status);
    outcome.status = static_cast<int>(status);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return outcome;
}

}  // namespace process
