#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace torvane {

/// Holds the services' replies until the game is between two ticks.
class ReplyQueue {
public:
    /// An empty callback is skipped.
    template <class Callback, class... Arguments>
    void post(Callback callback, Arguments... arguments) {
        if (callback) waiting_.push_back(std::bind_front(std::move(callback), std::move(arguments)...));
    }

    /// What the callbacks ask for in turn is answered the next time.
    void deliver() {
        for (auto& reply : std::exchange(waiting_, {})) reply();
    }

private:
    std::vector<std::function<void()>> waiting_;
};

}  // namespace torvane
