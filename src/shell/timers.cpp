#include "shell/timers.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/clock.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "shell/game_root.h"
#include "shell/progression.h"
#include "shell/sound/sound_controller.h"
#include "stage/fields.h"
#include "stage/stage.h"
#include "stage/text_field.h"

namespace torvane {
namespace {

/// The app ticks 9 times a second in the background.
constexpr double framesPerTickInBackground = 10.0 / 3;
constexpr int tutorialWeapon = 7;
/// A time service that runs further ahead of the device's own clock than any time zone or drift explains is
/// broken or forged, and one such answer would finish every clock at once.
constexpr std::int64_t mostSecondsAheadOfDevice = 24 * 3600;

/// The seconds in "time=1700000000".
std::optional<std::int64_t> parseTime(std::string_view reply) {
    const auto trim = [](std::string_view text) {
        text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
        return text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    };
    constexpr std::string_view prefix = "time=";
    constexpr std::int64_t latestBelievable = 100'000'000'000;
    if (!trim(reply).starts_with(prefix)) return std::nullopt;

    const std::string_view digits = trim(trim(reply).substr(prefix.size()));
    std::int64_t seconds = 0;
    const char* const end = std::from_chars(digits.data(), digits.data() + digits.size(), seconds).ptr;
    if (end != digits.data() + digits.size() || seconds <= 0 || seconds > latestBelievable)
        return std::nullopt;
    return seconds;
}

}  // namespace

void Timers::restart() {
    state_ = {};
    ++latestRequest_;  // An answer still on its way was meant for the record that has just been put away.
}

void Timers::putAway() {
    while (state_.unstamped >= ticksPerSecond) stepLive();
}

void Timers::tick() {
    if (root_.gotoPlace > Place::MainMenu) {
        const double frames = root_.muzsfx().mobileAppOn ? 1 : framesPerTickInBackground;
        regenerateStamina(frames);
        state_.unstamped += frames;
        // Where the timers drop live they move the stamp themselves, a second each 31 frames; the frame
        // over waits here until it makes up a second of its own.
        const double ahead = showsLiveTimers() ? 2 * ticksPerSecond : ticksPerSecond;
        while (state_.unstamped >= ahead) stepLive();
    }
    showStamina();
    if (showsLiveTimers()) timersDrop();
}

bool Timers::showsLiveTimers() const {
    return root_.shows(Place::Hub, MenuScreen::Armory) || root_.shows(Place::Hub, MenuScreen::Shop);
}

/// Whether an upgrade may land here, with its toast: where the game asks for the time.
bool Timers::mayLandUpgrades() const {
    for (const MenuScreen screen : {MenuScreen::Outside, MenuScreen::Headquarters, MenuScreen::Lounge,
                                    MenuScreen::Loadout, MenuScreen::Armory, MenuScreen::Shop}) {
        if (root_.shows(Place::Hub, screen)) return true;
    }
    return false;
}

/// The stored stamp keeps in step with the seconds that the clocks count live, wherever they are, so that
/// the server's next answer credits only the time that nothing has counted yet.
void Timers::stepLive() {
    state_.unstamped -= ticksPerSecond;
    dropTimers(ticksPerSecond, mayLandUpgrades());
    stampSecond();
}

/// A record that has never heard from the time service has no stamp to keep in step.
void Timers::stampSecond() {
    SaveRecord& save = root_.userVars;
    if (save.timeStamp == 0) return;
    ++save.timeStamp;
    if (save.deviceTimeStamp != 0) ++save.deviceTimeStamp;
}

void Timers::onAppSwitched() {
    state_.timersDropNb = 3 * ticksPerSecond;
}

void Timers::regenerateStamina(double frames) {
    SaveRecord& save = root_.userVars;
    if (save.stamina < fullStamina) {
        save.staminaTimer -= frames;
        if (save.staminaTimer < 0) {
            save.staminaTimer += staminaTimerSt;
            ++save.stamina;
        }
    }
    if (save.stamina >= fullStamina) save.staminaTimer = staminaTimerSt;
}

void Timers::showStamina() {
    const Clip* counter = root_.find(root_.gotoPlace == Place::Mission ? "interr.gameplay.staminaBoxx"
                                                                       : "submenuu.boxx.staminaBoxx");
    if (!counter) return;
    const SaveRecord& save = root_.userVars;
    counter->child<TextField>("txx_1").setText(timerSeqGo(save.staminaTimer, ClockFormat::Minutes));
    counter->child<TextField>("txx_2").setText('x' + std::to_string(save.stamina));
    counter->child("boxx").gotoAndStop(save.stamina + 1);
}

/// Where the player watches the timers they also run live. The stored time moves along with them, so that
/// the server's next answer does not credit the same seconds again.
void Timers::timersDrop() {
    if (state_.timersDropNb > 0) {
        state_.timersDropNb -= root_.muzsfx().mobileAppOn ? 1 : framesPerBackgroundTick();
        return;
    }
    state_.timersDropNb = ticksPerSecond;
    state_.unstamped = std::max(0.0, state_.unstamped - ticksPerSecond);
    dropTimers(ticksPerSecond);
    stampSecond();
}

/// Some devices all but stop an app in the background.
int Timers::framesPerBackgroundTick() {
    ++state_.fpsCheck_frames;
    const std::int64_t now = root_.platform().clock().millisecondsSinceLaunch();
    if (const std::int64_t elapsed = now - state_.fpsCheck_prevTimer; elapsed >= 1000) {
        state_.fpsCheck_framerate = roundHalfUp(std::exchange(state_.fpsCheck_frames, 0) * 1000.0 / elapsed);
        state_.fpsCheck_prevTimer = now;
    }
    return state_.fpsCheck_framerate > 2 ? 1 : 15;
}

void Timers::checkTimeStamp() {
    const int request = ++latestRequest_;
    root_.platform().http().get("/prod/jw/time.php",
                                root_.whileOnStage([this, request](std::optional<std::string> reply) {
                                    if (request == latestRequest_) stampLoaderCompleted(reply);
                                }));
}

/// Only time that has passed on every clock the game can see is credited. While the game runs, its own
/// frames have counted what they could, and an answer adds what they missed; since the stamps, both the
/// server and this device's clock must agree on what has passed. Neither stamp ever moves back, so a clock
/// set back and then set right credits the same hour once.
void Timers::stampLoaderCompleted(const std::optional<std::string>& reply) {
    const auto now = reply ? parseTime(*reply) : std::nullopt;
    if (!now) return;
    SaveRecord& save = root_.userVars;
    const std::int64_t device = root_.platform().clock().unixSeconds();
    if (*now > device + mostSecondsAheadOfDevice) {
        return root_.log().error("the time service answered " + std::to_string(*now) +
                                 ", too far ahead of this device's clock to be believed");
    }
    state_.timeStamp = *now;
    if (save.timeStamp == 0) {
        // The first answer of a record credits nothing. The later of the two clocks is the stamp, so that
        // neither can claim the time before it afterwards.
        save.timeStamp = std::max(*now, device);
        save.deviceTimeStamp = device;
        state_.unstamped = 0;
        state_.staminaUpdate = false;
        return;
    }

    // A record from an older build kept only the server's stamp, which the device's clock then stood near.
    const std::int64_t deviceBefore = save.deviceTimeStamp != 0 ? save.deviceTimeStamp : save.timeStamp;
    const std::int64_t serverSays = *now - save.timeStamp;
    const std::int64_t deviceSays = device - deviceBefore;
    const std::int64_t passed = std::max<std::int64_t>(0, std::min(serverSays, deviceSays));
    save.timeStamp += passed;
    save.deviceTimeStamp = std::max<std::int64_t>(device, 1);
    noteRefused(serverSays, deviceSays, passed);

    // The frames that were counted live but not yet as a whole second are part of what has passed.
    const double frames = static_cast<double>(passed) * ticksPerSecond;
    const double counted = std::min(frames, state_.unstamped);
    state_.unstamped -= counted;
    dropTimers(frames);
    // Only the first answer reaches stamina, which counts for itself while the game runs.
    if (std::exchange(state_.staminaUpdate, false)) save.staminaTimer -= frames - counted;
    save.staminaTimer = std::clamp<double>(save.staminaTimer, -longestTimer, staminaTimerSt);
}

/// Once for each stretch of answers that claim time the other clock does not confirm.
void Timers::noteRefused(std::int64_t serverSays, std::int64_t deviceSays, std::int64_t passed) {
    constexpr std::int64_t roundingSlack = 2;
    const std::int64_t claimed = std::max(serverSays, deviceSays);
    const bool refuses = claimed - passed > roundingSlack || serverSays < -roundingSlack;
    if (!refuses || std::exchange(state_.refusing, true)) {
        state_.refusing = refuses;
        return;
    }
    if (serverSays < 0) {
        return root_.log().info("the time service's answer lies " + std::to_string(-serverSays) +
                                " s before the time already counted; nothing is credited");
    }
    root_.log().info("the time service counts " + std::to_string(serverSays) + " s and this device's clock " +
                     std::to_string(deviceSays) + " s since the last answer; only " + std::to_string(passed) +
                     " s are credited");
}

/// No timer ends up longer than it was when it started, whatever a damaged record says.
void Timers::dropTimers(double frames, bool landUpgrades) {
    for (WeaponRecord& weapon : root_.userVars.wp) {
        if (weapon.upgradeTimerStart > 0)
            weapon.upgradeTimer = std::min(weapon.upgradeTimer, weapon.upgradeTimerStart);
    }
    if (landUpgrades) {
        upgradesCheck(frames);
    } else {
        // Where no toast may show, an upgrade waits a frame short of its end.
        for (WeaponRecord& weapon : root_.userVars.wp) {
            if (weapon.upgradeTimer > 0) weapon.upgradeTimer = std::max(1.0, weapon.upgradeTimer - frames);
        }
    }
    // A cool-down that ran out long ago stays a large negative number, which the record can still hold.
    for (double& coolDown : root_.userVars.watchAdTimer)
        coolDown = std::clamp<double>(coolDown - frames, -longestTimer, watchAdTimerSt);
}

void Timers::upgradesCheck(double frames) {
    SaveRecord& save = root_.userVars;
    WeaponRecord& lesson = save.wp[tutorialWeapon];
    if (save.tuto[armoryTutorial] != Tutorial::Done && lesson.upgradeTimer > 0 &&
        lesson.level[Stat::Capacity] == 1) {
        lesson.upgradeTimer = 1;
    }
    for (int weapon = 1; weapon <= weaponCount; ++weapon) {
        double& timer = save.wp[weapon].upgradeTimer;
        if (timer > 0 && timer <= frames) {
            landUpgrade(weapon);
        } else if (timer > 0) {
            timer -= frames;
        }
    }
}

void Timers::landUpgrade(int weapon) {
    WeaponRecord& record = root_.userVars.wp[weapon];
    if (record.upgradeTimer <= 0) return;
    record.upgradeTimer = 0;
    if (record.upgradeWhat == Stat::None) return;

    int& level = record.level[record.upgradeWhat];
    level = std::min(level + 1, weaponTable(weapon).lastLevel(record.upgradeWhat));
    root_.fromWeaponUpgraded = weapon;
    if (root_.stage().canMake("gunUpgradedAnim")) root_.add("gunUpgradedAnim", "gunUpgradedAnim");
}

void Timers::spendStamina() {
    int& stamina = root_.userVars.stamina;
    stamina = std::max(0, stamina - 1);
    // A bonus can leave the player with more than a full count, and then there is nothing to announce.
    if (stamina >= fullStamina) return;

    constexpr int graceSeconds = 120;
    const int refillSeconds = std::max(0, fullStamina - stamina) * staminaTimerSt / ticksPerSecond;
    Notifications& notifications = root_.platform().notifications();
    notifications.cancelAll();
    notifications.schedule({100,
                            refillSeconds + graceSeconds,
                            "Stamina is refilled!",
                            "The squad is ready to attack.",
                            "Play now",
                            {50, "Torvane", "ONE_DAY"}});
}

void Timers::expose(Fields& fields) {
    fields.add("staminaUpdate", state_.staminaUpdate);
    fields.add({"timeStamp", [this] { return static_cast<double>(state_.timeStamp); }});
    fields.add("timersDropNb", state_.timersDropNb);
    fields.add("fpsCheck_frames", state_.fpsCheck_frames);
    fields.add("fpsCheck_framerate", state_.fpsCheck_framerate);
    fields.add({"staminaTimerSt", [] { return 1.0 * staminaTimerSt; }});
    for (const char* supply : {"cash", "gold", "stamina", "hints"}) {
        fields.add({std::string("watchAdTimerSt_") + supply, [] { return 1.0 * watchAdTimerSt; }});
    }
}

}  // namespace torvane
