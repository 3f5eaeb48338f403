/*
 * Hands out job numbers under one mutex and runs the jobs with it released. run() posts a job and
 * takes part, while serve() sleeps until there are numbers to take.
 */
#include "render/worker_pool.h"

#include <utility>

namespace torvane {

WorkerPool::WorkerPool(int workers) {
    for (int worker = 1; worker < workers; ++worker) {
        threads_.emplace_back([this, worker](std::stop_token stop) { serve(stop, worker); });
    }
}

void WorkerPool::run(int count, const Job& job) {
    std::unique_lock lock(mutex_);
    job_ = &job;
    count_ = count;
    taken_ = done_ = 0;
    // The lock is still held, so the caller takes job 0 itself and a lone job needs no other
    // thread.
    if (count > 1) posted_.notify_all();
    takeJobs(lock, 0);
    // Jobs may still be running when the last number is taken, and they use job, so the wait is
    // for done_.
    finished_.wait(lock, [this] { return done_ == count_; });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void WorkerPool::serve(std::stop_token stop, int worker) {
    std::unique_lock lock(mutex_);
    while (posted_.wait(lock, stop, [this] { return taken_ < count_; })) takeJobs(lock, worker);
}

void WorkerPool::takeJobs(std::unique_lock<std::mutex>& lock, int worker) {
    while (taken_ < count_) {
        const int index = taken_++;
        std::exception_ptr failure;
        lock.unlock();
        try {
            (*job_)(index, worker);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        // The remaining jobs still run, and the latest failure is the one thrown.
        if (failure) failure_ = failure;
        if (++done_ == count_) finished_.notify_one();
    }
}

}  // namespace torvane
