// Shell: the command side of the development console. A registry of named commands, a run
// of a command line (echoed into the output, kept in the history), a queue that runs the
// main-thread commands at the console's per-frame step, and the text output the console
// page polls (diagnostics/ShellOutput). Anything may append a line with Shell::Log (the commands).
//
// Main thread only: the console's shell routes are main-thread routes and Update is the
// console's per-frame step.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/CommandTree.h"
#include "devtools/RequestContext.h"
#include "diagnostics/ShellOutput.h"

class Shell {
public:
    static constexpr int32_t MAX_LINES = ShellOutput::kMaxLines;
    static constexpr int32_t MAX_HISTORY = 50;
    static constexpr std::string_view COMMAND_OUTPUT_PREFIX = "> ";

    // Made on first use, with every command registered.
    static Shell& Instance();

    // Echoes, records and runs a line; an empty line does nothing.
    void Run(std::string_view line);
    void LogCommand(std::string_view line);
    // One output entry (it may hold line breaks); the oldest goes beyond 100.
    static void Log(std::string_view text);
    void RecordCommand(std::string_view line);
    // The history line at that index (0 the most recent), or none.
    std::optional<std::string> PreviousCommand(int32_t index) const;
    std::string Complete(std::string_view partial);
    void Queue(const ConsoleCommand& command, std::vector<std::string> args);
    // Runs the queued commands. A command that fails is logged as an exception and the step
    // ends there: the commands still queued run at the next step.
    void Update();
    // The output entries joined with "\n".
    std::string Output() const;
    // Adds a command from code; an empty command text fails with "Command String cannot be empty".
    void RegisterCommand(std::string command, std::string help,
                         std::function<void(const std::vector<std::string>&)> handler, bool runOnMainThread);

    // A handler with its command mark, as the registry is made from.
    struct CommandMark {
        std::string typeName;
        std::string methodName;
        std::string command;
        std::string help;
        bool runOnMainThread = true;
        std::function<void(const std::vector<std::string>&)> handler;
    };
    // Adds the marked handlers; a mark without a command text is left out with an error line.
    void RegisterMarks(const std::vector<CommandMark>& marks);
    // A command set kept in its own file (the game's commands, ShellCommand.cpp) hands in its
    // marks at start; every making of the registry adds them after the shell's own.
    using MarkSource = std::vector<CommandMark> (*)();
    static bool AddMarkSource(MarkSource source);

    // The commands "clear" and "help".
    void Clear();
    void Help();

    const CommandTree& Commands() const { return m_commands; }
    const std::deque<std::string>& History() const { return m_history; }
    int32_t QueuedCount() const { return static_cast<int32_t>(m_commandQueue.size()); }

    // The shell routes.
    static void OutRoute(RequestContext& context);
    static void RunRoute(RequestContext& context);
    static void CommandHistoryRoute(RequestContext& context);
    static void CompleteRoute(RequestContext& context);

    // A fresh shell: output, history and queue empty, commands registered again. Tests only.
    static void ResetForTests();

private:
    Shell();

    struct QueuedCommand {
        ConsoleCommand command;
        std::vector<std::string> args;
    };

    CommandTree m_commands;
    std::deque<QueuedCommand> m_commandQueue;
    std::deque<std::string> m_history;  // newest first
};
