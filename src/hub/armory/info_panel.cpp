/*
 * Slides the armory's texts, buttons and locks in and out around the weapon in focus. Each part is
 * a Drawer that moves a little per call, so show or hide has to run on every frame for a slide to
 * finish. show redraws everything from the player's record of the weapon, then brings in either
 * the buttons or one of the two locks and shuts the others. Nothing is remembered between calls
 * except where the clips stand.
 */
#include "hub/armory/info_panel.h"

#include "hub/armory/stat_bar.h"
#include "hub/purchases.h"
#include "shell/progression.h"
#include "shell/text/unicode.h"
#include "shell/widgets/button.h"
#include "shell/widgets/label.h"

namespace torvane {

InfoPanel::InfoPanel(GameClip& screen)
    : screen_(screen),
      lights_(screen.child("boxx.lights")),
      plate_(screen, "statsPlate", 0.3),
      stats_(screen, "statsBoxx", 0.3),
      title_(screen, "title_1", 0.4),
      buy_(screen, "mc_1", 0.2),
      upgrade_(screen, "mc_2", 0.1),
      starLock_(screen, "lock", 0.3),
      prizeLock_(screen, "lockPremium", 0.3) {
    screen.button("mc_1").setUp(Icon::Yes, screen.tx(Text::Buy));
    screen.button("mc_2").setUp(Icon::Upgrade, screen.tx(Text::Upgrade));
}

void InfoPanel::hide() const {
    for (const Drawer* part : {&plate_, &stats_, &title_, &buy_, &upgrade_, &starLock_, &prizeLock_})
        part->shut();
    lights_.setVisible(false);
    // Left larger than life, so that show() has something to ease back to 1 when the panel
    // returns.
    lights_.setScaleX(1.1);
    lights_.setScaleY(1.4);
}

void InfoPanel::flare() const {
    // Multiplies the present scale: straight after hide() the lamp goes from 1.1 by 1.4 to 1.65 by
    // 2.8, and show() then shrinks it.
    lights_.setScaleX(lights_.scaleX() * 1.5);
    lights_.setScaleY(lights_.scaleY() * 2);
}

void InfoPanel::show(int weapon, int price) const {
    lights_.setVisible(true);
    lights_.setScaleX(eased(lights_.scaleX(), 1, 0.3));
    lights_.setScaleY(eased(lights_.scaleY(), 1, 0.1));
    for (const Drawer* part : {&plate_, &stats_, &title_}) part->slideOut();
    screen_.label("title_1").aa.txx = weaponTable(weapon).name;
    showStats(weapon);

    const Ownership state = screen_.userVars().wp[weapon].state;
    stats_->setAlpha(state == Ownership::Locked ? 0.4 : 1);
    stats_->child("equipped").setVisible(isEquipped(screen_.userVars(), weapon));
    stats_->child("cashBoxx").setVisible(state == Ownership::Unlocked);
    screen_.write("statsBoxx.cashBoxx.txx", std::to_string(price));
    // A locked weapon must not reach showButtons(), which would slide the buttons in over its
    // lock.
    if (state == Ownership::Locked) return showLock(weapon);
    showButtons(weapon);
}

void InfoPanel::showStats(int weapon) const {
    for (const Stat stat : allStats) {
        const int line = static_cast<int>(stat);
        const int level = screen_.userVars().wp[weapon].level[stat];
        Clip& bar = stats_->child(numbered("bar", line));
        bar.setVisible(hasStat(weapon, stat));
        showStatBar(bar, weapon, stat, level);
        // The caption follows the bar's visibility, so a statistic that the weapon lacks is
        // blanked instead of keeping the text of the weapon before.
        screen_.write(
            numbered("statsBoxx.txxBoxx.txx_*", line),
            bar.visible() ? statCaption(specCut(statName(screen_, stat)), weapon, stat, level) : "");
    }
    stats_->child("noScope").setVisible(!hasStat(weapon, Stat::Zoom));
    const Text kind = classOfWeapon(weapon) == WeaponClass::Assault ? Text::Assault : Text::Sniper;
    screen_.write("statsBoxx.txxBoxx.txx_*_7", screen_.tx(kind, LetterCase::Upper));
}

void InfoPanel::showButtons(int weapon) const {
    starLock_.shut();
    prizeLock_.shut();
    buy_.slideOut();
    upgrade_.slideOut();

    const bool owned = screen_.userVars().wp[weapon].state == Ownership::Owned;
    Button& buy = screen_.button("mc_1");
    buy.aa.txx = screen_.tx(owned ? Text::Equip : Text::Buy);
    // A weapon not yet owned leaves this button open for buying; only the one already equipped
    // blocks it.
    buy.aa.blocked = owned && isEquipped(screen_.userVars(), weapon);
    screen_.button("mc_2").aa.blocked = !owned;
}

void InfoPanel::showLock(int weapon) const {
    buy_.shut();
    upgrade_.shut();

    const Weapon& table = weaponTable(weapon);
    // 0 means that stars unlock the weapon; any other value is the number of the achievement that
    // does.
    if (table.achievementToUnlock == 0) {
        prizeLock_.shut();
        starLock_.slideOut();
        return screen_.write("lock.txx", std::to_string(table.starsToUnlock));
    }
    starLock_.shut();
    prizeLock_.slideOut();
    screen_.write("lockPremium.txx_*_1", screen_.tx(Text::SpecialWeapon, LetterCase::Upper));
    // The text carries "#0" as a placeholder: for achievement 12 it becomes "#12".
    screen_.write("lockPremium.txx_*_2", replaceFirst(screen_.tx(Text::EarnAchievement, LetterCase::Upper),
                                                      "#0", '#' + std::to_string(table.achievementToUnlock)));
}

}  // namespace torvane
