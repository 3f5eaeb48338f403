#pragma once

#include "stage/clip.h"

namespace torvane {

/// The tutorials of a mission, by their numbers in the save record.
enum class Lesson { None = 0, Aim, Fire, Zoom, SlowMotion, Wind, Distance, Assault = 8, AutomaticFire };

/// These two are notices that hold the mission still. The others show while the player plays on.
constexpr bool pausesMission(Lesson lesson) {
    return lesson == Lesson::Assault || lesson == Lesson::AutomaticFire;
}

/// `interr.tuto`: frame 1 is empty, and frame 10 + N holds the clip of lesson N.
class LessonOverlay {
public:
    explicit LessonOverlay(const Clip& root) : clip_(root.child("interr.tuto")) {}

    Lesson lesson() const { return showing() ? Lesson{clip_.currentFrame() - firstFrame} : Lesson::None; }
    bool showing() const { return clip_.currentFrame() > firstFrame; }

    void open(Lesson lesson) const { clip_.gotoAndStop(firstFrame + static_cast<int>(lesson)); }
    void close() const { clip_.gotoAndStop(1); }
    void setVisible(bool visible) const { clip_.setVisible(visible); }

private:
    static constexpr int firstFrame = 10;

    Clip& clip_;
};

}  // namespace torvane
