/*
 * Draws a mission's pin from the save record, folds it in and out as the map moves, and throws
 * shards from it. The pin's current frame is its state: Resting is hidden, Standing is fully up.
 * fitTo() belongs before followView(), which measures the badge at the pin's present scale. A
 * Burst flies by itself once created.
 */
#include "hub/map/map_pin.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "shell/game_root.h"
#include "stage/random.h"

namespace torvane {
namespace {

enum PinFrame { Resting = 1, Appearing = 2, Standing = 17, Leaving = 18 };
enum class Look { Won = 1, Locked, Open, StageWon };

constexpr double reach = 25;
constexpr double usualScale = 1.15;
constexpr double smallestTarget = 44;
constexpr double viewMargin = 50;
constexpr double headroom = 30;  ///< From the pin's origin to the top of its badge, at scale 1.
constexpr double footroom = 34;  ///< From the pin's origin to the foot of its stars, at scale 1.
constexpr int shardCount = 10;

// missionOpen divides the results: below it a mission is locked, at it open, above it won.
Look lookOf(int mission, int result) {
    if (result < missionOpen) return Look::Locked;
    if (result == missionOpen) return Look::Open;
    return isSpecialStage(mission) ? Look::StageWon : Look::Won;
}

}  // namespace

void MapPin::showMission(int mission) {
    const int result = userVars().lvl[mission];
    const bool open = result >= missionOpen;
    const bool special = isSpecialStage(mission);
    child("casee").gotoAndStop(static_cast<int>(lookOf(mission, result)));
    write("boxx.txx", open && !special ? std::to_string(mission) : "");

    Clip& icon = child("iconnBoxx");
    icon.setVisible(open && special);
    if (special) icon.gotoAndStop(static_cast<int>(lvlTypee(mission)));

    Clip& stars = child("starsBoxx");
    stars.setVisible(mission != teaserPin && result != missionLocked);
    // Frames count from 1, so a result of 0 or less shows the first.
    stars.gotoAndStop(std::max(result, 0) + 1);
}

void MapPin::fitTo(double zoom) {
    // The target is 50 wide at scale 1. At zoom 0.38 it takes a scale of 44 / 19, about 2.32, to
    // stay 44 wide on the screen; above a zoom of about 0.77 the usual 1.15 is enough.
    setScale(std::max(usualScale, smallestTarget / (2 * reach * zoom)));
}

bool MapPin::followView(const Rect& view, const Rect& keepOff) {
    // Measured on the screen, where the map's zoom shrinks what the pin's own scale enlarges.
    const Point origin = toStage({});
    const Point topLeft = toStage({-reach, -headroom});
    const Rect badge{topLeft.x, topLeft.y, toStage({reach, footroom}).x, toStage({reach, footroom}).y};
    // The room is tested against the pin's origin, so its upper edge is lowered by the badge's
    // height above that origin. The other three sides use a fixed margin.
    const Rect room{view.left + viewMargin, view.top + (origin.y - topLeft.y), view.right - viewMargin,
                    view.bottom - viewMargin};
    const bool inView = room.contains(origin) && !badge.intersects(keepOff);
    // Only the two frames at rest start an animation, so one under way is not cut short.
    if (inView && currentFrame() == Resting) gotoAndPlay(Appearing);
    if (!inView && currentFrame() == Standing) gotoAndPlay(Leaving);
    setVisible(currentFrame() != Resting);
    return inView;
}

void MapPin::hideAtOnce() {
    gotoAndStop(Resting);
    setVisible(false);
}

bool MapPin::isUnder(Point finger) const {
    const Point local = fromStage(finger);
    return std::abs(local.x) <= reach && std::abs(local.y) <= reach;
}

void MapPin::highlight(bool lit) {
    Clip& glow = child("fx");
    // Frame 1 is the unlit glow, so the sound comes once, however many frames the pin stays lit.
    if (lit && glow.currentFrame() == 1) root().sfxGo(Sfx::Highlight);
    glow.gotoAndStop(lit ? 2 : 1);
}

void Burst::onCreated() {
    // Nothing shows until the shards have been given their kind and their looks.
    setVisible(false);
    for (int i = 1; i <= shardCount; ++i) shards_.push_back({.clip = &child(numbered("m", i))});
    attach("fly", [this] { fly(); });
}

// Has an effect only before the first fly(), as launch() reads kind_ once for each shard.
void Burst::setKind(Kind kind) {
    kind_ = kind;
}

void Burst::launch(Shard& shard) {
    shard.speed = {random().between(-10, 10), random().between(-10, 10)};
    shard.spin = random().between(-5, 5);
    Clip& clip = *shard.clip;
    clip.setScaleX(random().between(0.5, 1.5));
    clip.setScaleY(random().between(0.5, 1.5));
    clip.gotoAndStop(static_cast<int>(kind_));
    clip.child("boxx").gotoAndStop(random().pick(1, 3));
    if (random().between(0, 100) <= 50) clip.setScaleX(-clip.scaleX());
    shard.framesUntilFade = random().between(5, 65);
}

void Burst::fly() {
    setVisible(true);
    const bool first = !std::exchange(launched_, true);
    for (Shard& shard : shards_) {
        if (first) launch(shard);
        Clip& clip = *shard.clip;
        clip.moveBy(shard.speed);
        clip.setRotation(clip.rotation() + shard.spin);
        // The slowdown bounds the flight: a shard that starts at 10 a frame gets no further than
        // 100 along that axis.
        shard.speed = shard.speed * 0.9;
        shard.spin *= 0.8;
        if (clip.alpha() <= 0) continue;
        if (shard.framesUntilFade > 0) {
            --shard.framesUntilFade;
        } else {
            // From full alpha the fade takes about ten frames, so the last shards are gone some 75
            // frames after launch.
            clip.setAlpha(std::max(0.0, clip.alpha() - 0.1));
        }
    }
}

}  // namespace torvane
