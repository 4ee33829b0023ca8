#include <windows.h>

#include "process.hpp"

namespace process {

// Windows starts every program with a command line, which its C runtime cuts
// into at least argv[0], and a command line holds at most 32,767 characters.
// It has no full device to write to.
const Abilities kAbilities = {false, false, 30'000};

namespace {

// One argument as the C runtime's parser reads it back unchanged: quoted when
// it is empty or holds white space or quotes, with each quote escaped and
// the backslashes before a quote (or before the closing one) doubled.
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

std::string readAll(HANDLE pipe) {
    std::string text;
    char buffer[4096];
    DWORD n = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &n, nullptr) && n > 0) {
        text.append(buffer, n);
    }
    CloseHandle(pipe);
    return text;
}

}  // namespace

Outcome run(const std::string& program, const std::vector<std::string>& argv, Stdout mode) {
    if (mode != Stdout::Pipe || argv.empty()) {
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

    std::string commandLine;
    for (const auto& argument : argv) {
        commandLine += (commandLine.empty() ? "" : " ") + quoted(argument);
    }
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION child = {};
    const BOOL started = CreateProcessA(
        program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child);
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    if (!started) {
        CloseHandle(outRead);
        CloseHandle(errRead);
        return {"", "CreateProcess failed for " + program, -1};
    }
    Outcome outcome;
    outcome.out = readAll(outRead);
    outcome.err = readAll(errRead);
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(child.hProcess, &status);
    outcome.status = static_cast<int>(status);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return outcome;
}

}  // namespace process
