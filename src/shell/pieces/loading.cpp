/*
 * Runs the loading screen: it writes the texts, counts a timer down while the magazine fills, and
 * then opens the menu held in `fromGarbage`, which has to be set beforehand.
 */
#include "shell/pieces/loading.h"

#include "stage/fields.h"
#include "stage/random.h"

namespace torvane {

void TipPanel::onFrame(int) {
    if (std::exchange(written_, true)) return;
    label("title_1").aa.txx = tx(Text::Loading);
    write("boxx.txx_*", tx(Text::FirstTip + random().pick(0, 8), LetterCase::Upper));
}

void Transition::onCreated() {
    Screen::onCreated();
    setVisible(true);
    write("txxBoxx.txx_*", "[ " + tx(Text::Loading, LetterCase::Upper) + " ]");
    Clip& background = child("bg");
    background.setScale(background.scaleX() * root().rd.bgScale);
    root().forceGarbage();
}

void Transition::prog() {
    // Each magazine frame lasts about three ticks: a timer of 30 gives frame 1, 28 gives 2, and 1
    // gives 11.
    const int magFrame = roundHalfUp((length - timer_) / 3.0) + 1;
    child("mag").gotoAndStop(magFrame);
    // Ticks only when the frame changes, so the first call, still on frame 1, is silent.
    if (std::exchange(lastMagFrame_, magFrame) != magFrame) root().sfxGo(Sfx::TransitionTick);
    if (--timer_ == 0) root().changeMenu(root().fromGarbage);
}

void Transition::expose(Fields& fields) {
    Screen::expose(fields);
    fields.add("aa.timer", timer_);
}

}  // namespace torvane
