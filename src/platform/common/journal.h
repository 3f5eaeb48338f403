#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/common/open_file.h"
#include "platform/log.h"
#include "platform/notifications.h"

namespace torvane {

/// A local log in the place of the outside services that the game only ever tells things to.
class Journal final : public Analytics, public Notifications {
public:
    /// Adds to `file`, or starts it afresh when it has grown large. What stands at its name and is no plain
    /// file is set aside; a journal that cannot be kept says so once in `log`, and the game goes on.
    Journal(std::filesystem::path file, const Clock& clock, Log& log);

    void note(std::string entry);
    /// All that the file holds, oldest first and without the times.
    std::vector<std::string> entries() const;

    void trackPage(const std::string& name) override;
    void schedule(const Notification& notification) override;
    void cancelAll() override;

private:
    void open();

    std::filesystem::path file_;
    const Clock& clock_;
    Log& log_;
    std::optional<OpenFile> out_;
    bool complained_ = false;
};

}  // namespace torvane
