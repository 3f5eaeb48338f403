#include <gmock/gmock.h>

#include <atomic>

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
    root.saveGo();
    game.openInHub(MenuScreen::Outside);
    game.driver.step(3000);
    return root.userVars.staminaTimer;
}

TEST(Timers, TimeAwayIsCreditedToStaminaOnlyOnce) {
    DrivenGame game;
    SaveRecord& save = prepare(game, game.platform.clock().unixSeconds() - 10 * 60);
    game.root().timers.checkTimeStamp();
    game.driver.step(10);
    EXPECT_EQ(save.stamina, 7);
    EXPECT_EQ(save.wp[3].level[Stat::Power], 2);

    game.run("wait 3600");
    game.root().timers.checkTimeStamp();
    game.driver.step(10);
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
        game.game.handle(AppEvent::Exit);
    }
    DrivenGame game({.dataFolder = folder.path()});
    game.openTitle();
    game.run("wait " + std::to_string(closedAt + 100 - game.platform.clock().unixSeconds()));
    game.root().loadGo();
    game.root().userVars.lvl[1] = game.root().userVars.lvl[2] = 1;
    game.openInHub(MenuScreen::Outside);
    EXPECT_NEAR(game.root().userVars.staminaTimer, inTheBase - 100 * ticksPerSecond, 60);
    EXPECT_EQ(game.root().userVars.stamina, 4);
}

TEST(Timers, AClockSetBackTakesNothingAwayAndIsFollowed) {
    for (const int back : {3600, 86400}) {
        SCOPED_TRACE(back);
        DrivenGame game;
        SaveRecord& save = prepare(game, game.platform.clock().unixSeconds());
        save.watchAdTimer[Supply::Gold] = -2550;
        game.run("wait -" + std::to_string(back));
        game.root().timers.checkTimeStamp();
        game.driver.step(2);
        EXPECT_LE(save.staminaTimer, 3000);
        EXPECT_LE(save.wp[3].upgradeTimer, 600);
        EXPECT_LE(save.watchAdTimer[Supply::Cash], Timers::watchAdTimerSt);
        EXPECT_LE(save.watchAdTimer[Supply::Gold], -2550);
        EXPECT_EQ(save.timeStamp, game.platform.clock().unixSeconds());

        // An hour later by the clock as it now stands is an hour.
        const double coolDown = save.watchAdTimer[Supply::Cash];
        game.run("wait 3600");
        game.root().timers.checkTimeStamp();
        game.driver.step(2);
        EXPECT_NEAR(save.watchAdTimer[Supply::Cash], coolDown - 3600 * ticksPerSecond, 2 * ticksPerSecond);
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
    EXPECT_EQ(save.wp[3].upgradeTimer, 600);
    EXPECT_GT(save.watchAdTimer[Supply::Cash], Timers::watchAdTimerSt - 90);
    EXPECT_EQ(save.timeStamp, now);
    EXPECT_THAT(game.platform.log().errors(), Contains(HasSubstr("99999999999")));

    // What such an answer did to a record in an older build is mended by the next true one.
    save.watchAdTimer[Supply::Gold] = 1e15;
    save.wp[3].upgradeTimerStart = 600;
    save.wp[3].upgradeTimer = 1e15;
    answer = "time=" + std::to_string(now + 60);
    game.root().timers.checkTimeStamp();
    game.driver.step(2);
    EXPECT_LE(save.watchAdTimer[Supply::Gold], Timers::watchAdTimerSt);
    EXPECT_EQ(save.wp[3].level[Stat::Power], 2);
    EXPECT_EQ(save.timeStamp, now + 60);
}

TEST(Timers, SpendingStaminaAnnouncesItsRefillOnlyWhenSomeIsMissing) {
    struct Case {
        int before;
        int after;
        std::optional<int> noticeInSeconds;
    };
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
    std::atomic<std::size_t> asked = 0;
    std::atomic<bool> late = true;
    LoopbackServer server([&](const LoopbackServer::Request& request) -> LoopbackServer::Response {
        EXPECT_EQ(request.path, "/prod/jw/time.php");
        if (const std::size_t turn = asked++; turn < bad.size()) return bad[turn];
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
        for (int polls = 0; polls < 20; ++polls) game.platform.poll();
        EXPECT_EQ(std::pair(save.timeStamp, save.wp[3].upgradeTimer), std::pair(std::int64_t{1000}, 600.0))
            << turn;
    }
    late = false;
    ASSERT_TRUE(pollUntil([&] { return save.timeStamp == 1010; }));
    EXPECT_EQ(save.wp[3].upgradeTimer, 300);
}

TEST(Timers, AnAnswerThatComesAfterTheMainMenuIsDropped) {
    DrivenGame game;
    Http::Reply answer;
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
