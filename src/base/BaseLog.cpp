#include "base/BaseLog.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace base {
namespace {

std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

// Held by shared pointer so a writer can run the sink outside the lock while another thread
// replaces it.
std::shared_ptr<const LogSink>& CurrentSink() {
    static std::shared_ptr<const LogSink> sink;
    return sink;
}

void WriteToStderr(int level, std::string_view text) {
    std::string line;
    if (level == static_cast<int>(LogLevel::Error)) {
        line = "Error: ";
    } else if (level == static_cast<int>(LogLevel::Warning)) {
        line = "Warning: ";
    }
    line.append(text);
    line.push_back('\n');
    // One write per line so lines of different threads never interleave.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void SetLogSink(LogSink sink) {
    std::shared_ptr<const LogSink> next;
    if (sink) next = std::make_shared<const LogSink>(std::move(sink));
    std::lock_guard<std::mutex> lock(SinkMutex());
    CurrentSink().swap(next);
}

void WriteLog(LogLevel level, std::string_view text) {
    std::shared_ptr<const LogSink> sink;
    {
        std::lock_guard<std::mutex> lock(SinkMutex());
        sink = CurrentSink();
    }
    if (sink) {
        (*sink)(static_cast<int>(level), text);
    } else {
        WriteToStderr(static_cast<int>(level), text);
    }
}

}  // namespace base
