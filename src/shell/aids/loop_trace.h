#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace torvane {

/// Remembers which step of the mission loop is running. A frame that breaks off part-way leaves its step
/// behind, and the next frame can tell where that was. It changes nothing in play.
class LoopTrace {
public:
    /// The name must outlive the trace: a literal.
    void enter(std::string_view section) { tracePt_ = section; }

    /// The step at which the frame before stopped, if it did not reach its end.
    std::optional<std::string_view> beginFrame() {
        return std::exchange(running_, true) ? std::optional(tracePt_) : std::nullopt;
    }
    void endFrame() { running_ = false; }
    /// A new mission: nothing has broken off.
    void restart(std::string_view section) {
        running_ = false;
        enter(section);
    }

    std::string_view tracePt() const { return tracePt_; }

private:
    std::string_view tracePt_;
    bool running_ = false;
};

}  // namespace torvane
