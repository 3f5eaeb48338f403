#include "frontend/credits_screen.h"

namespace torvane {

void CreditsScreen::setUp() {
    backButton("mc_0");
    child("boxx").moveBy({root().rd.adjustX / 2, 0});
    // The roll ends once its last line is past the top of the screen, however tall the screen is.
    Clip& extent = child("boxx.extent");
    extent.setHeight(extent.height() + root().rd.adjustY);
}

void CreditsScreen::prog() {
    slideIn();
    Clip& roll = child("boxx");
    roll.moveBy({0, -1.5});
    if (roll.y() < -roll.height()) button("mc_0").press();
    if (takePress("mc_0")) root().changeMenu(MenuScreen::Title);
}

}  // namespace torvane
