#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <thread>

#include "process.hpp"

namespace process {

namespace {

// A program built for another processor runs under its emulator (qemu-user,
// say), which the build gives as words each followed by a comma: the
// emulator's words come first, then the program, then argv[1] on. The
// emulator chooses the program's argv[0], and cannot start it with argc 0.
constexpr const char* kEmulator[] = {DATEWHEEL_EMULATOR nullptr};
constexpr bool kEmulated = kEmulator[0] != nullptr;

}  // namespace

const Abilities kAbilities = {!kEmulated, 100'000};

bool available(Stdout mode) { return mode != Stdout::FullDevice || ::access("/dev/full", W_OK) == 0; }

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds left until `deadline`, for poll(): [0, INT_MAX].
int millisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 0, INT_MAX));
}

// Reads the child's standard output and standard error until both reach their
// end or the deadline passes. False at the deadline. Leaves both open.
bool readBoth(int outFd, int errFd, std::string& out, std::string& err, Clock::time_point deadline) {
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* texts[2] = {&out, &err};
    int open = 2;
    while (open > 0) {
        const int timeout = millisecondsUntil(deadline);
        if (timeout == 0) {
            return false;
        }
        const int ready = ::poll(fds, 2, timeout);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0) {
            return true;  // nothing more can be read; the wait below decides
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                fds[i].fd = -1;  // poll() skips it from now on
                --open;
                continue;
            }
            if (texts[i]->size() < kKeptBytes) {
                texts[i]->append(buffer, static_cast<std::size_t>(n));
            }
        }
    }
    return true;
}

// Waits for the child to end, until the deadline. False at the deadline.
bool waitUntil(pid_t pid, int& status, Clock::time_point deadline) {
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) {
            return true;
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

Outcome run(const std::string& program,
            const std::vector<std::string>& argv,
            Stdout mode,
            std::chrono::milliseconds limit) {
    int outPipe[2];
    int errPipe[2];
    if (::pipe(outPipe) != 0) {
        return {"", "pipe failed", -1};
    }
    if (::pipe(errPipe) != 0) {
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        return {"", "pipe failed", -1};
    }
    std::vector<char*> args;
    auto words = argv.begin();
    if (kEmulated) {
        for (const char* const* word = kEmulator; *word != nullptr; ++word) {
            args.push_back(const_cast<char*>(*word));
        }
        args.push_back(const_cast<char*>(program.c_str()));
        words += argv.empty() ? 0 : 1;
    }
    for (; words != argv.end(); ++words) {
        args.push_back(const_cast<char*>(words->c_str()));
    }
    args.push_back(nullptr);
    char* noEnvironment[] = {nullptr};

    // posix_spawn rather than fork: nothing runs in the child before the
    // program (and qemu-i386 cannot run glibc's fork child at all).
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    if (mode == Stdout::Pipe) {
        ::posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    } else if (mode == Stdout::FullDevice) {
        ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
    } else if (mode == Stdout::ReadOnly) {
        ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_RDONLY, 0);
    } else {
        ::posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    }
    for (const int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) {
        ::posix_spawn_file_actions_addclose(&actions, fd);
    }
    const auto deadline = Clock::now() + limit;
    pid_t pid = 0;
    const int failed = ::posix_spawn(
        &pid, kEmulated ? kEmulator[0] : program.c_str(), &actions, nullptr, args.data(), noEnvironment);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (failed != 0) {
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        return {"", "posix_spawn failed for " + program, -1};
    }
    Outcome outcome;
    int status = 0;
    const bool read = readBoth(outPipe[0], errPipe[0], outcome.out, outcome.err, deadline);
    if (!read || !waitUntil(pid, status, deadline)) {
        outcome.timedOut = true;
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    ::close(outPipe[0]);
    ::close(errPipe[0]);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

}  // namespace process
