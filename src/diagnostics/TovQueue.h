// TovQueue: a first-in first-out queue that keeps at most a fixed count of entries when
// filled with Enqueue (the oldest entry goes), and remembers the value enqueued last.
// EnqueueOne appends without any limit. The log capture keeps its 300 lines in one; the
// lobby's flowing notice panel its chat notices.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <utility>

template <class T>
class TovQueue {
public:
    explicit TovQueue(int32_t count = 100) : iFixedCount(count) {}

    // The entries, oldest first (readable and replaceable).
    std::deque<T> oQueue;
    int32_t iFixedCount;
    T tLastValue{};

    void Enqueue(T item) {
        tLastValue = item;
        oQueue.push_back(std::move(item));
        if (static_cast<int64_t>(oQueue.size()) > iFixedCount) oQueue.pop_front();
    }

    void EnqueueOne(T item) {
        tLastValue = item;
        oQueue.push_back(std::move(item));
    }

    // An empty queue fails, as the platform's queue does.
    T Dequeue() {
        if (oQueue.empty()) throw std::out_of_range("Queue empty.");
        T front = std::move(oQueue.front());
        oQueue.pop_front();
        return front;
    }

    int32_t Count() const { return static_cast<int32_t>(oQueue.size()); }
    const T& LastValue() const { return tLastValue; }
};
