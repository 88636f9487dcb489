/*
 * Runs real programs through RunCmd and checks how their end, their arguments and their two output
 * streams are reported. ExecuteProgram answers with a bool and can stop waiting early, while Run
 * waits for the result and returns exit code, output and error text. The tests need the usual Unix
 * commands, such as sh, printf and sleep, on the path.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "support/engine_fixture.h"
#include "tools/runner/run_cmd.h"

namespace zilun {
namespace {

using namespace std::chrono_literals;

TEST(RunCmd, ExecuteProgramTellsHowTheProgramEnded) {
    RunCmd runner;
    EXPECT_TRUE(runner.ExecuteProgram("true", {}, ""));
    EXPECT_FALSE(runner.ExecuteProgram("sh", {"-c", "exit 3"}, ""));
    // A program that cannot be started gives false here, whereas Run throws an Error for the same
    // path.
    EXPECT_FALSE(runner.ExecuteProgram("/no/such/program", {}, ""));
    // Still running when the wait is over counts as started well.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(runner.ExecuteProgram("sleep", {"5"}, "", 200ms));
    // The limit lies far above the 200 ms wait and below the 5 s sleep, so a slow machine passes
    // but waiting for the program to end does not.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

TEST(RunCmd, ArgumentsReachTheProgramAsTheyAre) {
    RunCmd runner;
    // A shell would split, expand or redirect parts of this text; getting it back unchanged shows
    // that none interpreted it.
    const std::string tricky = "a b; echo injected $(id) > /tmp/x \"' *";
    const CmdResult result = runner.Run("printf", {"%s", tricky}, "");
    EXPECT_EQ(result.output, tricky);
    EXPECT_EQ(result.exitCode, 0);

    TemporaryFolder folder;
    // The temporary folder may be reached through a symbolic link, so its resolved path is
    // compared with what pwd prints.
    EXPECT_EQ(runner.Run("pwd", {}, folder.path().string()).output,
              std::filesystem::canonical(folder.path()).string() + "\n");
}

// A command that fills its error stream before it writes anything else does not stall the run.
TEST(RunCmd, RunDrainsBothStreams) {
    RunCmd runner;
    const CmdResult result = runner.Run("sh",
                                        {"-c",
                                         "head -c 1000000 /dev/zero | tr '\\0' e >&2; head -c "
                                         "300000 /dev/zero | tr '\\0' o; exit 4"},
                                        "");
    // A million bytes overfill a usual pipe buffer, so reading output to its end before touching
    // the error stream would leave both sides waiting.
    EXPECT_EQ(result.error.size(), 1000000u);
    EXPECT_EQ(result.output.size(), 300000u);
    EXPECT_EQ(result.exitCode, 4);
    EXPECT_THROW(runner.Run("/no/such/program", {}, ""), Error);
}

TEST(RunCmd, FormatPathUsesBackslashes) { EXPECT_EQ(RunCmd::FormatPath("a/b/c"), "a\\b\\c"); }

}  // namespace
}  // namespace zilun
