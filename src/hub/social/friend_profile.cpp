/*
 * Fills the screen once in setUp from the friend that the root's fromFriendView picks; after that
 * prog only slides it into place and watches the back button. The tallies take a save record, so
 * the friend's levels are put into one, while rivalry compares the friend with the player's own
 * record to word a notice. An empty notice hides the alert box.
 */
#include "hub/social/friend_profile.h"

#include "hub/map/friend_marker.h"
#include "hub/rewards/progress_bar.h"
#include "shell/text/unicode.h"

namespace torvane {

void FriendProfile::setUp() {
    GameRoot& game = root();
    // Friends are numbered from 1. Any other number, 0 included, shows an empty Friend.
    const bool known = game.fromFriendView >= 1 && game.fromFriendView <= game.fb.friendsTot();
    const Friend shown = known ? game.fb[game.fromFriendView] : Friend{};
    fillBars(shown);
    label("title_1").aa.txx = tx(Text::FriendProfile);
    backButton("mc_0");

    const std::string notice = rivalry(shown);
    write("txxBoxx.txx_*_1", toUpper(shown.facebookName));
    write("txxBoxx.txx_*_2", tx(Text::Cash, LetterCase::Upper) + " :");
    write("txxBoxx.txx_*_3", notice);
    write("cashBoxx.txx", std::to_string(shown.cash));
    child("alertBoxx").setVisible(!notice.empty());
    if (shown.pic) showPortrait(child("fbBox"), shown.pic);

    game.trackGA("Friend profile clicked");
    setY(-800);
}

void FriendProfile::fillBars(const Friend& shown) {
    // Only the levels are copied: a tally that read another field would see its default and not
    // the friend's value.
    SaveRecord progress;
    progress.lvl = shown.lvl;
    child<ProgressBar>("mc_1").show(Text::StarsTotal, starTally(progress));
    child<ProgressBar>("mc_2").show(Text::MissionsTotal, missionTally(progress, 1, lastCampaignMission, 1));
    child<ProgressBar>("mc_3").show(Text::StagesTotal,
                                    missionTally(progress, firstSpecialStage, lastSpecialStage, 1));
}

std::string FriendProfile::rivalry(const Friend& shown) const {
    const int beatenNb = shown.missionsAheadOf(userVars());
    if (beatenNb == 0) return {};
    std::string text = tx(Text::FriendAhead) + '\n' + tx(Text::FriendAheadCount);
    text = replaceFirst(text, "99", std::to_string(beatenNb));
    if (beatenNb == 1) text = replaceFirst(text, "stages", "stage");
    // The name goes in last, since it may hold one of the other markers.
    return replaceFirst(text, "This friend", toUpper(shown.facebookName));
}

void FriendProfile::prog() {
    setY(approach(y(), 0, 0.4));
    if (takePress("mc_0")) root().changeMenu(MenuScreen::WorldMap);
}

}  // namespace torvane
