#pragma once

#include <string>

#include "gameplay/hud/hints.h"
#include "gameplay/hud/markers.h"
#include "gameplay/hud/objective_list.h"
#include "gameplay/hud/readouts.h"
#include "gameplay/hud/star_goals.h"
#include "gameplay/hud/tutor.h"
#include "gameplay/mission_part.h"

namespace torvane {

/// What lies over the scene: objectives, subtitles, arrows, bars and counters, the tutorials and the hints.
class Hud : MissionPart {
public:
    using MissionPart::MissionPart;

    /// Once, when the level and its settings are in place and the pieces are pinned to the screen.
    void setUp();
    /// Every frame, paused or not.
    void update();
    /// Every frame, paused or not: the support member's call-in and her lines.
    void runHint() { hints_.run(); }
    /// After the camera step: the marks follow the view to where this frame shows the scene.
    void followView() { markers_.followView(); }

    /// Announces the current objective.
    void obGo() { objectives_.announce(); }
    /// Points the direction arrow at a child of the level, or with no name takes it away.
    void targetGo(std::string name = {}) { state().hud.targetWhat = std::move(name); }
    /// Whether a child of the level is in view.
    bool onScreen(std::string_view name) const;
    bool hintAvailable() const { return hints_.available(); }
    /// Offers a hint, if one can be had now.
    void openAssistance() { hints_.offer(); }

    /// The flash of a guard raising the alarm.
    void flashAlert();
    /// The splash of blood of a hit on the player.
    void flashBlood() { readouts_.splashBlood(); }
    /// The badge of a head shot, at a random point of the screen.
    void showHeadshot();
    /// What a special stage has earned so far, 0 to 3.
    int starsReached() const { return starGoals_.stars(); }

private:
    void watchAchievements();
    void raiseBanner();
    void showSubtitle();
    void showGroup();
    void spendStamina();

    Tutor tutor_{mission()};
    ObjectiveList objectives_{mission()};
    Hints hints_{mission()};
    Markers markers_{mission()};
    StarGoals starGoals_{mission()};
    Readouts readouts_{mission()};
};

}  // namespace torvane
