/*
 * Keeps a text file with one line for each event, stamped with the clock's Unix seconds. Page
 * views and notifications become text and go through note(), which does all the writing; entries()
 * reads the file back from disk. The constructor opens the file, and note() opens it again once
 * the path no longer names it.
 */
#include "platform/common/journal.h"

#include <fcntl.h>

#include <algorithm>
#include <sstream>
#include <utility>

#include "platform/common/files.h"

namespace torvane {

Journal::Journal(std::filesystem::path file, const Clock& clock, Log& log)
    : file_(std::move(file)), clock_(clock), log_(log) {
    open();
}

void Journal::open() {
    // One MiB, checked only on opening, so a journal can grow past it until the next open().
    constexpr std::uintmax_t largest = 1 << 20;
    try {
        OpenFile out = openOwnFile(file_, O_WRONLY | O_CREAT | O_APPEND, log_);
        if (out.size() > largest) out.truncate();
        out_ = std::move(out);
        complained_ = false;
    } catch (const std::system_error& error) {
        // Only the first failure in a row is logged; an open that succeeds arms the complaint
        // again.
        if (!std::exchange(complained_, true))
            log_.error(std::string("cannot keep the journal: ") + error.what());
    }
}

void Journal::note(std::string entry) {
    // A journal removed with its folder starts again once the folder is back.
    if (!out_ || !out_->isAt(file_)) open();
    if (!out_) return;
    // entries() takes each line for one entry, so a line feed inside would split it.
    std::ranges::replace(entry, '\n', ' ');
    try {
        out_->write(std::to_string(clock_.unixSeconds()) + ' ' + entry + '\n');
    } catch (const std::system_error&) {
        // A full disk costs only these lines.
    }
}

std::vector<std::string> Journal::entries() const {
    std::vector<std::string> all;
    std::istringstream in(readFile(file_).value_or(""));
    // "1700000000 page: shop" gives "page: shop". Without a space, npos + 1 wraps to 0 and the
    // line stays whole.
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
