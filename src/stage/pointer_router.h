#pragma once

#include <memory>
#include <vector>

#include "stage/clip.h"

namespace torvane {

/// Sends the primary pointer to the topmost visible clip under it, and from there up through its
/// ancestors. The root hears every press and release, whatever lies under them.
class PointerRouter {
public:
    explicit PointerRouter(Clip& root) : root_(root) {}

    void down(Point position);
    void move(Point position);
    /// A finger that lifts has also left what it was on.
    void up(Point position);

    /// The clip that a press at this point would go to first.
    Clip& targetAt(Point position) const;

private:
    /// A clip and its ancestors, innermost first.
    using Chain = std::vector<std::shared_ptr<Clip>>;

    static Clip* topmost(Clip& clip, Point inParent);
    static void send(const Chain& chain, const PointerEvent& event);
    Chain chainAt(Point position) const;
    void hover(Chain chain, Point position);

    Clip& root_;
    Chain hovered_;
    Chain pressed_;
};

}  // namespace torvane
