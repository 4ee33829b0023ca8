// The process runner that the end-to-end tests rely on.
#include <gtest/gtest.h>

#include <chrono>

#include "process.hpp"

namespace {

// A program that hangs (a write loop that never ends, say) fails the test
// that runs it, instead of stalling the suite until ctest gives up.
TEST(ProcessRunner, KillsARunAtItsTimeLimit) {
    const process::Outcome outcome = process::run(
        DATEWHEEL_NEVER_EXITS, {"never_exits"}, process::Stdout::Pipe, std::chrono::milliseconds(500));
    EXPECT_TRUE(outcome.timedOut);
    EXPECT_NE(outcome.status, 0);
}

}  // namespace
