#include <gtest/gtest.h>

#include "support/mission_game.h"

namespace torvane {
namespace {

Order followHint(const Lookout& see) {
    // The hunters come only once the player has looked in at the window, as the objective says.
    if (const Clip* window = see.level.find("light"); window && see.level.aa.stade < 4)
        return Lookout::watch(window->position());
    const std::string& marked = see.state.hint.hintTarget;
    if (marked.starts_with("e_")) return see.head(see.level.child<Person>(marked).nb);
    if (marked != "hintBoxx") return Order{};
    // Mission 14 marks Pike as he runs: a shot in the leg stops him alive.
    const Person& pike = see.person(1);
    const Clip* thigh = pike.active() ? pike.animation()->find("thighNear") : nullptr;
    if (!thigh) return Order{};
    const Point knee = see.level.fromStage(thigh->toStage({0, 30}));
    return Order{.at = knee, .target = &pike, .shape = thigh, .margin = 2, .fire = true};
}

TEST(Hints, ShootingWhomTheyMarkWins) {
    for (const int mission : {7, 9, 11, 12, 14, 15, 16, 17}) {
        MissionGame game;
        game.equipBarely(mission);
        game.root().userVars.hintActivated = mission;
        game.start(mission);
        EXPECT_EQ(game.play(followHint), Result::Won) << "mission " << mission;
    }
}

/// How much of a box lies within a frame.
double shareWithin(const Rect& box, const Rect& frame) {
    const Rect common = box.intersection(frame);
    return common.width() * common.height() / (box.width() * box.height());
}

/// The least shares of the marked man's head and of his whole figure that the marker has held so far.
struct Framing {
    double head = 1;
    double figure = 1;

    void look(const MissionGame& game) {
        const Clip& marker = game.root().child("interr.gameplay.hintTarget");
        const std::string& marked = game.state().hint.hintTarget;
        if (!marker.visible() || !marked.starts_with("e_")) return;
        const Person& man = game.level().child<Person>(marked);
        // A head is some 44 units across; what a figure carries (a hat, a cart) does not count.
        const Point reach{22 * man.scaleY(), 22 * man.scaleY()};
        const Point top = game.level().toStage(man.headPoint() - reach);
        const Point bottom = game.level().toStage(man.headPoint() + reach);
        const Rect hisHead{top.x, top.y, bottom.x, bottom.y};
        if (!Rect{0, 0, screenSize.x, screenSize.y}.contains(hisHead.centre())) return;
        const Rect box = marker.child("boxx.fit").stageBounds();
        head = std::min(head, shareWithin(hisHead, box));
        const Rect drawn = man.child("anims").stageBounds();
        if (drawn.height() < 1.2 * hisHead.height() * Person::fullHeight / 44)
            figure = std::min(figure, shareWithin(drawn, box));
        ++frames;
    }
    int frames = 0;
};

TEST(Hints, TheMarkerFramesTheWholeManAtEveryZoomAndOnEveryScreen) {
    const PixelSize screens[] = {{1024, 768}, {1280, 800}, {1920, 1080}, {2560, 1080}};
    int played = 0;
    for (const int mission : {3, 4, 5, 7, 9, 10, 11, 12, 14, 15, 16, 17, 18, 110, 111, 112}) {
        MissionGame game(1, {.size = screens[played++ % std::size(screens)]});
        game.equipFullyUpgraded(17);
        game.root().userVars.hintActivated = mission;
        game.start(mission);
        Marksman marksman(game.driver, {.win = followHint});
        Framing framing;
        bool zoomsTried = false;
        for (int tick = 0; tick < 90 * ticksPerSecond && marksman.tick() == Result::Running; ++tick) {
            framing.look(game);
            if (framing.frames == 0 || std::exchange(zoomsTried, true)) continue;
            // The first time it shows, at the weakest and the strongest zoom too.
            ViewState& view = game.state().view;
            for (const double zoom : {view.zoomMin + 0.05, view.zoomMax}) {
                view.zoom = zoom;
                game.mission().camera.zoomCheck();
                game.driver.step();
                framing.look(game);
            }
        }
        EXPECT_GT(framing.frames, 0) << "mission " << mission;
        EXPECT_GE(framing.head, 0.99) << "mission " << mission;
        EXPECT_GE(framing.figure, 0.6) << "mission " << mission;
    }
}

}  // namespace
}  // namespace torvane
