#pragma once

#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/common/web_limits.h"
#include "platform/common/web_request.h"
#include "platform/log.h"

namespace torvane {

class Transfer;

/// Real requests to whole URLs. They run on a thread of their own, because even libcurl's non-blocking
/// calls can take longer than a frame (loading the certificates does).
class Network final : public WebService {
public:
    explicit Network(Log& log, WebLimits limits = {});
    ~Network() override;

    void send(WebRequest request, Reply reply) override;

    /// Runs the callbacks of the requests that have ended.
    void deliver();
    /// Returns at once unless a request is under way and none has ended.
    void waitForReply(std::chrono::milliseconds atMost);

private:
    /// Its callback is only ever touched by the game's thread, and its transfer, once sent, by the other.
    struct Job {
        std::unique_ptr<Transfer> transfer;
        Reply reply;
        bool started = false;
        std::optional<std::string> body;
    };
    using Jobs = std::list<Job>;

    void work(std::stop_token stop);
    void takeNewJobs();
    void startJobs();
    void collectEndedJobs();
    void finish(Jobs::iterator job, const std::optional<std::string>& failure);

    Log& log_;
    const WebLimits limits_;
    void* multi_ = nullptr;  ///< libcurl's, made with the thread for the first request.
    int unanswered_ = 0;

    std::mutex mutex_;
    std::condition_variable jobEnded_;
    Jobs sent_;    ///< Guarded.
    Jobs ended_;   ///< Guarded.
    Jobs active_;  ///< The worker's own.
    std::jthread worker_;
};

}  // namespace torvane
