/*
 * Runs Mirel's call and her remarks on targets. While a hint is active, run advances
 * hintOpeningTimer by one and playCall acts on chosen frames; from frame 140 commentOnTarget takes
 * over. run must go on during the pause that the call sets at frame 10, because frame 130 is what
 * lifts it.
 */
#include "gameplay/hud/hints.h"

#include "gameplay/mission.h"
#include "shell/pieces/figure.h"
#include "shell/widgets/caption.h"
#include "stage/text_field.h"

namespace torvane {
namespace {

constexpr std::string_view call = "mirelCbAnim";
constexpr int greetingLine = 319;
/// One line for each HintAction.
constexpr int firstHintLine = 4;
constexpr int lastHintLine = 10;

/// The frames of the call.
enum CallStep { Appear = 1, Ring = 3, Greet = 5, Pause = 10, FallSilent = 112, HangUp = 130, Guide = 140 };

}  // namespace

void Hints::setUp() {
    // The supplies count from 1 and their captions follow one another, so the offset is one less
    // than the number.
    constexpr Text caption = Text::FirstSupply + (static_cast<int>(Supply::Hints) - 1);
    const Clip& button = hudPiece("hints");
    writeStyled(button, "txx_*", root().txType(), root().tx(caption, LetterCase::Upper));
    button.child<TextField>("count").setText('x' + std::to_string(root().userVars.hints));
    dressAsChosen(hudPiece("hints.mirel"), root().userVars, Member::Mirel);
}

void Hints::showButton() {
    hudPiece("hints").setVisible(state().hint.hintsOn && !active());
}

bool Hints::available() const {
    return state().run.playerInControl() && state().hint.hintsOn && !active();
}

void Hints::offer() {
    if (!available()) return;
    root().consecutiveDeath = 0;
    root().pausedd = true;
    root().changeMenu(MenuScreen::HintOffer);
}

bool Hints::calling() const {
    return root().find(call) != nullptr;
}

void Hints::run() {
    if (!active()) return;
    HintState& hint = state().hint;
    // Counting before the call makes the first frame 1, which is Appear. Skipping a number would
    // skip its step.
    playCall(++hint.hintOpeningTimer);

    const bool inControl = state().run.playerInControl();
    state().hud.targetWhat = inControl ? hint.hintTarget : "";
    if (inControl && hint.hintOpeningTimer >= Guide) commentOnTarget();
}

void Hints::appear() {
    Clip& caller = root().add(call, std::string(call));
    dressAsChosen(caller, root().userVars, Member::Mirel);
    // The root keeps what code has added, even when the mission ends under it.
    caller.attach("leave", [&caller, &game = root()] {
        if (game.gotoPlace != Place::Mission) caller.remove();
    });
}

void Hints::playCall(int frame) {
    // Looked up when needed, as the caller does not exist before Appear and is gone after HangUp.
    const auto mouth = [this]() -> Mouth& {
        return root().child(call).child<Mouth>("caller.mirel.head.mouth");
    };
    switch (frame) {
        case Appear: return appear();
        case Ring: return root().sfxGo(Sfx::Hint);
        case Greet: root().dialGo(greetingLine); return mouth().talk();
        case Pause: root().pausedd = true; return;
        case FallSilent: return mouth().hush();
        case HangUp:
            root().resumeUnlessInPanel();
            root().dialOn = 0;
            root().sfxGo(Sfx::Hint);
            return root().child(call).remove();
    }
}

void Hints::commentOnTarget() {
    HintState& hint = state().hint;
    // Nothing is said again until the target or the way to shoot it changes.
    if (hint.hintTarget == hint.hintTargetMem && hint.hintShoot == hint.hintShootMem) return;
    hint.hintTargetMem = hint.hintTarget;
    hint.hintShootMem = hint.hintShoot;

    if (hint.hintTarget.empty()) {
        // Clears a hint line, 4 to 10, and lets any other dialogue finish.
        if (root().dialOn >= firstHintLine && root().dialOn <= lastHintLine) root().dialOn = 0;
        return;
    }
    root().sfxGo(Sfx::Hint);
    const int line = firstHintLine + static_cast<int>(hint.hintShoot) - 1;
    if (std::exchange(hint.dialHintMem, line) != line) root().dialGo(line);
}

}  // namespace torvane
