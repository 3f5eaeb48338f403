// Where the HUD stands on screens of every shape, in every level: clear of the lens, of the sniper's face and
// of the screen's edges, and never over what the player reads while an objective is announced.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gameplay/touch_zones.h"
#include "shell/screen_fit.h"
#include "stage/text_field.h"
#include "support/mission_game.h"

namespace torvane {
namespace {

std::vector<int> everyLevel() {
    std::vector<int> levels;
    for (int level = 1; level <= 19; ++level) levels.push_back(level);
    for (int level = 101; level <= 115; ++level) levels.push_back(level);
    return levels;
}

/// The marks that the HUD sets on the scene itself, which belong over the lens.
bool marksTheScene(const std::string& name) {
    return name == "mireeAssault" || name == "hintTarget" || name == "ally" || name == "alerted" ||
           name == "targett" || name == "gageCercle" || name == "headshot";
}

bool shows(const Clip& clip) {
    for (const Clip* at = &clip; at; at = at->parent()) {
        if (!at->visible() || at->alpha() <= 0) return false;
    }
    return true;
}

void forEachShown(const Clip& clip, const std::function<void(const Clip&)>& visit) {
    if (!clip.visible() || clip.alpha() <= 0) return;
    visit(clip);
    for (const auto& child : clip.children()) forEachShown(*child, visit);
}

/// An objective's line as drawn, without the box that its words may fill.
Rect drawnLine(const Clip& body) {
    Rect drawn;
    for (const char* part : {"mark", "plate", "tail"}) drawn.include(body.child(part).stageBounds());
    return drawn;
}

std::string nameOf(PixelSize size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

/// A mission on a screen of one shape, and pictures of it.
struct Fitted : MissionGame {
    Fitted(PixelSize size, int level) : MissionGame(1, {.size = size}) {
        run("call cheatStart");
        startInControl(level);
        driver.step(60);  // the scope comes up to the eye
    }

    Clip& hud() const { return root().child("interr.gameplay"); }
    Clip& announcements() const { return root().child("interr.ob"); }

    /// The pieces that stand by the edges of the screen, as they show now.
    std::vector<const Clip*> edgePieces() const {
        std::vector<const Clip*> pieces;
        for (const auto& piece : hud().children()) {
            if (!piece->name().empty() && !marksTheScene(piece->name()) && shows(*piece))
                pieces.push_back(piece.get());
        }
        return pieces;
    }

    std::vector<std::string> textsPastTheEdges() const {
        std::vector<std::string> past;
        const Rect& screen = root().rd.visible;
        for (const Clip* holder : {&hud(), &announcements()}) {
            forEachShown(*holder, [&](const Clip& clip) {
                const auto* field = dynamic_cast<const TextField*>(&clip);
                if (!field || field->text().empty()) return;
                const Rect box = field->stageBounds();
                if (box.intersection(screen) != box) past.push_back(field->text());
            });
        }
        return past;
    }

    /// Lowers the scope, after any scene that the level plays meanwhile.
    void overview() {
        for (int attempt = 0; attempt < 3 && (state().view.zoomOn || !state().run.playerInControl());
             ++attempt) {
            stepUntil([&] { return state().run.playerInControl(); }, 60 * ticksPerSecond);
            run("set zoom 0.6");
            run("set zoomed " + std::to_string(0.6 * state().view.zoomAdjust));
            driver.step(40);
        }
    }

    std::vector<std::uint32_t> picture() { return driver.draw().pixels; }

    /// The pixels in which two pictures differ.
    static std::vector<char> difference(const std::vector<std::uint32_t>& a,
                                        const std::vector<std::uint32_t>& b) {
        std::vector<char> differs(a.size());
        for (std::size_t at = 0; at < a.size(); ++at) differs[at] = a[at] != b[at];
        return differs;
    }

    /// Where the HUD draws, in pixels, as the screen shows now.
    std::vector<char> drawnByHud() {
        const auto with = picture();
        hud().setVisible(false);
        announcements().setVisible(false);
        const auto without = picture();
        hud().setVisible(true);
        announcements().setVisible(true);
        return difference(with, without);
    }

    /// Where the sniper's head is drawn, hair and hat with it, in pixels. He stands alike in every level.
    std::vector<char> drawnByHead() {
        static std::map<std::pair<int, int>, std::vector<char>> drawn;
        const std::pair key{static_cast<int>(root().rd.devW), static_cast<int>(root().rd.devH)};
        if (!drawn.contains(key)) drawn[key] = drawHead();
        return drawn[key];
    }

    std::vector<char> drawHead() {
        Clip& sniper = root().child("vorlanAim");
        Clip& figure = sniper.child("figure");
        const auto keepOnly = [](Clip& parent, const Clip& kept) {
            for (const auto& child : parent.children()) child->setVisible(child.get() == &kept);
        };
        keepOnly(root(), sniper);
        keepOnly(sniper, figure);
        keepOnly(figure, figure.child("head"));
        const auto head = picture();
        figure.child("head").setVisible(false);
        return difference(head, picture());
    }

    /// Whether two pixels differ by no more than the rounding of a blend.
    static bool alike(std::uint32_t a, std::uint32_t b) {
        for (int shift = 0; shift < 32; shift += 8) {
            if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > 4)
                return false;
        }
        return true;
    }

    /// How many pixels differ between two pictures within a box on the stage, two pixels in from its edges.
    int differences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                    const Rect& onStage) const {
        const ScreenFit& fit = root().rd;
        const double perUnit = fit.devW / fit.realW;
        const int width = static_cast<int>(fit.devW);
        const int height = static_cast<int>(fit.devH);
        const int left =
            std::max(0, static_cast<int>(std::ceil((onStage.left - fit.visible.left) * perUnit)) + 2);
        const int top =
            std::max(0, static_cast<int>(std::ceil((onStage.top - fit.visible.top) * perUnit)) + 2);
        const int right =
            std::min(width, static_cast<int>(std::floor((onStage.right - fit.visible.left) * perUnit)) - 2);
        const int bottom =
            std::min(height, static_cast<int>(std::floor((onStage.bottom - fit.visible.top) * perUnit)) - 2);
        int differing = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) differing += !alike(a[y * width + x], b[y * width + x]);
        }
        return differing;
    }

    /// Rests the sight on a flag or a person, at the first point of it where the bubble opens on it, until
    /// its panel has unfolded; the aim then follows that point.
    bool restOn(BubbleSubject subject) {
        std::vector<Clip*> candidates;
        if (subject == BubbleSubject::Flag) {
            for (int number = 1; number <= state().scenery.flagMax; ++number) {
                Clip& flag = level().child(numbered("flag", number));
                if (flag.currentFrame() == 2) candidates.push_back(&flag);
            }
        } else {
            for (int number = 1; number <= state().people.enemiesMax; ++number) {
                if (person(number).active()) candidates.push_back(&person(number));
            }
        }
        for (Clip* candidate : candidates) {
            for (const double down : {0.5, 0.15, 0.3, 0.7, 0.85}) {
                aim = [candidate, down] {
                    const Rect box = candidate->bounds();
                    return Point{box.centre().x, box.top + down * box.height()};
                };
                for (int tick = 0; tick < 20; ++tick) {
                    follow();
                    if (state().gauges.gageCercleTypee != subject) continue;
                    for (int opening = 0; opening < 12; ++opening) follow();  // the panel unfolds
                    return state().gauges.gageCercleTypee == subject;
                }
            }
        }
        return false;
    }

    void follow() {
        state().view.mousePosi = aim() / 2;
        driver.step();
    }

    std::function<Point()> aim;
};

class HudPlacement : public testing::TestWithParam<PixelSize> {};

/// Through the scope nothing by the edges reaches the sight's tube, and a new objective is announced within
/// its glass; in the overview nothing lies on the sniper's head; no text runs past an edge of the screen.
TEST_P(HudPlacement, KeepsOffTheLensAndTheSnipersFaceInEveryLevel) {
    for (const int level : everyLevel()) {
        SCOPED_TRACE("level " + std::to_string(level));
        Fitted game(GetParam(), level);
        EXPECT_EQ(game.textsPastTheEdges(), std::vector<std::string>{});
        if (!game.state().run.sniper()) continue;
        ASSERT_TRUE(game.state().view.zoomOn);

        game.stepUntil([&] { return game.state().objectives.obViewTimer == 0; });
        game.driver.step(30);  // the line glides into the list
        game.stepUntil([&] { return game.state().run.playerInControl() && game.state().view.zoomOn; }, 1800);
        game.state().controls.slowmotionCooling = 90;  // the heat bar shows, as after slow motion
        game.driver.step();
        const Rect tube = game.root().child("miree.miree.boxx").stageBounds();
        const Point middle = tube.centre();
        const double outside = tube.width() / 2;
        for (int number = 1; number <= 4; ++number) {
            const Clip& listed = game.announcements().child(numbered("mc", number) + ".body");
            const bool announced =
                number == game.state().objectives.lvlPart && game.state().objectives.obViewTimer > 0;
            if (!shows(listed) || announced) continue;
            const Rect box = drawnLine(listed);
            const Point nearest{std::clamp(middle.x, box.left, box.right),
                                std::clamp(middle.y, box.top, box.bottom)};
            EXPECT_GT(distance(nearest, middle), outside) << "objective " << number;
        }
        for (const Clip* piece : game.edgePieces()) {
            const Rect box = piece->stageBounds();
            const Point nearest{std::clamp(middle.x, box.left, box.right),
                                std::clamp(middle.y, box.top, box.bottom)};
            EXPECT_GT(distance(nearest, middle), outside) << piece->name();
        }

        game.mission().hud.obGo();
        game.driver.step();
        const Clip& line =
            game.announcements().child(numbered("mc", game.state().objectives.lvlPart) + ".body");
        const Rect banner = drawnLine(line);
        const double glass = outside * 190 / 230.5;
        const ObjectiveState& objectives = game.state().objectives;
        const bool announced =
            objectives.lvlPart <= objectives.obNb && !objectives.obDone[objectives.lvlPart];
        for (const Point corner : {Point{banner.left, banner.top}, Point{banner.right, banner.top},
                                   Point{banner.left, banner.bottom}, Point{banner.right, banner.bottom}})
            EXPECT_TRUE(!announced || distance(corner, middle) <= glass) << "the announcement";
        EXPECT_EQ(game.textsPastTheEdges(), std::vector<std::string>{});

        game.overview();
        ASSERT_FALSE(game.state().view.zoomOn);
        EXPECT_EQ(game.textsPastTheEdges(), std::vector<std::string>{});
        const std::vector<char> hud = game.drawnByHud();
        const std::vector<char> head = game.drawnByHead();
        int covered = 0;
        for (std::size_t at = 0; at < hud.size(); ++at) covered += hud[at] && head[at];
        EXPECT_EQ(covered, 0) << "pixels of the head under the HUD";
    }
}

/// The first mission opens on a scene through a close sight: its tube shows whole, top and bottom.
TEST_P(HudPlacement, TheFirstMissionsCloseSightShowsWhole) {
    MissionGame game(1, {.size = GetParam()});
    game.start(1);
    game.driver.step(20);
    ASSERT_FALSE(game.state().run.playerInControl());
    const Rect tube = game.root().child("miree.miree.boxx").stageBounds();
    EXPECT_GT(tube.height(), 460);
    EXPECT_GE(tube.top, game.root().rd.visible.top);
    EXPECT_LE(tube.bottom, game.root().rd.visible.bottom);
}

/// The sight rests on a flag and on a head while an objective is announced: the bubble's panel, the gauges
/// and the counters show just as they do without the announcement.
TEST_P(HudPlacement, AnAnnouncementHidesNoReading) {
    for (const int level : everyLevel()) {
        Fitted game(GetParam(), level);
        if (!game.state().run.sniper() || !game.state().gauges.inPlay()) continue;
        SCOPED_TRACE("level " + std::to_string(level));
        int rested = 0;
        for (const BubbleSubject subject : {BubbleSubject::Flag, BubbleSubject::Person}) {
            if (!game.restOn(subject)) continue;
            game.mission().hud.obGo();
            for (int tick = 0; tick < 10 && (tick == 0 || game.state().gauges.gageCercleTypee != subject);
                 ++tick)
                game.follow();
            if (game.state().gauges.gageCercleTypee != subject) continue;
            ++rested;
            ASSERT_TRUE(shows(game.announcements().child(numbered("mc", game.state().objectives.lvlPart))));

            const auto with = game.picture();
            game.announcements().setVisible(false);
            const auto without = game.picture();
            game.announcements().setVisible(true);
            // The panel as drawn (gauges.svg), within its chamfered corners, which show the scene.
            const Clip& panel = game.hud().child("gageCercle.boxx_2.boxx");
            const double across = panel.currentFrame() == 1 ? 84 : 126;
            Rect drawn;
            for (const Point corner : {Point{8, -48}, Point{across, -2}})
                drawn.include(panel.toStage(corner));
            EXPECT_EQ(game.differences(with, without, drawn), 0) << "the bubble";
            for (const char* reading : {"gages", "stars", "energy", "mag", "hints"}) {
                const Clip& clip = game.hud().child(reading);
                if (!shows(clip)) continue;
                EXPECT_EQ(game.differences(with, without, clip.stageBounds()), 0) << reading;
            }
        }
        EXPECT_GT(rested, 0) << "the sight found neither a flag nor a head";
    }
}

/// The controls as the layout places them, in fine steps of shape from 4:3 to 21:9: every drawing inside the
/// screen, off the tube through the scope and off the sniper's head in the overview; no two touch zones over
/// each other; the slider's zone across the whole of its knob. The extents are those of the art
/// (controls.svg, magazine.svg, counters.svg).
TEST(HudLayoutSweep, EveryShapeFromSquareToWideLeavesEachControlItsDrawingAndItsZone) {
    constexpr double height = 1080;
    std::vector<double> widths;
    for (double shape = 4.0 / 3; shape < 21.0 / 9; shape += 0.02)
        widths.push_back(std::round(shape * height));
    widths.push_back(2280);  // 19:9, a common phone
    widths.push_back(2520);  // 21:9
    for (const double width : widths) {
        const ScreenFit fit(PixelSize{static_cast<int>(width), static_cast<int>(height)});
        const TouchZones zones{{fit.adjustX, fit.adjustY}};
        const HudLayout& layout = zones.layout;
        SCOPED_TRACE(std::to_string(static_cast<int>(width)) + "x1080, slider at " +
                     std::to_string(layout.zoomSlider.x) + " drawn " +
                     std::to_string(layout.zoomSliderAcross));

        const Rect zoom = zones.zoom(5);  // the longest slider
        const double knob = HudLayout::knobHalf * layout.zoomSliderAcross;
        EXPECT_LE(zoom.left, layout.zoomSlider.x - knob) << "the knob's left edge aims";
        EXPECT_GE(zoom.right, layout.zoomSlider.x + knob) << "the knob's right edge is out of its zone";
        const std::vector<std::pair<const char*, Rect>> touched = {
            {"drag", zones.drag()},     {"assistance", zones.assistance()},    {"zoom", zoom},
            {"reload", zones.reload()}, {"night vision", zones.nightVision()}, {"trigger", zones.trigger()}};
        for (std::size_t one = 0; one < touched.size(); ++one) {
            for (std::size_t other = one + 1; other < touched.size(); ++other) {
                EXPECT_FALSE(touched[one].second.intersects(touched[other].second))
                    << touched[one].first << " and " << touched[other].first;
            }
        }

        struct Piece {
            const char* name;
            Point at;
            Rect drawn;  // about its origin
            bool inScope, inOverview;
        };
        const double across = layout.zoomSliderAcross;
        const double magazine = layout.magazineScale;
        const std::vector<Piece> pieces = {
            {"slider's rail", layout.zoomSlider, {-11.5 * across, -146, 11.5 * across, 165}, true, true},
            {"slider's knob", layout.zoomSlider, {-knob, -122, knob, 134}, true, false},
            {"slider's knob at rest", layout.zoomSlider, {-knob, -122, knob, -96}, false, true},
            {"reload", layout.reloadButton, {-30.6, -30.6, 30.6, 30.6}, true, true},
            {"night vision", layout.nightVisionButton, {-30.6, -30.6, 30.6, 30.6}, true, true},
            {"magazine",
             layout.magazine,
             {-25 * magazine, -141 * magazine, 25 * magazine, 65 * magazine},
             true,
             true},
            {"heat", layout.heat, {-74, -9, 74, 9}, true, true}};
        for (const Piece& piece : pieces) {
            const Rect box{piece.at.x + piece.drawn.left, piece.at.y + piece.drawn.top,
                           piece.at.x + piece.drawn.right, piece.at.y + piece.drawn.bottom};
            EXPECT_EQ(box.intersection(fit.visible), box) << piece.name << " past an edge";
            const Point centre = KeptClear::lensCentre;
            const Point nearest{std::clamp(centre.x, box.left, box.right),
                                std::clamp(centre.y, box.top, box.bottom)};
            EXPECT_TRUE(!piece.inScope || distance(nearest, centre) > KeptClear::lensRadius)
                << piece.name << " on the tube";
            EXPECT_TRUE(!piece.inOverview || !box.intersects(KeptClear::head))
                << piece.name << " on the head";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FromSquareToWide, HudPlacement,
                         testing::Values(PixelSize{800, 600}, PixelSize{1024, 768}, PixelSize{1600, 1200},
                                         PixelSize{1280, 800}, PixelSize{1920, 1080}, PixelSize{2340, 1080},
                                         PixelSize{2400, 1080}, PixelSize{2560, 1080}, PixelSize{3440, 1440}),
                         [](const auto& shape) { return nameOf(shape.param); });

}  // namespace
}  // namespace torvane
