/*
 * Sells the rest of a running upgrade for gold. The price is worked out once, in setUp, while prog
 * looks the upgrade up again on every frame. It goes back to the armory as soon as the timer is no
 * longer above 0, whether or not the player has answered.
 */
#include "hub/armory/finish_upgrade_offer.h"

#include "hub/purchases.h"
#include "shell/pieces/drift_particles.h"
#include "stage/fields.h"

namespace torvane {

WeaponRecord* FinishUpgradeOffer::upgrading() const {
    const int weapon = root().fromGoldUsedWp;
    if (weapon < 1 || weapon > weaponCount) return nullptr;
    WeaponRecord& record = userVars().wp[weapon];
    return record.upgradeTimer > 0 ? &record : nullptr;
}

void FinishUpgradeOffer::setUp() {
    setUpTopBar(tx(Text::Weapons));
    label("title_1").aa.txx = tx(Text::FinishUpgradeTitle);
    write("title_2.txx_*", tx(Text::FinishUpgradeQuestion, LetterCase::Upper));
    yesNoButtons("mc_1", "mc_2");
    if (const WeaponRecord* weapon = upgrading()) cost_ = goldToFinish(*weapon);
    write("goldCost.txx", std::to_string(cost_));
    driftParticles(*this, risingEmbers);
    root().ambiantSfx(Ambience::None);
}

void FinishUpgradeOffer::prog() {
    // Restarting the timer of an upgrade that has landed would land it again.
    WeaponRecord* weapon = upgrading();
    if (!weapon || takePress("mc_2")) return root().changeMenu(MenuScreen::Armory);
    if (takePress("mc_1")) accept(*weapon);
}

void FinishUpgradeOffer::accept(WeaponRecord& weapon) {
    // Checked before anything changes, so a player who is short keeps gold and timer as they were.
    if (userVars().gold < cost_) return runShortOf(Supply::Gold);
    userVars().gold -= cost_;
    // 1 rather than 0, because upgrading() reads 0 as nothing left to finish: the upgrade is still
    // running when this screen closes.
    weapon.upgradeTimer = 1;
    root().trackGA("Upgrade timer killed");
    root().sfxGo(Sfx::Reward);
    root().changeMenu(MenuScreen::Armory);
}

void FinishUpgradeOffer::expose(Fields& fields) {
    HubScreen::expose(fields);
    fields.add("aa.cost", cost_);
}

}  // namespace torvane
