/*
 * Offers a choice until mc_1 is pressed, then swaps its parts for a wait box and counts down
 * timer_. When the count runs out, wait pays the reward and leaves through onBack, which presses
 * mc_2, so that prog's own poll of that button makes the change of menu.
 */
#include "hub/social/like_prompt.h"

#include "platform/settings.h"
#include "shell/pieces/drift_particles.h"
#include "stage/fields.h"

namespace torvane {
namespace {

constexpr int reward = 5000;
constexpr double pictureX = 205;

}  // namespace

void LikePrompt::setUp() {
    label("title_1").aa.txx = tx(Text::LikeTitle);
    write("title_2.txx_*", tx(Text::LikeText));
    write("cashBoxx.txx", std::to_string(reward));
    button("mc_1").setUp(Icon::Yes, tx(Text::Ok)).aa.dalink =
        root().platform().settings().links.socialPageInApp;
    button("mc_2").setUp(Icon::No, tx(Text::NotNow));
    dress("imgBoxx.bram", Member::Bram);
    dress("imgBoxx.mirel", Member::Mirel);
    root().ambiantSfx(Ambience::None);
    child("imgBoxx").setX(pictureX - offScreen);
    driftParticles(*this, risingEmbers);
}

void LikePrompt::prog() {
    child("imgBoxx").setX(approach(child("imgBoxx").x(), pictureX, 0.2));
    // Comes before the polls, so that the press made by onBack can be taken further down in the
    // same frame.
    if (stade_ == Step::Waiting) wait();
    if (takePress("mc_1")) stade_ = Step::Waiting;
    if (takePress("mc_2")) root().changeMenu(MenuScreen::Headquarters);
}

void LikePrompt::wait() {
    child("waitBoxx").setVisible(true);
    for (const char* part : {"panel", "title_1", "title_2", "mc_1", "mc_2", "cashBoxx", "imgBoxx"})
        child(part).setVisible(false);
    // Each frame spends one count, and the reward falls due on the frame that finds 0.
    if (timer_-- > 0) return;
    userVars().facebookLike = true;
    addTo(userVars().cash, reward);
    onBack();
}

void LikePrompt::expose(Fields& fields) {
    Screen::expose(fields);
    fields.add("aa.stade", stade_);
    fields.add("aa.timer", timer_);
}

}  // namespace torvane
