// Random fingers, keys and trips to the background, from every screen, mission and cutscene.
// TORVANE_SHAKE_TICKS sets how long each start is shaken.

#include <gmock/gmock.h>

#include <cstdlib>

#include "shell/aids/cheat_start.h"
#include "shell/screen.h"
#include "stage/art_library.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

using namespace testing;

// Makes random input from one seeded generator. It remembers which fingers are down and whether
// the game is in the background, so that presses and lifts, and leaving and returning, come in
// matching pairs.
class Monkey {
public:
    Monkey(DrivenGame& game, std::uint64_t seed) : game_(game), random_(seed) {}

    void tick() {
        if (random_.chance(0.25)) useFinger(random_.pick(0, 2));
        if (random_.chance(0.004))
            game_.game.handle(random_.chance(0.85) ? DeviceKey::Back : DeviceKey::Menu);
        // The flag flips first and then names the command. Leaving happens about once in 500 ticks
        // and returning takes about 10, so most of the shaking is done in the foreground.
        if (random_.chance(away_ ? 0.1 : 0.002)) game_.run((away_ = !away_) ? "background" : "foreground");
        // The clock may also go back, by up to ten minutes, as it can when a device's time is set;
        // forwards it jumps by as much as 50,000 seconds.
        if (random_.chance(0.001)) game_.platform.clock().skip(random_.pick(-600, 50'000));
        game_.game.tick();
    }

private:
    void useFinger(int finger) {
        bool& down = down_.at(finger);
        if (!down) {
            game_.driver.down(finger, somewhere());
        } else if (random_.chance(0.4)) {
            // A move returns early, because the finger stays down and its flag must not flip.
            return game_.driver.move(finger, somewhere());
        } else {
            game_.driver.up(finger);
        }
        down = !down;
    }

    /// Blind taps would seldom get far into a screen, so half of them go for a button.
    Point somewhere() {
        std::vector<Point> buttons;
        findButtons(game_.root(), buttons);
        if (!buttons.empty() && random_.chance(0.5))
            return buttons[static_cast<std::size_t>(random_.next() * buttons.size())];
        const Rect& area = game_.root().rd.visible;
        return {random_.between(area.left, area.right), random_.between(area.top, area.bottom)};
    }

    void findButtons(const Clip& clip, std::vector<Point>& found) const {
        // Children of a hidden clip are skipped with it, even if they are marked visible
        // themselves.
        if (!clip.visible()) return;
        if (dynamic_cast<const Button*>(&clip)) {
            // In a mission the buttons only lead out of it.
            if (game_.root().gotoPlace != Place::Mission || game_.root().pausedd)
                found.push_back(clip.toStage({}));
            return;
        }
        for (const auto& child : clip.children()) findButtons(*child, found);
    }

    DrivenGame& game_;
    Random random_;
    std::array<bool, 3> down_{};
    bool away_ = false;
};

using Start = std::vector<std::string>;

// Each start is a list of driver commands that leads to one screen, mission or cutscene. Screens
// and missions are found through the art, so a number without art is passed over.
std::vector<Start> startsIn(Place place) {
    std::vector<Start> starts;
    for (int number = 1; number <= lastSpecialStage; ++number) {
        const std::string n = std::to_string(number);
        // Screens 3 and 7 count without a submenuu_ entry of their own, and 99 is left out even if
        // it has one.
        const bool isHubScreen =
            number == 3 || number == 7 || (number != 99 && sharedArt().has("submenuu_" + n));
        if (place == Place::Hub && isHubScreen)
            starts.push_back({"call gotoSubMenu", "call changeMenu " + n});
        if (place == Place::Mission && sharedArt().has("lvl_" + n))
            starts.push_back({"set lvl " + n, "call gotoGameplay"});
        if (place == Place::Cutscene && number <= 13) starts.push_back({"call gotoCutscene " + n});
    }
    return starts;
}

void shake(Place place) {
    const char* asked = std::getenv("TORVANE_SHAKE_TICKS");
    const int ticks = asked ? std::atoi(asked) : 600;
    // The seed begins at the tick count, so the same setting repeats the same input. With 600
    // ticks the first start gets 601 and the wide-by-four-thirds 1024 by 768 screen, the second
    // 602 and 1600 by 720, and so on in turn.
    std::uint64_t seed = ticks;
    for (const Start& start : startsIn(place)) {
        SCOPED_TRACE(PrintToString(start));
        DrivenGame game({.size = ++seed % 2 ? PixelSize{1024, 768} : PixelSize{1600, 720}}, seed);
        GameRoot& root = game.root();
        game.openTitle();
        cheatStart(root);
        root.userVars.cash = 20'000;
        root.fromAchiv = root.fromFriendView = root.fromGoldUsedWp = 1;
        root.fromTheater = root.fromAchivMenu = MenuScreen::Headquarters;
        root.fb.list.emplace_back();
        root.saveGo();
        for (const std::string& line : start) game.run(line);

        Monkey monkey(game, seed);
        for (int tick = 0; tick < ticks; ++tick) {
            monkey.tick();
            // Taking the least of the four checks them all at once. A failure returns from
            // shake(), so the starts that remain are not tried.
            ASSERT_GE(std::min({root.userVars.cash, root.userVars.stamina, root.userVars.hints,
                                root.userVars.gold}),
                      0);
        }
        EXPECT_THAT(game.platform.log().errors(), IsEmpty());
        EXPECT_EQ(SaveRecord::fromJson(root.userVars.toJson()), root.userVars)
            << "a value would not survive a restart";
    }
}

TEST(Shaking, LeavesTheHubSound) {
    shake(Place::Hub);
}

TEST(Shaking, LeavesTheMissionsSound) {
    shake(Place::Mission);
}

TEST(Shaking, LeavesTheCutscenesSound) {
    shake(Place::Cutscene);
}

}  // namespace
}  // namespace torvane
