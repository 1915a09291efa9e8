// The development console's HTTP listener and the hand-over of requests to the main thread.
// The HTTP library is kept in this file alone: its TLS headers declare names (UI) that the
// game's own headers use too, so nothing here includes the game's UI or global state.
// g++ 12 reports a false "may be used uninitialized" inside <regex> when it inlines the
// pattern compiler with the sanitizers on; the route patterns are compiled here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <thread>
#include <utility>

#include "diagnostics/Debug.h"
#include "devtools/LogServer.h"
#include "engine/Runtime.h"

namespace {

// How long a listener thread waits for the main thread to answer a handed-over request.
constexpr std::chrono::seconds kMainThreadWait{30};
// A whole request (its line, headers and body) must arrive within this time of the connection's
// acceptance, however it trickles in: a client that sends a header line a second cannot hold a
// listener thread for longer. Each connection carries one request.
constexpr std::chrono::seconds kRequestDeadline{3};
// How long one write of the reply may wait for a client that does not read.
constexpr std::chrono::seconds kWriteTimeout{5};
// Connections one client address may have at once whose request has not yet come in whole; more
// are answered 503, so slow clients of one address cannot take every listener thread. A request
// that has come in whole is served however many slow ones its address has: on loopback every
// client shares the one address.
constexpr int kConnectionsPerClient = 6;
// How long a connection past the cap may take to send its request whole before the 503.
constexpr std::chrono::milliseconds kWholeRequestGrace{300};
// The most of a request looked at to see whether it is whole (its headers are at most 8 KB).
constexpr size_t kWholeRequestPeek = 64 * 1024;

// The console's address for the Host header: the loopback address or "localhost", or when
// listening on every address also any IPv4 address, each with the console's port. A page of
// another site that reaches the console by a name of its own (DNS rebinding) sends that name.
bool HostAccepted(std::string_view host, int32_t port, bool everyAddress) {
    const std::string suffix = ":" + std::to_string(port);
    if (host.size() <= suffix.size() || host.substr(host.size() - suffix.size()) != suffix) return false;
    const std::string name(host.substr(0, host.size() - suffix.size()));
    if (name == "127.0.0.1" || name == "localhost") return true;
    in_addr address{};
    return everyAddress && inet_pton(AF_INET, name.c_str(), &address) == 1;
}

// The console's own routes (the log and the shell) as opposed to its web files. Routes match
// the path without regard to case, so neither does this.
bool IsConsoleRoute(std::string_view path) {
    auto startsWith = [&](std::string_view prefix) {
        if (path.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(path[i])) != prefix[i]) return false;
        return true;
    };
    return startsWith("/console/") || startsWith("/shell/");
}

// A connection's stream whose reads end at the request deadline. Buffered: the library reads
// the request line and headers a byte at a time.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(int sock, std::chrono::steady_clock::time_point deadline)
        : sock_(sock), deadline_(deadline) {}

    bool is_readable() const override { return begin_ < end_ || Wait(POLLIN, Remaining()); }
    bool is_writable() const override { return Wait(POLLOUT, kWriteTimeout); }
    ssize_t read(char* ptr, size_t size) override {
        if (begin_ == end_) {
            if (!Wait(POLLIN, Remaining())) return -1;
            ssize_t n;
            do {
                n = ::recv(sock_, buffer_, sizeof buffer_, 0);
            } while (n < 0 && errno == EINTR);
            if (n <= 0) return n;
            begin_ = 0;
            end_ = static_cast<size_t>(n);
        }
        const size_t take = std::min(size, end_ - begin_);
        std::memcpy(ptr, buffer_ + begin_, take);
        begin_ += take;
        return static_cast<ssize_t>(take);
    }
    ssize_t write(const char* ptr, size_t size) override {
        if (!Wait(POLLOUT, kWriteTimeout)) return -1;
        ssize_t n;
        do {
            n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
        } while (n < 0 && errno == EINTR);
        return n;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
    socket_t socket() const override { return sock_; }

private:
    std::chrono::milliseconds Remaining() const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline_ - std::chrono::steady_clock::now());
        return std::max(left, std::chrono::milliseconds(0));
    }
    bool Wait(short events, std::chrono::milliseconds timeout) const {
        pollfd p{sock_, events, 0};
        int rc;
        do {
            rc = ::poll(&p, 1, static_cast<int>(timeout.count()));
        } while (rc < 0 && errno == EINTR);
        return rc > 0 && (p.revents & (events | POLLHUP | POLLERR)) != 0;
    }
    void Address(bool remote, std::string& ip, int& port) const {
        sockaddr_storage a{};
        socklen_t length = sizeof a;
        const int rc = remote ? ::getpeername(sock_, reinterpret_cast<sockaddr*>(&a), &length)
                              : ::getsockname(sock_, reinterpret_cast<sockaddr*>(&a), &length);
        ip.clear();
        port = 0;
        if (rc != 0) return;
        char text[INET6_ADDRSTRLEN] = {};
        if (a.ss_family == AF_INET) {
            const auto* in = reinterpret_cast<const sockaddr_in*>(&a);
            inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
            port = ntohs(in->sin_port);
        } else if (a.ss_family == AF_INET6) {
            const auto* in = reinterpret_cast<const sockaddr_in6*>(&a);
            inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text);
            port = ntohs(in->sin6_port);
        }
        ip = text;
    }

    int sock_;
    std::chrono::steady_clock::time_point deadline_;
    char buffer_[4096];
    size_t begin_ = 0;
    size_t end_ = 0;
};

// Whether bytes hold a whole request: the line and headers, and the body its Content-Length
// gives. A chunked body is never judged whole here (it is read under the deadline as it comes).
bool WholeRequest(std::string_view bytes) {
    const size_t headerEnd = bytes.find("\r\n\r\n");
    if (headerEnd == std::string_view::npos) return false;
    size_t bodySize = 0;
    size_t line = bytes.find("\r\n") + 2;
    while (line < headerEnd) {
        const size_t end = bytes.find("\r\n", line);
        const std::string_view header = bytes.substr(line, end - line);
        line = end + 2;
        const size_t colon = header.find(':');
        if (colon == std::string_view::npos) continue;
        std::string name(header.substr(0, colon));
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string_view value = header.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        if (name == "transfer-encoding") return false;
        if (name == "content-length") {
            bodySize = 0;
            for (char c : value) {
                if (c < '0' || c > '9') break;
                bodySize = bodySize * 10 + static_cast<size_t>(c - '0');
                if (bodySize > kWholeRequestPeek) return false;
            }
        }
    }
    return bytes.size() - (headerEnd + 4) >= bodySize;
}

// Whether the request of sock has come in whole, looking without taking it; waits up to grace
// for the rest.
bool RequestArrivedWhole(int sock, std::chrono::milliseconds grace) {
    const auto until = std::chrono::steady_clock::now() + grace;
    std::string bytes(kWholeRequestPeek, '\0');
    for (;;) {
        ssize_t n;
        do {
            n = ::recv(sock, bytes.data(), bytes.size(), MSG_PEEK | MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        if (n > 0 && WholeRequest(std::string_view(bytes.data(), static_cast<size_t>(n)))) return true;
        // Closed, failed, or a whole peek buffer that is still not a request.
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) ||
            static_cast<size_t>(n) == bytes.size())
            return false;
        const auto left = until - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) return false;
        // Nothing yet: wait for bytes. Part of a request: wait a little for the rest (the socket
        // stays readable, so polling would return at once).
        if (n < 0) {
            pollfd p{sock, POLLIN, 0};
            ::poll(&p, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
        } else {
            std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, std::chrono::milliseconds(5)));
        }
    }
}

// The library's server with the console's connection handling: one request per connection under
// the whole-request deadline, and at most kConnectionsPerClient connections per client address
// whose request has not yet come in whole.
class ConsoleHttpServer : public httplib::Server {
public:
    // Called on the listener thread once the library has read the request whole: the connection
    // no longer counts against its address's cap.
    static void RequestRead() {
        if (Slot* slot = current_; slot != nullptr && slot->counted) {
            slot->server->Release(slot->peer);
            slot->counted = false;
        }
    }

private:
    // The connection the calling listener thread serves.
    struct Slot {
        ConsoleHttpServer* server;
        std::string peer;
        bool counted;
    };
    static thread_local Slot* current_;

    bool process_and_close_socket(socket_t sock) override {
        const auto accepted = std::chrono::steady_clock::now();
        DeadlineStream stream(sock, accepted + kRequestDeadline);
        Slot slot{this, {}, false};
        int peerPort = 0;
        stream.get_remote_ip_and_port(slot.peer, peerPort);
        // A request already whole is served as it is; one still coming is counted, and past the
        // cap it has a moment to come in whole.
        bool admitted = RequestArrivedWhole(sock, std::chrono::milliseconds(0));
        if (!admitted) admitted = slot.counted = Admit(slot.peer);
        if (!admitted) admitted = RequestArrivedWhole(sock, kWholeRequestGrace);
        bool served = false;
        if (admitted) {
            bool closed = false;
            current_ = &slot;
            served = process_request(stream, true, closed, [](httplib::Request&) {});
            current_ = nullptr;
            if (slot.counted) Release(slot.peer);
        } else {
            static constexpr std::string_view kBusy =
                "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\nContent-Length: 19\r\n"
                "Connection: close\r\n\r\nService Unavailable";
            ::send(sock, kBusy.data(), kBusy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return served;
    }
    bool Admit(const std::string& peer) {
        std::lock_guard lock(mutex_);
        int& count = connections_[peer];
        if (count >= kConnectionsPerClient) return false;
        ++count;
        return true;
    }
    void Release(const std::string& peer) {
        std::lock_guard lock(mutex_);
        if (auto it = connections_.find(peer); it != connections_.end() && --it->second <= 0)
            connections_.erase(it);
    }

    std::mutex mutex_;
    std::map<std::string, int> connections_;
};

thread_local ConsoleHttpServer::Slot* ConsoleHttpServer::current_ = nullptr;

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
        const std::vector<ConsoleRoute>& routes = LogServer::RegisterRoutes();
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
           const std::filesystem::path& fileRoot, int32_t port, bool everyAddress) {
    ConsoleHttpServer::RequestRead();
    // Another site's page in the developer's browser may reach the console: by a name of its own
    // (refused by the Host check), or by the address itself, where the console's own routes
    // still need the run's token. On every address the web files need it too.
    const bool hostOk =
        req.has_header("Host") && HostAccepted(req.get_header_value("Host"), port, everyAddress);
    if (!hostOk || ((everyAddress || IsConsoleRoute(req.path)) && !TokenAccepted(req))) {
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
    ConsoleHttpServer server;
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
                                               std::filesystem::path fileRoot, bool everyAddress) {
    ListenerPtr listener(new Listener());
    httplib::Server& server = listener->server;
    // Only SO_REUSEADDR: the library's default SO_REUSEPORT would let two consoles share a port.
    server.set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Connections are read under the console's own deadline (ConsoleHttpServer), which also
    // bounds how long closing the console waits for open connections.
    std::shared_ptr<MainQueue> queue = listener->queue;
    server.set_pre_routing_handler([queue, fileRoot = std::move(fileRoot), port, everyAddress](
                                       const httplib::Request& req, httplib::Response& res) {
        Serve(req, res, queue, fileRoot, port, everyAddress);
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
