/*
 * Runs a yes-or-no screen: the base class writes the texts and polls the buttons, and each prompt
 * supplies what Yes does.
 */
#include "frontend/questions.h"

#include "platform/device.h"

namespace torvane {

void Question::setUp() {
    label("title_1").aa.txx = tx(title_);
    write("title_2.txx_*", tx(question_));
    backButton("mc_0");
    yesNoButtons("mc_1", "mc_2");
}

void Question::prog() {
    slideIn();
    // Returning here keeps a No taken in the same frame from changing the menu after Yes has
    // acted.
    if (takePress("mc_1")) return onYes();
    if (takePress("mc_2") || takePress("mc_0")) root().changeMenu(afterNo_);
}

void QuitPrompt::onYes() {
    root().device().exit();
}

void ErasePrompt::onYes() {
    root().clearGame();
    root().trackGA("Game erased");
}

}  // namespace torvane
