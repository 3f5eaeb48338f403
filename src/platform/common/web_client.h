#pragma once

#include "platform/common/network.h"
#include "platform/common/reply_queue.h"
#include "platform/common/stand_in_server.h"

namespace torvane {

/// Sends a path to the game's server, or to its stand-in while there is none, and a whole URL to the network.
class WebClient final : public WebService {
public:
    WebClient(std::string server, Network& network, StandInServer& standIn, ReplyQueue& replies)
        : server_(std::move(server)), network_(network), standIn_(standIn), replies_(replies) {}

    void send(WebRequest request, Reply reply) override {
        const bool isPath = request.address.starts_with('/');
        if (isPath && server_.empty()) return replies_.post(std::move(reply), standIn_.answer(request));
        if (isPath) request.address.insert(0, server_);
        network_.send(std::move(request), std::move(reply));
    }

private:
    std::string server_;
    Network& network_;
    StandInServer& standIn_;
    ReplyQueue& replies_;
};

}  // namespace torvane
