// The built program run as a process: exact standard output, empty standard
// error, and the exit status.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

const std::string kUsage = "\nUsage: datewheel mm/dd/[year]\n";

// Where the child's standard output goes.
enum class Stdout { Pipe, DevFull, Closed };

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or 128 + signal number
};

std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

// Runs the program with exactly `argv` as its argument vector (so argv[0]
// is the caller's choice and an empty vector gives argc 0).
Outcome run(const std::vector<std::string>& argv, Stdout mode = Stdout::Pipe) {
    int outPipe[2];
    int errPipe[2];
    if (::pipe(outPipe) != 0 || ::pipe(errPipe) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    std::vector<char*> args;
    for (const auto& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    char* noEnvironment[] = {nullptr};

    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(errPipe[1], STDERR_FILENO);
        if (mode == Stdout::Pipe) {
            ::dup2(outPipe[1], STDOUT_FILENO);
        } else if (mode == Stdout::DevFull) {
            const int full = ::open("/dev/full", O_WRONLY);
            ::dup2(full, STDOUT_FILENO);
        } else {
            ::close(STDOUT_FILENO);
        }
        for (const int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) {
            ::close(fd);
        }
        ::execve(DATEWHEEL_BINARY, args.data(), noEnvironment);
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    Outcome outcome;
    outcome.out = readAll(outPipe[0]);
    outcome.err = readAll(errPipe[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

Outcome runWith(const std::vector<std::string>& arguments, Stdout mode = Stdout::Pipe) {
    std::vector<std::string> argv = {"datewheel"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return run(argv, mode);
}

struct Case {
    std::vector<std::string> arguments;
    std::string out;
};

void expectRuns(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        const Outcome outcome = runWith(c.arguments);
        std::string shown;
        for (const auto& a : c.arguments) {
            shown += " '" + a + "'";
        }
        EXPECT_EQ(outcome.out, c.out) << "datewheel" << shown;
        EXPECT_EQ(outcome.err, "") << "datewheel" << shown;
        EXPECT_EQ(outcome.status, 0) << "datewheel" << shown;
    }
}

TEST(EndToEnd, NamesTheWeekday) {
    expectRuns({
        {{"12/25/2000"}, "\nMonday\n"},
        {{"02/29/1900"}, "\nWednesday\n"},
        {{"12/31/-1"}, "\nSaturday\n"},
        {{"01/01/1"}, "\nSunday\n"},
        {{"01/01/-999999999"}, "\nThursday\n"},
        {{"12/31/999999999"}, "\nMonday\n"},
        {{"12/25/" + std::string(100000, '0') + "2000"}, "\nMonday\n"},  // no limit on leading zeros
    });
}

TEST(EndToEnd, ReportsUsageForTheWrongArgumentCount) {
    expectRuns({
        {{}, kUsage},
        {{"12/25/2000", "12/25/2000"}, kUsage},
        {{"12/25/2000", ""}, kUsage},
    });
}

TEST(EndToEnd, ReportsUsageForTextsThatAreNotDates) {
    expectRuns({
        {{""}, kUsage},
        {{"1/1/1"}, kUsage},  // 5 bytes: stopped by the length guard
        {{"12/25/"}, kUsage},
        {{"02/29/2001"}, kUsage},
        {{"12/25/4294967297"}, kUsage},
        {{"12/25/\xb2\x30\x30\x30"}, kUsage},
        {{"--help"}, kUsage},
        {{"12/25/" + std::string(100000, '9')}, kUsage},
    });
}

TEST(EndToEnd, ReportsUsageForAnEmptyArgumentVector) {
    const Outcome outcome = run({});
    EXPECT_EQ(outcome.out, kUsage);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.status, 0);
}

// A report that cannot be written is a failure, never status 0.
TEST(EndToEnd, FailsWhenStandardOutputCannotBeWritten) {
    for (const Stdout mode : {Stdout::DevFull, Stdout::Closed}) {
        for (const std::vector<std::string>& arguments : {std::vector<std::string>{"12/25/2000"},
                                                          std::vector<std::string>{"12/25/0"},
                                                          std::vector<std::string>{}}) {
            const Outcome outcome = runWith(arguments, mode);
            EXPECT_EQ(outcome.status, 1) << (mode == Stdout::DevFull ? "/dev/full" : "closed");
            EXPECT_EQ(outcome.err, "");
        }
    }
}

}  // namespace
