/*
 * Brings an upgraded weapon's name and picture in from above the screen and takes them out again.
 * The weapon is read from root().fromWeaponUpgraded once, as the clip is created.
 */
#include "hub/armory/upgrade_toast.h"

#include "hub/easing.h"
#include "shell/game_root.h"
#include "shell/text/unicode.h"
#include "shell/weapon_picture.h"
#include "stage/fields.h"

namespace torvane {
namespace {

constexpr double aboveTheScreen = -200;
constexpr int leavingFrames = 8;

}  // namespace

void UpgradeToast::onCreated() {
    const int weapon = root().fromWeaponUpgraded;
    write("boxx.txxBoxx.txx_*_1", tx(Text::UpgradeComplete, LetterCase::Upper));
    write("boxx.txxBoxx.txx_*_2", toUpper(weaponTable(weapon).name));
    child("boxx.bg").setScale(root().rd.bgScale / 2);

    Clip& picture = addWeaponPicture(child("boxx.item"), weapon);
    dressWeapon(picture, userVars().wp[weapon]);
    centreWeapon(picture);

    setY(aboveTheScreen - root().rd.adjustY);
    attach("prog", [this] { countDown(); });
}

void UpgradeToast::countDown() {
    if (--timer_ <= 0) return remove();
    // timer_ falls from 67, so frames 67 to 9 ease towards the resting place and 8 to 1 back above
    // the screen.
    easePosition(*this, {0, (timer_ > leavingFrames ? 0 : aboveTheScreen) - root().rd.adjustY}, 0.35);
}

void UpgradeToast::expose(Fields& fields) {
    GameClip::expose(fields);
    fields.add("aa.timer", timer_);
}

}  // namespace torvane
