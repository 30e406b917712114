/*
 * Runs the levelbot program that lies beside the test binary and judges it by its exit status and
 * printed text. One test plays a level to its end; the other feeds it requests it must refuse with
 * status 2.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/ToolRun.h"

using testing::HasSubstr;

namespace {

testing_support::ToolRun RunLevelBot(const std::string& arguments) { return testing_support::RunBeside("levelbot", arguments); }

}  // namespace

TEST(LevelBotCommand, PlaysOneLevelAndTellsHowItEnded) {
    const testing_support::ToolRun run = RunLevelBot("--level 10101 --seed 2");
    ASSERT_EQ(run.status, 0) << run.output;
    // The seed is fixed so that the outcome can be repeated. The expected text stops before the
    // number of coins, which is left open.
    EXPECT_THAT(run.output, HasSubstr("10101 seed 2: won (the goal was met); coins "));
    EXPECT_THAT(run.output, HasSubstr(", lost 0, "));
    EXPECT_THAT(run.output, testing::Not(HasSubstr("[info]"))) << "the game's information lines stay quiet";
}

TEST(LevelBotCommand, RefusesUnknownLevelsAndBadOptionsWithTwo) {
    // Each pair holds the arguments and the message they must cause. The first two are well-formed
    // ids that the tables lack; the rest are unreadable, missing, clashing or unknown options.
    const std::pair<std::string, std::string> cases[] = {
        {"--level 10104", "There is no level 10104 in the level tables"},
        {"--level 50101", "There is no level 50101 in the level tables"},
        {"--level ten", "--level needs a level id, not \"ten\""},
        {"--level", "--level needs a value"},
        {"", "Give one of --level and --all"},
        {"--all --level 10101", "Give one of --level and --all"},
        {"--all --seed 3", "--seed goes with --level"},
        {"--level 10101 --seeds 3", "--seeds goes with --all"},
        {"--all --seeds 0", "--seeds needs at least 1"},
        {"--level 10101 --seed -1", "--seed cannot read \"-1\""},
        {"--fast", "unknown option --fast"},
    };
    for (const auto& [arguments, message] : cases) {
        const testing_support::ToolRun run = RunLevelBot(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_THAT(run.output, HasSubstr("levelbot: " + message)) << arguments;
    }
}
