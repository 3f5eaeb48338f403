// The root's timeline: the boot frames, and one frame for each place.

#include "platform/device.h"
#include "platform/log.h"
#include "shell/game_root.h"
#include "shell/sound/sound_controller.h"
#include "shell/tables.h"
#include "stage/art_library.h"
#include "stage/stage.h"

namespace torvane {
namespace {

// Frames from SplashWait on are resting places: onFrame() compares with >=, so their numeric order
// matters. SplashWait and IntroWait have no setup of their own and just hold the timeline still.
enum RootFrame {
    StartedFrame = 3,
    SplashWait = 18,
    IntroWait = 19,
    MainMenuFrame = 20,
    HubFrame = 40,
    LoadingFrame = 50,
    MissionFrame = 51,
    CutsceneFrame = 52,
};

constexpr int loadingFrames = 4 * ticksPerSecond;

}  // namespace

void GameRoot::onFrame(int frame) {
    // StartedFrame lies below the limit, so the timeline reports the start and plays on through
    // it.
    if (frame >= SplashWait) stop();
    switch (frame) {
        case StartedFrame: return trackGA("Game Started");
        case MainMenuFrame: return mainMenuSetup();
        case HubFrame: return hubSetup();
        case LoadingFrame: return loadingSetup();
        case MissionFrame: return missionSetup();
        case CutsceneFrame: return cutsceneSetup();
    }
}

void GameRoot::goToFrame(int frame) {
    // Both volumes are back at 1 before the new frame's setup can start a sound.
    st_volumMuz = st_volumSfx = 1;
    gotoAndStop(frame);
}

void GameRoot::gotoMainMenu() {
    goToFrame(MainMenuFrame);
}

void GameRoot::gotoSubMenu() {
    goToFrame(HubFrame);
}

void GameRoot::gotoLoadingGameplay() {
    // A cutscene that has just been asked for comes first; its end leads on to the mission.
    if (gotoPlace == Place::Cutscene && cutsceneAskedOn_ == stage().ticks()) return;
    goToFrame(LoadingFrame);
}

void GameRoot::gotoGameplay() {
    // A mission without a level leaves the root on the frame where it is.
    if (!hasLevel(lvl)) return log().error("mission " + std::to_string(lvl) + " has no level to play");
    goToFrame(MissionFrame);
}

void GameRoot::gotoCutscene(int number) {
    cutscene = number;
    cutsceneAskedOn_ = stage().ticks();
    goToFrame(CutsceneFrame);
}

void GameRoot::clearGame() {
    cloud.eraseCloudGame();
    // The stored record goes and liveIsStored_ falls before flush(); with the flag still up,
    // flush() would copy the live record straight back into user_.
    user_.userVars.reset();
    liveIsStored_ = false;
    flush();
    // By way of another frame, so that the main menu starts afresh even when it is the place shown.
    goToFrame(IntroWait);
    gotoMainMenu();
}

void GameRoot::forceGarbage() {
    stage().library().trim();
}

void GameRoot::mainMenuSetup() {
    gotoPlace = Place::MainMenu;
    pausedd = false;
    music = Music::Theme;
    cloud.dropChain();
    timers.putAway();
    // Puts a stored live record back into user_ before blanking it, so leaving for the menu keeps
    // progress in memory.
    createNewGame();
    // Assigns the RunState base alone; what the root holds outside it keeps its value.
    static_cast<RunState&>(*this) = {};
    // The player's stored choice wins, then the device's language if it maps to a known one, then
    // the current value.
    langue = user_.langue.value_or(languageOfDevice(device().language()).value_or(langue));
    timers.restart();
    attach("timers", [this] { timers.tick(); });
}

void GameRoot::hubSetup() {
    gotoPlace = Place::Hub;
    pausedd = false;
    dialOn = 0;
}

void GameRoot::loadingSetup() {
    gotoPlace = Place::Loading;
    pausedd = false;
    child("tipBoxx").moveBy({0, rd.adjustY});
    rd.cover(child("tipBg"));

    // The exchange reads the flag and lowers it at once, so one reload silences the sound once and
    // the next ordinary loading does not.
    if (std::exchange(fromReloadGameplay, false)) {
        muzsfx_->stopAll();
        muzsfx_->startTrack(Music::Silence);
    }
    ambiantSfx(Ambience::None);
    sfxGo(Sfx::Loading);
    forceGarbage();

    loadingGameplay_timer_ = loadingFrames;
    child("tipBg").attach("loadingGameplay", [this] { loadingGameplay(); });
}

// Runs once a tick and moves on at the call that finds 0: from a count of 2, two calls count down
// and the third leaves.
void GameRoot::loadingGameplay() {
    if (loadingGameplay_timer_ > 0) {
        --loadingGameplay_timer_;
        return;
    }
    // Detached first because gotoGameplay() may refuse and stay on this frame, where a step still
    // attached would ask again every tick.
    child("tipBg").detach("loadingGameplay");
    gotoGameplay();
}

void GameRoot::missionSetup() {
    gotoPlace = Place::Mission;
    pausedd = false;
    if (auto* script = find<PlaceScript>("mission")) script->enter();
}

void GameRoot::cutsceneSetup() {
    gotoPlace = Place::Cutscene;
    dialOn = 0;
}

}  // namespace torvane
