#include "devtools/Shell.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "base/CsFormat.h"
#include "diagnostics/Debug.h"

namespace {

std::unique_ptr<Shell>& ShellSlot() {
    static std::unique_ptr<Shell> shell;
    return shell;
}

std::vector<Shell::MarkSource>& MarkSources() {
    static std::vector<Shell::MarkSource> sources;
    return sources;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// The order of the invariant culture for these ASCII names: letters without regard to case
// first, then lower case before upper case.
bool CultureLess(const std::string& a, const std::string& b) {
    const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                   [](char x, char y) { return Lower(x) < Lower(y); });
    const bool greater = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                      [](char x, char y) { return Lower(x) < Lower(y); });
    if (less || greater) return less;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) return a[i] > b[i];  // 'a' (97) before 'A' (65)
    }
    return false;
}

}  // namespace

Shell& Shell::Instance() {
    std::unique_ptr<Shell>& shell = ShellSlot();
    if (!shell) shell.reset(new Shell());
    return *shell;
}

void Shell::ResetForTests() {
    ShellOutput::Clear();
    ShellSlot().reset(new Shell());
}

Shell::Shell() {
    RegisterMarks({
        {"Shell", "Clear", "clear", "콘솔 정리", false,
         [](const std::vector<std::string>&) { Instance().Clear(); }},
        {"Shell", "Help", "help", "명령어 보여주기", false,
         [](const std::vector<std::string>&) { Instance().Help(); }},
    });
    for (MarkSource source : MarkSources()) RegisterMarks(source());
}

bool Shell::AddMarkSource(MarkSource source) {
    MarkSources().push_back(source);
    return true;
}

void Shell::RegisterMarks(const std::vector<CommandMark>& marks) {
    for (const CommandMark& mark : marks) {
        if (mark.command.empty()) {
            Debug::LogError(base::CsFormat::Format("Method {0}.{1} needs a valid command name.",
                                                   mark.typeName, mark.methodName));
            continue;
        }
        if (!mark.handler) {
            Debug::LogError(
                base::CsFormat::Format("Method {0}.{1} takes the wrong arguments for a console command.",
                                       mark.typeName, mark.methodName));
            continue;
        }
        m_commands.Add({mark.command, mark.help, mark.runOnMainThread, mark.handler});
    }
}

void Shell::RegisterCommand(std::string command, std::string help,
                            std::function<void(const std::vector<std::string>&)> handler,
                            bool runOnMainThread) {
    if (command.empty()) throw std::invalid_argument("Command String cannot be empty");
    m_commands.Add({std::move(command), std::move(help), runOnMainThread, std::move(handler)});
}

void Shell::Run(std::string_view line) {
    if (line.empty()) return;
    LogCommand(line);
    RecordCommand(line);
    CommandTree::Found found = m_commands.Find(line);
    if (!found.command) {
        Log("command not found");
        return;
    }
    if (found.command->m_runOnMainThread) {
        Queue(*found.command, std::move(found.args));
        return;
    }
    found.command->m_callback(found.args);
}

void Shell::LogCommand(std::string_view line) {
    Log(std::string(COMMAND_OUTPUT_PREFIX) + std::string(line));
}

void Shell::Log(std::string_view text) {
    ShellOutput::Write(text);
}

void Shell::RecordCommand(std::string_view line) {
    m_history.emplace_front(line);
    while (static_cast<int32_t>(m_history.size()) > MAX_HISTORY) m_history.pop_back();
}

std::optional<std::string> Shell::PreviousCommand(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(m_history.size())) return std::nullopt;
    return m_history[static_cast<size_t>(index)];
}

std::string Shell::Complete(std::string_view partial) {
    std::vector<std::string> lines;
    std::string result = m_commands.Complete(partial, lines);
    for (const std::string& line : lines) Log(line);
    return result;
}

void Shell::Queue(const ConsoleCommand& command, std::vector<std::string> args) {
    m_commandQueue.push_back({command, std::move(args)});
}

void Shell::Update() {
    while (!m_commandQueue.empty()) {
        QueuedCommand next = std::move(m_commandQueue.front());
        m_commandQueue.pop_front();
        try {
            next.command.m_callback(next.args);
        } catch (const std::exception& e) {
            Debug::LogException(e);
            return;
        } catch (...) {
            Debug::LogException(std::runtime_error("the command " + next.command.m_command + " failed"));
            return;
        }
    }
}

std::string Shell::Output() const {
    std::string out;
    const std::deque<std::string>& lines = ShellOutput::Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        out += lines[i];
    }
    return out;
}

void Shell::Clear() {
    ShellOutput::Clear();
}

void Shell::Help() {
    std::vector<const ConsoleCommand*> all = m_commands.All();
    std::stable_sort(all.begin(), all.end(), [](const ConsoleCommand* a, const ConsoleCommand* b) {
        return CultureLess(a->m_command, b->m_command);
    });
    std::string text = "Commands:";
    for (const ConsoleCommand* c : all)
        text += base::CsFormat::Format("\n{0} : {1}", c->m_command, c->m_help);
    Log(text);
}

// ---- Routes -----------------------------------------------------------------------------------

void Shell::OutRoute(RequestContext& context) {
    context.WriteString(Instance().Output(), "text/plain");
}

void Shell::RunRoute(RequestContext& context) {
    std::optional<std::string> command = context.request.Param("command");
    if (command && !command->empty()) Instance().Run(*command);
    context.WriteString({}, "text/plain");
}

void Shell::CommandHistoryRoute(RequestContext& context) {
    std::optional<std::string> index = context.request.Param("index");
    std::optional<std::string> line;
    if (index && !index->empty()) {
        std::optional<int32_t> i = base::CsFormat::ParseInt32(*index);
        if (!i) throw std::invalid_argument("Input string was not in a correct format.");
        line = Instance().PreviousCommand(*i);
    }
    context.WriteString(line.value_or(std::string()), "text/plain");
}

void Shell::CompleteRoute(RequestContext& context) {
    std::optional<std::string> command = context.request.Param("command");
    if (!command) {
        context.WriteString({}, "text/plain");
        return;
    }
    context.WriteString(Instance().Complete(*command), "text/plain");
}
