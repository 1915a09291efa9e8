// The log hook of the base library. Base code has no engine, so it writes its lines through a
// settable sink; the program routes the sink to its own log at start-up. Callable from any thread.
#pragma once

#include <functional>
#include <string_view>

namespace base {

// Same numbers as the engine's log types, so a sink can pass the level straight on.
enum class LogLevel : int { Error = 0, Warning = 2, Log = 3 };

using LogSink = std::function<void(int level, std::string_view text)>;

// Replaces the sink; an empty sink restores the default, which writes to standard error.
// Lines already being written finish with the sink they started with.
void SetLogSink(LogSink sink);

void WriteLog(LogLevel level, std::string_view text);

}  // namespace base
