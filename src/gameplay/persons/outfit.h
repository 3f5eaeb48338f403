#pragma once

namespace torvane {

class Clip;

enum class PersonLook {
    Guard = 1,
    Captain,
    Stroller,
    Shopper,
    Pensioner,
    Hunter,
    Agent,
    Marshal,
    Docker,
    Thief,
    Pike,
    Banker,
    Racer,
};

/// A prop is carried like a gun but never fired.
enum class Arms { None, SingleShots, Bursts, Prop };

struct PersonOutfit {
    PersonLook look = PersonLook::Guard;
    Arms weapon = Arms::None;
    bool front = true;  ///< Seen from the front.
    int body = 0;       ///< 0 for the look's own, or 1 or 2.
    int hat = 0;        ///< 0 for the look's own, or 1 to 4.
    int headState = 1;  ///< 1 intact, 2 to 5 shot.
};

/// Dresses a newly made animation Anim_N.
void dressPerson(Clip& animation, const PersonOutfit& outfit);

}  // namespace torvane
