/*
 * Deals out the job numbers from zero up through one loop, RunJobs, which both the workers and the
 * waiting caller run. The counters are touched only under the mutex, which is let go while a job
 * itself runs.
 */
#include "engine/core/worker_pool.h"

namespace engine {

WorkerPool::WorkerPool(size_t threads) : threadCount(threads) {}

WorkerPool::~WorkerPool() {
    // Workers leave on isStopping even with numbers left, so the jobs have to be done before it is
    // set.
    Wait();
    {
        const std::scoped_lock lock(mutex);
        isStopping = true;
    }
    started.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void WorkerPool::Start(size_t jobCount, std::function<void(size_t)> newJob) {
    {
        const std::scoped_lock lock(mutex);
        job = std::move(newJob);
        next = 0;
        count = jobCount;
    }
    while (threads.size() < threadCount) threads.emplace_back([this] { Work(); });
    started.notify_all();
}

void WorkerPool::Wait() {
    std::unique_lock lock(mutex);
    RunJobs(lock);
    // RunJobs returns when no number is left to begin, but jobs begun by workers may still be
    // running.
    ended.wait(lock, [this] { return running == 0; });
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        started.wait(lock, [this] { return isStopping || next < count; });
        if (isStopping) return;
        RunJobs(lock);
        if (running == 0) ended.notify_all();
    }
}

void WorkerPool::RunJobs(std::unique_lock<std::mutex>& lock) {
    while (next < count) {
        const size_t number = next++;
        ++running;
        lock.unlock();
        job(number);
        lock.lock();
        --running;
    }
}

}  // namespace engine
