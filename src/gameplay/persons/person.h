#pragma once

#include <optional>
#include <string>

#include "gameplay/persons/outfit.h"
#include "stage/clip.h"

namespace torvane {

/// The animations Anim_N.
enum class Anim {
    None = 0,
    Idle = 1,
    Busy = 2,
    Walk = 3,
    Mingle = 4,
    Run = 5,
    Slide = 6,
    KneeSlide = 7,
    Vault = 8,
    Death = 10,
    AimUpright = 11,  ///< The aims go on from here: for each stance, at the viewer and then sideways.
    HandsUp = 19,
    Cower = 20,
    Fall = 24,
    Rush = 25,
    Drop = 26,
    Slump = 27,
    Ride = 28,
    Preen = 29,
    RideDeath = 30,
};

enum class Stance { Upright = 1, Kneeling, Crouching, Prone };

/// What a person may be given before he first appears. A reused slot keeps all of it.
struct PersonPresets {
    int posi = 0;                     ///< The waypoint that he stands on or is heading for.
    std::optional<double> posiTimer;  ///< The wait left there; unset, the waypoint's own.
    Arms weapon = Arms::Bursts;
    bool ally = false;
    bool alerted = false;
    bool run = false;
    bool canAttack = true;
    bool canCrouch = true;
    int hat = 0;
    int body = 0;
    std::optional<int> side;              ///< 1 faces right and -1 left; unset, either.
    std::optional<double> gageHandicapY;  ///< His distance; unset, the level's.
};

/// What starts afresh each time a slot is initialised. A script writes it only after that.
struct PersonLife {
    std::optional<double> energy;  ///< Unset until the slot is initialised.
    bool dead = false;             ///< He has lain for three seconds.
    int deadTimer = 90;
    int headState = 1;
    bool lighted = false;

    int posiLast = 0;
    int posiHide = 0;
    int posiOn = 0;  ///< The waypoint that he has been standing on for a moment, or 0.
    int posiOnTimer = 3;
    bool moving = false;
    int movingAnimTimer = 0;
    double speedWalk = 3.8;
    double speedRun = 21;
    double speedMove = 0;
    Point speed;
    bool front = true;
    bool willSlide = false;
    double jumpWallTimer = 0;
    bool checkDepthGo = false;
    double scaleFrom = 0;  ///< The sizes of the markers at the two ends of his leg.
    double scaleTo = 0;
    double scaleDistStart = 0;
    double scaleDist = 0;
    bool falling = false;
    double fallingLimit = 0;

    double attackTimer = 0;
    int attackShots = 0;
    double cooling = 0;
    std::string attackAim;  ///< A child of the level; empty for the player.
    Point attackAdjust;
    double allyCrouchTimer = 0;
    Stance willCrouch = Stance::Upright;
    bool aimSide = false;

    Anim animForce = Anim::None;
    Anim animForceDeath = Anim::None;
    Anim animNb = Anim::None;
    Anim animNbB = Anim::None;  ///< The one whose clip is built.
    double animFrame = 1;
    bool animStopped = false;
};

/// A slot e_N of the level, with the record of whoever stands in it. Its origin is at his feet, its scaleY
/// is his size and the sign of its scaleX his facing.
class Person final : public Clip, public PersonPresets, public PersonLife {
public:
    static constexpr double fullHeight = 226;
    /// He has arrived this far short of his marker, times his size.
    static constexpr double arrivalRadius = 40;

    int nb = 0;
    bool resett = true;  ///< To be initialised on his next pass.
    int attackShots_st = 0;
    double cooling_st = 0;

    bool present() const { return currentFrame() == 2; }
    void setPresent(bool present) { gotoAndStop(present ? 2 : 1); }
    /// Brings somebody new into the slot, on the next pass.
    void enter(const PersonPresets& presets);
    /// The same, keeping the presets that the slot has: write those that should differ.
    void reenter(int waypoint);

    /// Until his first pass a person is neither alive nor killed.
    bool alive() const { return energy && *energy > 0; }
    bool killed() const { return energy && *energy <= 0; }
    bool active() const { return present() && alive(); }

    /// Startles a calm person, which also cuts his wait short.
    void alert();
    /// Turns him to the right (1) or the left (-1).
    void face(int direction);

    /// The clip of his current animation; null before his first pass.
    Clip* animation() const { return find("anims.boxx"); }
    /// The middle of his head, in the level.
    Point headPoint() const;

    void expose(Fields& fields) override;
};

}  // namespace torvane
