/*
 * Finds the clip under the pointer and tells it and its ancestors what happens, innermost first.
 * Each call builds the chain of clips at the position and compares it with the remembered ones to
 * decide who hears Enter, Leave and Tap. Chains own their clips, so one that a listener removes
 * lives on until the sending is done.
 */
#include "stage/pointer_router.h"

#include <algorithm>
#include <utility>

namespace torvane {
namespace {

enum class Keep { Shared, Unshared };

template <class Chain>
Chain filter(Chain chain, Keep keep, const Chain& other) {
    std::erase_if(chain, [&](const auto& clip) {
        const bool shared = std::ranges::find(other, clip) != other.end();
        return shared != (keep == Keep::Shared);
    });
    return chain;
}

}  // namespace

void PointerRouter::down(Point position) {
    pressed_ = chainAt(position);
    // Enter goes out before Down, as a finger can land without an earlier move.
    hover(pressed_, position);
    send(pressed_, {PointerAction::Down, position});
}

void PointerRouter::move(Point position) {
    hover(chainAt(position), position);
}

void PointerRouter::up(Point position) {
    const Chain chain = chainAt(position);
    send(chain, {PointerAction::Up, position});
    // Pressing one child and releasing on its sibling taps only their common ancestors. Emptying
    // pressed_ keeps a second up from tapping again.
    send(filter(chain, Keep::Shared, std::exchange(pressed_, {})), {PointerAction::Tap, position});
    hover({}, position);
}

Clip& PointerRouter::targetAt(Point position) const {
    Clip* target = topmost(root_, position);
    return target ? *target : root_;
}

Clip* PointerRouter::topmost(Clip& clip, Point inParent) {
    if (!clip.visible_ || clip.passThrough_) return nullptr;
    const auto toLocal = clip.matrix().inverse();
    if (!toLocal) return nullptr;
    const Point local = toLocal->map(inParent);
    if (clip.cutsAway(local)) return nullptr;

    // Later children count as lying on top, so they are asked first, and the clip's own shape
    // comes last.
    for (auto child = clip.children_.rbegin(); child != clip.children_.rend(); ++child) {
        if (Clip* found = topmost(**child, local)) return found;
    }
    return clip.ownShapeCovers(local) ? &clip : nullptr;
}

PointerRouter::Chain PointerRouter::chainAt(Point position) const {
    Chain chain;
    for (Clip* clip = &targetAt(position); clip; clip = clip->parent_)
        chain.push_back(clip->shared_from_this());
    return chain;
}

void PointerRouter::hover(Chain chain, Point position) {
    // Clips in both chains hear nothing: going from one child to its sibling does not make their
    // parent leave and enter.
    const Chain before = std::exchange(hovered_, std::move(chain));
    send(filter(before, Keep::Unshared, hovered_), {PointerAction::Leave, position});
    send(filter(hovered_, Keep::Unshared, before), {PointerAction::Enter, position});
}

void PointerRouter::send(const Chain& chain, const PointerEvent& event) {
    for (const auto& clip : chain) {
        // A copy, because a listener may add listeners.
        for (const Clip::Listener& listener : std::vector(clip->listeners_)) {
            // Looked at again for each listener, since an earlier one may have removed the clip.
            if (listener.action == event.action && !clip->removed_) listener.call(event);
        }
    }
}

}  // namespace torvane
