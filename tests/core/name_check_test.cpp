// The name check: every name the client calls by string reaches a registered receiver, and every
// hook is set somewhere outside the tests, unless the join waits for a screen or feature not
// built yet and says so in the one table of waiting joins (core/WaitingJoins.cpp).
//
// The receivers are read from the registries the program fills at start (content calls and
// screens, calls by name, the battle HUD's steps, the hook registry). The calls are read from the
// sources under src/, by their call forms:
//   content calls   BattleContentHooks::Screen("Screen.Method", ...), BattleContentHooks::IsOpen("Screen"),
//                   also through the functions that pass a parameter on as the name (IfOpen,
//                   Refresh, ...), read at their callers however deep the wrapping goes
//   HUD steps       Hud("Step", ...) of the battle presenter
//   calls by name   Invoke, InvokeRepeating, SendMessage, SendMessageUpwards, BroadcastMessage and
//                   StartCoroutine with the method's name
//   stand-ins       the not-built stand-ins (calls of a NotBuilt or EndNotBuilt function; none is left),
//                   named by the "UI..." screen they wait for (else the caller's name): listed while
//                   they stand, and the screen must not exist (have a template)
//   hooks           a hook counts as set where a source under src/ that names its struct's owner
//                   assigns the member (".member = ..." or "->member = ...", an empty value aside)
// Every literal of the call's name argument counts (both arms of a choice); a name put together
// at run time (a concatenation) is not read, so such calls keep a whole literal name where they
// can. Comments are skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/hud/HudPresenter.h"
#include "core/HookRegistry.h"
#include "core/WaitingJoins.h"
#include "engine/NamedCalls.h"
#include "net/ContentRequests.h"
#include "support/SourcePath.h"

namespace name_check_test {

namespace {

namespace fs = std::filesystem;

fs::path SourceRoot() {
    return SourcePath(__FILE__).parent_path() / ".." / ".." / "src";
}

// The text of a source with its comments blanked (string literals kept).
std::string WithoutComments(const std::string& text) {
    std::string out = text;
    enum { Code, Line, Block, Str, Chr } state = Code;
    for (size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        const char next = i + 1 < out.size() ? out[i + 1] : '\0';
        switch (state) {
            case Code:
                if (c == '/' && next == '/') {
                    state = Line;
                    out[i] = ' ';
                } else if (c == '/' && next == '*') {
                    state = Block;
                    out[i] = ' ';
                } else if (c == '"') {
                    // A raw string holds no call of ours; it is skipped whole.
                    if (i > 0 && out[i - 1] == 'R') {
                        const size_t open = out.find('(', i);
                        const std::string delim = ")" + out.substr(i + 1, open - i - 1) + "\"";
                        const size_t close = out.find(delim, open);
                        const size_t end = close == std::string::npos ? out.size() : close + delim.size();
                        for (size_t k = i + 1; k + 1 < end; ++k)
                            if (out[k] != '\n') out[k] = ' ';
                        i = end - 1;
                    } else {
                        state = Str;
                    }
                } else if (c == '\'') {
                    state = Chr;
                }
                break;
            case Line:
                if (c == '\n') state = Code;
                else out[i] = ' ';
                break;
            case Block:
                if (c == '*' && next == '/') {
                    out[i] = out[i + 1] = ' ';
                    ++i;
                    state = Code;
                } else if (c != '\n') {
                    out[i] = ' ';
                }
                break;
            case Str:
                if (c == '\\') ++i;
                else if (c == '"') state = Code;
                break;
            case Chr:
                if (c == '\\') ++i;
                else if (c == '\'') state = Code;
                break;
        }
    }
    return out;
}

struct Source {
    std::string path;  // relative to src/
    std::string code;  // comments blanked
};

const std::vector<Source>& Sources() {
    static const std::vector<Source> sources = [] {
        std::vector<Source> out;
        for (const auto& entry : fs::recursive_directory_iterator(SourceRoot())) {
            if (!entry.is_regular_file()) continue;
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            out.push_back({fs::relative(entry.path(), SourceRoot()).generic_string(), WithoutComments(text.str())});
        }
        return out;
    }();
    return sources;
}

// Walks the code from `from`, strings skipped: visit(i, c, depth) sees each character outside a
// string with its bracket depth (a closing bracket already counted out) and ends the walk by
// returning true; the position where it ended, or the end of the code.
template <class Visit>
size_t Walk(const std::string& code, size_t from, Visit visit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = from; i < code.size(); ++i) {
        const char c = code[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c == ')' || c == ']' || c == '}') --depth;
        if (visit(i, c, depth)) return i;
        if (c == '(' || c == '[' || c == '{') ++depth;
    }
    return code.size();
}

bool IsCloser(char c) {
    return c == ')' || c == ']' || c == '}';
}

// The arguments of the call whose "(" is at open, split at the top-level ",".
std::vector<std::string> Arguments(const std::string& code, size_t open) {
    std::vector<std::string> out;
    size_t from = open + 1;
    const size_t close = Walk(code, open + 1, [&](size_t i, char c, int depth) {
        if (depth < 0 && IsCloser(c)) return true;
        if (c == ',' && depth == 0) {
            out.push_back(code.substr(from, i - from));
            from = i + 1;
        }
        return false;
    });
    if (close >= code.size()) return {};
    out.push_back(code.substr(from, close - from));
    return out;
}

// The first argument of the call whose "(" is at open: the text up to the top-level "," or ")".
std::string FirstArgument(const std::string& code, size_t open) {
    const auto args = Arguments(code, open);
    return args.empty() ? std::string() : args.front();
}

// The whole string literals of an argument that can be a name (not a piece like ".Close"), outside
// the calls nested in it (an open check choosing between two names is not a name itself).
std::vector<std::string> NameLiterals(const std::string& argument) {
    std::vector<std::string> out;
    int depth = 0;
    for (size_t i = 0; i < argument.size(); ++i) {
        const char c = argument[i];
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c != '"') continue;
        size_t end = i + 1;
        while (end < argument.size() && argument[end] != '"') end += argument[end] == '\\' ? 2 : 1;
        const std::string text = argument.substr(i + 1, end - i - 1);
        if (depth == 0 && !text.empty() && text.front() != '.' && text.back() != '.' &&
            text.find('\\') == std::string::npos)
            out.push_back(text);
        i = end;
    }
    return out;
}

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The positions of the "(" of every call of one of the callees: the callee's name as a whole word
// (a qualified name may carry its qualifier, as "BattleContentHooks::Screen"), then "(".
std::vector<size_t> CallOpenings(const std::string& code, const std::vector<std::string>& callees,
                                 bool allowQualified) {
    std::vector<size_t> out;
    for (const std::string& callee : callees) {
        for (size_t at = code.find(callee); at != std::string::npos; at = code.find(callee, at + 1)) {
            if (at > 0 && IsWordChar(code[at - 1])) continue;
            if (!allowQualified && at > 0 && code[at - 1] == ':') continue;
            size_t open = at + callee.size();
            while (open < code.size() && (code[open] == ' ' || code[open] == '\n')) ++open;
            if (open < code.size() && code[open] == '(') out.push_back(open);
        }
    }
    return out;
}

// name -> where it is called ("file" once per file)
using Calls = std::map<std::string, std::set<std::string>>;

Calls CallsOf(const std::vector<std::string>& callees, bool allowQualified = true) {
    Calls calls;
    for (const Source& s : Sources())
        for (size_t open : CallOpenings(s.code, callees, allowQualified))
            for (const std::string& name : NameLiterals(FirstArgument(s.code, open))) calls[name].insert(s.path);
    return calls;
}

// A function definition (a lambda has no name): the "{" and "}" of its body and its parameters' names.
struct Function {
    size_t open = 0;
    size_t close = 0;
    std::string name;
    std::vector<std::string> params;
};

std::string Trim(const std::string& text) {
    const size_t from = text.find_first_not_of(" \t\n\r");
    if (from == std::string::npos) return {};
    return text.substr(from, text.find_last_not_of(" \t\n\r") - from + 1);
}

bool IsIdentifier(const std::string& text) {
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front()))) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return IsWordChar(c) || c == ':'; });
}

// The position after the bracket that closes the one at open (strings skipped).
size_t Matching(const std::string& code, size_t open) {
    const size_t close = Walk(code, open, [](size_t, char c, int depth) { return depth == 0 && IsCloser(c); });
    return close < code.size() ? close + 1 : code.size();
}

std::vector<Function> Functions(const std::string& code) {
    static const std::set<std::string> kQualifiers = {"const", "noexcept", "override", "mutable", "final"};
    static const std::set<std::string> kStatements = {"if", "for", "while", "switch", "catch", "return"};
    std::vector<Function> out;
    for (size_t brace = code.find('{'); brace != std::string::npos; brace = code.find('{', brace + 1)) {
        size_t j = brace;
        auto skipSpace = [&] {
            while (j > 0 && std::isspace(static_cast<unsigned char>(code[j - 1]))) --j;
        };
        skipSpace();
        for (;;) {
            size_t w = j;
            while (w > 0 && IsWordChar(code[w - 1])) --w;
            if (w == j || !kQualifiers.contains(code.substr(w, j - w))) break;
            j = w;
            skipSpace();
        }
        if (j == 0 || code[j - 1] != ')') continue;
        int depth = 0;
        size_t paren = j - 1;
        for (size_t k = j; k-- > 0;) {
            if (code[k] == ')') ++depth;
            if (code[k] == '(' && --depth == 0) {
                paren = k;
                break;
            }
        }
        j = paren;
        skipSpace();
        size_t w = j;
        while (w > 0 && (IsWordChar(code[w - 1]) || code[w - 1] == ':')) --w;
        std::string name = code.substr(w, j - w);
        if (name.empty() ? (j == 0 || code[j - 1] != ']') : kStatements.contains(name)) continue;
        if (const size_t colon = name.rfind(':'); colon != std::string::npos) name = name.substr(colon + 1);
        Function f{brace, Matching(code, brace), name, {}};
        for (std::string param : Arguments(code, paren)) {
            if (const size_t eq = param.find('='); eq != std::string::npos) param = param.substr(0, eq);
            param = Trim(param);
            size_t from = param.size();
            while (from > 0 && IsWordChar(param[from - 1])) --from;
            f.params.push_back(param.substr(from));
        }
        out.push_back(std::move(f));
    }
    return out;
}

// The innermost function whose body holds at.
const Function* Enclosing(const std::vector<Function>& functions, size_t at) {
    const Function* best = nullptr;
    for (const Function& f : functions)
        if (f.open < at && at < f.close && (!best || f.open > best->open)) best = &f;
    return best;
}

// What a name argument can be: whole names, or (param >= 0) prefix + the enclosing function's
// parameter + suffix; neither when it is put together at run time.
struct NameValue {
    std::vector<std::string> names;
    int param = -1;
    std::string prefix;
    std::string suffix;
};

NameValue Evaluate(const std::string& code, const std::vector<Function>& functions, size_t at, std::string expr,
                   int depth = 0);

// A name held by a variable: a parameter of the enclosing function, or the value it is declared
// with in that function (or at file scope), a range loop over a list of literals included.
NameValue Variable(const std::string& code, const std::vector<Function>& functions, size_t at,
                   const std::string& name, int depth) {
    const Function* inner = Enclosing(functions, at);
    for (const Function* f = inner; f;) {
        const auto it = std::find(f->params.begin(), f->params.end(), name);
        if (it != f->params.end()) {
            NameValue v;
            if (!f->name.empty()) v.param = static_cast<int>(it - f->params.begin());
            return v;
        }
        f = Enclosing(functions, f->open);
    }
    for (size_t d = code.rfind(name, at); d != std::string::npos && d > 0; d = code.rfind(name, d - 1)) {
        const size_t end = d + name.size();
        if (IsWordChar(code[d - 1]) || (end < code.size() && IsWordChar(code[end]))) continue;
        size_t before = d;
        while (before > 0 && code[before - 1] == ' ') --before;
        if (before == d || before == 0) continue;
        const char type = code[before - 1];
        if (!IsWordChar(type) && type != '*' && type != '&') continue;
        const Function* scope = Enclosing(functions, d);
        if (scope && scope != inner) continue;
        size_t i = end;
        while (i < code.size() && code[i] == ' ') ++i;
        if (i >= code.size()) break;
        std::string init;
        if (code[i] == '=' && code[i + 1] != '=') {
            init = code.substr(i + 1, code.find(';', i) - i - 1);
        } else if (code[i] == '(' || code[i] == '{') {
            init = code.substr(i + 1, Matching(code, i) - i - 2);
        } else if (code[i] == ':' && code[i + 1] != ':') {
            const size_t list = code.find('{', i);
            if (list == std::string::npos) continue;
            init = code.substr(list, Matching(code, list) - list);
        } else {
            continue;
        }
        return Evaluate(code, functions, d, init, depth + 1);
    }
    return {};
}

NameValue Evaluate(const std::string& code, const std::vector<Function>& functions, size_t at, std::string expr,
                   int depth) {
    if (depth > 4) return {};
    expr = Trim(expr);
    for (const char* cast : {"std::string_view(", "std::string(", "std::string{"}) {
        const std::string c(cast);
        if (expr.compare(0, c.size(), c) == 0 && Matching(expr, c.size() - 1) == expr.size())
            expr = Trim(expr.substr(c.size(), expr.size() - c.size() - 1));
    }
    // A concatenation: every piece a known text, at most one a parameter.
    std::vector<std::string> pieces;
    size_t from = 0;
    Walk(expr, 0, [&](size_t i, char c, int depth) {
        if (c == '+' && depth == 0) {
            pieces.push_back(expr.substr(from, i - from));
            from = i + 1;
        }
        return false;
    });
    pieces.push_back(expr.substr(from));
    if (pieces.size() > 1) {
        NameValue out;
        out.names = {""};
        for (const std::string& raw : pieces) {
            const std::string piece = Trim(raw);
            NameValue v;
            if (piece.size() >= 2 && piece.front() == '"' && piece.back() == '"' &&
                piece.find('"', 1) == piece.size() - 1)
                v.names = {piece.substr(1, piece.size() - 2)};
            else
                v = Evaluate(code, functions, at, piece, depth + 1);
            if (v.param >= 0) {
                if (out.param >= 0 || out.names.size() != 1) return {};
                out.param = v.param;
                out.prefix = out.names.front() + v.prefix;
                out.suffix = v.suffix;
                out.names.clear();
            } else if (v.names.empty()) {
                return {};
            } else if (out.param >= 0) {
                if (v.names.size() != 1) return {};
                out.suffix += v.names.front();
            } else {
                std::vector<std::string> product;
                for (const std::string& a : out.names)
                    for (const std::string& b : v.names) product.push_back(a + b);
                out.names = std::move(product);
            }
        }
        return out;
    }
    if (IsIdentifier(expr)) return Variable(code, functions, at, expr, depth);
    NameValue v;
    v.names = NameLiterals(expr);
    return v;
}

// A callee whose argument arg is a name, read as prefix + argument + suffix; one defined in a
// source file is called there only (file), one in a header everywhere.
struct NameCallee {
    std::string callee;
    size_t arg = 0;
    std::string prefix;
    std::string suffix;
    std::string file;
};

// The names given to a call, however it is wrapped: a function that passes one of its
// parameters on as the name is read at its own callers, as deep as the wrapping goes.
Calls NamesGivenTo(const std::vector<Source>& sources, const std::string& root) {
    std::vector<NameCallee> callees = {{root, 0, "", "", ""}};
    std::map<std::string, std::vector<Function>> functions;
    for (const Source& s : sources) functions[s.path] = Functions(s.code);
    Calls calls;
    for (size_t w = 0; w < callees.size(); ++w) {
        const NameCallee callee = callees[w];
        for (const Source& s : sources) {
            if (!callee.file.empty() && callee.file != s.path) continue;
            const auto& fns = functions[s.path];
            for (size_t open : CallOpenings(s.code, {callee.callee}, true)) {
                const auto args = Arguments(s.code, open);
                if (callee.arg >= args.size()) continue;
                const NameValue v = Evaluate(s.code, fns, open, args[callee.arg]);
                for (const std::string& name : v.names)
                    if (!name.empty()) calls[callee.prefix + name + callee.suffix].insert(s.path);
                if (v.param < 0) continue;
                const Function* f = Enclosing(fns, open);
                while (f && f->name.empty()) f = Enclosing(fns, f->open);
                if (!f) continue;
                const bool header = s.path.size() > 2 && s.path.compare(s.path.size() - 2, 2, ".h") == 0;
                NameCallee wrapper{f->name, static_cast<size_t>(v.param), callee.prefix + v.prefix,
                                   v.suffix + callee.suffix, header ? "" : s.path};
                const bool known = std::any_of(callees.begin(), callees.end(), [&](const NameCallee& c) {
                    return c.callee == wrapper.callee && c.arg == wrapper.arg && c.file == wrapper.file &&
                           c.prefix == wrapper.prefix && c.suffix == wrapper.suffix;
                });
                if (!known) callees.push_back(std::move(wrapper));
            }
        }
    }
    return calls;
}

const std::string kScreenCallee = "BattleContentHooks::Screen";
const std::string kOpenCallee = "BattleContentHooks::IsOpen";
const std::vector<std::string> kScreenCall = {kScreenCallee};
const std::vector<std::string> kHudCall = {"Hud"};
const std::vector<std::string> kNamedCall = {"Invoke",           "InvokeRepeating", "SendMessage",
                                             "SendMessageUpwards", "BroadcastMessage", "StartCoroutine"};

std::map<std::string, std::string> Table() {
    std::map<std::string, std::string> table;
    for (const WaitingJoin& j : WaitingJoins()) table.emplace(std::string(j.name), std::string(j.waitsFor));
    return table;
}

// The joins without a receiver, with where they are called.
struct Open {
    std::string name;
    std::string where;
};

std::vector<Open> OpenContentCalls() {
    std::vector<Open> open;
    for (const auto& [name, files] : NamesGivenTo(Sources(), kScreenCallee))
        if (!BattleContentHooks::HasCall(name)) open.push_back({name, *files.begin()});
    for (const auto& [name, files] : NamesGivenTo(Sources(), kOpenCallee))
        if (!BattleContentHooks::HasScreen(name)) open.push_back({name, *files.begin()});
    return open;
}

std::vector<Open> OpenHudSteps() {
    std::set<std::string> steps;
    for (std::string_view s : BattleClient::HudPresenter::StepNames()) steps.emplace(s);
    std::vector<Open> open;
    for (const auto& [name, files] : CallsOf(kHudCall, false))
        if (!steps.contains(name)) open.push_back({name, *files.begin()});
    return open;
}

std::vector<Open> OpenNamedCalls() {
    std::vector<Open> open;
    for (const auto& [name, files] : CallsOf(kNamedCall, false))
        if (!engine::NamedCalls::Has(name)) open.push_back({name, *files.begin()});
    return open;
}

// The screens that exist: a template is registered for them.
const std::set<std::string>& BuiltScreens() {
    static const std::set<std::string> screens = [] {
        std::set<std::string> out;
        for (const Source& s : Sources())
            for (size_t open : CallOpenings(s.code, {"TOV_UI_POPUP_TEMPLATE", "TOV_BATTLE_PANEL_TEMPLATE"}, false)) {
                size_t from = open + 1;
                while (from < s.code.size() && s.code[from] == ' ') ++from;
                size_t to = from;
                while (to < s.code.size() && IsWordChar(s.code[to])) ++to;
                out.insert(s.code.substr(from, to - from));
            }
        return out;
    }();
    return screens;
}

// The first "UI..." class a text names, or "".
std::string ScreenNamed(const std::string& text) {
    for (size_t at = text.find("UI"); at != std::string::npos; at = text.find("UI", at + 1)) {
        if (at > 0 && IsWordChar(text[at - 1])) continue;
        size_t end = at;
        while (end < text.size() && IsWordChar(text[end])) ++end;
        return text.substr(at, end - at);
    }
    return {};
}

// The not-built stand-ins (calls of a NotBuilt or EndNotBuilt function): a call says
// who waits and what for, naming the screen as its "UI..." class where it is one. The join is the
// screen (else the caller's whole literal name); it stays open while the stand-in is there, and a
// stand-in whose screen exists is a join left open on a road a player walks.
struct StandIn {
    std::string name;
    std::string screen;  // "" when the wait is for a request or a step, not a screen
    std::string where;
};

std::vector<StandIn> NotBuiltStandIns(const std::vector<Source>& sources) {
    std::vector<StandIn> out;
    for (const Source& s : sources) {
        for (size_t paren : CallOpenings(s.code, {"EndNotBuilt", "NotBuilt"}, true)) {
            const std::string first = FirstArgument(s.code, paren);
            const size_t close = s.code.find(';', paren);
            const std::string rest = s.code.substr(paren + 1 + first.size(), close - paren - 1 - first.size());
            std::string screen;
            for (const std::string& text : NameLiterals(rest))
                if (screen = ScreenNamed(text); !screen.empty()) break;
            // The caller's name counts when the first argument is one whole literal.
            std::string who;
            const auto whole = NameLiterals(first);
            std::string trimmed = first;
            std::erase_if(trimmed, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
            if (whole.size() == 1 && trimmed.size() == whole.front().size() + 2) who = whole.front();
            if (screen.empty() && who.empty()) continue;  // the helpers' own definitions and pass-throughs
            out.push_back({screen.empty() ? who : screen, screen, s.path});
        }
    }
    return out;
}

std::vector<Open> OpenStandIns() {
    std::vector<Open> open;
    for (const StandIn& st : NotBuiltStandIns(Sources())) open.push_back({st.name, st.where});
    return open;
}

std::vector<Open> StandInsWhoseScreenExists() {
    std::vector<Open> open;
    for (const StandIn& st : NotBuiltStandIns(Sources()))
        if (!st.screen.empty() && BuiltScreens().contains(st.screen)) open.push_back({st.screen, st.where});
    return open;
}

// Whether the code assigns the member a value (".member = x" or "->member = x"; not a comparison,
// not an empty value).
bool Assigns(const std::string& code, const std::string& member) {
    for (size_t at = code.find(member); at != std::string::npos; at = code.find(member, at + 1)) {
        const bool dot = at >= 1 && code[at - 1] == '.';
        const bool arrow = at >= 2 && code[at - 1] == '>' && code[at - 2] == '-';
        if (!dot && !arrow) continue;
        size_t i = at + member.size();
        if (i < code.size() && IsWordChar(code[i])) continue;
        while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i]))) ++i;
        if (i >= code.size() || code[i] != '=' || (i + 1 < code.size() && code[i + 1] == '=')) continue;
        ++i;
        while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i]))) ++i;
        if (code.compare(i, 7, "nullptr") == 0) continue;
        if (code[i] == '{') {
            size_t j = i + 1;
            while (j < code.size() && std::isspace(static_cast<unsigned char>(code[j]))) ++j;
            if (j < code.size() && code[j] == '}') continue;
        }
        return true;
    }
    return false;
}

// The hooks no source under src/ sets.
std::vector<Open> UnsetHooks() {
    // The client's own structs (a test may register one of its own).
    std::set<std::string> structs;
    for (const Source& s : Sources())
        for (size_t open : CallOpenings(s.code, {"TOV_HOOK_STRUCT"}, false))
            for (const std::string& name : NameLiterals(FirstArgument(s.code, open))) structs.insert(name);
    HookRegistry::ResetAll();
    std::vector<Open> open;
    for (const std::string& hook : HookRegistry::Unset()) {
        const size_t dot = hook.rfind('.');
        if (!structs.contains(hook.substr(0, dot))) continue;
        const std::string owner = hook.substr(0, std::min(hook.find("::"), dot));
        const std::string member = hook.substr(dot + 1);
        bool found = false;
        for (const Source& s : Sources()) {
            if (s.code.find(owner) == std::string::npos) continue;
            if (Assigns(s.code, member)) {
                found = true;
                break;
            }
        }
        if (!found) open.push_back({hook, "no source sets it"});
    }
    return open;
}

// Each open join must be in the table; the table holds only open joins.
void Check(const std::string& kind, const std::vector<Open>& open, std::set<std::string>& listed) {
    const auto table = Table();
    std::string missing;
    for (const Open& o : open) {
        if (table.contains(o.name))
            listed.insert(o.name);
        else
            missing += "  " + o.name + "  (" + o.where + ")\n";
    }
    EXPECT_TRUE(missing.empty()) << kind << " with no receiver and no line in core/WaitingJoins.cpp:\n" << missing;
}

TEST(NameCheckTest, TheSourcesAreReadAndTheRegistriesFilled) {
    // A scan that finds nothing would let every join pass.
    EXPECT_GT(Sources().size(), 500u);
    EXPECT_FALSE(CallsOf(kScreenCall).empty());
    EXPECT_FALSE(CallsOf(kHudCall, false).empty());
    EXPECT_FALSE(BattleClient::HudPresenter::StepNames().empty());
    EXPECT_GT(HookRegistry::StructCount(), 10u);
}

// The scan reads what a call names and nothing else: both arms of a choice, not a piece of a
// concatenation, not a comment; a hook counts as set by a value, not by a comparison or an empty one.
TEST(NameCheckTest, TheScanReadsCallsAndAssignmentsByTheirForms) {
    const std::string code = WithoutComments(R"code(
        BattleContentHooks::Screen(full ? "UIA.Open" : "UIB.Open", arg);
        BattleContentHooks::Screen(BattleContentHooks::IsOpen("UIC") ? "UIC.ReInit" : "UIC.Init", arg);
        BattleContentHooks::Screen(std::string(screen) + ".Close");
        // BattleContentHooks::Screen("UIC.Commented");
        /* Invoke("Hidden", 1); */ Invoke("Tick", 1.0f); InvokeRepeating("Beat", 0, 1);
        p.Hud("Step", ""); UIHud_Lobby* Hud() { return nullptr; }
        h.set = [] {}; h.cleared = nullptr; h.empty = {}; if (h.compared == x) {} n->arrow = Make();
    )code");
    auto names = [&](const std::vector<std::string>& callees, bool qualified) {
        std::vector<std::string> out;
        for (size_t open : CallOpenings(code, callees, qualified))
            for (const std::string& n : NameLiterals(FirstArgument(code, open))) out.push_back(n);
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(kScreenCall, true), (std::vector<std::string>{"UIA.Open", "UIB.Open", "UIC.Init", "UIC.ReInit"}));
    EXPECT_EQ(names(kNamedCall, false), (std::vector<std::string>{"Beat", "Tick"}));
    EXPECT_EQ(names(kHudCall, false), (std::vector<std::string>{"Step"}));
    const struct {
        const char* member;
        bool set;
    } cases[] = {{"set", true}, {"arrow", true}, {"cleared", false}, {"empty", false}, {"compared", false}};
    for (const auto& c : cases) EXPECT_EQ(Assigns(code, c.member), c.set) << c.member;
}

// A call is read by name however it is wrapped: a function passing its parameter on (with a
// prefix put before it, through another wrapper, through a local or a loop over literals) is
// read at its callers; a lambda's parameter and a name built from a run-time value are not.
TEST(NameCheckTest, TheScanReadsNamesThroughTheirWrappers) {
    const std::vector<Source> code = {
        {"a.cpp", WithoutComments(R"code(
        constexpr const char* kScreen = "UIEvent";
        void IfOpen(std::string_view screen, std::string_view call, const JsonPtr& arg = nullptr) {
            if (BattleContentHooks::IsOpen(screen)) BattleContentHooks::Screen(call, arg);
        }
        void EventScreen(std::string_view call) { BattleContentHooks::Screen(std::string(kScreen) + "." + std::string(call)); }
        void Twice(int n, std::string_view what) { IfOpen("UIT", what); }
        void Calls() {
            IfOpen("UIA", "UIA.Refresh");
            EventScreen("ReFresh");
            Twice(1, open ? "UIT.On" : "UIT.Off");
            for (const char* c : {"UIL.One", "UIL.Two"}) BattleContentHooks::Screen(c);
            const std::string_view local = "UIV.Local";
            BattleContentHooks::Screen(local);
            Reply([&](const JsonPtr& data) { BattleContentHooks::Screen(data); });
            BattleContentHooks::Screen(std::string(name) + ".Close");
        }
    )code")},
        // A file-local wrapper of the same name elsewhere is not read here.
        {"b.cpp", WithoutComments(R"code(void Other() { IfOpen("UIB", "UIB.NotACall"); })code")}};
    auto names = [&](const std::string& root) {
        std::vector<std::string> out;
        for (const auto& [name, files] : NamesGivenTo(code, root)) out.push_back(name);
        return out;
    };
    EXPECT_EQ(names(kScreenCallee), (std::vector<std::string>{"UIA.Refresh", "UIEvent.ReFresh", "UIL.One", "UIL.Two",
                                                              "UIT.Off", "UIT.On", "UIV.Local"}));
    EXPECT_EQ(names(kOpenCallee), (std::vector<std::string>{"UIA", "UIT"}));
}

// A stand-in is read by the screen it names wherever that stands in the call, else by the
// caller's whole literal name; the helper's own definition is not a stand-in.
TEST(NameCheckTest, TheStandInsAreReadByTheScreenTheyWaitFor) {
    const std::vector<Source> code = {{"a.cpp", WithoutComments(R"code(
        void NotBuilt(std::string_view who, std::string_view what) { Log(who, what); }
        LobbyNavigation::NotBuilt("UIA.OnClick_Chat", "the war chat UIWarChatPopup");
        NotBuilt("OnClick_OK", "the extra-confirm request");
        NotBuilt("SetUIOpen(" + std::string(sz) + ")", "the bottom bar UIDown");
        NotBuilt("OnClick_Pass", "the pass screen UIPassPopup (" + std::to_string(n) + ")");
        EndNotBuilt(*this, "the guide popup UIGuidePopup");
        // NotBuilt("UIB.Hidden", "a commented UIHidden");
    )code")}};
    std::vector<std::string> read;
    for (const StandIn& st : NotBuiltStandIns(code)) read.push_back(st.name + "|" + st.screen);
    std::sort(read.begin(), read.end());
    EXPECT_EQ(read, (std::vector<std::string>{"OnClick_OK|", "UIDown|UIDown", "UIGuidePopup|UIGuidePopup",
                                              "UIPassPopup|UIPassPopup", "UIWarChatPopup|UIWarChatPopup"}));
}

TEST(NameCheckTest, EveryNameCalledByStringHasAReceiverOrWaitsForItsScreen) {
    std::set<std::string> listed;
    Check("content calls and screens", OpenContentCalls(), listed);
    Check("HUD steps", OpenHudSteps(), listed);
    Check("calls by name", OpenNamedCalls(), listed);
    Check("not-built stand-ins", OpenStandIns(), listed);
    Check("hooks nothing sets", UnsetHooks(), listed);
    std::string built;
    for (const Open& o : StandInsWhoseScreenExists()) built += "  " + o.name + "  (" + o.where + ")\n";
    EXPECT_TRUE(built.empty()) << "not-built stand-ins whose screen exists (call it):\n" << built;
    // A line whose join is made (or whose name is gone) leaves the table.
    std::string stale;
    for (const WaitingJoin& j : WaitingJoins())
        if (!listed.contains(std::string(j.name))) stale += "  " + std::string(j.name) + "\n";
    EXPECT_TRUE(stale.empty()) << "lines of core/WaitingJoins.cpp whose join is made or gone:\n" << stale;
    // One line a name, each saying what it waits for.
    std::set<std::string> names;
    for (const WaitingJoin& j : WaitingJoins()) {
        EXPECT_TRUE(names.insert(std::string(j.name)).second) << j.name << " is listed twice";
        EXPECT_FALSE(j.waitsFor.empty()) << j.name;
    }
}

}  // namespace

}  // namespace name_check_test
