#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace torvane {

/// A thread that does jobs in the order they were given. Those left when it is destroyed are dropped.
class WorkQueue {
public:
    using Job = std::function<void()>;

    WorkQueue();

    void add(Job job) { push(jobs_, std::move(job)); }
    /// For a job that may wait until there is nothing else to do.
    void addForIdleTime(Job job) { push(idleJobs_, std::move(job)); }

private:
    void push(std::deque<Job>& queue, Job job);
    Job next(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any added_;
    std::deque<Job> jobs_;
    std::deque<Job> idleJobs_;
    std::jthread thread_;
};

}  // namespace torvane
