#pragma once

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/notifications.h"

namespace torvane {

/// A local log in the place of the outside services that the game only ever tells things to.
class Journal final : public Analytics, public Notifications {
public:
    /// Adds to `file`, or starts it afresh when it has grown large.
    Journal(std::filesystem::path file, const Clock& clock);

    void note(std::string entry);
    /// All that the file holds, oldest first and without the times.
    std::vector<std::string> entries() const;

    void trackPage(const std::string& name) override;
    void schedule(const Notification& notification) override;
    void cancelAll() override;

private:
    std::filesystem::path file_;
    const Clock& clock_;
    std::ofstream out_;
};

}  // namespace torvane
