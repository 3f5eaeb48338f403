/*
 * Dresses every weapon's picture with each paint and upgrade level in turn, and checks that no two
 * choices look the same and that the picture keeps its bounds, its attachment points and its
 * centring.
 */
#include "shell/weapon_picture.h"

#include <gmock/gmock.h>

#include <set>

#include "support/driven_game.h"

namespace torvane {
namespace {

using Look = std::vector<std::shared_ptr<const Drawing>>;

class WeaponPicture : public testing::TestWithParam<int> {
protected:
    // The look is the list of drawings in drawing order. Looks compare by pointer, so two are
    // equal only when they share the same drawing objects.
    Look lookWith(const WeaponRecord& record) {
        dressWeapon(picture, record);
        Look look;
        for (const DrawCommand& command : picture.stage().drawList(picture)) {
            if (const auto* art = std::get_if<DrawArt>(&command)) look.push_back(art->drawing);
        }
        return look;
    }

    // Equal looks collapse in the set, so its size reaches `lastLevel` only if each level differs
    // from all others.
    void expectALookForEachLevel(Stat stat) {
        const int lastLevel = weaponTable(weapon).lastLevel(stat);
        std::set<Look> looks;
        WeaponRecord record;
        for (int level = 1; level <= lastLevel; ++level) {
            record.level[stat] = level;
            looks.insert(lookWith(record));
        }
        EXPECT_THAT(looks, testing::SizeIs(lastLevel)) << keyOf(stat);
    }

    const int weapon = GetParam();
    DrivenGame game;
    // Must be declared after `game` and `weapon`, which its initialiser uses.
    Clip& picture = addWeaponPicture(game.root(), weapon);
};

TEST_P(WeaponPicture, ShowsEveryLevelAndPaint) {
    const Rect undressed = picture.bounds();
    std::set<Look> paints;
    WeaponRecord record;
    for (record.style = 0; record.style <= lastPaint; ++record.style) {
        paints.insert(lookWith(record));
        EXPECT_EQ(picture.bounds(), undressed) << "paint " << record.style << " spills over";
    }
    EXPECT_THAT(paints, testing::SizeIs(lastPaint + 1));

    for (const Stat stat : upgradableStats(weapon)) {
        if (stat <= Stat::Capacity) expectALookForEachLevel(stat);
    }

    EXPECT_NEAR(picture.child("muzzle").x(), undressed.right, 2);
    EXPECT_TRUE(undressed.contains(picture.child("foregrip").position()));
    // A mirrored, halved picture shows that centring goes by the bounds, not the origin.
    picture.setScaleX(-0.5);
    centreWeapon(picture, {100, 0});
    EXPECT_NEAR(picture.bounds().centre().x, 100, 2);
}

INSTANTIATE_TEST_SUITE_P(Armory, WeaponPicture, testing::Range(1, weaponCount + 1));

}  // namespace
}  // namespace torvane
