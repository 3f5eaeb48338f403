/*
 * Takes a screen from hidden, through one setUp(), to prog() on each later run, and gives
 * subclasses their shared slide-in and standard buttons.
 */
#include "shell/screen.h"

#include <cmath>

#include "stage/numbers.h"

namespace torvane {

void Screen::onCreated() {
    setVisible(false);
    attach("prog", [this] { run(); });
}

void Screen::run() {
    // The flag turns true before setUp() is entered, so ready() already answers true inside it.
    if (!std::exchange(ready_, true)) return setUp();
    setVisible(true);
    prog();
}

void Screen::onBack() {
    if (Button* leave = find<Button>("mc_0")) leave->press();
}

void Screen::slideIn(double start) {
    // Only the first call uses `start`; later ones carry on from the current position.
    if (!std::exchange(sliding_, true)) setX(start);
    // Coming fully to rest keeps the picture sharp.
    setX(std::abs(x()) < 0.05 ? 0 : approach(x(), 0, 0.4));
}

void Screen::backButton(std::string_view path) {
    button(path).setUp(Icon::Close).pinTo(Corner::TopLeft);
}

void Screen::optionsButton(std::string_view path) {
    button(path).setUp(Icon::Options).pinTo(Corner::TopRight);
}

void Screen::yesNoButtons(std::string_view yesPath, std::string_view noPath) {
    button(yesPath).setUp(Icon::Yes, tx(Text::Yes));
    button(noPath).setUp(Icon::No, tx(Text::No));
}

}  // namespace torvane
