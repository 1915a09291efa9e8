// LogServer: the development console. While the option set has debugging on, the device
// answers HTTP from a developer's browser: the console's web page (the folder "Logger" of the
// read-only content), the newest log entries as JSON (Console), and the shell's routes.
//
// It listens on the loopback address unless the development setting consoleListenAll widens it
// to every address. A page of another site in the developer's browser can reach either, so:
// - a request whose Host header is not the console's address (127.0.0.1 or localhost with the
//   console's port; on every address also any IPv4 address) is refused (403), which stops a
//   page that reaches the console by a name of its own (DNS rebinding);
// - the log and shell routes need the per-run token (header "X-Console-Token" or query
//   parameter "token"), on every address the web files too; the console prints its address with
//   the token once on standard output when it starts ("Development console: http://…/?token=…"),
//   never into the log, which is captured and uploaded; the web page takes the token from its
//   own address and sends it with each call;
// - a shell command runs only on POST ("/shell/run?command=…").
// Each connection carries one request, which must arrive whole within a deadline of its
// acceptance, and one client address may hold only a few connections at once, so slow clients
// cannot hold the listener's threads.
//
// The first free port from portCandidate is used, ten tried. Requests arrive on the listener's
// threads; a route that needs the main thread is handed over through a locked queue that the
// console serves once per frame, the listener thread waiting for its reply (503 after 30 s or
// when the console closes). Pausing the application stops listening; resuming listens again on
// the same port.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/RequestContext.h"
#include "engine/Component.h"
#include "engine/Routine.h"

class LogServer : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kTemplate = "Mgr/LoggerServer";
    // Paths longer than this are not matched against the routes (404).
    static constexpr size_t kMaxRoutedPath = 1024;

    LogServer();
    ~LogServer() override;

    // ---- Fields (set by the template before the component wakes) -----------------------------
    int32_t portCandidate;
    int32_t maxRetryCount = 10;
    bool dontDestroyOnLoad = true;
    bool RegisterLogCallback = true;
    bool showGUI = true;
    std::string hostAndPort;
    // Every address of the device instead of the loopback address.
    bool listenAll;

    int32_t PortCandidata() const { return portCandidate; }
    int32_t Port() const { return _port; }
    void Port(int32_t port) { _port = port; }
    bool IsListening() const;

    // The address shown in the label: the loopback address, or when listening on every address
    // the last IPv4 address of the device's host name (empty when there is none).
    std::string Host() const;

    // The live console, or null.
    static LogServer* Instance();
    // The per-run token (32 hexadecimal digits).
    static const std::string& Token();
    // The folder of the console's web files.
    static std::filesystem::path FileRoot();

    // Registers the template "Mgr/LoggerServer" and connects the option set's shell hook.
    static void RegisterTemplate();

    // The route table: the marked handlers, then the download and plain file routes.
    // Built on the first request, then only read.
    static const std::vector<ConsoleRoute>& RegisterRoutes();
    static std::vector<ConsoleRoute> MakeRouteTable(const std::vector<ConsoleRouteMark>& marks);
    // Appends the download and plain file routes of the web files.
    static void RegisterFileHandlers(std::vector<ConsoleRoute>& table);
    // Routes one request on the main thread (main-thread routes run at once).
    static void HandleRequest(RequestContext& context);

    // The static files: the path and content type of the matched name.
    static void FindFileType(const RequestContext& context, bool download, std::filesystem::path& path,
                             std::string& contentType);
    static void FileHandler(RequestContext& context, bool download);
    // The real path of the web file name (the route's match) when it is a plain file whose real
    // place, links resolved, lies inside the real web folder; none otherwise, and for names with
    // control characters or backslashes.
    static std::optional<std::filesystem::path> FileInsideRoot(const std::filesystem::path& root,
                                                               std::string_view name);

    // ---- Lifecycle ---------------------------------------------------------------------------
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // The HTTP listener (LogServer_Listener.cpp, where the HTTP library is kept apart).
    struct Listener;
    struct ListenerDeleter {
        void operator()(Listener* listener) const;
    };
    using ListenerPtr = std::unique_ptr<Listener, ListenerDeleter>;
    // Null when the port cannot be bound.
    static ListenerPtr OpenListener(const std::string& address, int32_t port, std::filesystem::path fileRoot,
                                    bool everyAddress);
    // Answers what is still handed over, stops listening and joins the listener's thread.
    static void StopListener(Listener& listener);
    static bool ListenerRunning(const Listener& listener);
    // Routes the requests handed to the main thread (main thread).
    static void ServeMainQueue(Listener& listener);

    bool StartListening(int32_t port, bool logFailure);
    void Delete();
    void OnGUI();
    engine::Routine HandleRequests();

    int32_t _port = -1;
    ListenerPtr listener_;
    int logListener_ = 0;
};
