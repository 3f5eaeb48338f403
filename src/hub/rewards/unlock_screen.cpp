#include "hub/rewards/unlock_screen.h"

#include <algorithm>

#include "hub/rewards/onlookers.h"
#include "shell/pieces/figure.h"
#include "shell/text/unicode.h"
#include "shell/weapon_picture.h"
#include "stage/fields.h"

namespace torvane {
namespace {

constexpr int cardFrames = 137;
/// What the card's foot keeps from the bottom of the screen.
constexpr double footMargin = 10;

/// The cutscene that follows a mission, or 0.
int cutsceneAfter(int mission, const SaveRecord& save) {
    switch (mission) {
        case 1: return 3;
        case 4: return 4;
        case 5: return 6;
        case 9: return 7;
        case 19: return save.hasWon(lastCampaignMission) ? 0 : 10;
        default: return 0;
    }
}

void showWeapon(Clip& holder, int weapon) {
    Clip& picture = addWeaponPicture(holder, weapon);
    picture.setScale(0.74);
    picture.setRotation(-7);
    centreWeapon(picture);
}

/// A hat is shown close up, and clothes at full length.
void showOutfit(Clip& holder, const Unlock& item) {
    const bool isHat = item.garment == Garment::Hat;
    Clip& figure = holder.add(figureName(item.member), "boxx");
    putOn(figure, isHat ? Outfit{.hat = item.number} : Outfit{.clothes = item.number});
    figure.setScale(isHat ? 2.1 : 1.08);
    figure.setY(isHat ? 425 : 134);
}

}  // namespace

void UnlockScreen::setUp() {
    child("boxx").setScale(root().rd.bgScale);
    lowerFoot();
    root().ambiantSfx(Ambience::None);
    revealNext();
}

/// The card covers the screen, and its foot goes to the bottom of what shows of it. Where less shows than the
/// words and the foot need, as on the widest screens, they are set smaller about the card's middle.
void UnlockScreen::lowerFoot() const {
    const ScreenFit& fit = root().rd;
    const double shownBelowMiddle = (fit.visible.bottom - designHeight / 2) / fit.bgScale;
    Clip& words = child("boxx.txxBoxx");
    Clip& foot = words.child("foot");
    const double needed = foot.bounds().bottom + footMargin;
    words.setScale(std::min(1.0, shownBelowMiddle / needed));
    foot.setY(std::max(0.0, shownBelowMiddle / words.scaleY() - needed));
}

void UnlockScreen::prog() {
    if (std::exchange(aa.leave, false)) return leave();
    const Clip& card = child("boxx");
    child("boxx.txxBoxx.foot.bar")
        .setScaleX(std::clamp((card.currentFrame() - 1.0) / (cardFrames - 1), 0.0, 1.0));
}

bool UnlockScreen::onCue(const Cue& cue, Clip&) {
    if (cue.verb != "next") return false;
    revealNext();
    return true;
}

void UnlockScreen::revealNext() {
    root().starsGo();
    const std::optional<Unlock> item = unlockNextItem(userVars());
    if (!item) {
        aa = {.leave = true};
        return;
    }
    aa = {.typee = item->garment ? Kind::Outfit : Kind::Weapon, .nb = item->number};
    root().fromStuffUnlocked = true;
    child("boxx").gotoAndPlay(2);
    putOnCard(*item);
}

void UnlockScreen::putOnCard(const Unlock& item) {
    write("boxx.txxBoxx.txx_*_1", tx(item.garment ? Text::Wardrobe : Text::NewWeapon, LetterCase::Upper));
    write("boxx.txxBoxx.foot.txx_*_3",
          tx(item.garment ? Text::FindItInTheWardrobe : Text::FindItUnderWeapons));
    write("boxx.txxBoxx.foot.txx_*_4", tx(Text::GoesOnByItself));
    const std::string name = toUpper(item.garment ? outfitName(item.number) : weaponTable(item.number).name);
    write("boxx.txxBoxx.txx_*_2", name);
    child("boxx.txxBoxx.nameBack").setVisible(!name.empty());
    for (const char* path : {"boxx.item", "boxx.itemShadow"}) {
        Clip& holder = child(path);
        if (Clip* previous = holder.find("boxx")) previous->remove();
        if (item.garment) {
            showOutfit(holder, item);
        } else {
            showWeapon(holder, item.number);
        }
    }
}

void UnlockScreen::leave() {
    // With nothing to reveal, the empty card must not flash up on the way.
    setVisible(child("boxx").currentFrame() > 1);
    if (const int cutscene = cutsceneAfter(root().lvl, userVars())) return root().gotoCutscene(cutscene);
    root().saveGo();
    root().changeMenuSlowly(MenuScreen::Outside);
}

void UnlockScreen::expose(Fields& fields) {
    HubScreen::expose(fields);
    fields.add("aa.leave", aa.leave);
    fields.add("aa.typee", aa.typee);
    fields.add("aa.nb", aa.nb);
}

}  // namespace torvane
