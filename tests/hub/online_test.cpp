/*
 * Drives whole games, frame by frame, through everything that depends on a network or on waiting:
 * cloud saves, friends and their pictures, feedback, links, adverts and bonuses. The first group
 * talks real HTTP to a loopback server whose handler keeps uploads in a map, so a test can act in
 * the game and then look for the result on the server, or the other way round. The other groups
 * start games without that server and, where answers matter, give canned ones or keep the reply
 * callbacks to call later. Since answers come in their own time, tests step the game until a
 * condition holds, and step a fixed number of frames where they check that nothing happens.
 */
#include <gmock/gmock.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "render/png.h"
#include "shell/screen.h"
#include "stage/drawing.h"
#include "stage/stage.h"
#include "support/driven_game.h"
#include "support/eventually.h"
#include "support/loopback_server.h"

namespace torvane {
namespace {

using namespace testing;

// The server compares this with the path alone and finds the username among the fields, while an
// intercept may add the query to it to catch one player's request.
const std::string recordAddress = "/prod/trv/json.php";

// Gives missions 1 to 4 the same stars and puts the last position at 4. A record that was never
// found leaves that position at 1, which is how the friends tests tell the two apart.
std::string gameWith(int cash, int stars) {
    SaveRecord record;
    record.cash = cash;
    for (int mission = 1; mission <= 4; ++mission) record.lvl[mission] = stars;
    record.lvlLastPosi = 4;
    return record.toJson();
}

// A game that already stands at the title when a test gets it. Without options it has neither the
// loopback server nor a data folder shared with another player.
struct Player : DrivenGame {
    explicit Player(const PlatformOptions& options = {}) : DrivenGame(options) { openTitle(); }

    SaveRecord& save() const { return root().userVars; }
    void play() { tap("menuu.boxx.mc_1"); }
    void connectFromTitle() {
        play();
        tap("menuu.boxx.boxx_1.mc_1");
    }
    // Overwrites the stars of missions 1 to 4 with one each, so a test that needs other stars
    // there must set them afterwards. Cash set before the call is kept.
    void enterHub(MenuScreen screen) {
        for (int mission = 1; mission <= 4; ++mission) save().lvl[mission] = 1;
        openInHub(screen);
    }
    // Steps one frame before each look at the condition, so the game moves on while the test
    // waits. The result is false if the condition never came true, hence the assertions around the
    // calls.
    bool waitFor(const std::function<bool()>& condition) {
        return eventually([&] { return driver.step(1), condition(); });
    }
    // Counts the requests this game made to exactly this address, query included, as its own HTTP
    // layer recorded them. It therefore works without a server too.
    auto uploads() {
        return std::ranges::count(platform.http().requests(), "/prod/trv/save.php?save=1",
                                  &WebRequest::address);
    }
};

/// The game's server and the picture service, over real HTTP.
struct Online : Test {
    // The player's id holds spaces and an ampersand on purpose: the record is found again under
    // "me & 1" only if the id survives the trip through a query and a form.
    Online() {
        options.settings.server = options.settings.social.pictureHost = server.url();
        options.settings.social.player = {"me & 1", "Sam"};
        options.settings.social.friends = {{"2", "Agent 99"}, {"3", "Tomas"}, {"4", "Ines"}};
        options.settings.feedback = {server.url(), "mail@example.org", "secret"};
    }

    // Runs for each request and holds the lock throughout, as the tests read the same records. The
    // order of the checks matters: a special failure has to come before the general answer for the
    // same path.
    LoopbackServer::Response answer(LoopbackServer::Request request) {
        const std::scoped_lock lock(mutex);
        if (request.path == recordAddress && request.fields["username"] == "3" && failingRecord)
            return *failingRecord;
        // Looking up an unknown username creates an empty entry, so a player or friend without a
        // game gets an empty body with an ordinary status.
        if (request.path == recordAddress) return {records[request.fields["username"]]};
        // Files the upload under the username inside its own JSON, replacing the earlier one, then
        // falls through to the empty answer at the end.
        if (request.path == "/prod/trv/save.php")
            records[nlohmann::json::parse(request.fields["data"])["username"]] = request.fields["data"];
        if (request.path == "/prod/trv/sendMailFeedBack.php") records["feedback"] = request.fields["msg"];
        // Must stand before the general picture rule, which would otherwise answer a broken
        // address with a good picture.
        if (const auto broken = brokenPictures.find(request.path); broken != brokenPictures.end())
            return broken->second;
        if (request.path.ends_with("/picture") || request.path.ends_with(".jpg"))
            return {readFile(assetFolder() / "house/profile.png").value()};
        if (request.path.ends_with("list.txt"))
            return {"One\nhttps://example.org/one" + std::string(11, '\n') + "Two\nfile:///etc/passwd\n"};
        return {};
    }
    // Takes the lock that the handler takes, so it never reads a record half written. A key not
    // yet stored counts as empty text and gives false for any text sought.
    bool holds(const std::string& key, const std::string& text) {
        const std::scoped_lock lock(mutex);
        return records[key].find(text) != std::string::npos;
    }

    // Declared before the server, like the maps its handler reads: members are built in this order
    // and destroyed in reverse, so the handler cannot run without them.
    std::mutex mutex;
    std::map<std::string, LoopbackServer::Response> brokenPictures;
    std::optional<LoopbackServer::Response> failingRecord;
    std::map<std::string, std::string> records{{"2", gameWith(700, 3)}, {"4", gameWith(50, 1)}};
    LoopbackServer server{[this](const auto& request) { return answer(request); }};
    PlatformOptions options;
};

TEST_F(Online, AGameIsUploadedRestoredElsewhereAndErased) {
    Player first(options);
    first.save().cash = 4321;
    first.enterHub(MenuScreen::Connect);
    first.tap("submenuu.boxx.boxx_1.mc_1");
    ASSERT_TRUE(first.waitFor([&] { return holds("me & 1", "\"cash\":4321"); }));

    Player second(options);
    second.connectFromTitle();
    ASSERT_TRUE(second.waitFor([&] { return second.root().screen()->child("boxx_2").visible(); }));
    // Checked before the player chooses: an upload at this point would have replaced the 4321 in
    // the cloud with the new game's empty record.
    EXPECT_EQ(second.uploads(), 0);
    second.tap("menuu.boxx.boxx_2.mc_1");
    EXPECT_EQ(second.save().cash, 4321);
    EXPECT_EQ(second.root().gotoPlace, Place::Hub);

    // Erasing must reach the cloud as well, or the old game would be offered again at the next
    // connection.
    second.root().clearGame();
    EXPECT_TRUE(second.waitFor([&] { return holds("me & 1", "\"cash\":0"); }));
}

TEST_F(Online, FriendsReachTheMapAndTheirProfiles) {
    Player player(options);
    player.enterHub(MenuScreen::Connect);
    player.tap("submenuu.boxx.boxx_1.mc_1");
    ASSERT_TRUE(player.waitFor([&] {
        return player.root().fb.hasAllPictures() && player.root().shows(Place::Hub, MenuScreen::WorldMap);
    }));
    // Friend 3 has no record on the server and still keeps a place in the middle, with the
    // starting position 1. The order is that of the friends in the settings.
    EXPECT_THAT(player.root().fb.list, ElementsAre(Field(&Friend::cash, 700), Field(&Friend::lvlLastPosi, 1),
                                                   Field(&Friend::cash, 50)));
    player.driver.step(60);
    const auto isPicture = [](const auto& item) { return std::holds_alternative<DrawImage>(item); };
    // Four are the player's own picture and those of the three friends.
    EXPECT_GE(std::ranges::count_if(player.root().stage().drawList(*player.root().screen()), isPicture), 4);

    // Picks the friend by place in the list, counted from 1, so this is Agent 99, whose record has
    // stars in four missions.
    player.root().fromFriendView = 1;
    player.openInHub(MenuScreen::FriendProfile);
    EXPECT_THAT(player.text("submenuu.boxx.txxBoxx.txx_1_3.text"),
                AllOf(StartsWith("AGENT 99 "), HasSubstr(" 4 stages")));
}

// Both games share one data folder. The inner block ends the first before the second starts, so
// the link can only come from what was stored; the second player merely presses play and never
// opens the connect screen.
TEST_F(Online, ALinkedPlayerStaysSignedInAndFindsTheFriendsAtTheNextStart) {
    const TemporaryFolder folder;
    options.dataFolder = folder.path();
    {
        Player player(options);
        player.enterHub(MenuScreen::Connect);
        player.tap("submenuu.boxx.boxx_1.mc_1");
        ASSERT_TRUE(player.waitFor([&] { return player.root().fb.hasAllPictures(); }));
    }
    Player player(options);
    player.play();
    ASSERT_TRUE(player.waitFor([&] { return player.root().fb.hasAllPictures(); }));
    EXPECT_THAT(player.root().fb.list, ElementsAre(Field(&Friend::cash, 700), Field(&Friend::lvlLastPosi, 1),
                                                   Field(&Friend::cash, 50)));
    EXPECT_THAT(player.platform.journal().entries(), Contains(StartsWith("sign-in")).Times(1));
}

TEST_F(Online, AFriendWhosePictureFailsIsShownWithoutIt) {
    // Two kinds of failure: an ordinary status whose body is no picture, and an error status. Ids
    // 3 and 4 are places 2 and 3 in the list.
    brokenPictures = {{"/3/picture", {"<html>moved</html>"}}, {"/4/picture", {"", 404}}};
    Player player(options);
    player.enterHub(MenuScreen::Connect);
    player.tap("submenuu.boxx.boxx_1.mc_1");
    ASSERT_TRUE(player.waitFor([&] { return player.root().shows(Place::Hub, MenuScreen::WorldMap); }));
    const Friends& fb = player.root().fb;
    EXPECT_TRUE(fb.picturesSettled());
    EXPECT_TRUE(fb.pic && fb[1].pic);
    EXPECT_FALSE(fb[2].pic || fb[3].pic);
    EXPECT_EQ(fb[3].cash, 50) << "the friend after a broken picture is still there";

    player.driver.step(60);
    // Marker 0 is followed by one for each of the three friends, so those without a picture must
    // have theirs too.
    for (int marker = 0; marker <= 3; ++marker) {
        EXPECT_TRUE(player.root().screen()->child("boxx").find(numbered("facebookUser", marker))) << marker;
    }
}

TEST_F(Online, AFriendWhoseRecordCannotBeHadIsShownWithoutItAndTheOthersStillLoad) {
    struct Case {
        const char* name;
        std::optional<LoopbackServer::Response> failure;  ///< None for an answer that never comes.
    };
    const Case cases[] = {
        {"a server error", LoopbackServer::Response{"oops", 500}},
        {"a redirection elsewhere", LoopbackServer::Response{"", 302, "/prod/trv/elsewhere.php"}},
        {"a stall", std::nullopt},
    };
    // Friend 3 does have a game worth 300, so the zero expected below shows that none of the
    // failed answers was used.
    records["3"] = gameWith(300, 2);
    for (const auto& [name, failure] : cases) {
        SCOPED_TRACE(name);
        failingRecord = failure;
        records.erase("me & 1");  // Each player starts out as new.
        Player player(options);
        std::vector<Http::Reply> held;
        // The stall keeps the reply callback instead of calling it. The address includes the
        // username, so the other friends are still answered by the server.
        if (!failure) {
            player.platform.http().intercept(recordAddress + "?username=3",
                                             [&](const auto&, Http::Reply reply) { held.push_back(reply); });
        }
        player.enterHub(MenuScreen::Connect);
        player.tap("submenuu.boxx.boxx_1.mc_1");
        ASSERT_TRUE(player.waitFor([&] { return player.root().shows(Place::Hub, MenuScreen::WorldMap); }));
        const Friends& fb = player.root().fb;
        EXPECT_EQ(fb[1].cash, 700);
        EXPECT_EQ(fb[2].cash, 0);
        EXPECT_EQ(fb[2].lvlLastPosi, 1);
        EXPECT_EQ(fb[3].cash, 50) << "the friend after it is still there";
        EXPECT_TRUE(fb.hasAllPictures());
        // The kept answer is a good record. It arrives once the map is showing and must not change
        // the friend's cash from 0 to 300.
        for (const Http::Reply& late : held) late(gameWith(300, 2));
        player.driver.step(10);
        EXPECT_EQ(fb[2].cash, 0) << "an answer that comes after the chain went on is dropped";
    }
}

TEST_F(Online, ALowRatingIsSentAsFeedback) {
    Player player(options);
    player.enterHub(MenuScreen::Rating);
    player.tap("submenuu.boxx.boxx_1.mc_1");
    player.tap("submenuu.boxx.boxx_2.starsBoxx");
    player.tap("submenuu.boxx.boxx_2.mc_2");
    EXPECT_TRUE(player.waitFor([&] { return holds("feedback", "rating of : 3 stars"); }));
    // The game began with no cash, so the whole 5000 comes from the rating.
    EXPECT_EQ(player.save().cash, 5000);
    EXPECT_EQ(player.save().rateGame, 3);
}

TEST_F(Online, TheCarouselOpensOnlyWebLinks) {
    Player player(options);
    player.enterHub(MenuScreen::MoreGames);
    // The same point is tapped while entry 2, 3 and 1 is in front. Only one link may have been
    // opened by the end, and entry 1 comes last, so it also shows that such a tap does open a
    // link.
    for (const int game : {2, 3, 1}) {
        ASSERT_TRUE(player.waitFor([&] {
            return player.root().screen()->child("bt").visible() &&
                   player.number("submenuu.boxx.aa.overOneNb") == game;
        }));
        player.run("tap 400 200");
    }
    EXPECT_THAT(player.platform.device().openedLinks(), ElementsAre("https://example.org/one"));
}

TEST(BadReplies, NeverOverwriteTheCloudGameOrTouchTheSave) {
    // In order: no answer, bytes that are not UTF-8, JSON of the wrong shape, a value of the wrong
    // type, an object cut short, and nesting three million deep, which would exhaust the stack of
    // a parser that calls itself for each level.
    const std::optional<std::string> replies[] = {
        std::nullopt,          "<html>\xff\xfe", "[1, 2]",
        R"({"cash": "lots"})", R"({"cash": 5)",  std::string(3'000'000, '['),
    };
    for (const auto& reply : replies) {
        Player player;
        player.platform.http().answerWith("/prod/trv/", reply);
        player.connectFromTitle();
        player.driver.step(300);
        EXPECT_TRUE(player.root().screen()->child("boxx_1").visible());
        // Saving and entering the hub give the game occasions to upload. None may be taken, as a
        // bad reply leaves open whether the cloud holds a game.
        player.root().saveGo();
        player.enterHub(MenuScreen::MoreGames);
        player.run("draw 1");
        EXPECT_EQ(player.uploads(), 0);
        EXPECT_EQ(player.save().cash, 0);
        EXPECT_TRUE(player.root().screen()->child("waitBoxx").visible());
    }
}

TEST(BadReplies, ALateRecordEndsNothingAndIsOfferedAtTheNextStart) {
    const TemporaryFolder folder;
    {
        Player player({.dataFolder = folder.path()});
        Http::Reply late;
        // Keeps the reply so that it can be given after the player has left the title. The next
        // start answers the same request at once.
        player.platform.http().intercept(recordAddress,
                                         [&](const auto&, Http::Reply reply) { late = reply; });
        player.connectFromTitle();
        player.root().gotoLoadingGameplay();
        late(gameWith(900, 2));
        player.driver.step(10);
        player.root().saveGo();
        // The late record must neither pull the player out of loading nor count as settled, so the
        // save just made stays on the device.
        EXPECT_EQ(player.root().gotoPlace, Place::Loading);
        EXPECT_EQ(player.uploads(), 0);
    }
    Player player({.dataFolder = folder.path()});
    player.platform.http().answerWith(recordAddress, gameWith(900, 2));
    player.play();
    // The other button of this box restores the cloud game; this one keeps the local game. Cash
    // therefore stays at 0, and uploading is allowed from here on.
    player.tap("menuu.boxx.boxx_2.mc_2");
    EXPECT_EQ(player.save().cash, 0);
    EXPECT_GT(player.uploads(), 0);
}

TEST(Offline, AnIdTooLongToBeRealIsNeitherStoredNorLogged) {
    const std::string huge(1'000'000, '7');
    PlatformOptions options;
    options.settings.social.player = {huge, "Sam"};
    Player refused(options);
    refused.connectFromTitle();
    refused.driver.step(60);
    EXPECT_EQ(refused.save().facebookID, "");

    options.settings.social.player = {"1", "Sam"};
    options.settings.social.friends = {{huge, "Nobody"}, {"2", std::string(5000, 'n')}};
    Player player(options);
    player.connectFromTitle();
    ASSERT_TRUE(player.waitFor([&] { return player.root().fb.picturesSettled(); }));
    // The friend with the huge id is dropped rather than shortened, so the next one moves up to
    // place 1. A long name is kept but cut to 100 bytes at most.
    ASSERT_EQ(player.root().fb.friendsTot(), 1);
    EXPECT_EQ(player.root().fb[1].facebookID, "2");
    EXPECT_LE(player.root().fb[1].facebookName.size(), 100u);
    for (Player* each : {&refused, &player}) {
        for (const std::string& line : each->platform.log().lines()) EXPECT_LE(line.size(), 300u);
    }
}

TEST(Offline, AFriendsNameLosesWhatWouldBreakItsLineOrTurnItsDirection) {
    // Direction marks, control characters and line separators vanish without a space in their
    // place: "Bo", U+0085, "b" becomes "Bob". Of an escape sequence only the escape character
    // goes, so "[31m" stays as plain text. The joiner between letters in the last name is kept.
    const std::pair<std::string, std::string> names[] = {
        {"\u202eevil\u202d \x07\x1b[31m\r\nforged line", "evil [31mforged line"},
        {"\u2067Ana\u2069\u2028Bo\u0085b\t\u200f", "AnaBob"},
        {"Zoë 李\u200dMarić", "Zoë 李\u200dMarić"},
    };
    PlatformOptions options;
    options.settings.social.player = {"1", "Sam"};
    for (const auto& [name, shown] : names)
        options.settings.social.friends.push_back(
            {std::to_string(options.settings.social.friends.size() + 2), name});
    Player player(options);
    player.connectFromTitle();
    ASSERT_TRUE(player.waitFor([&] { return player.root().fb.picturesSettled(); }));
    for (int number = 1; number <= std::ssize(names); ++number)
        EXPECT_EQ(player.root().fb[number].facebookName, names[number - 1].second);

    player.root().fromFriendView = 1;
    player.openInHub(MenuScreen::FriendProfile);
    EXPECT_EQ(player.text("submenuu.boxx.txxBoxx.txx_1_1.text"), "EVIL [31MFORGED LINE");
}

TEST(Offline, AnAdvertPaysOnceAndRestsForTwelveHoursAcrossARestart) {
    const TemporaryFolder folder;
    // Opens the advert from the shop, cuts it short with the back key if asked to, and returns the
    // cash once there has been time to pay. Cash builds up from call to call.
    const auto watch = [](Player& player, bool toTheEnd) {
        player.enterHub(MenuScreen::Shop);
        player.tap("submenuu.boxx.boxx.mc_5");
        if (!toTheEnd) player.run("key back");
        player.driver.step(160);
        return player.save().cash;
    };
    {
        Player player({.dataFolder = folder.path()});
        EXPECT_EQ(watch(player, false), 0);
        EXPECT_EQ(watch(player, true), 1500);
        EXPECT_TRUE(player.root().shows(Place::Hub, MenuScreen::Headquarters));
    }
    Player player({.dataFolder = folder.path()});
    player.play();
    // Twelve hours are 43,200 seconds. At 42,000 the advert still rests and cash stays at 1500;
    // 1,300 more make 43,300, and it pays again.
    player.run("wait 42000");
    EXPECT_EQ(watch(player, true), 1500);
    player.run("wait 1300");
    EXPECT_EQ(watch(player, true), 3000);
}

// Both ways end at the headquarters, so only the cash tells a broken-off wait from a full one.
TEST(Offline, TheLikeBonusNeedsTheWholeWait) {
    for (const bool waits : {false, true}) {
        Player player;
        player.enterHub(MenuScreen::LikePrompt);
        player.tap("submenuu.boxx.mc_1");
        if (!waits) player.run("key back");
        player.driver.step(125);
        EXPECT_EQ(player.save().cash, waits ? 5000 : 0);
        EXPECT_TRUE(player.root().shows(Place::Hub, MenuScreen::Headquarters));
    }
}

TEST(Offline, ALongListOfFriendsLoadsUnderTheConnectScreenWithPicturesAtTheSizeTheyShow) {
    const PixelSize screen{2560, 1080};
    const int shownSide = 200;  // as asked for, which the profile's frame shows larger
    constexpr int friends = 300;
    PlatformOptions options{.size = screen};
    options.settings.social.player = {"0", "Sam"};
    // Ids begin with "f" so that one intercept on "/f" catches the pictures of all friends, while
    // "/0/" catches the player's own.
    for (int number = 1; number <= friends; ++number)
        options.settings.social.friends.push_back(
            {"f" + std::to_string(number), "F" + std::to_string(number)});
    const TemporaryFolder folder;
    writePng(folder.path() / "big.png", Image{400, 600, std::vector<std::uint32_t>(400 * 600, 0xff336699)});
    const std::string bigPicture = readFile(folder.path() / "big.png").value();

    Player player(options);
    // Every answer takes a few frames, so that the whole list takes far longer than the screen waits.
    std::deque<std::pair<Http::Reply, std::optional<std::string>>> held;
    player.platform.http().intercept("/prod/trv/json.php",
                                     [&](const auto&, Http::Reply reply) { held.emplace_back(reply, ""); });
    player.platform.http().intercept(
        "/f", [&](const auto&, Http::Reply reply) { held.emplace_back(reply, bigPicture); });
    player.platform.http().intercept(
        "/0/", [&](const auto&, Http::Reply reply) { held.emplace_back(reply, bigPicture); });
    player.enterHub(MenuScreen::Connect);
    player.tap("submenuu.boxx.boxx_1.mc_1");
    for (int tick = 0; tick < 20'000 && !player.root().shows(Place::Hub, MenuScreen::WorldMap); ++tick) {
        // One answer every third frame: 300 records alone take at least 900 frames. The limit on
        // ticks ends the loop if the list never finishes.
        if (tick % 3 == 0 && !held.empty()) {
            auto [reply, body] = std::move(held.front());
            // Taken off the queue before it is called, because an answer can lead to the next
            // request, which adds to this same queue.
            held.pop_front();
            reply(body);
        }
        player.driver.step(1);
        // The line of text read next belongs to the connect screen, so the loop has to end as soon
        // as another screen shows.
        if (!player.root().shows(Place::Hub, MenuScreen::Connect)) break;
        ASSERT_THAT(player.text("submenuu.boxx.aa.logTxx"),
                    Not(HasSubstr(player.root().tx(Text::NoAnswer, LetterCase::Upper))));
    }
    ASSERT_TRUE(player.root().shows(Place::Hub, MenuScreen::WorldMap));

    const Friends& fb = player.root().fb;
    std::int64_t pixels = 0;
    int withPicture = 0;
    for (int number = 1; number <= friends; ++number) {
        if (const auto& picture = fb[number].pic) {
            EXPECT_EQ(std::pair(picture->width, picture->height), std::pair(shownSide, shownSide)) << number;
            pixels += std::int64_t{picture->width} * picture->height;
            ++withPicture;
        }
    }
    // 199 friends at 200 x 200 make 7,960,000 pixels; the player's own 40,000 bring the total to
    // exactly 8,000,000. Friends beyond that go without a picture.
    EXPECT_LE(pixels, 8'000'000);
    EXPECT_EQ(withPicture, 199) << "with the player's own, 200 pictures of 200 x 200";
    EXPECT_TRUE(fb[1].pic && fb.pic) << "the first friends, whom the map shows, have theirs";
}

}  // namespace
}  // namespace torvane
