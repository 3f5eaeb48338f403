#pragma once

#include <string>

namespace torvane {

struct Notification {
    /// Handed back to the game when the player opens it from the notice.
    struct Payload {
        int coins = 0;
        std::string name;
        std::string type;
    };

    int id = 0;
    int delaySeconds = 0;
    std::string title;
    std::string body;
    std::string action;
    Payload payload;
};

/// Reminders that the device shows while the game is closed.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void schedule(const Notification& notification) = 0;
    virtual void cancelAll() = 0;
};

}  // namespace torvane
