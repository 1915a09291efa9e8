/*
 * Checks that a worker pool runs jobs on its own threads and hands their results back on the main
 * thread. A job's result or error waits until the runtime ticks, so the tests must keep ticking to
 * see a continuation. Cancelling stops the continuation but not the job, and shutting down drops
 * what is still queued.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/Runtime.h"
#include "engine/WorkerPool.h"

namespace worker_pool_test {

namespace {

using namespace std::chrono_literals;

// Resets the runtime before and after each test, so that nothing posted by one test is delivered
// in the next.
class WorkerPoolTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::ResetForTests(); }
    void TearDown() override { engine::Runtime::ResetForTests(); }
    // Ticks on the calling thread, which is what delivers continuations, until the condition
    // holds. The sleep leaves the workers time, and the 10 s bound turns a hang into a failure.
    static void RunUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine::Runtime::Tick();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(done());
    }
};

TEST_F(WorkerPoolTest, ResultsAndErrorsArriveOnTheMainThread) {
    engine::WorkerPool pool(2, "TestPool");
    std::thread::id worker;
    std::optional<engine::TaskResult<int>> good;
    std::optional<engine::TaskResult<int>> bad;
    bool onMain = false;
    pool.RunAsync(
        [&] {
            worker = std::this_thread::get_id();
            return 42;
        },
        [&](engine::TaskResult<int> r) {
            onMain = engine::Runtime::IsMainThread();
            good = std::move(r);
        });
    // An exception must not escape the worker: its text travels in the result, where ok() is then
    // false.
    pool.RunAsync([]() -> int { throw std::runtime_error("table is damaged"); },
                  [&](engine::TaskResult<int> r) { bad = std::move(r); });
    RunUntil([&] { return good && bad; });
    EXPECT_TRUE(onMain);
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(good->value, 42);
    EXPECT_FALSE(bad->ok());
    EXPECT_EQ(bad->error, "table is damaged");
}

TEST_F(WorkerPoolTest, ACancelledTokenEndsTheContinuation) {
    engine::WorkerPool pool(1, "TestPool");
    std::atomic<bool> ran{false};
    int continued = 0;
    {
        // The token belongs to this source, and the source's end at the closing brace is what
        // cancels it.
        engine::CancellationSource owner;
        pool.RunAsync(
            [&] {
                ran = true;
                return 1;
            },
            [&](engine::TaskResult<int>) { ++continued; }, owner.token());
        RunUntil([&] { return ran.load(); });
    }  // gone before the frame that would deliver
    // Several ticks give the finished job's result every chance to be delivered, so a count of 0
    // means it was dropped.
    for (int k = 0; k < 20; ++k) engine::Runtime::Tick();
    EXPECT_EQ(continued, 0);
}

TEST_F(WorkerPoolTest, ShutdownDropsQueuedWorkAndRefusesNew) {
    engine::WorkerPool pool(1, "TestPool");
    std::atomic<bool> release{false};
    std::atomic<int> done{0};
    // With a single worker, this task holds the thread until release is set, and the five after it
    // have to queue.
    pool.Submit([&] {
        while (!release) std::this_thread::sleep_for(1ms);
        ++done;
    });
    for (int k = 0; k < 5; ++k) pool.Submit([&] { ++done; });
    // The main thread will be waiting inside Shutdown, so another thread has to let the running
    // task go.
    std::thread releaser([&] {
        std::this_thread::sleep_for(20ms);
        release = true;
    });
    EXPECT_TRUE(pool.Shutdown(5s));
    releaser.join();
    // Zero is possible too, when the shutdown comes before the worker has taken the first task.
    EXPECT_LE(done.load(), 1);  // the running task may finish; the queued ones never run
    EXPECT_FALSE(pool.Submit([] {}));
}

}  // namespace

}  // namespace worker_pool_test
