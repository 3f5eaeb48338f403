#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "platform/input_event.h"

namespace torvane {

/// Makes one touch screen of a desktop's mouse, keys and real fingers, and queues what it reports.
class TouchScreen {
public:
    /// What holds a finger down.
    struct Source {
        enum class Kind { Mouse, Trigger, Finger };

        Kind kind;
        std::int64_t device = 0;
        std::int64_t finger = 0;

        auto operator<=>(const Source&) const = default;
    };
    enum class TriggerControl { Key = 1, Button = 2 };

    explicit TouchScreen(const Rect& visibleArea) : area_(visibleArea) {}

    /// A press outside the visible area is ignored, but a drag may leave it.
    void press(Source source, Point position);
    void drag(Source source, Point position);
    void lift(Source source);

    /// While either control is held, a second finger rests in the bottom-right corner.
    void holdTrigger(TriggerControl control, bool held);

    void pressKey(DeviceKey key) { queue_.emplace_back(key); }
    void typeKey(char key) { queue_.emplace_back(TypedKey{key}); }
    /// Going to the background lifts every finger, since their releases would go to another window.
    void setForeground(bool foreground);
    bool foreground() const { return foreground_; }

    /// What the next tick should hear. The game looks at its fingers once a tick, so a finger goes down or
    /// up at most once in each: a quicker tap is spread over two.
    std::vector<InputEvent> takeForTick();

private:
    int freeId(int lowest) const;

    Rect area_;
    std::map<Source, TouchEvent> down_;  ///< The last report of each finger that is down.
    std::deque<InputEvent> queue_;
    unsigned triggerControls_ = 0;
    bool foreground_ = true;
};

}  // namespace torvane
