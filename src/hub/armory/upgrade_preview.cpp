/*
 * Plays a short scene on the weapon's picture before asking whether to buy an upgrade: the part
 * flies off, comes back in its new form, and then the question slides in. show() is called on
 * every frame and moves through the steps by itself. hide() sets them back to the start, so it has
 * to run between two offers or the second would skip the scene.
 */
#include "hub/armory/upgrade_preview.h"

#include "hub/armory/stat_bar.h"
#include "shell/weapon_picture.h"
#include "stage/fields.h"

namespace torvane {
namespace {

constexpr int stepFrames = 30;
constexpr int lastShotgun = 2;

Point wayOut(Stat stat) {
    if (stat == Stat::Zoom) return {0, -400};
    return {stat == Stat::Capacity ? 100.0 : 0.0, 400};
}

}  // namespace

UpgradePreview::UpgradePreview(GameClip& screen)
    : screen_(screen), question_(screen, "specBoxx", 0.4), sparkle_(screen.child("overAddedItem")) {}

void UpgradePreview::hide() {
    question_.shut();
    sparkle_.setVisible(false);
    specAnimStade_ = Step::NotStarted;
    specAnimTimer_ = 1;
}

void UpgradePreview::show(Clip& picture, int weapon, Stat stat, int price) {
    Clip* part = weaponPart(picture, stat);
    // A picture without a part for this statistic skips the scene: start() goes straight to
    // Asking.
    if (finished()) ask(weapon, stat, price);
    if (specAnimStade_ == Step::NotStarted) start(part, weapon, stat);
    if (!part) return;

    if (specAnimStade_ == Step::PartLeaves) takeOff(*part, stat);
    // The comparison relies on the order of the steps. From the return onwards, a part at level 2
    // is kept on frame 3.
    if (specAnimStade_ >= Step::PartReturns) part->gotoAndStop(screen_.userVars().wp[weapon].level[stat] + 1);
    if (specAnimStade_ == Step::PartReturns) putBack(*part);
}

void UpgradePreview::start(const Clip* part, int weapon, Stat stat) {
    specAnimStade_ = part ? Step::PartLeaves : Step::Asking;
    if (!part) return;
    // Noted before the part first moves; both flights are measured from here.
    restingPlace_ = part->position();
    specAnimTimer_ = stepFrames;
    // A shotgun may have no spare shells to take off, so that step is hurried.
    haste_ = stat == Stat::Capacity && weapon <= lastShotgun ? 4 : 1;
}

void UpgradePreview::takeOff(Clip& part, Stat stat) {
    easePosition(part, restingPlace_ + wayOut(stat), 0.1 * haste_);
    if (haste_ == 1) sparkleOn(part);
    if (specAnimTimer_ > 0) {
        // Normally the timer needs 30 calls to run down from 30. With haste 4 it takes eight,
        // ending at -2, and the easing share rises from 0.1 to 0.4.
        specAnimTimer_ -= haste_;
        return;
    }
    // show() tests for this step after takeOff(), so the part changes its look and starts back in
    // the same call.
    specAnimStade_ = Step::PartReturns;
    specAnimTimer_ = stepFrames;
}

void UpgradePreview::putBack(Clip& part) {
    easePosition(part, restingPlace_, 0.4);
    sparkleOn(part);
    if (specAnimTimer_ > 0) {
        --specAnimTimer_;
        return;
    }
    sparkle_.setVisible(false);
    specAnimStade_ = Step::Asking;
}

void UpgradePreview::sparkleOn(const Clip& part) const {
    sparkle_.setVisible(true);
    // The part lies deep inside the weapon's picture, so its centre goes through stage units to
    // reach the screen's.
    sparkle_.setPosition(screen_.fromStage(part.stageBounds().centre()));
}

void UpgradePreview::ask(int weapon, Stat stat, int price) const {
    question_.slideOut();
    const int level = screen_.userVars().wp[weapon].level[stat];
    screen_.write("specBoxx.txxBoxx.txx_*_1", screen_.tx(Text::BuyUpgradeQuestion, LetterCase::Upper));
    // Names the value after the purchase, while the bar below still shows the present level with
    // the gain laid on top.
    screen_.write("specBoxx.txxBoxx.txx_*_2", statCaption(statName(screen_, stat), weapon, stat, level + 1));
    screen_.write("specBoxx.cashBoxx.txx", std::to_string(price));

    const Clip& bar = question_->child("bar");
    showStatBar(bar, weapon, stat, level);
    showStatGain(question_->child("barUp"), bar, weapon, stat, level);
}

void UpgradePreview::expose(Fields& fields) {
    fields.add("aa.specAnimStade", specAnimStade_);
    fields.add("aa.specAnimTimer", specAnimTimer_);
}

}  // namespace torvane
