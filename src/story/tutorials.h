#pragma once

#include "shell/game_root.h"
#include "shell/mission/lessons.h"

namespace torvane {

/// A tutorial on the mission's overlay. It stays until the player has done what it asks, and is then
/// marked done for good.
class TutorialClip : public GameClip {
protected:
    explicit TutorialClip(Lesson lesson) : lesson_(lesson) {}

    /// Every frame, paused or not.
    virtual void prog() = 0;

    void onCreated() override;

    Lesson lesson() const { return lesson_; }
    const MissionState& state() const { return root().mission; }
    Tutorial& progress() const { return userVars().tuto[lesson_]; }
    /// A slowly wandering offset.
    Point drift() const;
    void complete();

private:
    Lesson lesson_;
};

/// A card that flies in, with a wedge that points from it to a control.
class CardTutorial : public TutorialClip {
protected:
    using TutorialClip::TutorialClip;

    void onCreated() override;

    void say(Text text) const;
    /// `shift` moves the card from its place in the art. The picture goes with it.
    void flyCard(Point shift = {});
    /// `from` is where the wedge leaves the card.
    void pointAt(Point control, Point from = {});
    Point placeOf(std::string_view control) const;
    bool shownLongEnough() const { return state().hud.tutoOnTimer <= 0; }

private:
    Point home_;
};

class AimTutorial final : public CardTutorial {
public:
    AimTutorial() : CardTutorial(Lesson::Aim) {}

private:
    void prog() override;
};

/// Goes away unfinished when the scope is lowered.
class FireTutorial final : public CardTutorial {
public:
    FireTutorial() : CardTutorial(Lesson::Fire) {}

private:
    void prog() override;
};

class ZoomTutorial final : public CardTutorial {
public:
    ZoomTutorial() : CardTutorial(Lesson::Zoom) {}

private:
    void onCreated() override;
    void prog() override;

    double firstZoom_ = 0;
};

class SlowMotionTutorial final : public CardTutorial {
public:
    SlowMotionTutorial() : CardTutorial(Lesson::SlowMotion) {}

private:
    void prog() override;
};

/// Wind or distance, in two stages: find the value with the scope, then set the gauge to it.
class GaugeTutorial final : public CardTutorial {
public:
    explicit GaugeTutorial(Lesson lesson) : CardTutorial(lesson) {}

private:
    bool wind() const { return lesson() == Lesson::Wind; }

    void prog() override;
    void showStage(bool setting);
    void testMatch(bool onSubject);

    bool setting_ = false;
    int onItTimer_ = 0;  ///< Frames for which the gauge has still to match.
};

/// A notice that holds the mission still for six seconds.
class NoticeTutorial final : public TutorialClip {
public:
    NoticeTutorial(Lesson lesson, Text title, Text first, Text second)
        : TutorialClip(lesson), title_(title), first_(first), second_(second) {}

private:
    void prog() override;

    Text title_, first_, second_;
    int timer_ = 180;
};

}  // namespace torvane
