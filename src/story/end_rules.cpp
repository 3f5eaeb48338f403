/*
 * Decides what follows a finished cutscene: either the number of another one, or 0 after sending
 * the root to a mission, the results or a menu. The helpers fill in the root's fields before they
 * ask for the change of place.
 */
#include "story/end_rules.h"

#include "shell/game_root.h"

namespace torvane {
namespace {

void loadMission(GameRoot& root, int mission) {
    root.lvl = mission;
    root.gotoLoadingGameplay();
}

void showResults(GameRoot& root) {
    root.fromWin = WinNews::Fresh;
    root.gotoSubMenu();
}

void goOnToTargetPractice(GameRoot& root) {
    constexpr int targetPractice = 2;
    // Someone who has already won this mission is not sent through it again.
    if (root.userVars.hasWon(targetPractice)) return root.gotoSubMenu();
    root.lvl = targetPractice;
    root.gotoGameplay();
}

/// The last mission is a single shot, so its result is always the same.
void winCampaign(GameRoot& root) {
    root.lvl = 20;
    root.doneObjectives = 1;
    root.doneAccuracy = 100;
    root.doneTime = 3 * ticksPerSecond;
    showResults(root);
}

}  // namespace

int applyEndRule(GameRoot& root, int cutscene) {
    switch (cutscene) {
        case 1: loadMission(root, 1); break;
        case 5: loadMission(root, 5); break;
        case 8: loadMission(root, 13); break;
        case 9: loadMission(root, 14); break;
        case 2:
        case 11: showResults(root); break;
        case 3: goOnToTargetPractice(root); break;
        // Cutscene 10 leads to 12 and 12 to 13, which wins the campaign.
        case 10: return 12;
        case 12: return 13;
        case 13: winCampaign(root); break;
        default: root.gotoSubMenu();
    }
    return 0;
}

}  // namespace torvane
