/*
 * Offers to link the game to an account, and carries a stored game on to the hub. stade_ holds the
 * current step: the cloud's callbacks and the buttons change it, and prog() runs the time-out and
 * shows the box that fits. The same screen serves two places, so most exits depend on inHub(). A
 * wait ends through a callback or when timer_ reaches 0.
 */
#include "frontend/connect_screen.h"

#include "shell/text/unicode.h"
#include "stage/fields.h"
#include "stage/numbers.h"

namespace torvane {
namespace {

constexpr int timeOut = 10 * ticksPerSecond;
constexpr int openingCutscene = 1;

}  // namespace

void ConnectScreen::setUp() {
    setUpBoxes();
    stade_ = Step::Offering;
    if (!inHub() && root().hasStoredGame()) resumeStoredGame();
}

// The stored game is loaded first, because facebookID is read from it. When the link is still
// unsettled the hub has to wait, until the record settles or the time runs out.
void ConnectScreen::resumeStoredGame() {
    root().loadGo();
    if (!userVars().facebookID.empty()) root().cloud.loadVarsStart();
    // A link that was cut short may still have a question for the player.
    if (root().cloud.unsettled()) return wait(Step::Resuming);
    root().gotoSubMenu();
}

void ConnectScreen::setUpBoxes() {
    backButton("mc_0");
    label("boxx_1.title_1").aa.txx = tx(Text::ConnectTitle);
    write("boxx_1.title_2.txx_*", tx(Text::ConnectText, LetterCase::Upper));
    button("boxx_1.mc_1").setUp(Icon::Yes, tx(Text::Connect));
    button("boxx_1.mc_2").setUp(Icon::No, tx(Text::NotNow));
    button("boxx_1.mc_3").setUp(Icon::No, tx(Text::NeverAsk));

    label("boxx_2.title_1").aa.txx = tx(Text::ExistingGameTitle);
    write("boxx_2.title_2.txx_*", tx(Text::ExistingGameQuestion, LetterCase::Upper));
    button("boxx_2.mc_1").setUp(Icon::GoOn, tx(Text::LoadCloudGame));
    button("boxx_2.mc_2").setUp(Icon::PreviousRoom, tx(Text::KeepThisGame));
}

void ConnectScreen::prog() {
    slideIn(-offScreen);
    if (takePress("mc_0")) return leave();
    if (takePress("boxx_1.mc_1")) connect();
    if (takePress("boxx_1.mc_2")) return goOnUnlinked();
    if (takePress("boxx_1.mc_3")) {
        userVars().facebookNeverAsk = true;
        // The check for mc_2 has already run in this frame, so the press is picked up by a later
        // prog(), which then leaves through goOnUnlinked().
        button("boxx_1.mc_2").press();
    }
    typeStatus();
    runWait();
    pollChoice();
}

void ConnectScreen::connect() {
    wait(Step::SigningIn);
    root().cloud.facebookLogin();
}

void ConnectScreen::wait(Step step) {
    stade_ = step;
    timer_ = timeOut;
}

void ConnectScreen::onExistingGame(const SaveRecord& cloudGame) {
    cloudGame_ = cloudGame;
    stade_ = Step::Choosing;
}

void ConnectScreen::pollChoice() {
    if (stade_ != Step::Choosing) return;
    // cloudGame_ is set here: onExistingGame() fills it and is the one place that enters Choosing.
    if (takePress("boxx_2.mc_1")) return root().cloud.loadCloudGame(*cloudGame_);
    if (takePress("boxx_2.mc_2")) root().cloud.keepLocalGame();
}

// Outside the hub the settled record is enough to go on. In the hub the screen starts a fresh
// wait, which onFriendsLoaded() ends.
void ConnectScreen::onOwnRecordSettled() {
    if (!inHub()) return root().gotoSubMenu();
    wait(Step::Syncing);
}

void ConnectScreen::onFriendsLoaded() {
    // After the screen has given up, the player's own choice stands.
    if (waiting()) button("boxx_1.mc_2").press();
}

void ConnectScreen::onBack() {
    if (!inHub()) Screen::onBack();
}

void ConnectScreen::leave() {
    if (!inHub()) return root().changeMenu(MenuScreen::Title);
    root().fromAskConnect = false;
    root().changeMenu(MenuScreen::HubStart);
}

// The flag is cleared as it is read, so it steers one exit only: a player who was asked returns to
// headquarters, another goes to the map.
void ConnectScreen::goOnUnlinked() {
    if (!inHub()) return root().gotoCutscene(openingCutscene);
    const bool wasAsked = std::exchange(root().fromAskConnect, false);
    root().changeMenu(wasAsked ? MenuScreen::Headquarters : MenuScreen::WorldMap);
}

// Signing in has succeeded once facebookID is filled; the next step then starts with a full timer.
// At 30 ticks a second a wait lasts 300 frames. When it runs out, Resuming goes on to the hub
// regardless, while the other steps return to the offer with a message.
void ConnectScreen::runWait() {
    if (stade_ == Step::SigningIn && !userVars().facebookID.empty()) {
        wait(inHub() ? Step::Syncing : Step::Reading);
        root().cloud.loadVarsStart();
    }
    const bool waiting = this->waiting();
    if (waiting && --timer_ == 0) {
        if (stade_ == Step::Resuming) return root().gotoSubMenu();
        stade_ = Step::Offering;
        showStatus(Text::NoAnswer);
    }
    child("boxx_1").setVisible(stade_ == Step::Offering);
    child("boxx_2").setVisible(stade_ == Step::Choosing);
    child("waitBoxx").setVisible(waiting && timer_ > 0);
}

bool ConnectScreen::waiting() const {
    return stade_ != Step::Offering && stade_ != Step::Choosing;
}

/// Each step of the chain is news, and the time-out waits for the next one: a long list of friends loads
/// under it.
void ConnectScreen::showStatus(Text status) {
    if (waiting() && timer_ > 0) timer_ = timeOut;
    const std::string line = "[ " + tx(status, LetterCase::Upper) + " ]";
    // Typing restarts only when the text changes; a repeated status still renews the time-out
    // above.
    if (std::exchange(logTxx_, line) != line) logTxxLength_ = 1;
}

// Shows 1, 3, 5 and so on characters, two more each frame, until the prefix is as long as the
// whole line. Comparing sizes in bytes works for any script, as both strings are cut from the same
// text.
void ConnectScreen::typeStatus() {
    const std::string shown = textPrefix(logTxx_, logTxxLength_);
    write("logTxx.txx_*", shown);
    if (shown.size() < logTxx_.size()) logTxxLength_ += 2;
}

void ConnectScreen::expose(Fields& fields) {
    Screen::expose(fields);
    fields.add("aa.stade", stade_);
    fields.add("aa.timer", timer_);
    fields.add("aa.logTxx", logTxx_);
}

}  // namespace torvane
