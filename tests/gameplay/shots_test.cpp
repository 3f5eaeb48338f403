/*
 * Checks what a bullet strikes and what it costs, when the bullet camera takes over, and how a
 * mission ends. Strikes are handed straight to the impact code, while the camera test lets a
 * Marksman fire a real shot. Endings are brought about by setting energies to zero or raising the
 * alarm, then stepping to the last step before the change and one beyond it.
 */
#include <gtest/gtest.h>

#include "gameplay/achievements.h"
#include "support/mission_game.h"

namespace torvane {
namespace {

struct Shooting : testing::Test, MissionGame {
    Shooting() { startInControl(3); }

    // No bullet flies: point and power go straight to the impact. The flag is set again each time,
    // so that every strike starts alike.
    void strike(Point at, double power, Walls walls = Walls::Stop) {
        state().shots.bulletsHitCan = true;
        mission().impacts.bulletImpact(at, power, walls);
    }
    // The slot must hold a person whose body point can be found, because the result is
    // dereferenced without a check.
    Point belly(int slot) { return *Lookout(mission(), nullptr).body(slot).at; }
};

TEST_F(Shooting, AHeadTakesTripleDamageAndACorpseCountsForNothing) {
    strike(belly(1), 55);
    EXPECT_EQ(person(1).energy, 45);
    EXPECT_TRUE(person(1).alerted);

    // Three times 34 is 102, which takes a full 100 to -2, where a single 34 would leave him
    // alive.
    strike(person(2).headPoint(), 34);
    EXPECT_EQ(person(2).energy, -2);
    EXPECT_GE(person(2).headState, 2);
    EXPECT_EQ(root().userVars.st_headshots, 1);

    // The corpse still stops the bullet, but neither its energy nor the count of hits changes: two
    // of the three strikes count.
    strike(person(2).headPoint(), 34);
    EXPECT_EQ(state().shots.whatTouched_typee, Struck::Person);
    EXPECT_EQ(person(2).energy, -2);
    EXPECT_EQ(state().shots.bulletsHit, 2);
}

TEST_F(Shooting, AWallStopsABulletOnlyForThoseBehindIt) {
    Person& guard = person(3);
    guard.setPosition(level().waypoint(6).position());
    // The power of 1 hardly matters; the strike is made to see what was touched.
    strike(guard.headPoint(), 1);
    EXPECT_EQ(state().shots.whatTouched_typee, Struck::Wall);
    EXPECT_EQ(mission().impacts.targetAt(guard.headPoint(), Walls::Ignored).kind, Struck::Person);
    // The guard has not moved. Drawing him in front of the wall is enough, so depth decides whom a
    // wall covers.
    guard.bringToFront();
    EXPECT_EQ(mission().impacts.targetAt(guard.headPoint()).kind, Struck::Person);
}

TEST_F(Shooting, TheLastHeadPlaysTheBulletCameraAndIsHitAtItsEnd) {
    // Leaves person 2 as the last one, which the camera needs.
    person(1).energy = person(3).energy = 0;
    Marksman marksman(driver, planOf(3));
    while (state().shots.bulletsShot == 0) marksman.tick();
    ASSERT_EQ(state().run.act, Act::BulletCamera);

    const double playTime = state().run.timeLaps;
    driver.step(75);
    EXPECT_EQ(state().run.slowmotion, 0);
    EXPECT_NEAR(state().view.zoomed, 6.17, 0.01);
    EXPECT_TRUE(person(2).alive());
    // The hit lands on step 76, not when the shot is fired, and the mission clock has stood still
    // in between.
    driver.step();
    EXPECT_TRUE(person(2).killed());
    EXPECT_EQ(state().run.act, Act::Player);
    EXPECT_EQ(state().run.timeLaps, playTime);
    EXPECT_EQ(state().shots.bulletsHit, 1);
}

/// Whether a shot with the sight held on a person's head starts the bullet camera.
bool cameraOnHead(MissionGame& game, int slot) {
    const Point head = game.person(slot).headPoint();
    // Moves the world so that the head lies under the sight. With the sight at (400, 240), a head
    // at (100, 50) and a zoom of 2, the world goes to (200, 140), and 200 + 100 * 2 is 400 again.
    game.root().child("cnt").setPosition(game.mission().scope.sight() - head * game.state().view.zoomed);
    GaugeState& gauges = game.state().gauges;
    // Off by less than half a step of ten: close enough.
    gauges.distance.gage = gauges.distance.gageHandicap + 2;
    gauges.wind.gage = gauges.wind.gageHandicap + 4;
    return game.mission().bulletCamera.takeOver(head);
}

TEST(BulletCamera, TakesTheLastRiderAndTheLastBomberOnceTheOtherHasLain) {
    MissionGame race;
    race.equipBarely(15);
    race.startInControl(15);
    race.stepUntil([&] { return race.person(3).x() > 200; }, 60 * ticksPerSecond);
    EXPECT_FALSE(cameraOnHead(race, 1));
    EXPECT_TRUE(cameraOnHead(race, 3));

    MissionGame fair;
    fair.equipBarely(17);
    fair.startInControl(17);
    // The other bomber must have lain for a while: two seconds are too few, three and one step are
    // enough.
    fair.person(2).energy = 0;
    fair.driver.step(ticksPerSecond * 2);
    EXPECT_FALSE(cameraOnHead(fair, 1));
    fair.driver.step(ticksPerSecond + 1);
    EXPECT_TRUE(cameraOnHead(fair, 1));
}

TEST_F(Shooting, AWinIsHandedOverAfterItsEnding) {
    root().consecutiveDeath = 1;
    for (int slot = 1; slot <= 3; ++slot) person(slot).energy = 0;
    driver.step(121);
    EXPECT_EQ(root().music, Music::Win);
    EXPECT_EQ(root().gotoPlace, Place::Mission);
    driver.step();
    EXPECT_EQ(root().gotoPlace, Place::Hub);
    // No shot was fired in this test, and that counts as full accuracy.
    EXPECT_EQ(root().doneAccuracy, 100);
    EXPECT_EQ(root().doneObjectives, 1);
    EXPECT_EQ(root().consecutiveDeath, 0);
}

TEST_F(Shooting, AFailurePausesTheWorldAndARetryStartsAfresh) {
    person(1).alert();
    // The alarm leaves 150 steps, the failTimer of a fresh start; the failure comes on the step
    // after them.
    driver.step(150);
    EXPECT_FALSE(root().pausedd);
    driver.step();
    EXPECT_EQ(root().menuOn, MenuScreen::MissionFailed);
    EXPECT_EQ(root().consecutiveDeath, 1);

    const double playTime = state().run.timeLaps;
    driver.step(30);
    EXPECT_EQ(state().run.timeLaps, playTime);

    root().gotoLoadingGameplay();
    start(3);
    EXPECT_FALSE(person(1).alerted);
    EXPECT_EQ(state().run.failTimer, 150);
}

TEST_F(Shooting, AchievementsWaitForTheWinAndComeOneAtATime) {
    state().people.enemiesKilled = 1;
    checkMissionAchievements(root());
    EXPECT_EQ(root().fromAchiv, 0);

    root().music = Music::Win;
    checkMissionAchievements(root());
    EXPECT_EQ(root().fromAchiv, 12);
    // The new headshot total must not displace achievement 12, which is still waiting to be shown.
    root().userVars.st_headshots = 300;
    checkMissionAchievements(root());
    EXPECT_EQ(root().fromAchiv, 12);
}

}  // namespace
}  // namespace torvane
