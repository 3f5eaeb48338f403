#include "frontend/credits_screen.h"

namespace torvane {

namespace {

constexpr int headingCount = 8;  ///< The last is the thanks at the foot.
constexpr int squadCount = 3;
constexpr int castCount = 4;

}  // namespace

void CreditsScreen::setUp() {
    backButton("mc_0");
    writeRoll();
    child("boxx").moveBy({root().rd.adjustX / 2, 0});
    // The roll ends once its last line is past the top of the screen, however tall the screen is.
    Clip& extent = child("boxx.extent");
    extent.setHeight(extent.height() + root().rd.adjustY);
}

/// The headings and the names of the cast in the player's language; the makers' names stay as they are.
void CreditsScreen::writeRoll() const {
    for (int heading = 1; heading < headingCount; ++heading)
        write(numbered("boxx.heading_*", heading),
              tx(Text::FirstCreditsHeading + (heading - 1), LetterCase::Upper));
    write("boxx.thanks_*", tx(Text::FirstCreditsHeading + (headingCount - 1)));
    for (int member = 1; member <= squadCount; ++member)
        write(numbered("boxx.cast_*", member), tx(Text::FirstMemberName + (member - 1)));
    for (int person = 1; person <= castCount; ++person)
        write(numbered("boxx.cast_*", squadCount + person), tx(Text::FirstCastName + (person - 1)));
}

void CreditsScreen::prog() {
    slideIn();
    Clip& roll = child("boxx");
    roll.moveBy({0, -1.5});
    if (roll.y() < -roll.height()) button("mc_0").press();
    if (takePress("mc_0")) root().changeMenu(MenuScreen::Title);
}

}  // namespace torvane
