/*
 * Shows friends who have won the mission on a card, one after another. run() finds a first friend,
 * starts the card and counts down to the next, with lvlFriend_ at 0 while nobody has been found.
 * The current frame serves as state: at Away, the friend in lvlFriend_ is still to be presented.
 */
#include "hub/map/friend_box.h"

#include "hub/map/friend_marker.h"
#include "shell/game_root.h"
#include "shell/text/unicode.h"
#include "shell/widgets/button.h"
#include "stage/random.h"

namespace torvane {
namespace {

enum BoxFrame { Away = 1, Arriving = 2, AboutToShow = 4, Showing = 10, Standing = 23 };

constexpr int framesForEach = 3 * ticksPerSecond;

}  // namespace

void FriendBox::run(int mission) {
    mission_ = mission;
    if (takePress("mc_1")) closed_ = true;
    // A total of 0 ends here too, before passOn() could divide by it.
    if (lvlFriend_ > root().fb.friendsTot()) lvlFriend_ = 0;
    if (lvlFriend_ == 0) search();
    if (lvlFriend_ != 0 && !closed_) {
        // Back from a friend's profile, the box moves on at once.
        if (currentFrame() == AboutToShow && std::exchange(root().fromFriendView, 0) != 0)
            nextFriendTimer_ = 1;
        if (currentFrame() == Away && (root().fb[lvlFriend_].pic || root().fb.picturesSettled())) present();
        if (nextFriendTimer_ > 0 && --nextFriendTimer_ == 0) passOn();
    }
    setVisible(!closed_ && currentFrame() >= Showing);
    child("mc_1").setVisible(currentFrame() == Standing);
}

void FriendBox::rewind() {
    gotoAndStop(Away);
    setVisible(false);
    lvlFriend_ = nextFriendTimer_ = 0;
    closed_ = false;
}

bool FriendBox::hasWon(int number) const {
    return number > 0 && root().fb[number].lvl[mission_] > missionOpen;
}

void FriendBox::search() {
    const int count = root().fb.friendsTot();
    if (userVars().facebookID.empty() || count <= 0) return;
    // One random try a frame: 0 or a friend who has not won leaves lvlFriend_ at 0, and the next
    // run() tries again.
    if (const int number = random().pick(0, count); hasWon(number)) lvlFriend_ = number;
}

void FriendBox::present() {
    const Friend& shown = root().fb[lvlFriend_];
    gotoAndPlay(Arriving);
    nextFriendTimer_ = framesForEach;
    showPortrait(*this, shown.pic);
    button("mc_1").setUp(Icon::No);
    write("boxx.txx_*_1", toUpper(shown.facebookName));
    write("boxx.txx_*_2", tx(Text::Result, LetterCase::Upper) + " :");
    write("boxx.txx_*_3", tx(Text::Cash, LetterCase::Upper) + " :");
    write("boxx.txx_*_4", "$ " + std::to_string(shown.cash));
    child("boxx.stars").gotoAndStop(shown.lvl[mission_] + 1);
}

void FriendBox::passOn() {
    int next = lvlFriend_;
    do {
        // Numbers wrap round: with 5 friends, 4 leads to 5 and 5 to 1. The walk ends at the friend
        // on show if no other has won.
        next = next % root().fb.friendsTot() + 1;
    } while (next != lvlFriend_ && !hasWon(next));
    // With nobody else to show, the card stays up and its timer stays at 0.
    if (std::exchange(lvlFriend_, next) != next) gotoAndStop(Away);
}

}  // namespace torvane
