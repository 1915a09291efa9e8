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

// "Error", "Assert", "Warning", "Log", "Exception"; "Unknown" for a value outside the enumeration.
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
    // On standard output an entry reads "text", "text [contextName]" when there is a context,
    // with "Warning: ", "Error: ", "Assert: " or "Exception: " in front for those types and the
    // stack trace on the lines after it; each entry is one write, so threads never mix lines.
    // Listeners get the text as condition, without the context.
    static void Write(LogType type, std::string_view text, std::string_view contextName = {},
                      std::string_view stackTrace = {});

    // Listeners see every line, on the thread that wrote it, called under no lock of the log, so
    // a listener may write, add or remove listeners (itself included). A line written from inside
    // a listener reaches the listeners again, up to a few levels deep; deeper only stdout.
    // A listener that throws is skipped for that line. Returns a handle for RemoveListener
    // (0 for an empty listener).
    static int AddListener(Listener listener);
    // Once this returns no other thread is still running the listener, so its owner may go.
    // Removing it from inside itself returns at once; the running call finishes normally.
    static void RemoveListener(int handle);

    // Lines go to standard output unless turned off (tests keep it quiet).
    static void SetEchoToStdout(bool on);

    // There is no debugger hook or developer console here: both do nothing and log nothing.
    static void Break();
    static void ClearDeveloperConsole();
};

}  // namespace engine
