// The console shell's command tree: commands keyed by their lower-case words, one tree level
// per word. It cuts command lines into tokens (a double-quoted run, or a run of non-blank
// characters, quotes removed), finds the command a line names and completes partial lines.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ConsoleCommand {
    std::string m_command;  // as written in its mark, such as "UseSpellRT"
    std::string m_help;
    bool m_runOnMainThread = false;
    std::function<void(const std::vector<std::string>&)> m_callback;
};

class CommandTree {
public:
    void Add(ConsoleCommand command);

    struct Found {
        const ConsoleCommand* command = nullptr;  // null: no command there
        std::vector<std::string> args;
    };
    // Each token, lower-cased, leads to the child of that word while there is one; the tokens
    // left are the arguments (their case kept).
    Found Find(std::string_view line) const;

    // Completes a partial line (split at single blanks, words matched as typed). Lines to write
    // to the shell's output go to output, the echoed line already prefixed with "> ".
    std::string Complete(std::string_view partial, std::vector<std::string>& output) const;

    std::vector<const ConsoleCommand*> All() const;

    // The tokens of a command line.
    static std::vector<std::string> Tokenize(std::string_view line);

private:
    struct Node {
        std::map<std::string, std::unique_ptr<Node>> children;  // sorted by word
        std::unique_ptr<ConsoleCommand> command;
    };
    static std::string Complete(const Node& node, const std::vector<std::string>& words, size_t index,
                                std::string result, std::vector<std::string>& output);
    static void Collect(const Node& node, std::vector<const ConsoleCommand*>& out);

    Node root_;
};
