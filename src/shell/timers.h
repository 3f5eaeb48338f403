#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shell/save/save_record.h"
#include "stage/numbers.h"

namespace torvane {

class Fields;
class GameRoot;

/// The clocks that run on real time: stamina, weapon upgrades and the adverts' cool-downs. They count
/// frames, live in the save record, and are credited with the time that the game's server says has passed.
class Timers {
public:
    static constexpr int staminaTimerSt = staminaPointFrames;
    static constexpr int watchAdTimerSt = advertRestFrames;

    explicit Timers(GameRoot& root) : root_(root) {}

    /// As the played record is put away: what was counted live goes into its stamp.
    void putAway();
    /// At the main menu: the next answer of the server also credits stamina.
    void restart();
    void tick();
    void onAppSwitched();

    /// Asks the server for the time.
    void checkTimeStamp();
    /// Moves the running upgrades on, landing those that finish.
    void upgradesCheck(double frames);
    /// Finishes the weapon's running upgrade now, if it has one.
    void landUpgrade(int weapon);
    /// Takes a point, if there is one, and books the reminder for when all are back.
    void spendStamina();

    void expose(Fields& fields);

private:
    struct State {
        bool staminaUpdate = true;  ///< Stamina has yet to be credited for the time away.
        std::int64_t timeStamp = 0;
        double unstamped = 0;   ///< Frames counted live since the stored stamp last moved.
        bool refusing = false;  ///< The latest answer claimed time that was not credited.
        int timersDropNb = ticksPerSecond;
        int fpsCheck_frames = 0;
        std::int64_t fpsCheck_prevTimer = 0;
        int fpsCheck_framerate = 0;
    };

    void regenerateStamina(double frames);
    bool showsLiveTimers() const;
    bool mayLandUpgrades() const;
    void stepLive();
    void stampSecond();
    void showStamina();
    void timersDrop();
    int framesPerBackgroundTick();
    void stampLoaderCompleted(const std::optional<std::string>& reply);
    void noteRefused(std::int64_t serverSays, std::int64_t deviceSays, std::int64_t passed);
    void dropTimers(double frames, bool landUpgrades = true);

    GameRoot& root_;
    State state_;
    int latestRequest_ = 0;
};

}  // namespace torvane
