#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace torvane {

/// Shares numbered jobs between the calling thread, which is worker 0, and some threads of its own.
class WorkerPool {
public:
    using Job = std::function<void(int index, int worker)>;

    explicit WorkerPool(int workers);

    /// Returns when jobs 0 to count - 1 are done, and throws what one of them threw.
    void run(int count, const Job& job);

private:
    void serve(std::stop_token stop, int worker);
    void takeJobs(std::unique_lock<std::mutex>& lock, int worker);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::condition_variable finished_;
    const Job* job_ = nullptr;
    int count_ = 0;
    int taken_ = 0;
    int done_ = 0;
    std::exception_ptr failure_;
    std::vector<std::jthread> threads_;  ///< Last, so that they end before what they use.
};

}  // namespace torvane
