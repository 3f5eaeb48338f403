/*
 * Offers the run state to a `Fields` collection, value by value, each under the name of its
 * member. The friends add their own entries at the end. The picture for more games is the one
 * member left out.
 */
#include "shell/run_state.h"

#include "stage/fields.h"

namespace torvane {

void RunState::exposeRunState(Fields& fields) {
    fields.add("lvl", lvl);
    fields.add("cutscene", cutscene);
    fields.add("dialOn", dialOn);
    fields.add("stars", stars);
    fields.add("cashB", cashB);
    fields.add("truckShake", truckShake);
    // `SaveRecord::expose` also offers a `facebookLike` and a `username`. It takes a prefix, which
    // can keep the two sets of names apart when both go into one collection.
    fields.add("facebookLike", facebookLike);
    fields.add("theaterReward", theaterReward);
    fields.add("doneObjectives", doneObjectives);
    fields.add("doneAccuracy", doneAccuracy);
    fields.add("doneTime", doneTime);
    fields.add("specialStageStars", specialStageStars);
    fields.add("consecutiveDeath", consecutiveDeath);
    fields.add("sessionMissionCompleted", sessionMissionCompleted);
    fields.add("fromOptions", fromOptions);
    fields.add("fromBuy", fromBuy);
    fields.add("fromStars", fromStars);
    fields.add("fromAchivMenu", fromAchivMenu);
    fields.add("fromAchivList", fromAchivList);
    fields.add("fromTheater", fromTheater);
    fields.add("fromGarbage", fromGarbage);
    fields.add("fromWin", fromWin);
    // The key is a plain string that matches the member's spelling. Renaming the member does not
    // rename the key, so whoever looks it up by name depends on this text.
    fields.add("fromBuyTypee", fromBuyTypee);
    fields.add("fromMissionBrief", fromMissionBrief);
    fields.add("fromDirectMap", fromDirectMap);
    fields.add("fromDirectMission", fromDirectMission);
    fields.add("fromOutOfStamina", fromOutOfStamina);
    fields.add("fromStuffUnlocked", fromStuffUnlocked);
    fields.add("fromWeaponUpgraded", fromWeaponUpgraded);
    fields.add("fromGoldUsedWp", fromGoldUsedWp);
    fields.add("fromAskForMirel", fromAskForMirel);
    fields.add("fromAchiv", fromAchiv);
    fields.add("fromFriendView", fromFriendView);
    fields.add("fromAskConnect", fromAskConnect);
    fields.add("fromReloadGameplay", fromReloadGameplay);
    fields.add("fbConnected", fbConnected);
    fields.add("username", username);
    // The friends choose their own keys, so a new key above must not clash with one of theirs.
    fb.expose(fields);
}

}  // namespace torvane
