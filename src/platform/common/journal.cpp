#include "platform/common/journal.h"

#include <algorithm>

namespace torvane {

Journal::Journal(std::filesystem::path file, const Clock& clock) : file_(std::move(file)), clock_(clock) {
    constexpr std::uintmax_t largest = 1 << 20;
    std::error_code missing;
    const bool full = std::filesystem::file_size(file_, missing) > largest;
    out_.open(file_, full ? std::ios::trunc : std::ios::app);
}

void Journal::note(std::string entry) {
    std::ranges::replace(entry, '\n', ' ');
    out_ << clock_.unixSeconds() << ' ' << entry << std::endl;
}

std::vector<std::string> Journal::entries() const {
    std::vector<std::string> all;
    std::ifstream in(file_);
    for (std::string line; std::getline(in, line);) all.push_back(line.substr(line.find(' ') + 1));
    return all;
}

void Journal::trackPage(const std::string& name) {
    note("page: " + name);
}

void Journal::schedule(const Notification& notification) {
    note("notification " + std::to_string(notification.id) + " in " +
         std::to_string(notification.delaySeconds) + " s: " + notification.title + " | " + notification.body +
         " | " + notification.action + " | coins " + std::to_string(notification.payload.coins) + ", name " +
         notification.payload.name + ", type " + notification.payload.type);
}

void Journal::cancelAll() {
    note("notifications cancelled");
}

}  // namespace torvane
