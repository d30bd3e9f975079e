/*
 * Checks that a pool started with a number of jobs runs each of them once, and that both Wait and
 * the pool's end hold until the last is done.
 */
#include "engine/core/worker_pool.h"

#include <atomic>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::WorkerPool;

TEST(WorkerPool, DoesEachJobOnceInEveryRoundHoweverManyThreadsItHas) {
    // With no threads at all the work falls to the caller, and a round of no jobs must not hang.
    for (const size_t threads : {0, 1, 3}) {
        WorkerPool pool(threads);
        for (const size_t count : {0, 1, 7, 200}) {
            std::vector<std::atomic<int>> done(count);
            pool.Start(count, [&](size_t job) { done[job].fetch_add(1); });
            pool.Wait();
            for (size_t job = 0; job < count; ++job)
                ASSERT_EQ(done[job].load(), 1) << "job " << job << " of " << count << " on " << threads << " threads";
        }
    }
}

TEST(WorkerPool, TheCallerGoesOnWhileItWorksAndEndsWhatIsLeftWhenItWaits) {
    WorkerPool pool(1);
    std::atomic<bool> isReleased = false;
    std::atomic<int> done = 0;
    // The first job holds the pool's only thread until the caller has moved on.
    pool.Start(4, [&](size_t job) {
        if (job == 0)
            while (!isReleased) std::this_thread::yield();
        ++done;
    });
    EXPECT_LT(done.load(), 4);
    isReleased = true;
    pool.Wait();
    EXPECT_EQ(done.load(), 4);
}

TEST(WorkerPool, WaitsForItsJobsBeforeItEnds) {
    std::atomic<int> done = 0;
    {
        // No Wait here: leaving the scope destroys the pool, which has to finish the 50 jobs
        // first, as they write to the counter outside.
        WorkerPool pool(2);
        pool.Start(50, [&](size_t) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            ++done;
        });
    }
    EXPECT_EQ(done.load(), 50);
}

}  // namespace
