// Runs a program as a process and collects what it wrote and how it ended:
// the one part of the tests that differs by platform. The POSIX version is in
// process_posix.cpp, the Windows version in process_windows.cpp.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace process {

// Where the child's standard output goes: a pipe that the runner reads;
// /dev/full, where every write fails as on a full disk; a file opened for
// reading only, where every write is refused; or nowhere, closed.
enum class Stdout { Pipe, FullDevice, ReadOnly, Closed };

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;        // the exit status; 128 + the signal number for a signal
    bool timedOut = false;  // killed at the time limit
};

// What the platform lets a runner do beyond a plain run. Constants, so
// that other files' constants may be made from them.
struct Abilities {
    bool emptyArgumentVector;     // a run with argc 0
    std::size_t longestArgument;  // bytes in one argument
};
extern const Abilities kAbilities;

// Whether a child can be given this standard output here. Stdout::Pipe and
// Stdout::ReadOnly work everywhere; there is no /dev/full on macOS or
// Windows, and a Windows child always has some standard output.
bool available(Stdout mode);

// Long enough for one run of a small program under an emulator on a busy
// machine; short enough that a hang fails the test instead of stalling it.
inline constexpr std::chrono::milliseconds kTimeLimit{5'000};

// What is kept of each of standard output and standard error; a program
// that writes without end must not fill the tests' memory first.
inline constexpr std::size_t kKeptBytes = 1 << 20;

// Runs `program` with exactly `argv` as its argument vector (argv[0] is the
// caller's choice, and an empty vector gives argc 0 where the platform allows
// it), nothing on standard input, standard error collected, and standard
// output as `mode` says, each stream kept up to kKeptBytes. A run still going
// after `limit` is killed and reported as timedOut. A run that cannot be
// started gives status -1 and the reason in `err`.
//
// The arguments are bytes. On Windows they are taken as UTF-8, extended as
// WTF-8 is so that an unpaired surrogate can be written (U+D800 is
// "\xed\xa0\x80"), and passed on as UTF-16; a byte that starts no such
// sequence stands for the character of its value (0xB2 is U+00B2).
Outcome run(const std::string& program,
            const std::vector<std::string>& argv,
            Stdout mode = Stdout::Pipe,
            std::chrono::milliseconds limit = kTimeLimit);

}  // namespace process
