/*
 * Adds weapon pictures and picks the frames of their paint and parts from a weapon record.
 */
#include "shell/weapon_picture.h"

#include <utility>

namespace torvane {

namespace {

constexpr int standardFinishFrame = 10;

void showLevel(Clip& picture, Stat stat, const WeaponRecord& record) {
    if (Clip* part = weaponPart(picture, stat)) part->gotoAndStop(record.level[stat]);
}

}  // namespace

Clip& addWeaponPicture(Clip& holder, int weapon, std::string name) {
    return holder.add(numbered("weapon", weapon), std::move(name));
}

void dressWeapon(Clip& picture, const WeaponRecord& record) {
    dressMissionWeapon(picture, record);
    showLevel(picture, Stat::Zoom, record);
}

void dressMissionWeapon(Clip& picture, const WeaponRecord& record) {
    showPaint(picture, record.style);
    showLevel(picture, Stat::Stability, record);
    showLevel(picture, Stat::Capacity, record);
}

void showPaint(Clip& painted, int paint) {
    // Paint 0 shows frame 10 and paint 3 frame 13.
    painted.child("style").gotoAndStop(standardFinishFrame + paint);
}

Clip* weaponPart(const Clip& picture, Stat stat) {
    return stat == Stat::None ? nullptr : picture.find(keyOf(stat));
}

void centreWeapon(Clip& picture, Point at) {
    // The centre's position is in the picture's own space, so the matrix takes it into the
    // holder's before the distance is measured. Scale or turn the picture afterwards and it has to
    // be centred again.
    picture.moveBy(at - picture.matrix().map(picture.child("centre").position()));
}

}  // namespace torvane
