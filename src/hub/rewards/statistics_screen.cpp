/*
 * Fills nine bars from the save and drops the screen in from above. `setUp` places it 800 above
 * its position, and `prog` eases it down while holding the background still and polling the
 * buttons.
 */
#include "hub/rewards/statistics_screen.h"

#include <cmath>

#include "hub/rewards/progress_bar.h"

namespace torvane {

void StatisticsScreen::setUp() {
    root().starsGo();
    fillBars();
    setUpTopBar();
    label("title_1").aa.txx = tx(Text::Statistics);
    pin("title_1", Corner::TopLeft);
    backButton("mc_0");
    optionsButton("mc_99");
    root().rd.cover(child("bg"));
    root().forceGarbage();
    setY(-800);
}

void StatisticsScreen::fillBars() {
    const SaveRecord& save = userVars();
    const std::pair<Text, Tally> bars[] = {
        {Text::StarsTotal, starTally(save)},
        {Text::MissionsTotal, missionTally(save, 1, lastCampaignMission, 1)},
        {Text::StagesTotal, missionTally(save, firstSpecialStage, lastSpecialStage, 1)},
        {Text::Achievements, achievementTally(save)},
        {Text::WeaponsTotal, weaponTally(save)},
        {Text::UpgradesTotal, upgradeTally(save)},
        {Text::FirstOutfitsTotal, outfitTally(save, Member::Vorlan)},
        {Text::FirstOutfitsTotal + 1, outfitTally(save, Member::Bram)},
        {Text::FirstOutfitsTotal + 2, outfitTally(save, Member::Mirel)},
    };
    // The order of the table decides the bar: its first entry goes to `mc` number 1.
    int number = 0;
    for (const auto& [caption, tally] : bars)
        child<ProgressBar>(numbered("mc", ++number)).show(caption, tally);
}

void StatisticsScreen::prog() {
    // Within 0.05 of its place the screen snaps to 0, which ends the easing.
    setY(std::abs(y()) < 0.05 ? 0 : approach(y(), 0, 0.4));
    child("bg").setY(root().rd.bgY - y());  // The city stays where it is while the rest drops in.

    if (takePress("mc_0")) {
        // Reading the screen to return to also clears it, so a later visit does not inherit it.
        const MenuScreen from = std::exchange(root().fromStars, MenuScreen::None);
        return root().changeMenu(from == MenuScreen::None ? MenuScreen::HubStart : from);
    }
    pollOptions("mc_99");
}

}  // namespace torvane
