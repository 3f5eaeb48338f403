/*
 * Runs jobs one at a time on its own thread, taking an idle job only when no ordinary one waits.
 * Both queues share one mutex, which is released before a job runs, so a job may add others.
 */
#include "platform/desktop/work_queue.h"

#include <SDL.h>

namespace torvane {

// The thread is declared last, so it starts after the queues and the mutex exist and is joined
// before they go.
WorkQueue::WorkQueue()
    : thread_([this](std::stop_token stop) {
          while (const Job job = next(stop)) job();
          SDL_TLSCleanup();  // SDL tidies up only after the threads that it made itself.
      }) {}

void WorkQueue::push(std::deque<Job>& queue, Job job) {
    const std::scoped_lock lock(mutex_);
    queue.push_back(std::move(job));
    added_.notify_one();
}

WorkQueue::Job WorkQueue::next(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    added_.wait(lock, stop, [this] { return !jobs_.empty() || !idleJobs_.empty(); });
    // Checked ahead of the queues, so a stop drops the waiting jobs; the empty job ends the
    // thread's loop.
    if (stop.stop_requested()) return nullptr;

    std::deque<Job>& queue = jobs_.empty() ? idleJobs_ : jobs_;
    Job job = std::move(queue.front());
    queue.pop_front();
    return job;
}

}  // namespace torvane
