#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {

// A listener and what RemoveListener needs to know that no thread still runs it.
struct ListenerEntry {
    int handle = 0;
    EngineLog::Listener listener;
    std::atomic<bool> removed{false};
    std::atomic<int> inFlight{0};
};

using ListenerList = std::vector<std::shared_ptr<ListenerEntry>>;

// Writers take a snapshot of the list under the mutex and call the listeners after
// releasing it, so a listener may write, add or remove listeners without deadlock.
std::mutex g_listenersMutex;
std::shared_ptr<const ListenerList> g_listeners = std::make_shared<const ListenerList>();
int g_nextHandle = 1;

std::mutex g_stdoutMutex;
std::atomic<bool> g_echoToStdout{true};

// Listener entries this thread is running, innermost last; RemoveListener from inside a
// listener must not wait for its own call to end.
thread_local std::vector<const ListenerEntry*> t_running;

// A listener that writes a line is itself called again for it; past this depth such
// nested lines only reach standard output, so a listener that always writes cannot
// recurse without end.
constexpr size_t kMaxListenerNesting = 4;

void EchoToStdout(LogType type, std::string_view text, std::string_view contextName,
                  std::string_view stackTrace) {
    std::string out;
    out.reserve(text.size() + contextName.size() + stackTrace.size() + 16);
    if (type == LogType::Error || type == LogType::Assert || type == LogType::Exception ||
        type == LogType::Warning) {
        out += LogTypeName(type);
        out += ": ";
    }
    out += text;
    if (!contextName.empty()) {
        out += " [";
        out += contextName;
        out += ']';
    }
    out += '\n';
    if (!stackTrace.empty()) {
        out += stackTrace;
        if (stackTrace.back() != '\n') out += '\n';
    }
    // One write per entry under the lock: lines of different threads never mix.
    std::lock_guard lock(g_stdoutMutex);
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Unknown";
}

void EngineLog::Write(LogType type, std::string_view text, std::string_view contextName,
                      std::string_view stackTrace) {
    if (g_echoToStdout.load(std::memory_order_relaxed)) EchoToStdout(type, text, contextName, stackTrace);

    if (t_running.size() >= kMaxListenerNesting) return;
    std::shared_ptr<const ListenerList> snapshot;
    {
        std::lock_guard lock(g_listenersMutex);
        snapshot = g_listeners;
    }
    if (snapshot->empty()) return;

    LogMessage message;
    message.condition = std::string(text);
    message.stackTrace = std::string(stackTrace);
    message.type = type;
    for (const auto& entry : *snapshot) {
        // Counted before the removed check: RemoveListener marks first, then waits for the
        // count, so once it returns no thread can still enter this listener.
        entry->inFlight.fetch_add(1);
        if (!entry->removed.load()) {
            t_running.push_back(entry.get());
            try {
                entry->listener(message);
            } catch (...) {
                // A failing listener must not take the writer down or starve the others.
            }
            t_running.pop_back();
        }
        entry->inFlight.fetch_sub(1);
        entry->inFlight.notify_all();
    }
}

int EngineLog::AddListener(Listener listener) {
    if (!listener) return 0;
    auto entry = std::make_shared<ListenerEntry>();
    entry->listener = std::move(listener);
    std::lock_guard lock(g_listenersMutex);
    entry->handle = g_nextHandle++;
    auto next = std::make_shared<ListenerList>(*g_listeners);
    next->push_back(entry);
    g_listeners = std::move(next);
    return entry->handle;
}

void EngineLog::RemoveListener(int handle) {
    std::shared_ptr<ListenerEntry> entry;
    {
        std::lock_guard lock(g_listenersMutex);
        auto next = std::make_shared<ListenerList>(*g_listeners);
        for (auto it = next->begin(); it != next->end(); ++it) {
            if ((*it)->handle == handle) {
                entry = *it;
                next->erase(it);
                break;
            }
        }
        if (!entry) return;
        g_listeners = std::move(next);
    }
    entry->removed.store(true);
    // Wait for calls running on other threads; calls of this thread (a listener removing
    // itself or one that called it) end after we return.
    int own = 0;
    for (const ListenerEntry* running : t_running)
        if (running == entry.get()) ++own;
    for (int seen = entry->inFlight.load(); seen > own; seen = entry->inFlight.load())
        entry->inFlight.wait(seen);
}

void EngineLog::SetEchoToStdout(bool on) {
    g_echoToStdout.store(on);
}

void EngineLog::Break() {}

void EngineLog::ClearDeveloperConsole() {}

}  // namespace engine
