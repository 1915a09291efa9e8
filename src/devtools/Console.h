// Console: the development console's log store. It keeps the newest 100 log entries, each
// with a serial number (uid) and its JSON form, and answers the console page's fetch route
// with the entries newer than the page has seen. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "base/CsDateTime.h"
#include "diagnostics/Debug.h"
#include "devtools/IJsonSerializable.h"
#include "engine/Log.h"

class RequestContext;

class LogEntry {
public:
    LogEntry(std::string log, std::string stacktrace, DLogType level, base::DateTime time);

    int32_t uid;
    std::string log;
    std::string stacktrace;
    DLogType level;
    base::DateTime time;
    // {"l":message,"t":type name,"tm":"yyyy.MM.dd.HH.mm.ss","s":stack trace,"id":uid}
    std::shared_ptr<const JsonObject> json;

    // The next entry's uid: 1 at start, never reset while the process lives.
    static int32_t nextUid;
};

class Console {
public:
    static constexpr int32_t MAX_LINES = 100;

    static Console& Instance();

    // The receiver of the engine's log notification. Levels: error, assertion, warning and
    // exception as the engine says; a plain line by its "[Type]" prefix when that names a log
    // type, else Log.
    void LogCallback(std::string_view message, std::string_view stackTrace, engine::LogType type);
    void Log(std::string message, std::string stackTrace, DLogType level, base::DateTime time);

    // The route "^/console/fetch$": the entries whose uid is above the parameter "last" (0
    // when absent or not a number), oldest first, as a JSON array.
    static void FetchLog(RequestContext& context);

    const std::deque<LogEntry>& Entries() const { return m_output; }

    // Empties the store and starts the uids at 1 again. Tests only.
    static void ResetForTests();

private:
    std::deque<LogEntry> m_output;
    JsonArray jsonBuilder;
};
