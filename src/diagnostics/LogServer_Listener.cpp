// The development console's HTTP listener and the hand-over of requests to the main thread.
// The HTTP library is kept in this file alone: its TLS headers declare names (UI) that the
// game's own headers use too, so nothing here includes the game's UI or global state.
// g++ 12 reports a false "may be used uninitialized" inside <regex> when it inlines the
// pattern compiler with the sanitizers on; the route patterns are compiled here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <regex>
#include <thread>
#include <utility>

#include "diagnostics/Debug.h"
#include "diagnostics/LogServer.h"
#include "engine/Runtime.h"

namespace {

// How long a listener thread waits for the main thread to answer a handed-over request.
constexpr std::chrono::seconds kMainThreadWait{30};

bool SameText(std::string_view a, std::string_view b) {
    // Compared in full whatever the contents, so the time taken tells nothing of the token.
    unsigned diff = static_cast<unsigned>(a.size() ^ b.size());
    for (size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ (i < b.size() ? b[i] : 0));
    return diff == 0;
}

void Fail(RequestContext& context, int32_t status, std::string body) {
    context.response = ConsoleResponse{};
    context.response.status = status;
    context.response.contentType = "text/plain";
    context.response.body = std::move(body);
}

struct PendingRequest {
    RequestContext context;
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    bool abandoned = false;  // the listener thread stopped waiting

    void Complete() {
        std::lock_guard lock(mutex);
        done = true;
        cv.notify_all();
    }
};

struct MainQueue {
    std::mutex mutex;
    std::deque<std::shared_ptr<PendingRequest>> queue;
    bool closed = false;

    // False once closed: the caller answers itself.
    bool Push(std::shared_ptr<PendingRequest> p) {
        std::lock_guard lock(mutex);
        if (closed) return false;
        queue.push_back(std::move(p));
        return true;
    }
    std::shared_ptr<PendingRequest> Pop() {
        std::lock_guard lock(mutex);
        if (queue.empty()) return nullptr;
        std::shared_ptr<PendingRequest> p = std::move(queue.front());
        queue.pop_front();
        return p;
    }
    // Answers everything still waiting, so no listener thread is left blocked.
    void Close() {
        std::deque<std::shared_ptr<PendingRequest>> left;
        {
            std::lock_guard lock(mutex);
            closed = true;
            left.swap(queue);
        }
        for (auto& p : left) {
            Fail(p->context, 503, "Service Unavailable");
            p->Complete();
        }
    }
};

// Routes one request on this thread. A main-thread route reached on another thread is handed
// to queue and left open; otherwise the reply is complete when this returns.
void RouteOn(const std::shared_ptr<PendingRequest>& p, MainQueue* queue) {
    RequestContext& ctx = p->context;
    try {
        const std::vector<ConsoleRoute>& routes = LogServer::Routes();
        // A long path is not run through the regular expressions (their matching recurses).
        const bool routable = ctx.path.size() <= LogServer::kMaxRoutedPath;
        for (;; ++ctx.currentRoute) {
            if (!routable || ctx.currentRoute >= static_cast<int32_t>(routes.size())) {
                Fail(ctx, 404, "Not Found");
                break;
            }
            const ConsoleRoute& route = routes[static_cast<size_t>(ctx.currentRoute)];
            std::smatch match;
            if (!std::regex_search(ctx.path, match, route.route) ||
                !std::regex_search(ctx.request.method, route.methods))
                continue;
            if (route.runOnMainThread && !engine::Runtime::IsMainThread()) {
                if (queue && queue->Push(p)) return;  // resumed at this route by the main thread
                Fail(ctx, 503, "Service Unavailable");
                break;
            }
            ctx.match.clear();
            for (const auto& group : match) ctx.match.push_back(group.str());
            ctx.pass = false;
            route.handler(ctx);
            if (!ctx.pass) break;
        }
    } catch (const std::exception& e) {
        Fail(ctx, 500, std::string("Fatal error:\n") + e.what());
        Debug::LogException(e);
    }
    p->Complete();
}

bool TokenAccepted(const httplib::Request& req) {
    const std::string& token = LogServer::Token();
    if (req.has_header("X-Console-Token") && SameText(req.get_header_value("X-Console-Token"), token))
        return true;
    return req.has_param("token") && SameText(req.get_param_value("token"), token);
}

void Answer(const ConsoleResponse& from, httplib::Response& res) {
    res.status = from.status;
    for (const auto& [name, value] : from.headers) res.set_header(name, value);
    if (!from.body.empty())
        res.set_content(from.body, from.contentType.empty() ? "text/plain" : from.contentType);
}

// Serves one request on a listener thread.
void Serve(const httplib::Request& req, httplib::Response& res, const std::shared_ptr<MainQueue>& queue,
           const std::filesystem::path& fileRoot, bool needsToken) {
    if (needsToken && !TokenAccepted(req)) {
        res.status = 403;
        res.set_content("Forbidden", "text/plain");
        return;
    }
    // The decoded path: a NUL or another control character in it is a malformed request.
    if (std::any_of(req.path.begin(), req.path.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
        res.status = 400;
        res.set_content("Bad Request", "text/plain");
        return;
    }
    ConsoleRequest request;
    request.method = req.method;
    for (const auto& [name, value] : req.params) request.params.emplace_back(name, value);
    for (const auto& [name, value] : req.headers) request.headers.emplace_back(name, value);
    auto p = std::make_shared<PendingRequest>();
    p->context = RequestContext(std::move(request), req.path);
    p->context.fileRoot = fileRoot;
    RouteOn(p, queue.get());

    std::unique_lock lock(p->mutex);
    if (!p->cv.wait_for(lock, kMainThreadWait, [&] { return p->done; })) {
        p->abandoned = true;
        res.status = 503;
        res.set_content("Service Unavailable", "text/plain");
        return;
    }
    Answer(p->context.response, res);
}

}  // namespace

struct LogServer::Listener {
    httplib::Server server;
    std::thread thread;
    std::shared_ptr<MainQueue> queue = std::make_shared<MainQueue>();

    void Stop() {
        queue->Close();
        server.stop();
        if (thread.joinable()) thread.join();
    }
};

void LogServer::ListenerDeleter::operator()(Listener* listener) const {
    listener->Stop();
    delete listener;
}

LogServer::ListenerPtr LogServer::OpenListener(const std::string& address, int32_t port,
                                               std::filesystem::path fileRoot, bool needsToken) {
    ListenerPtr listener(new Listener());
    httplib::Server& server = listener->server;
    // Only SO_REUSEADDR: the library's default SO_REUSEPORT would let two consoles share a port.
    server.set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Short idle times bound how long closing the console waits for open connections.
    server.set_keep_alive_timeout(1);
    server.set_read_timeout(2, 0);
    server.set_write_timeout(5, 0);
    std::shared_ptr<MainQueue> queue = listener->queue;
    server.set_pre_routing_handler([queue, fileRoot = std::move(fileRoot), needsToken](
                                       const httplib::Request& req, httplib::Response& res) {
        Serve(req, res, queue, fileRoot, needsToken);
        return httplib::Server::HandlerResponse::Handled;
    });
    if (!server.bind_to_port(address, port)) return nullptr;
    httplib::Server* s = &listener->server;
    listener->thread = std::thread([s] { s->listen_after_bind(); });
    // The library ignores a stop that comes before its accept loop runs, so the listener is
    // handed out only once it runs (a later close then always ends the loop).
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!s->is_running() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!s->is_running()) {
        Debug::LogError("LogServer: the listener did not start on port " + std::to_string(port));
        return nullptr;
    }
    return listener;
}

void LogServer::StopListener(Listener& listener) {
    listener.Stop();
}

bool LogServer::ListenerRunning(const Listener& listener) {
    return listener.thread.joinable();
}

void LogServer::ServeMainQueue(Listener& listener) {
    // A reference of its own: a handler may stop the console and so drop the listener.
    std::shared_ptr<MainQueue> queue = listener.queue;
    while (std::shared_ptr<PendingRequest> p = queue->Pop()) {
        {
            std::lock_guard lock(p->mutex);
            if (p->abandoned) continue;
        }
        RouteOn(p, nullptr);
    }
}

void LogServer::HandleRequest(RequestContext& context) {
    auto p = std::make_shared<PendingRequest>();
    p->context = std::move(context);
    RouteOn(p, nullptr);
    context = std::move(p->context);
}
