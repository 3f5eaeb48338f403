/*
 * Runs an endless-looking chain of weapons with just three slots. A drag, the coasting after it or
 * a snap changes posiY, the target; the chain eases after it, and list y, the slot's y plus the
 * chain's, decides everything else. A slot that leaves the view is sent round to the other end
 * with a new position, and show() hangs the matching picture in it. On each frame scroll() or
 * hold() sets the target and run() then moves and draws. focused() reads what show() stored, so it
 * is current only after run().
 */
#include "hub/armory/rack.h"

#include <algorithm>
#include <cmath>

#include "hub/easing.h"
#include "shell/game_root.h"
#include "shell/weapon_picture.h"
#include "stage/fields.h"
#include "stage/random.h"

namespace torvane {
namespace {

constexpr std::array<int, weaponCount> displayOrder{3,  1,  4,  5,  2,  6,  7,  8, 9,
                                                    10, 11, 12, 13, 14, 15, 16, 17};

constexpr Point restingPlace{400, 240};
constexpr double firstSlotY = -329;
constexpr double slotPitch = 240;
constexpr double lowestPlace = -3490;
constexpr double highestPlace = 370;
constexpr double tickDistance = 50;
constexpr double closeUp = 1.5;
// The bays' number plates, left of the middle
constexpr double numbersX = 287;
constexpr double numberHalfWidth = 14;
constexpr double numberMargin = 6;

// In list y
constexpr double snapLine = 37;
constexpr double holdLine = 20;
constexpr double focusTop = -30;
constexpr double focusBottom = 105;

constexpr int shutterOpenFrame = 150;
constexpr int shutterClearFrame = 110;

/// 0 beyond the ends of the list.
int weaponAt(int position) {
    return position >= 1 && position <= weaponCount ? displayOrder.at(position - 1) : 0;
}

}  // namespace

double Rack::placeOf(int weapon) {
    const auto position = std::ranges::find(displayOrder, weapon) - displayOrder.begin() + 1;
    // Weapon 4 is third on the chain, so its place is 580 - 720 = -140. Its slot's y is -329 + 480
    // = 151, which gives list y 11, inside the focus band. A number not in displayOrder counts as
    // position 18, and startAt() clamps the result.
    return 580 - slotPitch * static_cast<double>(position);
}

void Rack::onCreated() {
    chain_ = &child("chain");
    sfxDist_ = tickDistance;
    for (int index = 1; index <= slotCount; ++index) {
        slots_[index] = {&chain_->child(numbered("wp", index)), index};
        slots_[index].clip->setY(firstSlotY + slotPitch * (index - 1));
    }
    // The leaves start at frames 1, 51, 101 and 151, so the first is the last to open.
    for (int leaf = 1; leaf <= shutterFrames_.last; ++leaf) shutterFrames_[leaf] = 1 + 50 * (leaf - 1);
}

void Rack::startAt(double place) {
    posiY = std::clamp(place, lowestPlace, highestPlace);
    chain_->setY(posiY);
    // One call moves a slot by a single round, and a place far down the chain needs several: at
    // -3490 the first slot goes round five times, from position 1 to 16.
    for (Slot& slot : slots_) {
        while (recycle(slot)) {
        }
    }
}

bool Rack::scroll() {
    followFinger();
    posiY = std::clamp(posiY + speedY_, lowestPlace, highestPlace);
    // The clamp returns the limit itself, so the exact comparison holds, and the chain stops dead
    // at either end.
    speedY_ = posiY == lowestPlace || posiY == highestPlace ? 0 : speedY_ * 0.85;
    // Settling waits until the finger has been up for five frames and the coasting has nearly
    // died.
    if (pressedTimer_ <= -5 && std::abs(speedY_) <= 2) snap();
    return pressedTimer_ >= 2;
}

void Rack::followFinger() {
    if (!root().pressed) {
        // Lifting after 12 frames of touch gives -1, not 11: the count starts afresh whenever the
        // finger changes state.
        pressedTimer_ = std::min(pressedTimer_, 0) - 1;
        mouseLastPosiY_ = 0;
        return;
    }
    const double fingerY = root().mTouch[1].posi.y;
    const Rect reach = root().rd.visible.inflated(-5);
    if (fingerY <= reach.top || fingerY >= reach.bottom) return;

    pressedTimer_ = std::max(pressedTimer_, 0) + 1;
    // 0 stands for no earlier sample. Without this test the first touch would throw the chain by
    // the finger's whole height on the screen.
    if (pressedTimer_ >= 2 && mouseLastPosiY_ != 0) speedY_ = fingerY - mouseLastPosiY_;
    mouseLastPosiY_ = fingerY;
}

void Rack::snap() {
    speedY_ = 0;
    const auto offset = [this](const Slot& slot) { return listY(*slot.clip) - snapLine; };
    const Slot& nearest =
        *std::ranges::min_element(slots_, {}, [&](const Slot& slot) { return std::abs(offset(slot)); });
    // Closes a fifth of the gap per frame: a slot at list y 57 is 20 too low, so the target rises
    // by 4.
    posiY -= 0.2 * offset(nearest);
}

void Rack::hold() {
    // Needs a weapon in focus, since overWp_ is used as a slot number.
    posiY = holdLine - slots_[overWp_].clip->y();
    // Forget the finger, or the press that closes a panel would count as a drag from the one that opened it.
    speedY_ = mouseLastPosiY_ = 0;
}

void Rack::run(bool browsing) {
    // The chain moves first because the steps below measure list y from it, and slots are recycled
    // before the focus is sought so that their positions are up to date.
    moveChain();
    tick();
    recycleLinks();
    for (Slot& slot : slots_) recycle(slot);
    if (browsing) findFocus();
    for (int index = 1; index <= slotCount; ++index) show(index);
    raiseShutter();
}

void Rack::moveChain() {
    chain_->setPosition({0, eased(chain_->y(), posiY + y() - restingPlace.y, 0.4)});
    child("lines").setY(chain_->y());
    if (chainShake_ == 0) return;
    // The range of the shake falls from 5 to 1 over five frames. The number plates were placed
    // before it and stay steady.
    const double shake = chainShake_--;
    chain_->moveBy({random().between(-shake, shake), random().between(-shake, shake)});
}

/// The faster the chain runs, the higher it clicks, until it is too fast to click at all.
void Rack::tick() {
    const double speed = std::abs(speedY_);
    if (speed < 5) return;
    // At speed 30 the 50 units are used up on the second frame, and the gear is ceil(1.5) - 1 = 1.
    // Speeds above 80 give gear 4 or more, which is silent.
    sfxDist_ -= speed;
    if (sfxDist_ > 0) return;
    sfxDist_ = tickDistance;
    const int gear = static_cast<int>(std::ceil(speed / 20)) - 1;
    if (gear < 4) root().sfxGo(Sfx{static_cast<int>(Sfx::RackSlow) + 2 * gear});
}

void Rack::recycleLinks() {
    constexpr double linkPitch = 58.7;
    for (const char* name : {"chain_1", "chain_2"}) {
        // Shifting by whole links keeps the pattern in step, and the loops cope with a chain that
        // runs more than one link per frame.
        Clip& links = chain_->child(name);
        while (listY(links) < -118) links.moveBy({0, linkPitch});
        while (listY(links) > 140) links.moveBy({0, -linkPitch});
    }
}

/// Sends a slot that has left the view round to the other end.
bool Rack::recycle(Slot& slot) {
    const double at = listY(*slot.clip);
    // A round is 720 units and the view 740, so a slot cannot bounce between the ends: one leaving
    // at -331 lands at 389. Position and y change together, which keeps y at -329 + 240 *
    // (position - 1).
    const int steps = at < -330 ? slotCount : at > 410 ? -slotCount : 0;
    slot.position += steps;
    slot.clip->moveBy({0, steps * slotPitch});
    return steps != 0;
}

void Rack::findFocus() {
    const int before = std::exchange(overWp_, 0);
    for (int index = 1; index <= slotCount; ++index) {
        // The band is 135 high and the slots 240 apart, so at most one fits; between two weapons
        // there is no focus.
        const double at = listY(*slots_[index].clip);
        if (at > focusTop && at <= focusBottom && weaponAt(slots_[index].position) != 0) overWp_ = index;
    }
    if (overWp_ == 0 || overWp_ == before) return;
    chainShake_ = 5;
    root().sfxGo(Sfx::RackClick);
}

void Rack::show(int index) {
    Slot& slot = slots_[index];
    const int weapon = weaponAt(slot.position);
    slot.clip->setVisible(weapon != 0);
    for (const char* family : {"pinBack", "pinFront"}) {
        Clip& hooks = chain_->child(numbered(family, index));
        hooks.setY(slot.clip->y() - 15);
        hooks.setVisible(weapon != 0);
    }
    if (weapon == 0) return;

    Clip& holder = slot.clip->child("boxx");
    // The picture is rebuilt only when the weapon changes, but dressed on every frame, so a change
    // in the player's record shows at once.
    if (std::exchange(slot.weapon, weapon) != weapon) {
        if (Clip* old = holder.find("boxx")) old->remove();
        centreWeapon(addWeaponPicture(holder, weapon));
    }
    dressWeapon(holder.child("boxx"), userVars().wp[weapon]);
}

void Rack::raiseShutter() {
    speedPanell_ += 0.3;
    for (int leaf = 1; leaf <= shutterFrames_.last; ++leaf) {
        double& frame = shutterFrames_[leaf];
        if (frame < shutterOpenFrame) frame += speedPanell_;
        child(numbered("panell", leaf)).gotoAndStop(roundHalfUp(frame));
    }
}

void Rack::zoom(bool close) {
    easeScale(*this, close ? closeUp : 1, 0.3);
    easePosition(*this, restingPlace - Point{0, close ? 2.0 : 0.0}, 0.3);
    Clip& numbers = child("lines");
    numbers.setX(eased(numbers.x(), close ? numbersShift() : 0, 0.3));
}

/// Close up, the bays' numbers would leave a narrow screen at its left edge: they slide in to stay whole.
double Rack::numbersShift() const {
    // With the visible edge at 0 this is 6 + 21 = 27, and the shift is (27 - 400) / 1.5 + 287,
    // about 38. With the edge at -100 it would be negative, so the plates stay put.
    const double wanted = root().rd.visible.left + numberMargin + numberHalfWidth * closeUp;
    return std::max(0.0, (wanted - restingPlace.x) / closeUp + numbersX);
}

int Rack::focused() const {
    return overWp_ == 0 ? 0 : slots_[overWp_].weapon;
}

bool Rack::presenting() const {
    // Leaf 1 opens last, so its frame speaks for the whole shutter. The slot's clip leaves frame 1
    // while celebratePurchase() plays.
    return overWp_ != 0 && child("panell_1").currentFrame() >= shutterClearFrame &&
           slots_[overWp_].clip->currentFrame() == 1;
}

Clip& Rack::focusedPicture() const {
    return slots_[overWp_].clip->child("boxx.boxx");
}

void Rack::celebratePurchase() {
    slots_[overWp_].clip->gotoAndPlay(2);
}

void Rack::exposeTo(Fields& fields) {
    fields.add("aa.posiY", posiY);
    fields.add("aa.speedY", speedY_);
    fields.add("aa.pressedTimer", pressedTimer_);
    fields.add("aa.overWp", overWp_);
    fields.add("aa.chainShake", chainShake_);
}

}  // namespace torvane
