/*
 * Runs the weapon shop as a set of states held in `aa.stade`: the list, the question before a
 * purchase, the upgrades, the question before an upgrade, and the paints. prog first takes the
 * presses, which change the state and spend the money, and then draws the panels for the state
 * that results. `aa.wpOn` follows the rack while the list presents a weapon and stays put in the
 * other states, so the questions and purchases concern the weapon last shown. price serves both
 * the display and the charge, so the two agree.
 */
#include "hub/armory/armory.h"

#include "hub/armory/rack.h"
#include "hub/purchases.h"
#include "shell/weapon_picture.h"
#include "stage/fields.h"

namespace torvane {
namespace {

constexpr int tutorialWeapon = 7;
constexpr int tutorialPrice = 1050;
constexpr double tutorialPlace = -1105;

std::string inBrackets(int number) {
    return '(' + std::to_string(number) + ')';
}

}  // namespace

Armory::Panels::Panels(GameClip& screen)
    : info(screen),
      confirm(screen, "confirmBoxx", 0.4),
      upgrades(screen),
      preview(screen),
      paints(screen, "styleBoxx", 0.3) {}

void Armory::setUp() {
    root().timers.checkTimeStamp();
    rack_ = &child<Rack>("boxx");
    rack_->startAt(startingPlace());
    panels_.emplace(*this);
    // Has to follow the line that creates the panels, since it passes the flag on to the upgrade
    // panel.
    setTutorial(tutorialWaits());
    child("handMove").setVisible(!tutorialWaits());

    setUpTopBar(tx(Text::Weapons));
    backButton("mc_0");
    optionsButton("mc_9");
    yesNoButtons("confirmBoxx.mc_2", "confirmBoxx.mc_1");
    yesNoButtons("specBoxx.mc_2", "specBoxx.mc_1");
    for (const char* arrow : {"styleBoxx.mc_1", "styleBoxx.mc_2"}) button(arrow).setUp(Icon::GoOn);
    child("lockPremium.bt").listen(PointerAction::Tap, [this](const PointerEvent&) { openAchievements(); });
    root().ambiantSfx(Ambience::BackRoom);
}

void Armory::prog() {
    pollBack();
    pollWeaponButtons();
    pollWeaponQuestion();
    pollUpgradeQuestion();
    pollPaints();
    pollOptions();
    // Asked again on the next line, because the polls and this call can each take the player to
    // another screen, and a removed one must not be drawn.
    if (!removed()) watchAchievements();
    if (removed()) return;

    // Comes first among the drawing steps: showInfo takes the weapon in focus from the rack, and
    // the panels after it use that weapon and its price.
    moveRack();
    showInfo();
    showWeaponQuestion();
    showUpgrades();
    showPaints();
    shade();
}

// The first reason that applies wins: the weapon for the mission being briefed, then a weapon to
// point out, then the tutorial's, then the place where the rack was left. The exchange clears the
// weapon to point out, so it counts for one visit.
double Armory::startingPlace() {
    SaveRecord& save = userVars();
    if (const int mission = root().fromMissionBrief) return Rack::placeOf(save.equipped(lvlWp(mission)));
    if (const int weapon = std::exchange(save.newWeapon, 0)) return Rack::placeOf(weapon);
    return tutorialHoldsRack() ? tutorialPlace : save.armoryPosiY;
}

// The tutorial

bool Armory::tutorialWaits() const {
    return userVars().tuto[armoryTutorial] == Tutorial::NotShown;
}

// Outlasts tutorialWaits: after the first upgrade the tutorial is Begun, yet the rack stays held
// until it is Done or this weapon's Capacity has left level 1.
bool Armory::tutorialHoldsRack() const {
    const SaveRecord& save = userVars();
    return save.tuto[armoryTutorial] != Tutorial::Done && save.wp[tutorialWeapon].level[Stat::Capacity] == 1;
}

void Armory::setTutorial(bool running) {
    button("mc_2").aa.flashing = running;
    button("specBoxx.mc_2").aa.flashing = running;
    panels_->upgrades.setTutorial(running);
}

// What the player does

void Armory::pollBack() {
    if (!takePress("mc_0")) return;
    child("handMove").setVisible(false);
    // Relies on the order of the states: from the list or the weapon question, back leaves the
    // screen. The deeper states go back one level, and the upgrade question does so only once its
    // preview has finished.
    if (aa.stade <= State::ConfirmWeapon) {
        root().changeMenuSlowly(root().fromMissionBrief != 0 ? MenuScreen::WorldMap : MenuScreen::Loadout);
    } else if (aa.stade == State::Upgrades) {
        aa.stade = State::List;
    } else if (aa.stade == State::Paints || panels_->preview.finished()) {
        aa.stade = State::Upgrades;
    }
}

void Armory::pollWeaponButtons() {
    // Both presses are taken before the state is checked, so one made at the wrong time is used up
    // instead of acting later. The other polls do the same.
    const bool take = takePress("mc_1");
    const bool upgrade = takePress("mc_2");
    if (aa.stade != State::List || !rack_->presenting()) return;

    const Ownership state = userVars().wp[aa.wpOn].state;
    if (take && state == Ownership::Unlocked) aa.stade = State::ConfirmWeapon;
    if (take && state == Ownership::Owned) equip(userVars(), aa.wpOn);
    if (upgrade && state == Ownership::Owned) {
        // The next upgrade is priced from the level that the last one was paid for, and would replace it.
        root().timers.landUpgrade(aa.wpOn);
        aa.stade = State::Upgrades;
    }
}

void Armory::pollWeaponQuestion() {
    const bool no = takePress("confirmBoxx.mc_1");
    const bool yes = takePress("confirmBoxx.mc_2");
    if (aa.stade != State::ConfirmWeapon || !(yes || no)) return;
    if (no) {
        aa.stade = State::List;
        return;
    }

    // price() depends on the state, so the charge must be made before onBought changes it.
    if (!buyWeapon(userVars(), aa.wpOn, price())) return runShortOf(Supply::Cash);
    rack_->celebratePurchase();
    onBought(Sfx::WeaponBought, State::List);
    root().trackGA("Gun bought " + inBrackets(aa.wpOn));
}

void Armory::pollUpgradeQuestion() {
    const bool no = takePress("specBoxx.mc_1");
    const bool yes = takePress("specBoxx.mc_2");
    if (aa.stade != State::ConfirmUpgrade || !(yes || no)) return;
    child("handMove").setVisible(false);
    if (no) {
        aa.stade = State::Upgrades;
        return;
    }

    // Paid before the tutorial moves on: while it waits, price() gives the tutorial's price, and
    // the usual one afterwards.
    if (!buyUpgrade(userVars(), aa.wpOn, aa.spec, price())) return runShortOf(Supply::Cash);
    if (tutorialWaits()) {
        userVars().tuto[armoryTutorial] = Tutorial::Begun;
        setTutorial(false);
        button("mc_0").aa.flashing = true;
    }
    onBought(Sfx::UpgradeBought, State::List);
    root().trackGA("Gun Upgrade bought " + inBrackets(aa.wpOn) + inBrackets(static_cast<int>(aa.spec)));
}

void Armory::pollPaints() {
    constexpr int paintCount = lastPaint + 1;
    // The right arrow counts 1 and the left -1, so both together cancel out.
    const int step = takePress("styleBoxx.mc_2") - takePress("styleBoxx.mc_1");
    const bool take = takePress("styleBoxx.mc_3");
    if (aa.stade != State::Paints) return;
    // Adding the count keeps the sum from going negative: with five paints, a step back from 0
    // gives (0 - 1 + 5) % 5 = 4.
    aa.style = (aa.style + step + paintCount) % paintCount;
    if (!take) return;

    // Browsing changes only `aa.style`. The weapon's own record is set here, free of charge, if
    // the paint is already owned.
    if (WeaponRecord& weapon = userVars().wp[aa.wpOn]; weapon.ownsStyle[aa.style]) {
        weapon.style = aa.style;
    } else if (buyPaint(userVars(), aa.wpOn, aa.style, price())) {
        onBought(Sfx::UpgradeBought, State::Upgrades);
    } else {
        runShortOf(Supply::Cash);
    }
}

void Armory::onBought(Sfx sound, State next) {
    root().sfxGo(sound);
    root().sfxGo(Sfx::Purchase);
    panels_->info.flare();
    aa.stade = next;
}

void Armory::openAchievements() {
    // Makes startingPlace return to this weapon when the player comes back, unless a mission's
    // brief takes precedence.
    userVars().newWeapon = aa.wpOn;
    root().fromAchivList = number();
    root().changeMenu(MenuScreen::AchievementList);
}

// What the player sees

int Armory::price() const {
    // Comes before the state is looked at, so while the tutorial waits this price holds in all
    // states.
    if (tutorialWaits()) return tutorialPrice;
    switch (aa.stade) {
        case State::ConfirmUpgrade:
            // The price is that of the level to be reached: a part at level 2 is priced as level
            // 3.
            return weaponTable(aa.wpOn).upgradePrice(userVars().wp[aa.wpOn].level[aa.spec] + 1);
        case State::Paints: return paintPrice(aa.style);
        default: return weaponTable(aa.wpOn).price();
    }
}

void Armory::moveRack() {
    const bool browsing = aa.stade == State::List;
    if (browsing) {
        // Written again on every pass, so that scrolling can't carry the rack away while the
        // tutorial holds it.
        if (tutorialHoldsRack()) rack_->posiY = tutorialPlace;
        if (rack_->scroll()) child("handMove").setVisible(false);
        // Kept in the save, from which startingPlace reads it on the next visit.
        userVars().armoryPosiY = rack_->posiY;
    } else {
        rack_->hold();
    }
    rack_->run(browsing);
    rack_->zoom(aa.stade >= State::Upgrades);
}

void Armory::showInfo() {
    if (aa.stade != State::List || !rack_->presenting()) return panels_->info.hide();
    // Must come before the next line, because price() looks up `aa.wpOn`.
    aa.wpOn = rack_->focused();
    panels_->info.show(aa.wpOn, price());
}

void Armory::showWeaponQuestion() {
    if (aa.stade != State::ConfirmWeapon) return panels_->confirm.shut();
    panels_->confirm.slideOut();
    write("confirmBoxx.txxBoxx.txx_*", tx(Text::BuyWeaponQuestion, LetterCase::Upper));
    write("confirmBoxx.cashBoxx.txx", std::to_string(price()));
    write("confirmBoxx.weaponName", weaponTable(aa.wpOn).name);
}

void Armory::showUpgrades() {
    if (aa.stade == State::ConfirmUpgrade) {
        panels_->preview.show(rack_->focusedPicture(), aa.wpOn, aa.spec, price());
    } else {
        panels_->preview.hide();
    }
    if (aa.stade != State::Upgrades) return panels_->upgrades.hide();

    // Reset while the upgrades are shown, so the paints open at the one in use and a paint that
    // was only looked at is forgotten.
    aa.style = userVars().wp[aa.wpOn].style;
    const std::optional<int> tile = panels_->upgrades.show(aa.wpOn);
    // The paint tile shares its numbering with the stats, so it is picked out before the rest are
    // turned into a Stat. The paints appear in this same pass, as showPaints runs next; the
    // upgrade question has to wait for the following one.
    if (tile == UpgradePanel::paintTile) {
        aa.stade = State::Paints;
    } else if (tile) {
        aa.spec = Stat{*tile};
        aa.stade = State::ConfirmUpgrade;
    }
}

void Armory::showPaints() {
    const Drawer& panel = panels_->paints;
    if (aa.stade != State::Paints) return panel.shut();
    panel.slideOut();
    showPaint(rack_->focusedPicture(), aa.style);
    showPaint(panel->child("swatch"), aa.style);
    write("styleBoxx.count", std::to_string(aa.style + 1) + '/' + std::to_string(lastPaint + 1));
    write("styleBoxx.heading.txx_*", tx(Text::Paint, LetterCase::Upper));
    write("styleBoxx.cashBoxx.txx", std::to_string(price()));

    const WeaponRecord& weapon = userVars().wp[aa.wpOn];
    const bool owned = weapon.ownsStyle[aa.style];
    const bool applied = weapon.style == aa.style;
    panel->child("cashBoxx").setVisible(!owned);
    panel->child("equipped").setVisible(applied);
    // Applied is tested before owned, so the paint in use reads as equipped, and its button is
    // blocked.
    const Text action = applied ? Text::Equipped : owned ? Text::Equip : Text::Buy;
    button("styleBoxx.mc_3").setUp(Icon::Yes, tx(action)).aa.blocked = applied;
}

void Armory::shade() {
    const bool informing = aa.stade == State::List && rack_->presenting();
    easeAlpha(child("shade_1"), informing ? 0.5 : 0, 0.3);
    easeAlpha(child("shade_2"), informing || aa.stade == State::Upgrades ? 0 : 0.25, 0.3);

    child("handMove").setAlpha(aa.stade == State::List ? 1 : 0);

    const bool upgrading = aa.stade == State::Upgrades || aa.stade == State::ConfirmUpgrade;
    // Darkens gradually, but at a share of 1 clears in a single step on leaving the upgrades.
    easeAlpha(child("boxx.shade_3"), upgrading ? 0.5 : 0, upgrading ? 0.1 : 1);
}

void Armory::expose(Fields& fields) {
    HubScreen::expose(fields);
    fields.add("aa.stade", aa.stade);
    fields.add("aa.wpOn", aa.wpOn);
    // Until a weapon has come into focus the number is 0, and the cost is given as 0 without
    // asking for a price.
    fields.add({"aa.cost", [this] { return aa.wpOn == 0 ? 0.0 : price(); }});
    fields.add("aa.spec", aa.spec);
    fields.add("aa.style", aa.style);
    // The panels are created after the rack is found, so once they exist the rack's pointer is set
    // as well.
    if (!panels_) return;
    rack_->exposeTo(fields);
    panels_->upgrades.expose(fields);
    panels_->preview.expose(fields);
}

}  // namespace torvane
