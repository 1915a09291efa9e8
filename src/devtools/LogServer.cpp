// g++ 12 reports a false "may be used uninitialized" inside <regex> when it inlines the
// pattern compiler with the sanitizers on; the route patterns are compiled here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "devtools/LogServer.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>
#include <utility>

#include "base/CsFormat.h"
#include "devtools/Console.h"
#include "diagnostics/Debug.h"
#include "diagnostics/DiagnosticsSettings.h"
#include "devtools/Shell.h"
#include "core/TovGameOption.h"
#include "engine/DataPaths.h"
#include "engine/GameObject.h"
#include "engine/ImmediateGui.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/RegularFile.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"

namespace {

// The file types of the web files, in the order the file routes list them.
constexpr std::pair<std::string_view, std::string_view> kFileTypes[] = {
    {"js", "application/javascript"},
    {"json", "application/json"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},
    {"png", "image/png"},
    {"css", "text/css"},
    {"htm", "text/html"},
    {"html", "text/html"},
    {"ico", "image/x-icon"},
};

// Never thrown here: StartListening only builds one to give Debug::LogException something to
// report.
class SocketException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one slot for the live console: Awake fills it, Delete empties it, and the other methods
// compare it with this to tell whether they belong to the live component.
engine::Ref<LogServer>& Live() {
    static engine::Ref<LogServer> live;
    return live;
}

// Four random values of eight zero-padded hex digits each, so the length is 32 even when a value
// is small: 0x2a becomes 0000002a. The buffer holds the eight digits and the terminator.
std::string MakeToken() {
    std::random_device random;
    std::string token;
    char buf[9];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(random()));
        token += buf;
    }
    return token;
}

}  // namespace

// ---- LogServer ---------------------------------------------------------------------------------------

LogServer::LogServer()
    : portCandidate(DiagnosticsSettings::Get().consolePortCandidate),
      listenAll(DiagnosticsSettings::Get().consoleListenAll) {}

// The log callback goes first, for a component destroyed without OnDisable; then resetting
// listener_ runs ListenerDeleter, which stops the server and joins its thread.
LogServer::~LogServer() {
    if (logListener_ != 0) engine::EngineLog::RemoveListener(logListener_);
    listener_.reset();
}

LogServer* LogServer::Instance() {
    return Live().get();
}

// Made on the first call and the same until the process ends. Listener threads call this too; the
// static's initialization is thread-safe, so they cannot end up with different tokens.
const std::string& LogServer::Token() {
    static const std::string token = MakeToken();
    return token;
}

std::filesystem::path LogServer::FileRoot() {
    return engine::DataPaths::streamingAssetsPath() / "Logger";
}

// Both tests are needed: a pause stops the listener but keeps the object, so a non-null listener_
// alone does not mean that requests are answered.
bool LogServer::IsListening() const {
    return listener_ && ListenerRunning(*listener_);
}

std::string LogServer::Host() const {
    if (!listenAll) return "127.0.0.1";
    char name[256] = {};
    // The last byte is held back and stays zero, so a host name cut short is still terminated.
    if (gethostname(name, sizeof name - 1) != 0) return {};
    addrinfo hints{};
    // Restricting the lookup to IPv4 is what makes the cast to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &found) != 0) return {};
    std::string last;
    for (addrinfo* a = found; a; a = a->ai_next) {
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) last = text;
    }
    freeaddrinfo(found);
    return last;
}

void LogServer::RegisterTemplate() {
    // A repeated call changes nothing: a registered template is kept, and so is a shell hook that
    // someone has already set.
    if (!engine::Templates::Has(kTemplate)) {
        engine::Templates::Register(std::string(kTemplate), [](engine::GameObject& root) {
            auto* server = root.AddComponent<LogServer>();
            server->dontDestroyOnLoad = true;
            server->RegisterLogCallback = true;
        });
    }
    TovGameOption::Hooks& option = TovGameOption::hooks();
    if (!option.runShell) option.runShell = [](const std::string& line) { Shell::Instance().Run(line); };
}

// ---- Routes -------------------------------------------------------------------------------------------

namespace {

// Paths match without regard to case, methods exactly.
void AddRoute(std::vector<ConsoleRoute>& table, const std::string& pattern, const std::string& methods,
              bool mainThread, std::function<void(RequestContext&)> handler) {
    // Both patterns are compiled here, so a malformed one throws std::regex_error to the caller.
    // RouteOn searches rather than matches in full, so a pattern that must cover the whole text
    // needs its own ^ and $.
    table.push_back({pattern, std::regex(pattern, std::regex::ECMAScript | std::regex::icase), std::regex(methods),
                     mainThread, std::move(handler)});
}

}  // namespace

// A bad mark is logged and left out, and the rest still get their routes. The order of marks is
// the order in which RouteOn tries them.
std::vector<ConsoleRoute> LogServer::MakeRouteTable(const std::vector<ConsoleRouteMark>& marks) {
    std::vector<ConsoleRoute> table;
    for (const ConsoleRouteMark& mark : marks) {
        if (!mark.handler) {
            Debug::LogError(
                base::CsFormat::Format("Method {0}.{1} takes the wrong arguments for a console route.",
                                       mark.typeName, mark.methodName));
            continue;
        }
        try {
            // An empty pattern would compile and then match every path, hiding all later routes,
            // so it is sent to the same catch as a malformed one.
            if (mark.route.empty()) throw std::regex_error(std::regex_constants::error_space);
            AddRoute(table, mark.route, mark.methods, mark.runOnMainThread, mark.handler);
        } catch (const std::regex_error&) {
            Debug::LogError(base::CsFormat::Format("Method {0}.{1} needs a valid route regexp.",
                                                   mark.typeName, mark.methodName));
        }
    }
    RegisterFileHandlers(table);
    return table;
}

void LogServer::RegisterFileHandlers(std::vector<ConsoleRoute>& table) {
    std::string types;
    for (const auto& [extension, type] : kFileTypes)
        types += (types.empty() ? "" : "|") + std::string(extension);
    // Gives (js|json|jpg|…|ico). Although js comes before json, the $ after the group makes the
    // regex go on to json for a name such as data.json.
    const std::string alternatives = "(" + types + ")";
    // The web files are a plain folder here, so both file routes are served on the listener thread.
    AddRoute(table, base::CsFormat::Format("^/download/(.*\\.{0})$", alternatives), "(GET|HEAD)", false,
             [](RequestContext& c) { FileHandler(c, true); });
    // This pattern also matches /download/a.js, so it must come second. When the download handler
    // passes, this route is tried next, with download/a.js as the name.
    AddRoute(table, base::CsFormat::Format("^/(.*\\.{0})$", alternatives), "(GET|HEAD)", false,
             [](RequestContext& c) { FileHandler(c, false); });
}

const std::vector<ConsoleRoute>& LogServer::RegisterRoutes() {
    // Built once, complete before any request is matched (a function-local static is made
    // under the language's own lock); afterwards only read.
    static const std::vector<ConsoleRoute> routes = MakeRouteTable({
        {"Console", "FetchLog", "^/console/fetch$", "(GET|HEAD)", true, &Console::FetchLog},
        {"Shell", "Output", "^/shell/out$", "(GET|HEAD)", true, &Shell::OutRoute},
        // A command changes the game: only on POST, which a page of another site cannot send
        // by an image or a link.
        {"Shell", "Run", "^/shell/run$", "^POST$", true, &Shell::RunRoute},
        {"Shell", "CommandHistory", "^/shell/commandHistory$", "(GET|HEAD)", true,
         &Shell::CommandHistoryRoute},
        {"Shell", "Complete", "^/shell/complete$", "(GET|HEAD)", true, &Shell::CompleteRoute},
    });
    return routes;
}

void LogServer::FindFileType(const RequestContext& context, bool download, std::filesystem::path& path,
                             std::string& contentType) {
    // Group 0 is the whole matched path and group 1 the file name with its extension; for
    // /css/a.css the name is css/a.css.
    const std::string name = context.match.size() > 1 ? context.match[1] : std::string();
    path = context.fileRoot / name;
    contentType = "application/octet-stream";
    // A download keeps the generic type whatever its extension.
    if (download) return;
    std::string extension = path.extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    // Routes ignore case, so /A.JS gets here too and must become js to be found in kFileTypes.
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    for (const auto& [known, type] : kFileTypes)
        if (known == extension) contentType = std::string(type);
}

// The path from FindFileType serves only to choose the content type. The file that is opened comes
// from FileInsideRoot, so keep WriteFile on that result.
void LogServer::FileHandler(RequestContext& context, bool download) {
    std::filesystem::path path;
    std::string contentType;
    FindFileType(context, download, path, contentType);
    const std::string name = context.match.size() > 1 ? context.match[1] : std::string();
    const std::optional<std::filesystem::path> file = FileInsideRoot(context.fileRoot, name);
    // Passing makes RouteOn try the routes after this one, and answer 404 when none takes the
    // request.
    if (!file || !context.WriteFile(*file, contentType, download)) context.pass = true;
}

std::optional<std::filesystem::path> LogServer::FileInsideRoot(const std::filesystem::path& root,
                                                               std::string_view name) {
    // Control characters (a NUL above all, which would cut the name short when the file is
    // opened and so dodge the extension the route matched) belong in no web file's name.
    if (name.empty() || name.find('\\') != std::string_view::npos ||
        std::any_of(name.begin(), name.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return std::nullopt;
    const std::filesystem::path relative{std::string(name)};
    // A request for //dir/a.js gives the name /dir/a.js, and joining an absolute path with / would
    // discard realRoot altogether.
    if (relative.is_absolute()) return std::nullopt;
    // Links are resolved, and only a plain file whose real place lies inside the real web folder
    // is served: a link inside the folder must not reach a file outside it.
    std::error_code ec;
    const std::filesystem::path realRoot = std::filesystem::canonical(root, ec);
    if (ec) return std::nullopt;
    // Resolves ".." as well as links, and fails for a file that does not exist, so a missing file
    // ends here.
    const std::filesystem::path real = std::filesystem::canonical(realRoot / relative, ec);
    if (ec) return std::nullopt;
    // Compares whole path components, not characters: with the root /a/web, /a/web/x.js passes but
    // /a/web2/x.js stops at web2. The root must be used up with something left over, so the root
    // itself is refused too.
    auto [rootEnd, at] = std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
    if (rootEnd != realRoot.end() || at == real.end()) return std::nullopt;
    if (!engine::IsRegularFile(real)) return std::nullopt;
    return real;
}

// ---- Lifecycle ------------------------------------------------------------------------------------------

void LogServer::Awake() {
    // A second console destroys its own object and leaves the first one and its port alone.
    if (LogServer* live = Live().get(); live && live != this) {
        DestroyImmediate(gameObject());
        return;
    }
    // A development tool: without debugging on there is no console, whoever made the object.
    TovGameOption* option = TovGameOption::Inst();
    // Returning before Live() is set keeps the component idle: OnEnable and Update do nothing
    // unless it is the live one.
    if (!option || !option->isDebug) {
        Debug::LogError("LogServer: the development console runs only with debugging on");
        return;
    }
    Live() = this;
    if (dontDestroyOnLoad) DontDestroyOnLoad(gameObject());
    engine::ImmediateGui::AddDrawer(this, [this] { OnGUI(); });

    // With a portCandidate of 8000 and ten tries, this covers 8000 to 8009 and stops at the first
    // port that opens.
    for (int32_t i = 0; i < maxRetryCount; ++i) {
        const int32_t port = portCandidate + i;
        if (!StartListening(port, true)) {
            Debug::LogFormat("Cannot use Port {0}, use next port", port);
            continue;
        }
        // The device's address and the port, then how widely it listens.
        Debug::Log("Starting Logger Server on " + Host() + ":" + std::to_string(port) +
                       (listenAll ? " (every address, 0.0.0.0)" : " (this device only)"),
                   DLogType::Log);
        // The address with the run's token, once as the console starts, on standard output only:
        // the token is a secret, so it never goes into the log, which is captured and uploaded.
        {
            const std::string host = listenAll ? Host() : std::string("127.0.0.1");
            std::fprintf(stdout, "Development console: http://%s:%d/?token=%s\n",
                         host.empty() ? "127.0.0.1" : host.c_str(), port, Token().c_str());
            // Standard output is usually buffered when it is not a terminal, and the line would
            // then show up late.
            std::fflush(stdout);
        }
        // Kept through a pause, so that resuming can reopen the same port.
        _port = port;
        StartCoroutine(HandleRequests());
        return;
    }
    // With no port open the component stays live: it still captures the log and updates the shell,
    // while _port remains -1.
    Debug::Log("Cannot execute Logger server", DLogType::Log);
}

bool LogServer::StartListening(int32_t port, bool logFailure) {
    const std::string address = listenAll ? "0.0.0.0" : "127.0.0.1";
    listener_ = OpenListener(address, port, FileRoot(), listenAll);
    if (!listener_) {
        if (logFailure)
            Debug::LogException(
                SocketException("Address already in use: " + address + ":" + std::to_string(port)));
        return false;
    }
    return true;
}

// Awake starts this loop once. It looks at listener_ afresh each frame, so it carries on with the
// new listener after a resume and idles while there is none.
engine::Routine LogServer::HandleRequests() {
    for (;;) {
        if (listener_) ServeMainQueue(*listener_);
        co_await engine::NextFrame{};
    }
}

void LogServer::OnEnable() {
    // A nonzero logListener_ means a callback is already registered; a second one would enter each
    // message twice.
    if (!RegisterLogCallback || logListener_ != 0 || Live().get() != this) return;
    engine::Ref<LogServer> self(this);
    logListener_ = engine::EngineLog::AddListener([self](const engine::LogMessage& m) {
        if (engine::Runtime::IsMainThread()) {
            if (self) Console::Instance().LogCallback(m.condition, m.stackTrace, m.type);
            return;
        }
        // The message is copied into the posted task, since the reference may no longer be valid
        // when the task runs. Console::LogCallback is thus called from here on the main thread
        // only.
        engine::Runtime::PostToMainThread([self, m] {
            // The component may have been disabled or destroyed since the message was posted; it
            // is then dropped.
            if (LogServer* s = self.get(); s && s->logListener_ != 0)
                Console::Instance().LogCallback(m.condition, m.stackTrace, m.type);
        });
    });
}

void LogServer::OnDisable() {
    if (logListener_ == 0) return;
    engine::EngineLog::RemoveListener(logListener_);
    // Zero lets OnEnable register again and makes tasks already posted drop their messages.
    logListener_ = 0;
}

void LogServer::Update() {
    if (Live().get() == this) Shell::Instance().Update();
}

void LogServer::OnApplicationPause(bool paused) {
    if (paused) {
        // Requests still queued for the main thread are answered 503 first, so joining the
        // listener's thread does not wait on them.
        if (listener_) StopListener(*listener_);
        return;
    }
    if (!listener_ || ListenerRunning(*listener_) || _port < 0) return;
    const int32_t port = _port;
    // A stopped listener cannot be used again, because its queue stays closed; StartListening
    // makes a new one with a fresh queue.
    listener_.reset();
    if (!StartListening(port, true))
        Debug::LogError("LogServer: cannot listen again on port " + std::to_string(port));
}

void LogServer::OnApplicationQuit() {
    Delete();
}

void LogServer::OnDestroy() {
    Delete();
}

// Runs on quit and again on destroy; the second call finds nothing left to do. The check on Live()
// keeps a duplicate's destruction from clearing the real console.
void LogServer::Delete() {
    if (Live().get() == this) Live().reset();
    if (listener_) {
        listener_.reset();
        _port = -1;
    }
}

void LogServer::OnGUI() {
    if (!showGUI) return;
    if (TovGameOption* option = TovGameOption::Inst(); option && !option->debugLog) return;
    // Built once and then reused, because Host() may look up the device's name, which is too slow
    // for every draw.
    if (hostAndPort.empty() && _port > 0) hostAndPort = "[DevCenter]" + Host() + ":" + std::to_string(_port);
    if (hostAndPort.empty()) return;
    engine::ImmediateGui::Label(engine::Rect(10, 350, 880, 50), hostAndPort);
}
