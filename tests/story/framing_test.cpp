#include <gmock/gmock.h>

#include <map>
#include <set>

#include "shell/pieces/figure.h"
#include "shell/subtitle_bar.h"
#include "story/cutscene.h"
#include "story/cutscene_player.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

/// Square and wide, small and large: every shape between 4:3 and 21:9 that a phone, a tablet or a monitor
/// has.
constexpr PixelSize shapes[]{{800, 600},   {1024, 768},  {1600, 1200}, {1280, 800},
                             {1920, 1080}, {2340, 1080}, {2560, 1080}, {3440, 1440}};

/// How far past a bar or an edge a head may reach before it counts as cut: the tips of the hair, a hat's
/// brim.
constexpr double slack = 2;
constexpr double hairShare = 0.03;
/// A cut that lasts no longer than this many frames is a shot changing under the camera's feet.
constexpr int glimpse = 2;

std::string nameOf(const testing::TestParamInfo<PixelSize>& row) {
    return std::to_string(row.param.width) + "x" + std::to_string(row.param.height);
}

bool talking(const Clip* figure) {
    const auto* mouth = figure ? figure->find<Mouth>("head.mouth") : nullptr;
    return mouth && mouth->visible() && mouth->loop().playing();
}

bool shown(const Clip& clip) {
    for (const Clip* c = &clip; c; c = c->parent()) {
        if (!c->visible() || c->alpha() <= 0.05) return false;
    }
    return true;
}

/// What one cutscene showed wrong: each fault once, with the first frame it was seen on.
struct Faults {
    struct Seen {
        int frame;
        double worst;  ///< The most of the head cut off, as a share of it.
    };
    std::map<std::string, Seen> first;

    void note(const std::string& what, int frame, double by = 0, double of = 1) {
        Seen& seen = first.try_emplace(what, Seen{frame, 0}).first->second;
        seen.worst = std::max(seen.worst, by / of);
    }
    std::string list() const {
        std::string text;
        for (const auto& [what, seen] : first) {
            text += "\n  from frame " + std::to_string(seen.frame) + ": " + what + " (up to " +
                    std::to_string(static_cast<int>(seen.worst * 100)) + " %)";
        }
        return text;
    }
};

class Framing : public testing::TestWithParam<PixelSize> {
protected:
    /// Further than this in a frame, a head is in flight rather than framed.
    static constexpr double flight = 20;

    /// Plays cutscene n to its end, or to where it chains on, and looks at every frame.
    Faults watch(int cutscene) {
        heads.clear();
        runs.clear();
        DrivenGame game({.size = GetParam()});
        game.openTitle();
        game.run("call gotoCutscene " + std::to_string(cutscene));
        game.run("step 1");
        Faults faults;
        std::vector<std::string> speakers;
        const auto& player = game.root().child<CutscenePlayer>("cutBoxx");
        for (const Cue& cue : game.root().child<Cutscene>("cutBoxx.boxx").cues().cues()) {
            if (cue.verb == "lips" && std::ranges::find(speakers, cue.arguments.at(0)) == speakers.end())
                speakers.push_back(cue.arguments.at(0));
        }
        for (int step = 0; step < 3000; ++step) {
            if (game.root().gotoPlace != Place::Cutscene || player.aa.cutscene != cutscene) break;
            const Clip* picture = game.root().find("cutBoxx.boxx");
            if (!picture) break;
            if (picture->find("cnt")) return faults;  // the final shot is the player's to aim
            look(game, *picture, speakers, faults);
            game.run("step 1");
        }
        return faults;
    }

    /// A talking face whole between the bars and the screen's edges, and the line whole on the screen.
    void look(DrivenGame& game, const Clip& picture, const std::vector<std::string>& speakers,
              Faults& faults) {
        const Rect screen = game.root().rd.visible;
        const auto& bars = game.root().child<SubtitleBar>("dialBoxx");
        const int frame = picture.currentFrame();
        if (bars.visible()) {
            const Rect plate = bars.child("boxx").stageBounds();
            if (bars.child("boxx").visible() && plate.intersection(screen) != plate)
                faults.note("the line's plate past an edge", frame);
        }
        Rect clear = screen;
        if (bars.visible()) {
            clear.top = std::max(clear.top, bars.child("bar_1").stageBounds().bottom);
            clear.bottom = std::min(clear.bottom, bars.child("bar_2").stageBounds().top);
        }
        for (const std::string& speaker : speakers) {
            const Clip* figure = picture.find(speaker);
            if (!talking(figure) || !shown(*figure)) continue;
            const Rect head = figure->child("head").stageBounds();
            if (!head.intersects(screen)) continue;  // a voice from beyond the picture
            // A figure that leaps or falls while it talks is let go, and caught where it lands.
            const auto last = heads.find(speaker);
            const bool inFlight = last != heads.end() && distance(last->second, head.centre()) > flight;
            heads[speaker] = head.centre();
            if (inFlight) continue;
            // A close-up taller than the picture between the bars loses no more of the hair than it must.
            const double over = std::max(0.0, head.height() - clear.height());
            const std::pair<const char*, double> edges[]{{"top", clear.top - head.top - over},
                                                         {"bottom", head.bottom - clear.bottom},
                                                         {"left", clear.left - head.left},
                                                         {"right", head.right - clear.right}};
            for (const auto& [edge, by] : edges) {
                const std::string what = speaker + "'s head cut at the " + edge;
                int& run = runs[what];
                run = by > slack + hairShare * head.height() ? run + 1 : 0;
                if (run > glimpse) faults.note(what, frame - glimpse, by, head.height());
            }
        }
    }

    std::map<std::string, Point> heads;  ///< Where each speaker's head was on the last frame.
    std::map<std::string, int> runs;     ///< For how many frames in a row each cut has been seen.
};

TEST_P(Framing, KeepsEverySpeakersHeadAndTheLineWholeOnTheScreen) {
    for (int cutscene = 1; cutscene <= CutscenePlayer::cutsceneCount; ++cutscene) {
        const Faults faults = watch(cutscene);
        EXPECT_TRUE(faults.first.empty()) << "cutscene " << cutscene << faults.list();
    }
}

INSTANTIATE_TEST_SUITE_P(Story, Framing, testing::ValuesIn(shapes), nameOf);

}  // namespace
}  // namespace torvane
