/*
 * Keeps console commands in a tree with one lower-case word per level, so commands that share
 * their first words share nodes. Add builds the path, Find walks it with a typed line and hands
 * back the rest as arguments, and Complete extends a partly typed line. Add and Find both split
 * with Tokenize, which keeps their words comparable; Complete splits at single spaces instead.
 */
#include "devtools/CommandTree.h"

#include <algorithm>
#include <utility>

namespace {

std::string Lower(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

// The blanks of a regular expression's \s.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Keeps empty words: "give " becomes "give" and "". The empty last word is a prefix of every
// child, which lets Complete offer all that can follow.
std::vector<std::string> SplitAtBlanks(std::string_view text) {
    std::vector<std::string> words;
    size_t start = 0;
    for (;;) {
        const size_t blank = text.find(' ', start);
        if (blank == std::string_view::npos) {
            words.emplace_back(text.substr(start));
            return words;
        }
        words.emplace_back(text.substr(start, blank - start));
        start = blank + 1;
    }
}

}  // namespace

std::vector<std::string> CommandTree::Tokenize(std::string_view line) {
    // The same tokens as matching ".*?"|[^\s]+ along the line, written out by hand so a long
    // line costs no recursion.
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        std::string token;
        if (line[i] == '"') {
            // A quoted part counts only if it closes before a line break; otherwise the text is
            // read below as a plain word. For example, say "a b" gives the tokens say and a b,
            // while an unclosed "a b gives a and b.
            size_t close = i + 1;
            while (close < line.size() && line[close] != '"' && line[close] != '\n') ++close;
            if (close < line.size() && line[close] == '"') {
                token = std::string(line.substr(i, close - i + 1));
                i = close + 1;
                token.erase(std::remove(token.begin(), token.end(), '"'), token.end());
                tokens.push_back(std::move(token));
                continue;
            }
        }
        size_t end = i;
        while (end < line.size() && !IsBlank(line[end])) ++end;
        token = std::string(line.substr(i, end - i));
        i = end;
        token.erase(std::remove(token.begin(), token.end(), '"'), token.end());
        tokens.push_back(std::move(token));
    }
    return tokens;
}

void CommandTree::Add(ConsoleCommand command) {
    Node* node = &root_;
    for (const std::string& word : Tokenize(Lower(command.m_command))) {
        std::unique_ptr<Node>& child = node->children[word];
        if (!child) child = std::make_unique<Node>();
        node = child.get();
    }
    // Only the path is lower-cased; the command keeps its own spelling. A second command with the
    // same words replaces the first and destroys it, so pointers from Find or All to the old one
    // dangle.
    node->command = std::make_unique<ConsoleCommand>(std::move(command));
}

// Walks as deep as the words match, ignoring ASCII case; the rest become arguments in their typed
// case. With "give gold" added, "Give Gold 50" finds it with the argument 50. "give x" stops at
// the node for give, whose command is null unless "give" was added too.
CommandTree::Found CommandTree::Find(std::string_view line) const {
    const std::vector<std::string> tokens = Tokenize(line);
    const Node* node = &root_;
    size_t i = 0;
    for (; i < tokens.size(); ++i) {
        auto it = node->children.find(Lower(tokens[i]));
        if (it == node->children.end()) break;
        node = it->second.get();
    }
    Found found;
    found.command = node->command.get();
    found.args.assign(tokens.begin() + static_cast<std::ptrdiff_t>(i), tokens.end());
    return found;
}

std::string CommandTree::Complete(std::string_view partial, std::vector<std::string>& output) const {
    return Complete(root_, SplitAtBlanks(partial), 0, std::string(), output);
}

std::string CommandTree::Complete(const Node& node, const std::vector<std::string>& words, size_t index,
                                  std::string result, std::vector<std::string>& output) {
    // All words matched. A node without a command lists its children, and the added space lets
    // typing go on with the next word.
    if (index >= words.size()) {
        if (node.command) return result;
        output.push_back("> " + result);
        for (const auto& [word, child] : node.children) output.push_back(result + " " + word);
        return result + " ";
    }
    const std::string& w = words[index];
    if (index + 1 == words.size()) {
        auto it = node.children.find(w);
        // An exact word wins over longer ones: with go and gold as children, "go" descends into go
        // and gold is not offered.
        if (it != node.children.end()) return Complete(*it->second, words, index + 1, result + w, output);
        std::vector<std::string> candidates;
        for (const auto& [word, child] : node.children)
            if (word.rfind(w, 0) == 0) candidates.push_back(word);
        // A single candidate is completed with a space; with several, the text stays as typed and
        // the choices go to output.
        if (candidates.size() == 1) return result + candidates.front() + " ";
        if (candidates.size() > 1) {
            output.push_back("> " + result + w);
            for (const std::string& c : candidates) output.push_back(result + c);
        }
        return result + w;
    }
    auto it = node.children.find(w);
    if (it == node.children.end()) return result;
    return Complete(*it->second, words, index + 1, result + w + " ", output);
}

// Lists a node's own command before those below it; the pointers stay owned by the tree.
void CommandTree::Collect(const Node& node, std::vector<const ConsoleCommand*>& out) {
    if (node.command) out.push_back(node.command.get());
    for (const auto& [word, child] : node.children) Collect(*child, out);
}

std::vector<const ConsoleCommand*> CommandTree::All() const {
    std::vector<const ConsoleCommand*> out;
    Collect(root_, out);
    return out;
}
