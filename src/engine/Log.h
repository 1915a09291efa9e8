// The engine log: the one sink every line of the program ends in. Safe to call
// from any thread; listeners are called on the writing thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The engine's severities, with the platform's numbering.
enum class LogType : int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// "Error", "Assert", "Warning", "Log", "Exception".
std::string_view LogTypeName(LogType type);

struct LogMessage {
    std::string condition;   // the line as written
    std::string stackTrace;  // empty unless the writer supplied one
    LogType type = LogType::Log;
};

class EngineLog {
public:
    using Listener = std::function<void(const LogMessage&)>;

    // Writes one line. contextName, when not empty, is shown with it (the object the line is about).
    static void Write(LogType type, std::string_view text, std::string_view contextName = {},
                      std::string_view stackTrace = {});

    // Listeners see every line, on the thread that wrote it. Returns a handle for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int handle);

    // Lines go to standard output unless turned off (tests keep it quiet).
    static void SetEchoToStdout(bool on);

    static void Break();
    static void ClearDeveloperConsole();
};

}  // namespace engine
