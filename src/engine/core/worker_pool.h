#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few threads that share out numbered jobs. The caller goes on with its own work meanwhile, and lends a hand with
/// what is left when it waits.
class WorkerPool {
public:
    /// Starts no thread until the first jobs; none at all for zero.
    explicit WorkerPool(size_t threads);
    /// Waits for what was started.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Calls `job` once for each number below `count`, in no set order and on any of the threads. The jobs must not
    /// throw; the pool must be waited for before it is started again.
    void Start(size_t count, std::function<void(size_t)> job);
    /// Returns once every job has ended, doing some of them on the caller's thread.
    void Wait();

private:
    void Work();
    /// Runs jobs until none is left to begin. Called with the lock held, and returns with it held.
    void RunJobs(std::unique_lock<std::mutex>& lock);

    size_t threadCount;
    std::vector<std::thread> threads;
    std::mutex mutex;
    std::condition_variable started, ended;
    std::function<void(size_t)> job;
    size_t next = 0;
    size_t count = 0;
    size_t running = 0;
    bool isStopping = false;
};

}  // namespace engine
