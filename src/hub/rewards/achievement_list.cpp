/*
 * Fills a row for each achievement and lets the finger drag the list. In each frame followFinger
 * turns the finger's movement into a speed, and scroll adds that speed to the target position,
 * which the list then approaches. The order matters: a drag takes effect in the same frame only
 * because scroll runs second. Leaving returns to the screen that asked for the list, or to the
 * lounge.
 */
#include "hub/rewards/achievement_list.h"

#include <algorithm>
#include <cmath>

#include "hub/rewards/tallies.h"
#include "shell/star_rules.h"
#include "stage/fields.h"

namespace torvane {
namespace {

constexpr double windowHeight = 350;
// A finger this close to the top or bottom of the screen is ignored.
constexpr double deadEdge = 5;
constexpr double clearDrag = 8;  ///< A move of more than this in a frame shows that the hint has been taken.
/// How far the drag hint's hand reaches right of its place, with a margin to the screen's edge.
constexpr double handReach = 36;
constexpr double narrowHandScale = 0.62;
constexpr double narrowHandReach = 32;

std::optional<Tally> progressTowards(int achievement, const SaveRecord& save) {
    // Capped at the target, so 450 headshots count as 300 towards 300 and as 450 towards 1000.
    const auto headshots = [&](int target) { return Tally{std::min(save.st_headshots, target), target}; };
    switch (achievement) {
        case 1: return headshots(300);
        case 2: return headshots(1000);
        case 9: return missionTally(save, 1, lastCampaignMission, starsPerMission);
        case 10: return missionTally(save, firstSpecialStage, lastSpecialStage, starsPerMission);
        case 16: return starTally(save);
        case 17: return weaponTally(save);
        case 18: return upgradeTally(save);
        case 19: return boughtOutfitTally(save);
        case 20: return paintTally(save);
        // The other achievements show their text without any progress.
        default: return std::nullopt;
    }
}

}  // namespace

void AchievementList::setUp() {
    for (int achievement = 1; achievement <= achievementCount; ++achievement) fillRow(achievement);
    const Tally earned = achievementTally(userVars());
    aa.achivTot = earned.value;
    write("txxBoxx.txx_*_1", tx(Text::Achievements, LetterCase::Upper));
    write("txxBoxx.txx_2", earned.text());

    setUpTopBar(tx(Text::Achievements));
    backButton("mc_0");
    optionsButton("mc_99");
    root().rd.cover(child("bg"));
    // A narrow screen leaves little room beside the ticks: a smaller hand keeps off both the rows and the
    // edge.
    Clip& hand = child("handMove");
    const double right = root().rd.visible.right;
    // With the screen's edge at 480, a hand at 450 would reach 486, so it shrinks and moves to
    // 448.
    if (hand.x() + handReach > right) {
        hand.setScale(narrowHandScale);
        hand.setX(right - narrowHandReach);
    }
}

void AchievementList::fillRow(int achievement) {
    const std::string row = "boxx." + numbered("mc", achievement);
    // Frame 2 shows the row as earned, frame 1 as not yet earned. The inner clip has one frame per
    // achievement.
    child(row).gotoAndStop(userVars().ac[achievement] ? 2 : 1);
    child(row + ".boxx").gotoAndStop(achievement);

    std::string text = std::to_string(achievement) + ".  " + root().tx(Section::Achievements, achievement);
    if (const auto progress = progressTowards(achievement, userVars())) text += ' ' + progress->text();
    write(row + ".txxBoxx.txx_*", text);
}

void AchievementList::prog() {
    followFinger();
    scroll();
    if (takePress("mc_0")) {
        // Emptying the request keeps it from deciding where a later visit leads.
        const MenuScreen from = std::exchange(root().fromAchivList, MenuScreen::None);
        return root().changeMenu(from == MenuScreen::None ? MenuScreen::Lounge : from);
    }
    pollOptions("mc_99");
}

void AchievementList::followFinger() {
    // Forgetting the finger makes the next touch start afresh instead of jumping by the distance
    // between the two. The speed is kept, so the list glides on after release.
    if (!root().pressed) return aa.lastPosiY.reset();
    const double finger = root().mTouch[1].posi.y;
    const Rect& visible = root().rd.visible;
    if (finger <= visible.top + deadEdge || finger >= visible.bottom - deadEdge) return;

    // The first frame of a touch only notes the position, as there is nothing to compare it with.
    // From 200 to 212 the speed becomes 12, which is above 8 and hides the hint.
    if (aa.lastPosiY) {
        aa.speedY = finger - *aa.lastPosiY;
        if (std::abs(aa.speedY) > clearDrag) child("handMove").setVisible(false);
    }
    aa.lastPosiY = finger;
}

void AchievementList::scroll() {
    Clip& list = child("boxx");
    const double wanted = aa.posiY + aa.speedY;
    // The target runs from 0 at the top down to the window's height less the list's: a list 1000
    // high stops at -650. The list must be at least as high as the window, or the clamp's bounds
    // would cross.
    aa.posiY = std::clamp(wanted, windowHeight - list.height(), 0.0);
    // A glide loses a tenth of its speed each frame, 12 becoming 10.8 and then 9.72. When the
    // clamp has cut the move short, the speed drops to 0 so that the list doesn't keep pushing
    // against its end.
    aa.speedY = aa.posiY == wanted ? aa.speedY * 0.9 : 0;
    list.setY(approach(list.y(), aa.posiY, 0.3));
}

void AchievementList::expose(Fields& fields) {
    HubScreen::expose(fields);
    fields.add("aa.posiY", aa.posiY);
    fields.add("aa.speedY", aa.speedY);
    fields.add("aa.achivTot", aa.achivTot);
}

}  // namespace torvane
