/*
 * Checks that time spent away turns into stamina, upgrades and cool-downs exactly once, and that a
 * wrong clock or a bad answer cannot distort them. The tests drive a DrivenGame: they fill its
 * `userVars`, move the device clock with "wait" or script the time service, call `checkTimeStamp`,
 * and then step or poll so that the answer arrives. Stamps are in seconds while countdowns are in
 * ticks, thirty to the second. Restart tests must close one game before another opens the same
 * folder, as the saved record is what links the two.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/common/files.h"
#include "shell/progression.h"
#include "support/driven_game.h"
#include "support/eventually.h"
#include "support/loopback_server.h"

namespace torvane {
namespace {

using namespace testing;

/// A tired squad with an upgrade and a cool-down running, in a place where nothing asks for the time.
SaveRecord& prepare(DrivenGame& game, std::int64_t lastSeen) {
    game.openTitle();
    game.root().gotoLoadingGameplay();
    SaveRecord& save = game.root().userVars;
    save.timeStamp = lastSeen;
    save.stamina = 4;
    save.staminaTimer = 3000;
    save.wp[3].upgradeWhat = Stat::Power;
    save.wp[3].upgradeTimer = 600;
    save.watchAdTimer[Supply::Cash] = Timers::watchAdTimerSt;
    return save;
}

/// A tired squad whose record is saved, after 3000 ticks in the base; gives the stamina countdown then.
double playInTheBase(DrivenGame& game) {
    game.openTitle();
    GameRoot& root = game.root();
    root.userVars.lvl[1] = root.userVars.lvl[2] = 1;
    root.userVars.stamina = 4;
    root.userVars.staminaTimer = 7108;
    root.userVars.timeStamp = game.platform.clock().unixSeconds();
    root.gotoSubMenu();
    // Saving comes before the 3000 ticks, so this call stores the full countdown of 7108. A caller
    // can then tell whether ticks counted live are credited a second time from an older stamp.
    root.saveGo();
    game.openInHub(MenuScreen::Outside);
    game.driver.step(3000);
    // At most 7108 - 3000 = 4108 ticks are left, so no refill has happened yet and stamina is
    // still 4.
    return root.userVars.staminaTimer;
}

/// Starts the game again on the same device, with the clock at `at` if given, and goes to the base.
std::unique_ptr<DrivenGame> reopenInTheBase(const TemporaryFolder& folder,
                                            std::optional<std::int64_t> at = {}) {
    auto game = std::make_unique<DrivenGame>(PlatformOptions{.dataFolder = folder.path()});
    game->openTitle();
    // The wait is the difference to the new game's own clock, and may be negative. It must come
    // before `loadGo`, so that the record is loaded at the wanted time.
    if (at) game->run("wait " + std::to_string(*at - game->platform.clock().unixSeconds()));
    game->root().loadGo();
    game->root().userVars.lvl[1] = game->root().userVars.lvl[2] = 1;
    game->openInHub(MenuScreen::Outside);
    return game;
}

TEST(Timers, TimeAwayIsCreditedToStaminaOnlyOnce) {
    DrivenGame game;
    SaveRecord& save = prepare(game, game.platform.clock().unixSeconds() - 10 * 60);
    game.root().timers.checkTimeStamp();
    game.driver.step(10);
    // Ten minutes are 18000 ticks. The first point takes the 3000 left on the countdown and the
    // next two take 240 seconds, or 7200 ticks, each: 17400 in all, which makes 4 + 3 = 7. The
    // upgrade needed just 600 ticks.
    EXPECT_EQ(save.stamina, 7);
    EXPECT_EQ(save.wp[3].level[Stat::Power], 2);

    game.run("wait 3600");
    game.root().timers.checkTimeStamp();
    game.driver.step(10);
    // An hour is far longer than one refill, so an unchanged 7 shows that the second answer grants
    // no stamina.
    EXPECT_EQ(save.stamina, 7);
    EXPECT_EQ(save.wp[3].level[Stat::Power], 2);
    EXPECT_THAT(timerSeqGo(save.watchAdTimer[Supply::Cash]), AnyOf("10:50:00", "10:49:59", "10:49:58"));
}

TEST(Timers, TimeCountedLiveIsNotCreditedAgainAfterTheMainMenu) {
    DrivenGame game;
    const double inTheBase = playInTheBase(game);
    GameRoot& root = game.root();

    root.gotoMainMenu();
    game.driver.step(150);
    root.loadGo();
    game.openInHub(MenuScreen::Outside);
    const double ticksSince = 150 + 2 * 12;
    // The 3000 ticks played in the base are already in `inTheBase`. Crediting them again would
    // miss the expected value by far more than the tolerance of 40.
    EXPECT_NEAR(root.userVars.staminaTimer, inTheBase - ticksSince, 40);
    EXPECT_EQ(root.userVars.stamina, 4);
}

TEST(Timers, TimeCountedLiveIsNotCreditedAgainAfterARestart) {
    const TemporaryFolder folder;
    std::int64_t closedAt = 0;
    double inTheBase = 0;
    {
        DrivenGame game({.dataFolder = folder.path()});
        inTheBase = playInTheBase(game);
        closedAt = game.platform.clock().unixSeconds();
        // The exit is handled while the game still exists; the end of the block then destroys it
        // before the folder is opened again.
        game.game.handle(AppEvent::Exit);
    }
    const auto game = reopenInTheBase(folder, closedAt + 100);
    // A hundred seconds away cost 3000 ticks, which leaves about 1100 of the roughly 4100. If the
    // 3000 live ticks were charged too, the countdown would pass zero and stamina would become 5.
    EXPECT_NEAR(game->root().userVars.staminaTimer, inTheBase - 100 * ticksPerSecond, 60);
    EXPECT_EQ(game->root().userVars.stamina, 4);
}

/// Asks the time and lets the answer in.
void askTheTime(DrivenGame& game) {
    game.root().timers.checkTimeStamp();
    // Stepping is what delivers the answer. Tests that count ticks closely must include these two.
    game.driver.step(2);
}

TEST(Timers, AClockSetBackTakesNothingAwayAndSetRightCreditsNothingTwice) {
    struct Case {
        const char* name;
        std::vector<int>
            moves;  ///< Seconds the clock moves, each followed by an answer and a second of play.
    };
    // A hundred steps of -60 add up to -6000, undone by the last move. The moves of every case sum
    // to zero, so the ticks played are the only time that really passes.
    std::vector<int> smallSteps(100, -60);
    smallSteps.push_back(6000);
    const Case cases[] = {
        {"an hour back and forward", {-3600, 3600}},
        {"a day back and forward", {-86400, 86400}},
        {"twelve hours back and forward", {-43200, 43200}},
        {"a hundred minutes back in small steps, then forward", smallSteps},
    };
    for (const auto& [name, moves] : cases) {
        SCOPED_TRACE(name);
        DrivenGame game;
        game.openTitle();
        game.openInHub(MenuScreen::WorldMap);
        SaveRecord& save = game.root().userVars;
        save.timeStamp = game.platform.clock().unixSeconds();
        save.stamina = 4;
        save.staminaTimer = Timers::staminaTimerSt;
        save.watchAdTimer[Supply::Cash] = Timers::watchAdTimerSt;
        // This cool-down has already run out. Crediting a negative stretch of time would lift it
        // above -2550.
        save.watchAdTimer[Supply::Gold] = -2550;
        askTheTime(game);
        // Taken after the first answer, so it is the lowest value the stamp may have from here on.
        const std::int64_t stamp = save.timeStamp;
        int played = 2;
        for (const int seconds : moves) {
            game.run("wait " + std::to_string(seconds));
            askTheTime(game);
            EXPECT_GE(save.timeStamp, stamp) << "the stamp never moves back";
            game.driver.step(ticksPerSecond);
            played += 2 + ticksPerSecond;
        }
        // The longest case plays 2 + 101 * 32 = 3234 ticks. That is also less than one refill of
        // 240 seconds, which is why stamina has to stay at 4 below.
        EXPECT_NEAR(save.watchAdTimer[Supply::Cash], Timers::watchAdTimerSt - played, 2 * ticksPerSecond);
        EXPECT_LE(save.watchAdTimer[Supply::Gold], -2550);
        EXPECT_EQ(save.stamina, 4);
        // The small steps bring a hundred answers from a clock that was set back, yet the whole
        // case may leave a single line about the time service.
        EXPECT_EQ(std::ranges::count_if(
                      game.platform.log().lines(),
                      [](const std::string& line) { return line.starts_with("the time service"); }),
                  1)
            << "refused once";
    }
}

TEST(Timers, AClockSetBackWhileClosedAndSetRightCreditsNothingTwice) {
    const TemporaryFolder folder;
    double countdown = 0;
    std::int64_t closedAt = 0;
    {
        DrivenGame game({.dataFolder = folder.path()});
        playInTheBase(game);
        game.run("wait -3600");
        askTheTime(game);
        countdown = game.root().userVars.staminaTimer;
        closedAt = game.platform.clock().unixSeconds();
        game.game.handle(AppEvent::Exit);
    }
    // The clock is now right again and no real time has passed since closing. An hour credited by
    // mistake would be 108000 ticks, against the 1800 allowed below.
    const auto game = reopenInTheBase(folder, closedAt + 3600);
    EXPECT_EQ(game->root().userVars.stamina, 4);
    EXPECT_GT(game->root().userVars.staminaTimer, countdown - 60 * ticksPerSecond);
}

TEST(Timers, OnlyTimeThatTheServerAndTheDeviceAgreeOnIsCredited) {
    struct Case {
        const char* name;
        std::int64_t lastSeen;  ///< From now; 0 for a new game.
        std::int64_t answer;    ///< From now.
        int secondsLater;       ///< Before the server's next, true answer.
    };
    const Case cases[] = {
        {"one answer from long ago", -60, std::numeric_limits<std::int32_t>::min(), 60},
        {"one answer 23 hours ahead", -60, 23 * 3600, 60},
        {"a new game's first answer from long ago", 0, std::numeric_limits<std::int32_t>::min(), 60},
        {"a new game's first answer 23 hours ahead", 0, 23 * 3600, 60},
    };
    for (const auto& [name, lastSeen, answer, secondsLater] : cases) {
        SCOPED_TRACE(name);
        DrivenGame game;
        const std::int64_t now = game.platform.clock().unixSeconds();
        // The lower limit of 1 keeps the answer positive when the offset reaches back past zero.
        std::string reply = "time=" + std::to_string(std::max<std::int64_t>(1, now + answer));
        // The handler holds `reply` by reference, so assigning a new string later changes what the
        // next request gets.
        game.platform.http().intercept("/prod/jw", [&](const WebRequest&, Http::Reply send) { send(reply); });
        SaveRecord& save = prepare(game, lastSeen == 0 ? 0 : now + lastSeen);
        save.stamina = 0;
        // 200000 ticks are about 6667 seconds. Two honest minutes cannot finish this upgrade, but
        // a credit of 23 hours would.
        save.wp[3].upgradeTimer = save.wp[3].upgradeTimerStart = 200'000;
        askTheTime(game);
        EXPECT_LE(save.stamina, 1);
        EXPECT_GT(save.watchAdTimer[Supply::Cash], Timers::watchAdTimerSt - 200 * ticksPerSecond);

        game.run("wait " + std::to_string(secondsLater));
        reply = "time=" + std::to_string(game.platform.clock().unixSeconds());
        askTheTime(game);
        // At most two real minutes, or 3600 ticks, are due. The countdown starts at 3000, so one
        // point may be earned but never two; a smaller credit is accepted as well.
        EXPECT_LE(save.stamina, 1);
        EXPECT_EQ(save.wp[3].level[Stat::Power], 1);
        EXPECT_GT(save.wp[3].upgradeTimer, 200'000 - 200 * ticksPerSecond);
        EXPECT_GT(save.watchAdTimer[Supply::Cash], Timers::watchAdTimerSt - 200 * ticksPerSecond);
        // The stamp may stay as far ahead as the wrong answer put it, but no further.
        EXPECT_LE(save.timeStamp, game.platform.clock().unixSeconds() + 23 * 3600);
    }
}

TEST(Timers, AnAnswerFromTheFarFutureIsNotBelievedAndDamageIsUndone) {
    DrivenGame game;
    std::string answer = "time=99999999999";
    game.platform.http().intercept("/prod/jw", [&](const WebRequest&, Http::Reply reply) { reply(answer); });
    const std::int64_t now = game.platform.clock().unixSeconds();
    SaveRecord& save = prepare(game, now);
    game.root().timers.checkTimeStamp();
    game.driver.step(2);
    EXPECT_EQ(save.wp[3].level[Stat::Power], 1);
    // The exact 600 also shows that an upgrade does not count down live in this place, whereas the
    // cool-down is given 90 ticks of slack.
    EXPECT_EQ(save.wp[3].upgradeTimer, 600);
    EXPECT_GT(save.watchAdTimer[Supply::Cash], Timers::watchAdTimerSt - 90);
    EXPECT_EQ(save.timeStamp, now);
    EXPECT_THAT(game.platform.log().errors(), Contains(HasSubstr("99999999999")));

    // What such an answer did to a record in an older build is mended by the next true one.
    save.watchAdTimer[Supply::Gold] = 1e15;
    save.wp[3].upgradeTimerStart = 600;
    save.wp[3].upgradeTimer = 1e15;
    game.run("wait 60");
    answer = "time=" + std::to_string(now + 60);
    game.root().timers.checkTimeStamp();
    game.driver.step(2);
    EXPECT_LE(save.watchAdTimer[Supply::Gold], Timers::watchAdTimerSt);
    // Sixty seconds are 1800 ticks, nothing against 1e15. The upgrade can land only if its
    // countdown is first brought back towards its start value of 600.
    EXPECT_EQ(save.wp[3].level[Stat::Power], 2);
    EXPECT_EQ(save.timeStamp, now + 60);
}

TEST(Timers, StayWithinWhatTheSavedGameHolds) {
    struct Case {
        const char* stored;
        const char* key;
        std::function<void(const SaveRecord&)> expect;
    };
    const Case cases[] = {
        {R"({"watchAdTimer_cash":-1e15})", "watchAdTimer_cash",
         [](const SaveRecord& save) { EXPECT_EQ(save.watchAdTimer[Supply::Cash], -longestTimer); }},
        {R"({"wp_upgradeWhat_3":6,"wp_upgradeTimer_3":1e15,"wp_upgradeTimerStart_3":1e15})",
         "wp_upgradeTimer",
         [](const SaveRecord& save) {
             EXPECT_EQ(save.wp[3].level[Stat::Power], 2) << "the upgrade has landed";
         }},
    };
    for (const auto& [stored, key, expect] : cases) {
        SCOPED_TRACE(stored);
        const TemporaryFolder folder;
        // The first start writes a plain record, which is then edited. The second start loads the
        // edited record, plays three seconds and saves it again, and the last start reads that
        // result.
        std::int64_t closedAt = 0;
        // Each start reads what the one before wrote, without a refusal after the first.
        for (const bool edit : {true, false}) {
            {
                const auto game = reopenInTheBase(folder);
                game->driver.step(3 * ticksPerSecond);
                game->root().saveGo();
                closedAt = game->platform.clock().unixSeconds();
            }
            // Only the first record is edited, after its game has closed, so no later save can
            // overwrite the edit.
            if (!edit) continue;
            const std::string file = folder.path() / "Torvane_001.json";
            auto record = nlohmann::json::parse(readFile(file).value());
            // `update` replaces the listed keys and keeps the rest of the record as the game wrote
            // it.
            record["userVars"].update(nlohmann::json::parse(stored));
            replaceFile(file, record.dump());
        }
        // Long enough for the longest upgrade to land, with a minute to spare. A countdown still
        // near 1e15 would not finish.
        const auto last = reopenInTheBase(
            folder, closedAt + static_cast<std::int64_t>(longestUpgradeFrames / ticksPerSecond) + 60);
        // These are the errors of the last start alone; the second start may still complain about
        // the edited value.
        const std::vector<std::string> errors = last->platform.log().errors();
        EXPECT_THAT(errors, Not(Contains(HasSubstr(key))));
        expect(last->root().userVars);
    }
}

TEST(Timers, SpendingStaminaAnnouncesItsRefillOnlyWhenSomeIsMissing) {
    struct Case {
        int before;
        int after;
        std::optional<int> noticeInSeconds;
    };
    // The notice is due after (10 - stamina left) * 240 + 120 seconds: going from 5 to 4 gives 6 *
    // 240 + 120 = 1560. With 11 left there is nothing to announce, and spending at 0 stays at 0.
    for (const auto& [before, after, noticeInSeconds] :
         {Case{0, 0, 10 * 240 + 120}, Case{5, 4, 6 * 240 + 120}, Case{10, 9, 240 + 120}, Case{12, 11, {}}}) {
        DrivenGame game;
        prepare(game, 0).stamina = before;
        game.root().timers.spendStamina();
        EXPECT_EQ(game.number("userVars.stamina"), after);
        const std::vector<std::string> told = game.platform.journal().entries();
        const bool noticed = std::ranges::any_of(
            told, [](const std::string& entry) { return entry.starts_with("notification 100"); });
        EXPECT_EQ(noticed, noticeInSeconds.has_value()) << "from " << before;
        if (noticeInSeconds) {
            EXPECT_THAT(
                told, Contains(HasSubstr("notification 100 in " + std::to_string(*noticeInSeconds) + " s")));
        }
    }
}

TEST(Timers, OnlyASoundAnswerFromARealServerMovesThem) {
    const std::vector<LoopbackServer::Response> bad{
        {"time=soon"},       {"time=1010.5"},   {"1010"}, {"time=-5"}, {""}, {"time=99999999999999999999"},
        {"<html>time=1010"}, {"time=1010", 500}};
    // Both are atomic because the handler waits for `late` to change while the test goes on
    // polling, so the two run on different threads.
    std::atomic<std::size_t> asked = 0;
    std::atomic<bool> late = true;
    LoopbackServer server([&](const LoopbackServer::Request& request) -> LoopbackServer::Response {
        EXPECT_EQ(request.path, "/prod/jw/time.php");
        if (const std::size_t turn = asked++; turn < bad.size()) return bad[turn];
        // The first sound answer is held back until the test clears `late`, so the last turn of
        // the loop sees a request that is still open.
        eventually([&] { return !late; });
        return {" time=1010\n"};
    });
    DrivenGame game({.settings = {.server = server.url()}});
    const SaveRecord& save = prepare(game, 1000);
    const auto pollUntil = [&](auto condition) {
        return eventually([&] {
            game.platform.poll();
            return condition();
        });
    };

    for (std::size_t turn = 0; turn <= bad.size(); ++turn) {
        game.root().timers.checkTimeStamp();
        ASSERT_TRUE(pollUntil([&] { return asked > turn; }));
        // `asked` tells that the request reached the server, not that its answer came back. The
        // extra polls give a bad answer time to arrive and do harm.
        for (int polls = 0; polls < 20; ++polls) game.platform.poll();
        EXPECT_EQ(std::pair(save.timeStamp, save.wp[3].upgradeTimer), std::pair(std::int64_t{1000}, 600.0))
            << turn;
    }
    late = false;
    ASSERT_TRUE(pollUntil([&] { return save.timeStamp == 1010; }));
    // From 1000 to 1010 are ten seconds, or 300 ticks, taken from 600. Blanks around the answer do
    // not matter.
    EXPECT_EQ(save.wp[3].upgradeTimer, 300);
}

TEST(Timers, AnAnswerThatComesAfterTheMainMenuIsDropped) {
    DrivenGame game;
    Http::Reply answer;
    // Keeping the reply lets the test answer after the title has opened, the order in which a late
    // answer could touch the wrong game.
    game.platform.http().intercept("/prod/jw", [&](const WebRequest&, Http::Reply reply) { answer = reply; });
    prepare(game, 1000);
    game.root().timers.checkTimeStamp();
    game.openTitle();
    answer("time=5000");
    game.driver.step(2);
    EXPECT_EQ(game.number("staminaUpdate"), 2) << "the stored game is still owed its credit";
}

}  // namespace
}  // namespace torvane
