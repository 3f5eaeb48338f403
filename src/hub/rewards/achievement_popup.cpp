/*
 * Presents one achievement: setUp marks it as earned in the save and hides the buttons, and a
 * countdown then plays the fanfare, mutes the music and brings the buttons back. Continue leaves
 * the screen, and sharing ends by pressing Continue too, so both go through leave(). The music
 * setting from before is restored when the pop-up is removed, whichever way that happens.
 */
#include "hub/rewards/achievement_popup.h"

#include <algorithm>

#include "hub/rewards/onlookers.h"
#include "platform/settings.h"
#include "platform/social.h"
#include "shell/pieces/drift_particles.h"
#include "stage/fields.h"

namespace torvane {
namespace {

// In frames left
constexpr int muteAt = 189;
// The onlookers and the confetti start at this mark, together with the two sounds that share it.
constexpr int cheerAt = 90;
// A sound plays when the countdown equals its number, so a timer that starts at or below that
// number skips it.
constexpr std::pair<int, Sfx> fanfare[] = {
    {188, Sfx::Achievement}, {187, Sfx::GoButton}, {185, Sfx{276}},        {180, Sfx{274}},
    {120, Sfx{272}},         {cheerAt, Sfx::Paid}, {cheerAt, Sfx::Reward},
};

constexpr DriftStyle risingSparks{.count = 10,
                                  .respawn = {-70, 0, 70, 0},
                                  .start = {-70, -300, 70, 0},
                                  .top = -300,
                                  .launchX = {-8, 8},
                                  .gustX = {-8, 8}};

// Searches the weapon table for one tied to this achievement; leave() uses the answer to choose
// the next screen.
bool unlocksWeapon(int achievement) {
    for (int weapon = 1; weapon <= weaponCount; ++weapon) {
        if (weaponTable(weapon).achievementToUnlock == achievement) return true;
    }
    return false;
}

}  // namespace

void AchievementPopup::setUp() {
    // Takes the request so that it is served once, and keeps the number within the range by which
    // the save and the texts are read.
    aa.achiv = std::clamp(std::exchange(root().fromAchiv, 0), 1, achievementCount);
    userVars().ac[aa.achiv] = true;

    const std::string folder = root().platform().settings().server + "/prod/torvane/achivs/";
    aa.fb_link = folder + numbered("achiv", aa.achiv) + ".html";
    aa.fb_imgUrl = folder + numbered("i", aa.achiv) + ".jpg";

    root().rd.cover(child("bg"));
    child("iconBoxx.boxx").gotoAndStop(aa.achiv);
    driftParticles(child("sparks"), risingSparks);
    write("txxBoxx.boxx_1.txx_*", tx(Text::AchievementEarned, LetterCase::Upper));
    write("txxBoxx.boxx_2.txx_*", root().tx(Section::Achievements, aa.achiv));
    button("mc_1").setUp(Icon::GoOn, tx(Text::Continue));
    button("mc_2").setUp(Icon::Social, tx(Text::Share));
    // The moves are relative, so each one off the screen needs its opposite to bring the buttons
    // back; this one is undone when the countdown ends.
    moveButtons(offScreen);
}

void AchievementPopup::prog() {
    if (aa.timer > 0) playFanfare();
    if (takePress("mc_1")) return leave();
    if (takePress("mc_2")) shareFacebook();
}

void AchievementPopup::playFanfare() {
    --aa.timer;
    // The earlier setting is kept before the music is muted. Until this frame muzMem is empty, and
    // onRemoved then leaves the setting alone.
    if (aa.timer == muteAt) aa.muzMem = std::exchange(root().noMuz, true);
    for (const auto& [framesLeft, sound] : fanfare) {
        if (aa.timer == framesLeft) root().sfxGo(sound);
    }
    if (aa.timer == cheerAt) {
        child<Onlookers>("squad").reactTogether(true);
        child("confetti").play();
    }
    // Happens once, since prog stops calling this method when the timer is at 0.
    if (aa.timer == 0) moveButtons(-offScreen);
}

void AchievementPopup::moveButtons(double down) {
    for (const char* path : {"mc_1", "mc_2"}) child(path).moveBy({0, down});
}

/// However the dialog ends, and also where there is no social network, the player goes on.
void AchievementPopup::shareFacebook() {
    root().trackGA("achievement shared (" + std::to_string(aa.achiv) + ")");
    // With the buttons off the screen, the player can't share again or leave while the dialog is
    // open.
    moveButtons(offScreen);
    const Social::Post post{.title = root().tx(Section::Achievements, aa.achiv),
                            .description = tx(Text::AchievementEarned, LetterCase::Upper),
                            .link = aa.fb_link,
                            .imageUrl = aa.fb_imgUrl};
    // The result is ignored: shared or not, Continue is pressed for the player, and prog then
    // leaves as it would after a tap.
    root().platform().social().share(post, whileOnStage([this](bool) { button("mc_1").press(); }));
}

void AchievementPopup::leave() {
    // An achievement that unlocks a weapon leads to the unlocks first; any other goes to the
    // screen set in fromAchivMenu.
    root().changeMenu(unlocksWeapon(aa.achiv) ? MenuScreen::Unlocks : root().fromAchivMenu);
}

void AchievementPopup::onRemoved() {
    if (aa.muzMem) root().noMuz = *aa.muzMem;
}

void AchievementPopup::expose(Fields& fields) {
    HubScreen::expose(fields);
    fields.add("aa.timer", aa.timer);
    fields.add("aa.achiv", aa.achiv);
    fields.add("aa.muzMem", aa.muzMem);
    fields.add("aa.fb_link", aa.fb_link);
    fields.add("aa.fb_imgUrl", aa.fb_imgUrl);
}

}  // namespace torvane
