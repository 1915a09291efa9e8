// Background work whose result is used on the main thread.
//
//   engine::CancellationSource life_;   // a member of the owner: cancels when the owner goes
//   engine::WorkerPool::Shared().RunAsync(
//       [text] { return Parse(text); },                        // on a worker
//       [this](engine::TaskResult<Doc> r) { Use(r); },        // on the main thread, next frame
//       life_.token());
//
// The continuation runs through Runtime::PostToMainThread and only while its token is not
// cancelled: the check is made on the main thread right before the call, so an owner that
// cancels (or is destroyed) on the main thread never sees a continuation afterwards.
// An exception thrown by the work is caught on the worker and handed to the continuation as
// an error text; one thrown by the continuation is the frame loop's to log.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Runtime.h"

namespace engine {

// Read side of a cancellation flag. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return flag_ && flag_->load(std::memory_order_acquire); }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<std::atomic<bool>> flag) : flag_(std::move(flag)) {}
    std::shared_ptr<std::atomic<bool>> flag_;
};

// Owns a cancellation flag; cancels it when destroyed, so a member of an object ends every
// callback the object handed out. Not copyable: one owner.
class CancellationSource {
public:
    CancellationSource() : flag_(std::make_shared<std::atomic<bool>>(false)) {}
    ~CancellationSource() { Cancel(); }
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;

    CancellationToken token() const { return CancellationToken(flag_); }
    void Cancel() { flag_->store(true, std::memory_order_release); }
    bool IsCancellationRequested() const { return flag_->load(std::memory_order_acquire); }
    // Cancels the tokens handed out so far; later tokens start fresh.
    void Reset() {
        Cancel();
        flag_ = std::make_shared<std::atomic<bool>>(false);
    }

private:
    std::shared_ptr<std::atomic<bool>> flag_;
};

// What a background task produced: a value, or the text of the exception that ended it.
template <class T>
struct TaskResult {
    std::optional<T> value;
    std::string error;
    bool ok() const { return value.has_value(); }
};

class WorkerPool {
public:
    // threads is clamped to at least 1. name prefixes the log lines of the pool.
    explicit WorkerPool(int32_t threads, std::string name = "WorkerPool");
    // Shutdown with the default bound.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The process-wide pool of background tasks (the table parses): between 2 and 8 threads.
    static WorkerPool& Shared();

    // Queues work for a worker; false (and nothing runs) once the pool is shutting down.
    // An exception out of work is logged and the worker goes on.
    bool Submit(std::function<void()> work);

    // Runs work on a worker, then then(TaskResult<R>) on the main thread unless token was
    // cancelled by then. False when the pool refused the work (then is not called).
    template <class Work, class Then>
    bool RunAsync(Work work, Then then, CancellationToken token = {}) {
        using R = std::invoke_result_t<Work&>;
        return Submit([work = std::move(work), then = std::move(then), token]() mutable {
            if (token.IsCancellationRequested()) return;
            auto result = std::make_shared<TaskResult<R>>();
            try {
                result->value.emplace(work());
            } catch (const std::exception& e) {
                result->error = e.what();
            } catch (...) {
                result->error = "unknown exception";
            }
            Runtime::PostToMainThread([then = std::move(then), token, result]() mutable {
                if (token.IsCancellationRequested()) return;
                then(std::move(*result));
            });
        });
    }

    // Stops taking work, drops what is still queued and waits up to bound for the running
    // tasks to end. True when every worker was joined; otherwise the late ones are left to
    // finish on their own (logged) and cannot touch the pool.
    bool Shutdown(std::chrono::milliseconds bound = std::chrono::milliseconds(2000));

    int32_t threadCount() const { return static_cast<int32_t>(threads_.size()); }
    // Tasks queued or running.
    int32_t pending() const;

private:
    struct State {
        mutable std::mutex mutex;
        std::condition_variable wake;
        std::condition_variable idle;
        std::deque<std::function<void()>> queue;
        int32_t running = 0;
        int32_t alive = 0;  // worker threads not yet returned
        bool stopping = false;
    };
    static void WorkerLoop(std::shared_ptr<State> state, std::string name);

    std::shared_ptr<State> state_;
    std::vector<std::thread> threads_;
    std::string name_;
};

}  // namespace engine
