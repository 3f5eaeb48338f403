/*
 * Picks the moment and the order in which lessons open. update() hides or shows the lesson
 * overlay, runs the timers, and after a calm spell opens the first lesson in the curriculum that
 * has not been shown and is of use now. The calm spell and the showing time are both kept in the
 * HUD's state.
 */
#include "gameplay/hud/tutor.h"

#include <algorithm>
#include <array>

#include "gameplay/mission.h"

namespace torvane {
namespace {

// The order is the priority. Aim is of use at any time, so no other lesson opens while it is still
// marked as not shown.
constexpr std::array curriculum{Lesson::Aim,  Lesson::Fire,     Lesson::Zoom,    Lesson::SlowMotion,
                                Lesson::Wind, Lesson::Distance, Lesson::Assault, Lesson::AutomaticFire};
constexpr int calmFrames = 60;

/// The fewest frames that a lesson shows for.
constexpr int showingTime(Lesson lesson) {
    return lesson == Lesson::Aim ? 90 : lesson == Lesson::Fire ? 60 : 150;
}

}  // namespace

void Tutor::update() {
    const LessonOverlay lessons(root());
    // Done before the pause check, since the panels that cover a lesson, such as the pause menu,
    // must hide it while the mission is paused.
    lessons.setVisible(!covered());
    if (paused()) return;

    HudState& hud = state().hud;
    if (lessons.showing()) {
        runOut(hud.tutoOnTimer);
    } else {
        hud.tutoOnTimer = showingTime(Lesson::None);
    }
    const bool calm = state().run.playerInControl() && state().player.alive() &&
                      level().aa.win == Result::Running && !lessons.showing();
    // One frame that is not calm starts the count again from 60, so the calm frames must be
    // consecutive. With nothing to open, the count stays at 0 and the curriculum is searched every
    // frame.
    hud.tutoTimer = calm ? std::max(hud.tutoTimer - 1, 0) : calmFrames;
    if (hud.tutoTimer > 0) return;

    for (const Lesson lesson : curriculum) {
        if (root().userVars.tuto[lesson] == Tutorial::NotShown && isOfUse(lesson)) return open(lesson);
    }
}

bool Tutor::covered() const {
    const auto panelShows = [&](MenuScreen panel) { return root().shows(Place::Mission, panel); };
    return std::ranges::any_of(std::array{MenuScreen::Pause, MenuScreen::Options, MenuScreen::Language,
                                          MenuScreen::MissionFailed},
                               panelShows) ||
           state().bulletCamera.slowbulletOn;
}

bool Tutor::isOfUse(Lesson lesson) const {
    const CourseState& run = state().run;
    switch (lesson) {
        case Lesson::Fire: return run.sniper() && state().view.zoomOn;
        // Below level 2 this waits until the view is not zoomed; from level 2 on, either view will
        // do.
        case Lesson::Zoom: return run.sniper() && (root().lvl >= 2 || !state().view.zoomOn);
        case Lesson::SlowMotion: return run.sniper() && root().lvl >= 3;
        case Lesson::Wind: return state().gauges.wind.inPlay();
        case Lesson::Distance: return state().gauges.distance.inPlay();
        case Lesson::Assault: return run.assault();
        case Lesson::AutomaticFire: return run.assault() && state().weapon.wpAutomatic;
        default: return true;
    }
}

void Tutor::open(Lesson lesson) {
    state().hud.tutoOnTimer = showingTime(lesson);
    if (pausesMission(lesson)) root().pausedd = true;
    LessonOverlay(root()).open(lesson);
}

}  // namespace torvane
