#include <gmock/gmock.h>

#include "platform/headless/headless_platform.h"
#include "platform/url.h"

namespace torvane {
namespace {

using namespace testing;
using Body = std::optional<std::string>;

Body post(Platform& platform, const std::string& path, const Form& form = {}) {
    std::optional<Body> reply;
    platform.http().post(path, form, [&](Body body) { reply = body; });
    EXPECT_FALSE(reply) << "answered inside the call";
    platform.poll();
    return reply.value();
}

TEST(StandInServer, TellsTheDevicesTime) {
    HeadlessPlatform platform;
    const std::int64_t start = platform.clock().unixSeconds();
    for (int tick = 0; tick < 60; ++tick) platform.poll();
    platform.clock().skip(100);
    EXPECT_EQ(post(platform, "/prod/jw/time.php"), "time=" + std::to_string(start + 102));
}

TEST(StandInServer, KeepsRecordsAcrossRunsAndInsideItsFolder) {
    const TemporaryFolder outer;
    const PlatformOptions options{.dataFolder = outer.path() / "data"};
    const std::string id = "/../../../escape";
    const std::string record = R"({"cash": 5, "username": ")" + id + "\"}";
    const std::string recordPath = "/prod/trv/json.php?username=";
    {
        HeadlessPlatform first(options);
        EXPECT_EQ(post(first, recordPath + percentEncode(id)), "");
        EXPECT_EQ(post(first, "/prod/trv/save.php?save=1", {{"data", record}}), "");
        for (const char* bad : {"{", "[]", R"({"username": 5})", R"({"username": ""})"}) {
            EXPECT_EQ(post(first, "/prod/trv/save.php?save=1", {{"data", bad}}), std::nullopt) << bad;
        }
    }
    HeadlessPlatform second(options);
    EXPECT_EQ(post(second, recordPath + percentEncode(id)), record);
    EXPECT_EQ(post(second, recordPath + id), std::nullopt);
    EXPECT_EQ(post(second, "/prod/trv/../text/texts.csv"), std::nullopt);
    EXPECT_EQ(post(second, "/prod/trv//etc/passwd"), std::nullopt);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(outer.path())), 1);
}

TEST(StandInServer, KeepsFeedbackWithoutItsPassword) {
    HeadlessPlatform platform;
    post(platform, "/prod/trv/sendMailFeedBack.php", {{"password", "hush", true}, {"msg", "2 stars"}});
    EXPECT_THAT(readFile(platform.dataFolder() / "server/feedback.txt"),
                Optional(AllOf(HasSubstr("2 stars"), Not(HasSubstr("hush")))));
}

TEST(LocalSocial, SwitchedOffItSignsNobodyInAndItsDialogsFail) {
    for (const bool enabled : {true, false}) {
        HeadlessPlatform platform({.settings = {.social = {.enabled = enabled}}});
        std::optional<bool> shared;
        std::optional<SocialProfile> player;
        platform.social().signIn("");
        platform.social().share({}, [&](bool finished) { shared = finished; });
        platform.poll();
        platform.social().requestProfile([&](SocialProfile profile) { player = profile; });
        platform.poll();

        EXPECT_EQ(shared, enabled);
        EXPECT_EQ(player.has_value(), enabled);
    }
}

TEST(HouseAdverts, EachShowingReportsOnce) {
    HeadlessPlatform platform;
    std::vector<bool> reports;
    const auto note = [&](bool watched) { reports.push_back(watched); };
    platform.adverts().showRewarded(note);
    platform.adverts().setHouseCard([](const Adverts::Report& report) {
        report(true);
        report(true);
    });
    platform.adverts().showRewarded(note);
    platform.poll();
    EXPECT_THAT(reports, ElementsAre(false, true));
}

TEST(Links, OnlyWebLinksAreSafeToOpen) {
    EXPECT_TRUE(isWebLink("https://example.org/a?b=c"));
    for (const char* link :
         {"", "http://", "file:///etc/passwd", "javascript:http://x", "-http://x", "http://x\n-y"}) {
        EXPECT_FALSE(isWebLink(link)) << link;
    }
}

}  // namespace
}  // namespace torvane
