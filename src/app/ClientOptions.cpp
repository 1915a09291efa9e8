#include "app/ClientOptions.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/device/PlayerPrefs.h"
#include "roads/player/HeadlessScript.h"

namespace {

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// An http(s) address with something after the scheme that can be a host, and a port, when one
// is given, of 1 to 65535.
bool IsHttpAddress(const std::string& text) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (text.rfind(scheme, 0) != 0) continue;
        const std::string_view rest = std::string_view(text).substr(scheme.size());
        if (rest.empty() || rest.front() == '/' || rest.find_first_of(" \t\r\n") != std::string_view::npos)
            return false;
        std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
        if (const size_t at = authority.rfind('@'); at != std::string_view::npos)
            authority.remove_prefix(at + 1);
        // A bracketed IPv6 host holds colons of its own.
        size_t hostEnd = 0;
        if (authority.starts_with("[")) {
            hostEnd = authority.find(']');
            if (hostEnd == std::string_view::npos) return false;
            ++hostEnd;
        } else {
            hostEnd = authority.find(':');
            if (hostEnd == std::string_view::npos) hostEnd = authority.size();
        }
        if (hostEnd == 0) return false;
        const std::string_view tail = authority.substr(hostEnd);
        if (tail.empty()) return true;
        if (tail.front() != ':') return false;
        const std::string_view port = tail.substr(1);
        unsigned value = 0;
        auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        return !port.empty() && ec == std::errc() && end == port.data() + port.size() && value >= 1 &&
               value <= 65535;
    }
    return false;
}

bool PathWithin(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto [folderEnd, at] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    (void)at;
    return folderEnd == folder.end();
}

// At most limit bytes of text, cut at a character's start, with "…" where it was cut.
std::string Shortened(std::string_view text, size_t limit) {
    if (text.size() <= limit) return std::string(text);
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "…";
}

// The system's limit of a path or a name (a pathconf name) on the file system of folder, or
// fallback where it does not say.
long SystemLimit(const std::filesystem::path& folder, int name, long fallback) {
    errno = 0;
    const long limit = ::pathconf(folder.c_str(), name);
    return limit > 0 ? limit : fallback;
}

// Why the system would refuse path for its length, judged on the file system of existing (the
// nearest part of the path that is there); empty when it would not.
std::string LengthProblem(const std::filesystem::path& path, const std::filesystem::path& existing) {
    const long nameMax = SystemLimit(existing, _PC_NAME_MAX, NAME_MAX);
    for (const auto& part : path) {
        const std::string name = part.string();
        if (static_cast<long>(name.size()) > nameMax)
            return "has a name of " + std::to_string(name.size()) + " characters ('" + Shortened(name, 40) +
                   "'); the system allows " + std::to_string(nameMax);
    }
    // The limit counts the terminating zero.
    const long pathMax = SystemLimit(existing, _PC_PATH_MAX, PATH_MAX) - 1;
    if (static_cast<long>(path.native().size()) > pathMax)
        return "is " + std::to_string(path.native().size()) + " characters long; the system allows " +
               std::to_string(pathMax) + " for a path";
    return {};
}

// Why text cannot be a folder the client writes its files into; empty when it can. Nothing is
// made here (a refused command line leaves no trace): a missing folder is judged by the nearest
// part of its path that exists, which the client makes it below on its first write.
std::string FolderProblem(const std::string& text) {
    namespace fs = std::filesystem;
    const fs::path path(text);
    std::error_code ec;
    fs::path existing = path;
    while (!fs::exists(fs::status(existing, ec))) {
        const fs::path parent = existing.parent_path();
        if (parent.empty() || parent == existing) {
            existing = fs::current_path(ec);
            break;
        }
        existing = parent;
    }
    if (std::string why = LengthProblem(path, existing); !why.empty()) return why;
    const bool missing = existing != path;
    if (!fs::is_directory(fs::status(existing, ec)))
        return missing ? "lies below a file (" + existing.string() + ")" : "names a file, not a folder";
    const fs::path real = fs::canonical(existing, ec);
    if (ec) return "cannot be reached (" + ec.message() + ")";
    // The system's own folders (processes, kernel state, devices) hold no game files.
    for (const char* system : {"/proc", "/sys", "/dev"})
        if (PathWithin(real, system))
            return (missing ? "lies in a system folder (" : "is a system folder (") + real.string() + ")";
    if (missing && ::access(existing.c_str(), W_OK | X_OK) != 0)
        return "cannot be made in " + existing.string() + " (" + std::strerror(errno) + ")";
    return {};
}

}  // namespace

ClientOptions ClientOptions::Parse(const std::vector<std::string>& args, std::vector<std::string>& problems) {
    ClientOptions o;
    // An option's value never starts with "--": that is the next option, and the value is missing.
    auto takeValue = [&](size_t& i, const std::string& name) -> std::optional<std::string> {
        if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
            problems.push_back(name + " needs a value");
            return std::nullopt;
        }
        return args[++i];
    };
    // A folder that holds the settings store is judged by the store's files too.
    auto takeFolder = [&](size_t& i, const std::string& name, std::string& into, bool holdsStore = false) {
        auto v = takeValue(i, name);
        if (!v) return;
        if (v->empty()) {
            problems.push_back(name + " takes a folder, not an empty text");
            return;
        }
        std::string why = FolderProblem(*v);
        if (why.empty() && holdsStore)
            why = engine::PlayerPrefs::PathLengthProblem(std::filesystem::path(*v) / engine::PlayerPrefs::kFileName);
        if (!why.empty()) {
            // A value too long to name a folder is shown by its start.
            problems.push_back(name + " '" + Shortened(*v, 160) + "' " + why);
            return;
        }
        into = *v;
    };
    auto takeText = [&](size_t& i, const std::string& name, const char* what, std::string& into) {
        auto v = takeValue(i, name);
        if (!v) return false;
        if (v->empty()) {
            problems.push_back(name + " takes " + what + ", not an empty text");
            return false;
        }
        into = *v;
        return true;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
            o.window = false;
        } else if (a == "--window") {
            o.window = true;
            o.headless = false;
        } else if (a == "--screenshot") {
            takeFolder(i, a, o.screenshotDir);
        } else if (a == "--debug-draw") {
            o.debugDraw = true;
        } else if (a == "--seconds") {
            if (auto v = takeValue(i, a)) {
                auto n = ParseNumber<double>(*v);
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
            takeFolder(i, a, o.dataDir, true);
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
                    std::string names;
                    for (const std::string& n : HeadlessScript::BuiltInNames())
                        names += (names.empty() ? "" : ", ") + n;
                    problems.push_back("--script takes a built-in script (" + names + "), not '" + *v + "'");
                }
            }
        } else if (a == "--strict") {
            o.strict = true;
        } else if (a == "--server-type") {
            if (auto v = takeValue(i, a)) {
                auto n = ParseNumber<int32_t>(*v);
                if (n) {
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
            if (takeText(i, a, "a user id", o.launch.userId)) o.launch.present = true;
        } else if (a == "--data-version") {
            if (takeText(i, a, "a data version", o.launch.dataVersion)) o.launch.present = true;
        } else {
            problems.push_back("unknown option '" + a + "'");
        }
    }
    return o;
}

std::string ClientOptions::UsageError(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& p : problems) text += "client: " + p + "\n";
    return text + HelpText();
}

std::string ClientOptions::HelpText() {
    // The built-in scripts, listed from the scripts themselves so that a new road shows here.
    // A script that needs another account of the local servers than the default names it.
    std::string scripts = "                      built-in scripts (NAME(ACCOUNT): the local servers' --account\n"
                          "                      it plays, else \"" + std::string(HeadlessScript::kDefaultAccount) + "\"):";
    size_t width = 96;
    for (std::string n : HeadlessScript::BuiltInNames()) {
        const std::string_view account = HeadlessScript::AccountOf(n);
        if (account != HeadlessScript::kDefaultAccount) n += "(" + std::string(account) + ")";
        if (width + 1 + n.size() > 96) {
            scripts += "\n                     ";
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
           "  --debug-draw        write sprite and texture names on their boxes\n"
           "  --seconds S         stop after S seconds\n"
           "  --frames N          stop after N frames\n"
           "  --data-dir DIR      persistent data folder (default ~/.local/share/tov-client)\n"
           "  --local-servers URL the Local server type, its meta server at URL (test servers)\n"
           "  --script NAME       play a built-in input script (below; battle-road-mouse with\n"
           "                      --window: the battle by the mouse);\n"
           "                      the run ends at its goal, and fails when --seconds/--frames\n"
           "                      end first; with --window its touches are the window's mouse\n" +
           scripts +
           "  --strict            exit non-zero when the run logged an error (the last line,\n"
           "                      the run's summary, counts them)\n"
           "development launch parameters (as a device's launch link gives them):\n"
           "  --server-type N     server family: 0 the QA family, any other the live family\n"
           "  --debug-log         turn the debug log on\n"
           "  --console           start the development console\n"
           "  --user-id ID        development user id\n"
           "  --data-version V    data version the meta server is asked for\n"
           "  --help              this text\n";
}
