// Runs a program as a process and collects what it wrote and how it ended:
// the one part of the tests that differs by platform. The POSIX version is in
// process_posix.cpp, the Windows version in process_windows.cpp.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace process {

// Where the child's standard output goes.
enum class Stdout { Pipe, FullDevice, Closed };

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;  // the exit status; 128 + the signal number for a signal
};

// What the platform lets a runner do beyond a plain run.
struct Abilities {
    bool emptyArgumentVector;     // a run with argc 0
    bool unwritableStdout;        // Stdout::FullDevice and Stdout::Closed
    std::size_t longestArgument;  // bytes in one argument
};
extern const Abilities kAbilities;

// Runs `program` with exactly `argv` as its argument vector (argv[0] is the
// caller's choice, and an empty vector gives argc 0 where the platform allows
// it), nothing on standard input, standard error collected, and standard
// output as `mode` says. A run that cannot be started gives status -1 and the
// reason in `err`.
Outcome run(const std::string& program, const std::vector<std::string>& argv, Stdout mode = Stdout::Pipe);

}  // namespace process
