/*
 * Turns the argument list into a ClientOptions in one left-to-right pass and builds the text shown
 * for usage. Parse sends numeric values through ParseNumber, addresses through IsHttpAddress and
 * script names through HeadlessScript, and stores a value after its check has passed. What fails
 * is added to the caller's problems list and parsing goes on, so one run can report several
 * mistakes. UsageError puts that list in front of HelpText, which asks HeadlessScript for the same
 * script names that Parse accepts.
 */
#include "core/ClientOptions.h"

#include <charconv>
#include <cmath>

#include "core/HeadlessScript.h"

namespace {

// Succeeds only when the whole text is one number. "12x" stops at x and gives nullopt, as do empty
// text, a leading space or plus sign, and a value too large for T, such as 3000000000 for int32_t.
// A minus sign is accepted, so a caller that wants no negatives has to test for them.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// An http(s) address with something after the scheme that can be a host.
bool IsHttpAddress(const std::string& text) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (text.rfind(scheme, 0) != 0) continue;
        const std::string_view rest = std::string_view(text).substr(scheme.size());
        return !rest.empty() && rest.front() != '/' &&
               rest.find_first_of(" \t\r\n") == std::string_view::npos;
    }
    return false;
}

}  // namespace

// Options are applied in the order given, so a repeated option keeps its last valid value. The
// problems list is appended to and not cleared here.
ClientOptions ClientOptions::Parse(const std::vector<std::string>& args, std::vector<std::string>& problems) {
    ClientOptions o;
    // Moves the caller's loop index by reference, so the value is not read again as an option. It
    // takes the next argument whatever it looks like: in "--seconds --frames" the text "--frames"
    // becomes the value and is then refused as a number.
    auto takeValue = [&](size_t& i, const std::string& name) -> std::optional<std::string> {
        if (i + 1 >= args.size()) {
            problems.push_back(name + " needs a value");
            return std::nullopt;
        }
        return args[++i];
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            // Parsing continues after this, so later mistakes are still reported alongside the
            // help request.
            o.help = true;
        } else if (a == "--headless") {
            // The two flags are set as a pair in both branches so that they stay opposite; with
            // "--headless --window" the later one wins.
            o.headless = true;
            o.window = false;
        } else if (a == "--window") {
            o.window = true;
            o.headless = false;
        } else if (a == "--screenshot") {
            if (auto v = takeValue(i, a)) {
                if (!v->empty())
                    o.screenshotDir = *v;
                else
                    problems.push_back("--screenshot takes a folder, not an empty text");
            }
        } else if (a == "--seconds") {
            if (auto v = takeValue(i, a)) {
                auto n = ParseNumber<double>(*v);
                // from_chars reads "inf" and "nan" as doubles, so the finite test is needed
                // besides the range test. Zero is accepted.
                if (n && std::isfinite(*n) && *n >= 0)
                    o.seconds = *n;
                else
                    problems.push_back("--seconds takes a number of seconds, not '" + *v + "'");
            }
        } else if (a == "--frames") {
            if (auto v = takeValue(i, a)) {
                auto n = ParseNumber<int64_t>(*v);
                if (n && *n >= 0)
                    o.frames = *n;
                else
                    problems.push_back("--frames takes a whole number, not '" + *v + "'");
            }
        } else if (a == "--data-dir") {
            if (auto v = takeValue(i, a)) {
                if (!v->empty())
                    o.dataDir = *v;
                else
                    problems.push_back("--data-dir takes a folder, not an empty text");
            }
        } else if (a == "--local-servers") {
            if (auto v = takeValue(i, a)) {
                if (IsHttpAddress(*v))
                    o.localServers = *v;
                else
                    problems.push_back("--local-servers takes an http(s) address, not '" + *v + "'");
            }
        } else if (a == "--script") {
            if (auto v = takeValue(i, a)) {
                if (HeadlessScript::BuiltIn(*v)) {
                    o.script = *v;
                } else {
                    // Joined as "a, b, c": the separator is left out while the list is still
                    // empty.
                    std::string names;
                    for (const std::string& n : HeadlessScript::BuiltInNames())
                        names += (names.empty() ? "" : ", ") + n;
                    problems.push_back("--script takes a built-in script (" + names + "), not '" + *v + "'");
                }
            }
        } else if (a == "--server-type") {
            if (auto v = takeValue(i, a)) {
                auto n = ParseNumber<int32_t>(*v);
                if (n) {
                    // Stored together with present, which stays untouched when the number is bad.
                    o.launch.serverType = *n;
                    o.launch.present = true;
                } else {
                    problems.push_back("--server-type takes a whole number, not '" + *v + "'");
                }
            }
        } else if (a == "--debug-log") {
            o.launch.debugLog = 1;
            o.launch.present = true;
        } else if (a == "--console") {
            o.launch.shell = 1;
            o.launch.present = true;
        } else if (a == "--user-id") {
            if (auto v = takeValue(i, a)) {
                // Unlike the folder options, an empty value is taken here.
                o.launch.userId = *v;
                o.launch.present = true;
            }
        } else if (a == "--data-version") {
            if (auto v = takeValue(i, a)) {
                o.launch.dataVersion = *v;
                o.launch.present = true;
            }
        } else {
            // A stray value with no option in front of it ends up here too, and the loop moves on
            // to the next argument.
            problems.push_back("unknown option '" + a + "'");
        }
    }
    return o;
}

std::string ClientOptions::UsageError(const std::vector<std::string>& problems) {
    std::string text;
    // One line for each problem; with an empty list the result is the help text alone.
    for (const std::string& p : problems) text += "client: " + p + "\n";
    return text + HelpText();
}

std::string ClientOptions::HelpText() {
    // The built-in scripts, listed from the scripts themselves so that a new road shows here.
    std::string scripts = "                      built-in scripts:";
    size_t width = scripts.size();
    for (const std::string& n : HeadlessScript::BuiltInNames()) {
        // The 1 is the blank before the name. At width 90 a five-letter name reaches exactly 96
        // and stays; a six-letter one starts a new line.
        if (width + 1 + n.size() > 96) {
            scripts += "\n                     ";
            // Counts the 21 spaces just added and not the line break; the blank before the next
            // name then lines it up with the texts above.
            width = 21;
        }
        scripts += " " + n;
        width += 1 + n.size();
    }
    scripts += "\n";
    return "usage: client [options]\n"
           "  --headless          run without a window (the default)\n"
           "  --window            play in a 1280x720 window with the mouse (Escape: back)\n"
           "  --screenshot DIR    write a PNG of each screen as it opens to DIR\n"
           "  --seconds S         stop after S seconds\n"
           "  --frames N          stop after N frames\n"
           "  --data-dir DIR      persistent data folder (default ~/.local/share/tov-client)\n"
           "  --local-servers URL the Local server type, its meta server at URL (test servers)\n"
           "  --script NAME       play a built-in input script (below; battle-road-mouse with\n"
           "                      --window: the battle by the mouse);\n"
           "                      the run ends at its goal, and fails when --seconds/--frames\n"
           "                      end first; with --window its touches are the window's mouse\n" +
           scripts +
           "development launch parameters (as a device's launch link gives them):\n"
           "  --server-type N     server family: 0 the QA family, any other the live family\n"
           "  --debug-log         turn the debug log on\n"
           "  --console           start the development console\n"
           "  --user-id ID        development user id\n"
           "  --data-version V    data version the meta server is asked for\n"
           "  --help              this text\n";
}
