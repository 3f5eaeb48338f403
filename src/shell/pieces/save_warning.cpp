/*
 * Keeps the warning strip written in the current language, in front of its siblings, and gliding
 * towards its resting place or back above the screen. All of this happens in one handler that is
 * attached on creation.
 */
#include "shell/pieces/save_warning.h"

#include "shell/game_root.h"
#include "shell/text/unicode.h"

namespace torvane {
namespace {

constexpr double aboveTheScreen = -120;
constexpr double glide = 0.3;

}  // namespace

void SaveWarning::onCreated() {
    setPassThrough(true);
    setY(aboveTheScreen - root().rd.adjustY);
    attach("prog", [this] { prog(); });
}

void SaveWarning::prog() {
    GameRoot& game = root();
    // `written_` starts empty, so the first run writes the texts; later runs do so only after a
    // change of language.
    if (written_ != game.langue) {
        written_ = game.langue;
        write("boxx.txx_*_1", tx(Text::SaveFailingTitle, LetterCase::Upper));
        write("boxx.txx_*_2", tx(Text::SaveFailingText));
    }
    // Nothing is saved during a mission or a cutscene, and nothing there may be covered.
    const bool inTheWay = game.gotoPlace == Place::Mission || game.gotoPlace == Place::Cutscene;
    setVisible(!inTheWay);
    if (parent() && depth() + 1 < static_cast<int>(parent()->children().size())) bringToFront();

    const double target = (inTheWay ? aboveTheScreen : 0) - game.rd.adjustY;
    // Covers 0.3 of what is left each time: with no adjustment, -120 becomes -84, then -58.8.
    setY(y() + (target - y()) * glide);
}

}  // namespace torvane
