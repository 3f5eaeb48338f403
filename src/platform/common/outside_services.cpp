/*
 * Builds the shared services and hands them to one another. Members are built in the order the
 * struct declares them, so each must stand after those it is given.
 */
#include "platform/common/outside_services.h"

#include "platform/common/files.h"

namespace torvane {

OutsideServices::OutsideServices(Settings chosen, const std::filesystem::path& dataFolder, const Clock& clock,
                                 Log& log)
    : settings(std::move(chosen)),
      journal(dataFolder / "journal.log", clock, log),
      standIn(dataFolder / "server", {assetFolder() / "data/house", assetFolder() / "house"}, clock, log),
      network(log),
      web(settings.server, network, standIn, replies),
      social(settings.social, replies, journal, dataFolder / "social-session", log),
      adverts(replies, journal) {}

void OutsideServices::poll() {
    // What a network callback posts to `replies` waits for the next poll().
    replies.deliver();
    network.deliver();
}

}  // namespace torvane
