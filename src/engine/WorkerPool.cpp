/*
 * Runs queued tasks on a fixed set of threads. Submit adds work under the mutex, a worker takes it
 * out and runs it unlocked, and Shutdown ends the loops through the stopping flag. Queue, counters
 * and flag live in a State that each worker also shares, so a worker that outlives the pool still
 * has valid memory to finish with.
 */
#include "engine/WorkerPool.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

WorkerPool::WorkerPool(int32_t threads, std::string name)
    : state_(std::make_shared<State>()), name_(std::move(name)) {
    int32_t n = std::max<int32_t>(1, threads);
    // Set before any thread starts; if workers counted themselves in, an early Shutdown could see
    // 0 and then join without a bound.
    state_->alive = n;
    threads_.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) threads_.emplace_back(WorkerLoop, state_, name_);
}

WorkerPool::~WorkerPool() {
    Shutdown();
}

WorkerPool& WorkerPool::Shared() {
    // hardware_concurrency may answer 0 when it cannot tell, which becomes 2; 16 becomes 8.
    static WorkerPool pool(static_cast<int32_t>(std::clamp(std::thread::hardware_concurrency(), 2u, 8u)),
                           "SharedWorkerPool");
    return pool;
}

bool WorkerPool::Submit(std::function<void()> work) {
    if (!work) return false;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->stopping) return false;
        state_->queue.push_back(std::move(work));
    }
    state_->wake.notify_one();
    return true;
}

int32_t WorkerPool::pending() const {
    std::lock_guard lock(state_->mutex);
    return static_cast<int32_t>(state_->queue.size()) + state_->running;
}

void WorkerPool::WorkerLoop(std::shared_ptr<State> state, std::string name) {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(state->mutex);
            state->wake.wait(lock, [&] { return state->stopping || !state->queue.empty(); });
            // Tested before the queue is touched, so tasks still queued are not started. The break
            // also releases the lock, which is taken again after the loop.
            if (state->stopping) break;
            task = std::move(state->queue.front());
            state->queue.pop_front();
            ++state->running;
        }
        try {
            task();
        } catch (const std::exception& e) {
            EngineLog::Write(LogType::Exception, name + ": a task ended with " + e.what());
        } catch (...) {
            EngineLog::Write(LogType::Exception, name + ": a task ended with an unknown exception");
        }
        task = nullptr;  // its captures go on the worker, not under the lock
        std::lock_guard lock(state->mutex);
        --state->running;
    }
    std::lock_guard lock(state->mutex);
    --state->alive;
    state->idle.notify_all();
}

bool WorkerPool::Shutdown(std::chrono::milliseconds bound) {
    if (threads_.empty()) return true;  // already shut down
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
        dropped.swap(state_->queue);
    }
    state_->wake.notify_all();
    // Destroyed outside the lock: a capture's destructor may call Submit or pending, which take
    // the same non-recursive mutex.
    dropped.clear();
    bool allReturned;
    {
        std::unique_lock lock(state_->mutex);
        allReturned = state_->idle.wait_for(lock, bound, [&] { return state_->alive == 0; });
    }
    for (auto& t : threads_) {
        if (!t.joinable()) continue;
        // Destroying a std::thread that is still joinable ends the process, so each one is joined
        // or detached before threads_ is cleared.
        if (allReturned) {
            t.join();
        } else {
            t.detach();  // holds its own share of the state, so it may end later safely
        }
    }
    if (!allReturned && !threads_.empty()) {
        EngineLog::Write(LogType::Warning,
                         name_ + ": workers still busy after the shutdown bound were left to finish");
    }
    threads_.clear();
    return allReturned;
}

}  // namespace engine
