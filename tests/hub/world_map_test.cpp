/*
 * Drives the world map the way a player would, with taps, drags and pinches sent as text commands,
 * then reads the outcome from the running game's variables, clips and save record. MapGame holds
 * the gestures and shortcuts that both fixtures and the catch-up purchase test build on. The
 * gestures step the driver themselves, and tests step further where an animation has to finish.
 * The save record is the live one, so whatever the map reads on arrival has to be written before
 * it is opened.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "hub/map/map_camera.h"
#include "shell/screen.h"
#include "shell/weapon_needs.h"
#include "stage/drawing.h"
#include "stage/text_field.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

// Ends in a dot so that a variable or button path can be appended directly. Clips fetched through
// screen()->child take their path without this prefix.
const std::string map = "submenuu.boxx.";

// Every mission starts out open, so a test can go to any pin; tests about locked pins or earned
// stars overwrite this.
struct MapGame : DrivenGame {
    explicit MapGame(const PlatformOptions& options = {}) : DrivenGame(options) {
        openTitle();
        for (const int mission : allMissions()) save().lvl[mission] = missionOpen;
    }

    SaveRecord& save() const { return root().userVars; }
    // Gives the pin's origin in stage coordinates. Scrolling and zooming move it, so ask again
    // after each gesture instead of keeping the result.
    Point pinAt(int mission) const {
        return root().screen()->child(numbered("boxx.mc", mission)).toStage({});
    }
    // The mission whose brief is showing, or 0 when there is none.
    int openBrief() { return static_cast<int>(number(map + "aa.lvlOn")); }

    void finger(const std::string& action, Point at) {
        run(action + " " + std::to_string(at.x) + " " + std::to_string(at.y));
    }
    void tapAt(Point at) {
        finger("tap", at);
        driver.step(2);
    }
    // Covers the whole distance in a single move, with frames stepped between press, move and
    // release so that the game meets them one at a time.
    void drag(Point from, Point by) {
        finger("down 0", from);
        driver.step(2);
        finger("move 0", from + by);
        driver.step();
        run("up 0");
        driver.step();
    }
    // The fingers land 600 apart and only the second one moves: -170 leaves 430 between them and
    // -400 leaves 200, which zooms out.
    void pinchBy(double spread) {
        finger("down 0", {100, 240});
        finger("down 1", {700, 240});
        driver.step(2);
        finger("move 1", {700 + spread, 240});
        driver.step();
        run("up 1");
        run("up 0");
        driver.step();
    }
    // The last position must be set before the map opens, since openBriefOf counts on finding the
    // pin within reach of a tap without dragging.
    void openMapAt(int mission) {
        save().lvlLastPosi = mission;
        openInHub(MenuScreen::WorldMap);
    }
    // Does not check that a brief came up, because the teaser pin is tapped through here too. The
    // extra frames let the brief settle before its buttons are pressed.
    void openBriefOf(int mission) {
        openMapAt(mission);
        tapAt(pinAt(mission));
        driver.step(25);
    }
    void press(const std::string& button) { tap(map + button + ".bt"); }
};

// GoogleTest builds a new fixture for each test, so no save or scroll position carries over
// between them.
struct WorldMapTest : testing::Test, MapGame {};

TEST_F(WorldMapTest, EveryPinCanBeDraggedIntoViewAndTappedAtEveryZoom) {
    openMapAt(1);
    // The map stays open throughout, so the pinches add up: the third continues from the zoom the
    // second left and must end at the farthest limit.
    for (const double spread : {0, -170, -400}) {
        pinchBy(spread);
        for (const int mission : allMissions()) {
            // Pulls the pin toward the centre, measuring afresh each round. A pin 450 away is
            // dragged by 60 and then by 150; one 200 away by 60 only; one within 60 is left where
            // it is.
            for (int pulls = 0; pulls < 12; ++pulls) {
                const Point away = Point{400, 240} - pinAt(mission);
                if (const double far = distance(away, {}); far > 60) drag({400, 240}, away * (60 / far));
                if (distance(away, {}) > 300) drag({400, 240}, away * (150 / distance(away, {})));
            }
            ASSERT_EQ(openBrief(), 0) << "a drag is no tap";
            // Lands about 30 from the pin's origin (21 each way), so the pin has to accept a
            // finger that is not exact.
            tapAt(pinAt(mission) + Point{21, 21});
            ASSERT_EQ(openBrief(), mission) << "at zoom " << number(map + "aa.zoomed");
            run("key back");
            driver.step(2);
        }
    }
    EXPECT_EQ(number(map + "aa.zoomed"), MapCamera::farthest);
}

TEST_F(WorldMapTest, RevealsEarnedPinsOneAtATimeFromTheHighest) {
    save() = {};
    // Two wins of 3 stars make six in all, enough to reveal 101. It opens while 3 is still waiting
    // its turn, and a tap made meanwhile opens nothing.
    for (const int won : {1, 2}) save().lvl[won] = 3;
    save().lvl[3] = missionNewlyOpened;
    openMapAt(2);
    stepUntil([&] { return save().lvl[101] == missionOpen; });
    tapAt(pinAt(101));
    EXPECT_EQ(openBrief(), 0);
    EXPECT_EQ(save().lvl[3], missionNewlyOpened);

    // Leaves time for the remaining reveals, so that pin 3 accepts the tap below.
    driver.step(130);
    EXPECT_EQ(save().lvl[104], missionLocked) << "it takes a seventh star";
    tapAt(pinAt(106));
    EXPECT_EQ(openBrief(), 0);
    tapAt(pinAt(3));
    press("lvlOn.mc_2");
    EXPECT_EQ(root().gotoPlace, Place::Loading);
    EXPECT_EQ(root().lvl, 3);
}

TEST_F(WorldMapTest, ARevealedStageBurstsIntoStarsFromTheFrameAfter) {
    save() = {};
    for (const int won : {1, 2}) save().lvl[won] = 3;
    openMapAt(2);
    // Stops on the very frame in which 101 opens, when the burst is still hidden; a single step
    // then separates the two checks.
    stepUntil([&] { return save().lvl[101] == missionOpen; });
    const Clip& burst = root().screen()->child("burstAnim.boxx");
    EXPECT_FALSE(burst.visible());
    driver.step();
    EXPECT_TRUE(burst.visible());
    for (int shard = 1; shard <= 10; ++shard) {
        EXPECT_EQ(burst.child(numbered("m", shard)).currentFrame(), 2) << "m_" << shard;
    }
}

TEST_F(WorldMapTest, TheBriefLeadsEachNeedToItsFigureWithDotsThatKeepTheNameFullSize) {
    openBriefOf(7);
    for (int row = 1; row <= 3; ++row) {
        // Row n is written in field n + 1: rows 1 to 3 use txx_2_1 to txx_4_1, so txx_5_1 below is
        // a fourth row with nothing to show.
        const auto& field =
            root().screen()->child<TextField>(numbered("lvlOn.warning.boxx.txx", row + 1) + "_1");
        EXPECT_THAT(field.text(), testing::MatchesRegex("[A-Z ]+(\\. ){10,}")) << "row " << row;
        // A scale of 1 means the text was not shrunk to fit, so the dots have to stop before they
        // overfill the field.
        EXPECT_EQ(field.fitScale(), 1) << field.text();
    }
    EXPECT_EQ(root().screen()->child<TextField>("lvlOn.warning.boxx.txx_5_1").text(), "");
}

TEST_F(WorldMapTest, TheLastPinLeadsToTheTeaserOnceTheCampaignIsWon) {
    // With no stamina left, the second tap also shows that the teaser opens without a detour to
    // the shop.
    save().stamina = 0;
    openBriefOf(teaserPin);
    EXPECT_EQ(root().menuOn, MenuScreen::WorldMap);
    save().lvl[lastCampaignMission] = 1;
    tapAt(pinAt(teaserPin));
    EXPECT_EQ(root().menuOn, MenuScreen::Teaser);
}

TEST_F(WorldMapTest, TheCatchUpPurchaseBuysEveryMissingLevel) {
    // Exactly the price of the missing levels of weapon 7: 1050 for zoom 2, 1050 for capacity 2
    // and 1575 for capacity 3.
    save().cash = 3675;
    openBriefOf(5);
    press("lvlOn.mc_2");
    EXPECT_EQ(text(map + "missingReqOn.cashBoxx.txx.text"), "3675");
    press("mc_0");
    EXPECT_EQ(openBrief(), 5) << "the offer covers the screen";
    press("missingReqOn.mc_1");
    EXPECT_EQ(save().cash, 0);
    EXPECT_EQ(save().wp[7].level[Stat::Zoom], 2);
    EXPECT_EQ(save().wp[7].level[Stat::Capacity], 3);

    run("tap " + map + "lvlOn.mc_2.bt");
    EXPECT_EQ(root().cutscene, 5);
}

TEST_F(WorldMapTest, TheCatchUpOfferLeavesTheRowsItDoesNotNeedEmpty) {
    for (const int mission : {4, 5}) {
        openBriefOf(mission);
        press("lvlOn.mc_2");
        // The assertion below keeps the loop meaningful: with one or two needs missing, the three
        // rows include both a filled and an empty one.
        const auto missing = std::ssize(missingNeeds(save(), mission));
        ASSERT_THAT(missing, testing::AllOf(testing::Ge(1), testing::Lt(3))) << "mission " << mission;
        for (int row = 1; row <= 3; ++row) {
            const std::string name = text(map + numbered("missingReqOn.rows.txx", row + 2) + "_1.text");
            if (row <= missing) {
                EXPECT_THAT(name, testing::MatchesRegex("[A-Z ]+( \\.)+")) << "mission " << mission;
            } else {
                EXPECT_EQ(name, "") << "mission " << mission << ", row " << row;
            }
        }
    }
}

TEST_F(WorldMapTest, AnOfferThatCannotBeTakenLeadsToTheShopOrTheArmory) {
    // One short of the 3675 asked, so the purchase button leads to the shop and takes nothing.
    save().cash = 3674;
    openBriefOf(5);
    press("lvlOn.mc_2");
    press("missingReqOn.mc_1");
    EXPECT_EQ(root().menuOn, MenuScreen::Shop);
    EXPECT_EQ(save().cash, 3674);

    openBriefOf(109);
    press("lvlOn.mc_2");
    press("missingReqOn.mc_1");
    EXPECT_EQ(root().fromGarbage, MenuScreen::Armory);
    // Returning to the map brings the same brief back without a tap on its pin.
    openInHub(MenuScreen::WorldMap);
    EXPECT_EQ(openBrief(), 109);
}

TEST(CatchUpPurchase, ARunningUpgradeWaitsForItsTimeUntilThePurchaseTakesItsPlace) {
    struct Case {
        int mission;
        Stat running;
        int capacityBefore;
        int price;  ///< As offered, with the running upgrade not yet counted.
        // The purchase completes the running upgrade and charges only for the other levels.
        // Mission 5 is offered at 3675 but costs 1050 + 1575 = 2625, leaving 1050; in mission 4
        // the running upgrade is the one level on offer, so all 1575 stays.
        int cashAfter;
    };
    // Weapon 7 (3500): zoom level 2 costs 1050, capacity level 2 1050 and level 3 1575.
    const Case cases[] = {
        {5, Stat::Zoom, 1, 1050 + 1050 + 1575, 1050},
        {4, Stat::Capacity, 2, 1575, 1575},
    };
    for (const auto& [mission, running, capacityBefore, price, cashAfter] : cases) {
        SCOPED_TRACE(mission);
        MapGame game;
        SaveRecord& save = game.save();
        save.tuto[armoryTutorial] = Tutorial::Done;
        save.cash = price;
        WeaponRecord& sniper = save.wp[7];
        sniper.level[Stat::Capacity] = capacityBefore;
        sniper.upgradeWhat = running;
        // The frames stepped before the purchase may take a little off this timer, hence the
        // margin of 10,000 in the check below.
        sniper.upgradeTimer = sniper.upgradeTimerStart = 200'000;
        const int runningBefore = sniper.level[running];

        game.openBriefOf(mission);
        game.driver.step(60);
        EXPECT_GT(sniper.upgradeTimer, 190'000) << "opening a brief finishes nothing";
        EXPECT_EQ(sniper.level[running], runningBefore);
        EXPECT_EQ(game.root().fromWeaponUpgraded, 0);

        game.press("lvlOn.mc_2");
        EXPECT_EQ(game.number(map + "aa.cost"), price);
        game.press("missingReqOn.mc_1");
        EXPECT_EQ(sniper.level[running], runningBefore + 1) << "what was paid for is not lost";
        EXPECT_EQ(sniper.level[Stat::Capacity], 3);
        EXPECT_LE(sniper.upgradeTimer, 0);
        EXPECT_EQ(save.cash, cashAfter);
        EXPECT_EQ(game.root().fromWeaponUpgraded, 7);
    }
}

TEST_F(WorldMapTest, ArrivingOutOfStaminaLeadsToTheShopButNeverTakesAPoint) {
    // Both rounds share one game, so everything the map acts on at arrival is set again before it
    // opens.
    for (const auto& [stamina, screen] : {std::pair{2, MenuScreen::WorldMap}, {0, MenuScreen::Shop}}) {
        save().lvl[9] = missionLocked;
        save().stamina = stamina;
        save().staminaTimer = Timers::staminaTimerSt;
        root().fromOutOfStamina = true;
        root().fromDirectMission = 9;
        openMapAt(1);
        EXPECT_EQ(root().menuOn, screen);
        EXPECT_EQ(save().stamina, stamina);
        // Requires the flag to be cleared only when the map stays up; in the shop round this holds
        // whatever its value.
        EXPECT_FALSE(screen == MenuScreen::WorldMap && root().fromOutOfStamina);
    }
}

TEST_F(WorldMapTest, FriendsFloatByTheirPinsAndTakeTurnsOnTheBrief) {
    const auto face = std::make_shared<Image>(Image{2, 1, {0xffff0000, 0xff0000ff}});
    save().facebookID = "me";
    save().lvl[2] = 1;
    // Friends are numbered from 1. Friends 1 and 3 get a result for mission 2 and friend 2 gets
    // none, so the brief has two names to alternate between.
    root().fb = {.list = std::vector(3, Friend{.lvlLastPosi = 2, .pic = face}), .listed = true, .pic = face};
    root().fb[1].lvl[2] = root().fb[3].lvl[2] = 3;
    root().fb[1].facebookName = "Ada";
    root().fb[3].facebookName = "Cy";

    openBriefOf(2);
    std::vector<std::string> names;
    for (int turn = 0; turn < 3; ++turn, driver.step(91))
        names.push_back(text(map + "lvlOn.fbBox.boxx.txx_1_1.text"));
    EXPECT_EQ(names[0], names[2]);
    // Putting the two names in order lets either friend come first.
    EXPECT_EQ(std::min(names[0], names[1]) + std::max(names[0], names[1]), "ADACY");

    press("mc_0");
    driver.step(60);
    EXPECT_TRUE(root().screen()->child("boxx.facebookUser_3.alertBoxx").visible());
    EXPECT_FALSE(root().screen()->child("boxx.facebookUser_2.alertBoxx").visible());
    const Clip& marker = root().screen()->child("boxx.facebookUser_3");
    // The marker's own coordinates serve as the scroll position. The frame stepped afterwards must
    // come before toStage, or the tap would aim at the marker's old place.
    run("set " + map + "aa.sx " + std::to_string(marker.x()));
    run("set " + map + "aa.sy " + std::to_string(marker.y()));
    driver.step();
    tapAt(marker.toStage({}));
    EXPECT_EQ(root().menuOn, MenuScreen::FriendProfile);
    EXPECT_EQ(root().fromFriendView, 3);
}

/// The top bar hides whatever the map carries under it, so a pin or a district's name there must have
/// folded or faded away, and so must a pin or a name that the connect button would cover; nor may a name
/// show cut by the edge of the screen. Checked at the first view and
/// at every limit of scrolling, both zooms.
struct MapUnderTheBar : testing::TestWithParam<PixelSize>, MapGame {
    MapUnderTheBar() : MapGame({.size = GetParam()}) {
        // Won pins have no pulsing ring: their bounds are the badge, its number and its stars.
        for (const int mission : allMissions()) save().lvl[mission] = 3;
    }

    const Clip& onMap(const std::string& path) const { return root().screen()->child(path); }
    bool underBar(const Clip& clip) const {
        return clip.stageBounds().intersects(onMap("topBar").stageBounds());
    }

    /// What shows partly or wholly under the bar, and the names that the screen's edge cuts.
    std::vector<std::string> underTheBar() {
        driver.step(30);  // Long enough for pins to fold and names to fade.
        std::vector<std::string> hidden;
        for (const int mission : allMissions()) {
            const Clip& pin = onMap(numbered("boxx.mc", mission));
            const bool underButton = pin.stageBounds().intersects(onMap("mc_1").stageBounds());
            if (pin.visible() && (underBar(pin) || underButton)) hidden.push_back(pin.name());
        }
        // A name may not butt against the bar either, nor hide under the connect button.
        const Rect nearBar = onMap("topBar").stageBounds().inflated(4);
        for (const auto& sign : onMap("map").children()) {
            const Rect bounds = sign->stageBounds();
            // A name wholly off the screen counts as cut too, since its intersection differs from
            // its bounds; it must have faded out as well.
            const bool cut = root().rd.visible.intersection(bounds) != bounds;
            const bool covered = bounds.intersects(onMap("mc_1").stageBounds()) || bounds.intersects(nearBar);
            // Names fade instead of being hidden, so alpha decides here where visible() does for
            // pins.
            if (sign->name().starts_with("name_") && sign->alpha() > 0 && (covered || cut))
                hidden.push_back(sign->name());
        }
        return hidden;
    }
};

TEST_P(MapUnderTheBar, PinsAndNamesStayClearOfTheBar) {
    openMapAt(1);
    EXPECT_EQ(underTheBar(), std::vector<std::string>{}) << "on the first view";
    // A map with every pin folded away would also give an empty list, so these four have to show.
    for (const int mission : {1, 5, 6, 8}) {
        EXPECT_TRUE(showsOnScreen(numbered("boxx.mc", mission))) << "pin " << mission << " on the first view";
    }

    for (const double zoom : {MapCamera::closest, MapCamera::farthest}) {
        for (const Point toward :
             {Point{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}) {
            run("set " + map + "aa.zoomed " + std::to_string(zoom));
            // Aims 9000 beyond a middle point, far past the limits, so the view ends up against an
            // edge or corner: toward (1, -1) asks for 10800, -8145.
            run("set " + map + "aa.sx " + std::to_string(1800 + toward.x * 9000));
            run("set " + map + "aa.sy " + std::to_string(855 + toward.y * 9000));
            EXPECT_EQ(underTheBar(), std::vector<std::string>{})
                << "scrolled toward " << toward.x << ", " << toward.y << " at zoom " << zoom;
        }
    }
}

// The shapes run from 4:3 (1024x768) to about 2.37:1 (2560x1080).
INSTANTIATE_TEST_SUITE_P(Shapes, MapUnderTheBar,
                         testing::Values(PixelSize{1024, 768}, PixelSize{1920, 1080}, PixelSize{2400, 1080},
                                         PixelSize{1600, 1200}, PixelSize{2960, 1440}, PixelSize{1280, 800},
                                         PixelSize{2340, 1080}, PixelSize{2560, 1080}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace torvane
