/*
 * Works out where to aim and at what, as orders in level coordinates. A plan asks a Lookout for a
 * head, a trunk, a part of the level or the best enemy, and gets an empty order when there is
 * nothing to aim at. Orders point at clips in the level without owning them, so they are meant to
 * be made anew each tick.
 */
#include "drive/marksman/plan.h"

namespace torvane {
namespace {

// Goes by way of the stage, since a clip may be nested at any depth. The level's matrix must have
// an inverse.
Rect boundsInLevel(const Clip& clip, const Level& level) {
    return level.stageMatrix().inverse()->map(clip.stageBounds());
}

}  // namespace

// Can only hold fire back; an order that did not fire before does not start to.
Order Order::when(bool condition) const {
    Order order = *this;
    order.fire = fire && condition;
    return order;
}

Order Order::slowly() const {
    Order order = *this;
    order.slow = true;
    return order;
}

bool Lookout::exposed(const Person& person) const {
    if (!person.active()) return false;
    // In an assault the script steers the camera, so he can shoot only at what it shows.
    const bool inView = mission.root().rd.visible.contains(mission.camera.toScreen(person.headPoint()));
    // A sniper can turn to a head that is out of view, but it must still lie within the level. At
    // equal depth the person counts as exposed, as when the hit found is on himself.
    return (inView || state.run.sniper()) &&
           Rect{0, 0, levelSize.x, levelSize.y}.contains(person.headPoint()) &&
           mission.impacts.targetAt(person.headPoint()).depth <= person.depth();
}

Order Lookout::head(int slot) const {
    const Person& target = person(slot);
    if (!target.active()) return {};
    const double margin = 10 * target.scaleY() * state.people.hittSize;
    return {target.headPoint(), &target, &target.animation()->child("head"), margin, true};
}

Order Lookout::body(int slot) const {
    const Person& target = person(slot);
    const Clip* trunk = target.active() ? target.animation()->find("body") : nullptr;
    if (!trunk) return {};
    // Low on the trunk, well clear of an enlarged head.
    const Point belly = level.fromStage(trunk->toStage({0, -18}));
    return {belly, &target, trunk, 6 * target.scaleY(), true};
}

Order Lookout::inTurn(std::initializer_list<int> slots) const {
    for (const int slot : slots) {
        if (const Order order = head(slot)) return order;
    }
    return {};
}

// Higher is better, so distance counts against him. Moving costs a whole level's width: one
// standing 300 away scores -300 and beats a moving one right at the sight.
double Lookout::ease(const Person& person) const {
    return -distance(person.position(), state.view.mousePosi * 2) - (person.moving ? levelSize.x : 0);
}

Order Lookout::bestEnemy(const Score& score) const {
    int best = 0;
    std::optional<double> bestScore;
    for (int slot = 1; slot <= state.people.enemiesMax; ++slot) {
        const Person& enemy = person(slot);
        if (enemy.ally || !exposed(enemy)) continue;
        const std::optional<double> own = score ? score(enemy) : ease(enemy);
        // Returns at once, even if another would score higher, so that he does not waver between
        // targets. One who breaks into a run has to compete again.
        if (own && &enemy == followed_ && !(enemy.moving && enemy.run)) return head(slot);
        // An empty optional compares less than any number: an enemy without a score is skipped
        // here, and the first with one always gets in. Ties keep the lower slot.
        if (own <= bestScore) continue;
        best = slot;
        bestScore = own;
    }
    return best != 0 ? head(best) : Order{};
}

Order Lookout::part(std::string_view target, std::string_view shape) const {
    const Clip& owner = level.child(target);
    const Clip& aimed = shape.empty() ? owner : owner.child(shape);
    const Rect box = boundsInLevel(aimed, level);
    if (box.empty()) return {};
    // The margin is a sixth of the shorter side, so a box of 60 by 30 gives 5.
    return {box.centre(), &owner, &aimed, std::min(box.width(), box.height()) / 6, true};
}

}  // namespace torvane
