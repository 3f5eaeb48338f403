/*
 * Merges presses, drags and lifts from several sources into one queue of touch events. The map of
 * held fingers and the queue change together, so a Move or End is queued only for a source whose
 * press was accepted. Once a tick the queue is emptied in order, up to the point where a finger
 * would change twice.
 */
#include "platform/desktop/touch_screen.h"

#include <algorithm>
#include <set>
#include <utility>

namespace torvane {

using Phase = TouchEvent::Phase;

void TouchScreen::press(Source source, Point position) {
    if (down_.contains(source) || !area_.contains(position)) return;
    // The trigger is never the primary pointer, so it presses no button that happens to lie in the corner.
    const TouchEvent touch{Phase::Begin, freeId(source.kind == Source::Kind::Trigger ? 1 : 0), position};
    down_.emplace(source, touch);
    queue_.emplace_back(touch);
}

void TouchScreen::drag(Source source, Point position) {
    const auto held = down_.find(source);
    if (held == down_.end()) return;
    held->second = {Phase::Move, held->second.id, position};
    queue_.emplace_back(held->second);
}

void TouchScreen::lift(Source source) {
    // Taking the entry out frees the id, and the End still carries the last known position.
    if (const auto held = down_.extract(source)) {
        queue_.emplace_back(TouchEvent{Phase::End, held.mapped().id, held.mapped().position});
    }
}

void TouchScreen::holdTrigger(TriggerControl control, bool held) {
    constexpr double inset = 50;
    constexpr Source trigger{Source::Kind::Trigger};
    const auto bit = static_cast<unsigned>(control);
    triggerControls_ = held ? triggerControls_ | bit : triggerControls_ & ~bit;
    if (held) press(trigger, {area_.right - inset, area_.bottom - inset});
    // Each control has its own bit: with key and button held the value is 3, and releasing the key
    // leaves 2, so the finger stays down until both are up.
    if (triggerControls_ == 0) lift(trigger);
}

void TouchScreen::setForeground(bool foreground) {
    // Repeated reports of one state are dropped, so losing focus and then being minimised queues a
    // single Background.
    if (std::exchange(foreground_, foreground) == foreground) return;
    queue_.emplace_back(foreground ? AppEvent::Foreground : AppEvent::Background);
    if (foreground) return;
    while (!down_.empty()) lift(down_.begin()->first);
    // A release that happens in another window is not heard here, and a bit left over would keep
    // the trigger finger from lifting later.
    triggerControls_ = 0;
}

std::vector<InputEvent> TouchScreen::takeForTick() {
    std::vector<InputEvent> taken;
    std::set<int> changed;
    for (; !queue_.empty(); queue_.pop_front()) {
        const auto* touch = std::get_if<TouchEvent>(&queue_.front());
        // For a queue of Begin, Move, End of finger 0, this call returns the first two. The End
        // stays in front for the next call, and everything behind it waits too, which keeps the
        // order.
        if (touch && touch->phase != Phase::Move && !changed.insert(touch->id).second) break;
        taken.push_back(queue_.front());
    }
    return taken;
}

int TouchScreen::freeId(int lowest) const {
    int id = lowest;
    while (std::ranges::any_of(down_, [id](const auto& held) { return held.second.id == id; })) ++id;
    return id;
}

}  // namespace torvane
