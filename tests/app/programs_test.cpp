/*
 * Runs the built programs as child processes and checks how they refuse to start and how they
 * exit. Each test has a temporary data folder of its own, so one test's lock or files cannot
 * disturb another.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "support/child_process.h"

namespace torvane {
namespace {

using namespace testing;

struct ProgramsTest : Test {
    std::string command(const std::string& program, const std::string& options = "") const {
        // The display variables are removed so that the "no display" cases give the same result on
        // a desktop as on a machine without a screen.
        return "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" + (assetFolder() / program).string() +
               "' --data-dir '" + folder.path().string() + "' " + options;
    }

    static void expectRefusal(const std::string& command, const std::string& mentioning) {
        ChildProcess program(command);
        // With its input closed, a driver that wrongly starts comes to its end instead of waiting
        // for commands and hanging the test.
        program.closeInput();
        EXPECT_GT(program.wait(), 0) << command;
        // MatchesRegex has to match the whole output, so a second line of errors fails the test
        // too.
        EXPECT_THAT(program.errors(), AllOf(MatchesRegex("torvane: error: [^\n]+\n"), HasSubstr(mentioning)));
    }

    TemporaryFolder folder;
};

TEST_F(ProgramsTest, BadInputGivesOneClearMessage) {
    const std::pair<const char*, const char*> faults[] = {
        {"--colour", "--colour"},
        {"--size 800", "--size"},
        {"--size 0x480", "--size"},
        {"--size 800x480x", "--size"},
        {"--seed -1", "--seed"},
        {"--locale", "--locale"},
        {"--settings /nowhere.json", "/nowhere.json"},
    };
    for (const auto& [options, mention] : faults) expectRefusal(command("torvane-drive", options), mention);
    expectRefusal(command("torvane", "--window"), "--window");
    expectRefusal(command("torvane"), "no display");
    expectRefusal(command("torvane-drive", "--window"), "no display");
}

TEST_F(ProgramsTest, AMalformedArtFileIsNamed) {
    std::filesystem::create_directories(folder.path() / "data/art");
    replaceFile(folder.path() / "data/art/torn.svg", "<svg><g></svg>");
    std::filesystem::copy(assetFolder() / "torvane-drive", folder.path());
    expectRefusal(folder.path() / "torvane-drive", "torn.svg");
}

TEST_F(ProgramsTest, ASecondInstanceOnTheSameFolderRefusesToStart) {
    ChildProcess first(command("torvane-drive"));
    // The answer proves that the first instance is up and holds the folder before the others try
    // it.
    ASSERT_EQ(first.ask("step 1"), "ok");
    expectRefusal(command("torvane-drive"), "already running");
    expectRefusal(command("torvane"), "already running");

    first.closeInput();
    EXPECT_EQ(first.wait(), 0);
    EXPECT_EQ(ChildProcess(command("torvane-drive")).ask("step 1"), "ok");
}

TEST_F(ProgramsTest, ASignalIsANormalExitWhetherIdleOrBusy) {
    for (const int signal : {SIGINT, SIGTERM}) {
        ChildProcess driver(command("torvane-drive"));
        ASSERT_THAT(driver.ask("dance"), StartsWith("error"));
        // The "ok" answers "step 1", so on SIGTERM the driver still has two billion steps ahead of
        // it when the signal comes.
        ASSERT_EQ(driver.ask(signal == SIGINT ? "step 1" : "step 1\nstep 2000000000"), "ok");
        driver.signal(signal);
        EXPECT_EQ(driver.wait(), 0) << driver.errors();
    }
}

}  // namespace
}  // namespace torvane
