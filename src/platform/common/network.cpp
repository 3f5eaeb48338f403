/*
 * Runs web requests on a worker thread around one libcurl multi handle. A job moves from sent_
 * through active_ to ended_: send() queues it, the worker transfers and finishes it, and deliver()
 * runs its callback on the calling thread. The mutex covers the two lists that both threads touch.
 */
#include "platform/common/network.h"

#include <set>
#include <utility>

#include "platform/common/transfer.h"
#include "platform/url.h"

namespace torvane {

Network::Network(Log& log, WebLimits limits) : log_(log), limits_(limits) {}

Network::~Network() {
    if (!multi_) return;
    // The wakeup ends the worker's poll early. Only after the join may this thread touch active_
    // and free the multi handle.
    worker_.request_stop();
    curl_multi_wakeup(multi_);
    worker_.join();

    for (const Job& job : active_) curl_multi_remove_handle(multi_, job.transfer->handle());
    curl_multi_cleanup(multi_);
}

void Network::send(WebRequest request, Reply reply) {
    // The destructor takes a null multi_ to mean that there is no thread either. The handle must
    // exist before the thread starts, since work() uses it at once.
    if (!multi_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        worker_ = std::jthread([this](std::stop_token stop) { work(stop); });
    }
    ++unanswered_;
    const std::scoped_lock lock(mutex_);
    sent_.push_back({std::make_unique<Transfer>(request, limits_), std::move(reply)});
    curl_multi_wakeup(multi_);
}

void Network::deliver() {
    std::unique_lock lock(mutex_);
    // The callbacks run unlocked, because one may call send(), which locks the same mutex.
    Jobs ended = std::exchange(ended_, {});
    lock.unlock();

    unanswered_ -= static_cast<int>(ended.size());
    for (Job& job : ended) {
        if (job.reply) job.reply(std::move(job.body));
    }
}

void Network::waitForReply(std::chrono::milliseconds atMost) {
    if (unanswered_ == 0) return;
    std::unique_lock lock(mutex_);
    jobEnded_.wait_for(lock, atMost, [this] { return !ended_.empty(); });
}

void Network::work(std::stop_token stop) {
    using Time = std::chrono::steady_clock;
    const auto uploads = [](const Job& job) { return job.transfer->uploads(); };
    std::optional<Time::time_point> giveUp;
    while (true) {
        // After a stop, the worker stays only while uploads remain in active_, and for exitTime at
        // most; downloads do not hold it.
        if (stop.stop_requested() && !giveUp) giveUp = Time::now() + limits_.exitTime;
        takeNewJobs();
        int running = 0;
        curl_multi_perform(multi_, &running);
        // Ended uploads leave active_ first, so the next one to the same address can start in this
        // round.
        collectEndedJobs();
        startJobs();
        if (giveUp && (Time::now() > *giveUp || std::ranges::none_of(active_, uploads))) return;
        curl_multi_poll(multi_, nullptr, 0, giveUp ? 20 : 1000, nullptr);
    }
}

void Network::takeNewJobs() {
    const std::scoped_lock lock(mutex_);
    active_.splice(active_.end(), sent_);
}

void Network::startJobs() {
    // Uploads to one address go one at a time, so that an old save cannot land on top of a newer one.
    std::set<std::string> busy;
    for (auto next = active_.begin(); next != active_.end();) {
        // `next` moves on first, because finish() takes the job out of active_.
        const auto job = next++;
        const Transfer& transfer = *job->transfer;
        if (transfer.refusal()) {
            finish(job, transfer.refusal());
            continue;
        }
        // For uploads to A, A and B, the first A and B run; the second A waits until the first has
        // left active_.
        const bool mustWait = transfer.uploads() && !busy.insert(transfer.url()).second;
        if (!mustWait && !std::exchange(job->started, true)) curl_multi_add_handle(multi_, transfer.handle());
    }
}

void Network::collectEndedJobs() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        const auto job = std::ranges::find(active_, message->easy_handle,
                                           [](const Job& each) { return each.transfer->handle(); });
        // The message must be read before the handle is removed, as libcurl does not keep it
        // beyond that.
        const auto failure = job->transfer->failure(message->data.result);
        curl_multi_remove_handle(multi_, job->transfer->handle());
        finish(job, failure);
    }
}

void Network::finish(Jobs::iterator job, const std::optional<std::string>& failure) {
    if (failure) {
        log_.info("no answer from " + addressForLog(job->transfer->url()) + ": " + *failure);
    } else {
        job->body = job->transfer->takeBody();
    }
    const std::scoped_lock lock(mutex_);
    ended_.splice(ended_.end(), active_, job);
    jobEnded_.notify_one();
}

}  // namespace torvane
