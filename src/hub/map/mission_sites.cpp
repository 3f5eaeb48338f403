/*
 * Looks up a mission's place names in two constant tables and decides, from stars and wins, which
 * special stages open. openEarnedStages moves a stage from locked to newly opened in the save, and
 * nextPinToReveal then finds the pins in that state, one per call, for a caller that marks them
 * open in turn.
 */
#include "hub/map/mission_sites.h"

namespace torvane {
namespace {

/// Numbers in the text table; 0 for none.
struct PlaceNames {
    int site;
    int district;
};

constexpr std::array<PlaceNames, lastCampaignMission> campaign{{
    {231, 236}, {251, 0},   {237, 256}, {226, 256}, {245, 238}, {247, 238}, {247, 238},
    {247, 238}, {247, 238}, {257, 252}, {248, 239}, {255, 254}, {254, 0},   {232, 0},
    {244, 0},   {229, 0},   {240, 235}, {230, 256}, {256, 0},   {256, 0},
}};

struct SpecialStage {
    int starsUnlock;
    int lvlUnlock;  ///< The mission that must have been won.
    PlaceNames place;
};

// The first row belongs to firstSpecialStage and the rest follow in order, so a row can't be moved
// without changing which mission it describes. The row {36, 10, ...} asks for 36 stars and a win
// in mission 10.
constexpr std::array<SpecialStage, lastSpecialStage - firstSpecialStage + 1> stages{{
    {6, 1, {240, 235}},
    {21, 1, {233, 234}},
    {36, 10, {249, 228}},  // Bottles
    {7, 1, {249, 228}},
    {16, 1, {232, 0}},
    {29, 1, {237, 256}},  // Survival
    {12, 1, {253, 234}},
    {27, 1, {241, 227}},
    {42, 1, {255, 254}},  // Quick draw
    {15, 10, {225, 250}},
    {30, 10, {241, 227}},
    {45, 10, {253, 234}},  // Contracts
    {18, 1, {243, 242}},
    {33, 1, {246, 256}},
    {48, 1, {233, 234}},  // Defence
}};

const SpecialStage& stageOf(int mission) {
    return stages.at(static_cast<std::size_t>(mission - firstSpecialStage));
}

}  // namespace

Location locationOf(int mission) {
    // Missions count from 1 and the table from 0. With at(), a number outside both ranges throws
    // instead of reading past the table.
    const PlaceNames names =
        isSpecialStage(mission) ? stageOf(mission).place : campaign.at(static_cast<std::size_t>(mission - 1));
    return {Text{names.site}, names.district ? std::optional(Text{names.district}) : std::nullopt};
}

void openEarnedStages(SaveRecord& save, int stars) {
    for (int mission = firstSpecialStage; mission <= lastSpecialStage; ++mission) {
        const SpecialStage& stage = stageOf(mission);
        const bool earned = stars >= stage.starsUnlock && save.hasWon(stage.lvlUnlock);
        // Touching only locked stages lets this run again on each visit without sending a revealed
        // stage back to newly opened.
        if (earned && save.lvl[mission] == missionLocked) save.lvl[mission] = missionNewlyOpened;
    }
}

int nextPinToReveal(const SaveRecord& save) {
    for (int pin = lastSpecialStage; pin > 0; --pin) {
        if ((pin <= teaserPin || isSpecialStage(pin)) && save.lvl[pin] == missionNewlyOpened) return pin;
    }
    return 0;
}

}  // namespace torvane
