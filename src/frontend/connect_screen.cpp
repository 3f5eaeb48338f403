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
    if (!inHub() && root().hasStoredGame()) {
        root().loadGo();
        return root().gotoSubMenu();
    }
    backButton("mc_0");
    label("boxx_1.title_1").aa.txx = tx(Text::ConnectTitle);
    write("boxx_1.title_2.txx_*", tx(Text::ConnectText, LetterCase::Upper));
    button("boxx_1.mc_1").setUp(Icon::Yes, tx(Text::Connect));
    button("boxx_1.mc_2").setUp(Icon::No, tx(Text::NotNow));
    button("boxx_1.mc_3").setUp(Icon::No, tx(Text::NeverAsk));
    stade_ = Step::Offering;
}

void ConnectScreen::prog() {
    slideIn(-offScreen);
    if (takePress("mc_0")) return root().changeMenu(inHub() ? MenuScreen::HubStart : MenuScreen::Title);
    if (takePress("boxx_1.mc_1")) connect();
    if (takePress("boxx_1.mc_2")) return goOnUnlinked();
    if (takePress("boxx_1.mc_3")) {
        userVars().facebookNeverAsk = true;
        button("boxx_1.mc_2").press();
    }
    runWait();
    typeStatus();
}

void ConnectScreen::connect() {
    stade_ = Step::SigningIn;
    timer_ = timeOut;
    showStatus(Text::SigningIn);
}

void ConnectScreen::goOnUnlinked() {
    if (!inHub()) return root().gotoCutscene(openingCutscene);
    const bool wasAsked = std::exchange(root().fromAskConnect, false);
    root().changeMenu(wasAsked ? MenuScreen::Headquarters : MenuScreen::WorldMap);
}

void ConnectScreen::runWait() {
    if (stade_ != Step::Offering && --timer_ == 0) {
        stade_ = Step::Offering;
        showStatus(Text::NoAnswer);
    }
    child("boxx_1").setVisible(stade_ == Step::Offering);
    child("waitBoxx").setVisible(stade_ != Step::Offering);
}

void ConnectScreen::showStatus(Text status) {
    const std::string line = "[ " + tx(status, LetterCase::Upper) + " ]";
    if (std::exchange(logTxx_, line) != line) logTxxLength_ = 1;
}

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
