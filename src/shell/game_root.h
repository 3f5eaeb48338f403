#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/input_event.h"
#include "platform/platform.h"
#include "shell/advertising.h"
#include "shell/aids/loop_trace.h"
#include "shell/cloud_link.h"
#include "shell/game_clip.h"
#include "shell/mission_state.h"
#include "shell/run_state.h"
#include "shell/save/stored_record.h"
#include "shell/screen_fit.h"
#include "shell/sound/sound_ids.h"
#include "shell/text/text_table.h"
#include "shell/timers.h"
#include "shell/touches.h"

namespace torvane {

class Screen;
class ScreenContainer;
class SoundController;

/// The root of the stage. Its frames are the app's places, it holds the state that outlives a screen, and
/// it offers the services that everything else stands on.
class GameRoot final : public Clip, public RunState {
public:
    static constexpr std::string_view version = "v 1.0.58";

    /// The platform and the texts must outlive it.
    GameRoot(Platform& platform, const TextTable& texts);

    void handle(const InputEvent& event);

    Platform& platform() const { return platform_; }
    Device& device() const { return platform_.device(); }
    Log& log() const { return platform_.log(); }
    void trackGA(std::string_view event);

    // Places (game_root_places.cpp). A change acts at once: the caller goes on in the new place.

    Place gotoPlace = Place::Boot;
    bool pausedd = false;

    void gotoMainMenu();
    void gotoSubMenu();
    /// The loading screen, and then mission `lvl`.
    void gotoLoadingGameplay();
    void gotoGameplay();
    void gotoCutscene(int number);
    /// Lets go of the art that is not in use.
    void forceGarbage();

    // Screens and device keys (game_root_screens.cpp)

    MenuScreen menuOn = MenuScreen::None;

    void changeMenu(MenuScreen screen);
    /// By way of the transition, for the hub's heavy screens.
    void changeMenuSlowly(MenuScreen screen);
    /// Ends a pause that the game made for itself, unless the player has opened a panel meanwhile.
    void resumeUnlessInPanel();
    bool shows(Place place, MenuScreen screen) const;
    /// Null in a place that has none.
    ScreenContainer* container() const;
    Screen* screen() const;

    // Input

    const ScreenFit rd;
    Touches mTouch;
    bool pressed = false;  ///< Whether the primary pointer is down, and came down on this screen.

    // Texts

    Language langue = Language::English;

    const TextTable& texts() const { return texts_; }
    std::string tx(Text text, LetterCase letterCase = LetterCase::AsWritten) const;
    std::string tx(Section section, int number, LetterCase letterCase = LetterCase::AsWritten) const;
    int txType() const { return textStyleOf(langue); }

    // Sound

    Music music = Music::Silence;  ///< Writing it changes the track, which cuts every other sound.
    bool noMuz = false;
    bool noSfx = false;
    double st_volum = 1;
    double st_volumMuz = 1;  ///< Ducks the music until the next change of place.
    double st_volumSfx = 1;

    enum class Subtitle { Keep = 1, Show = 2 };

    SoundController& muzsfx() const { return *muzsfx_; }
    void sfxGo(Sfx effect, int variants = 1);
    void ambiantSfx(Ambience ambience);
    void dialGo(int line, Subtitle subtitle = Subtitle::Show);

    // The saved game and the settings (game_root_saving.cpp)

    /// The live record. The main menu runs on a fresh one. From loadGo() or saveGo() on it is also the
    /// stored one, and whatever changes in it reaches the device with the next flush.
    SaveRecord userVars;
    int st_qual = 1;  ///< The graphics setting. It is only recorded.

    bool hasStoredGame() const { return user_.userVars.has_value(); }
    /// The record that the player is playing: at the main menu, the one that has been put away.
    SaveRecord& playedRecord();
    void loadGo();
    void saveGo();
    /// Erases the saved game and returns to the main menu.
    void clearGame();
    void saveSoundSettings();
    void chooseLanguage(Language language);

    // Progress

    MissionState mission;
    Timers timers{*this};
    Advertising adverts{*this};
    CloudLink cloud{*this};

    void starsGo();
    /// In the hub: opens the pop-up if an achievement is waiting or has just been earned.
    void achivsCheck();

    // Developer aids (shell/aids/), which the setting `developerAids` turns on

    enum class Quality { Low = 1, Medium, High };

    /// Whether the aids are on: `testing` 2.
    bool testing() const;
    /// What the frame-rate overlay asks the drawing for. It is only recorded: the renderer has one quality.
    Quality quality = Quality::Low;
    LoopTrace trace;

    void expose(Fields& fields) override;

private:
    void onCreated() override;
    void onFrame(int frame) override;
    bool onCue(const Cue& cue, Clip& source) override;
    void onAppEvent(AppEvent event);

    void goToFrame(int frame);
    void mainMenuSetup();
    void hubSetup();
    void loadingSetup();
    void loadingGameplay();
    void missionSetup();
    void cutsceneSetup();

    void backTakeOver(DeviceKey key);
    void pressBack();
    void pressMenu();
    void togglePause();
    Screen* readyScreen() const;

    void createNewGame();
    void flush();
    void showSaving(bool stored);
    static constexpr std::string_view saveWarningName = "saveWarning";

    void exposeConstants(Fields& fields);

    Platform& platform_;
    const TextTable& texts_;
    StoredRecord user_;
    StoredRecord flushed_;
    bool liveIsStored_ = false;
    SoundController* muzsfx_ = nullptr;
    int loadingGameplay_timer_ = 0;
    int saveRetryTimer_ = 0;
    std::int64_t cutsceneAskedOn_ = -1;  ///< The tick.
};

}  // namespace torvane
