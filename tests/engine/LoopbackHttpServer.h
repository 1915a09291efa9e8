// A small real HTTP/1.1 server on 127.0.0.1 and a free port, in the test process, for the
// HTTP client's tests and the table downloads. One thread per connection; every reply closes
// its connection. A handler may also write a partial reply and drop the connection, or wait
// until the server is released (a slow reply).
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testhttp {

// ReadRequest fills this before a handler sees it. For the target "/a?x=1", path is "/a" and query
// is "x=1", without the question mark.
struct Request {
    std::string method;
    std::string path;  // without the query
    std::string query;
    // ReadRequest assigns by name, so a header sent twice keeps its last value.
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;

    // The lookup is exact, so a name with capitals finds nothing. An absent header and an empty
    // one both read as an empty string.
    std::string Header(const std::string& lowerName) const {
        auto it = headers.find(lowerName);
        return it == headers.end() ? std::string() : it->second;
    }
};

// Borrows the connection's descriptor and never closes it. Serve closes it when the handler
// returns, so a handler must not keep the Reply for later.
class Reply {
public:
    explicit Reply(int fd) : fd_(fd) {}

    // A whole reply with Content-Length.
    void Send(int status, std::string_view body, const std::vector<std::pair<std::string, std::string>>& headers = {},
              std::string_view reason = {}) {
        std::string head = "HTTP/1.1 " + std::to_string(status) + " " +
                           std::string(reason.empty() ? DefaultReason(status) : reason) + "\r\n";
        for (const auto& [n, v] : headers) head += n + ": " + v + "\r\n";
        // The length is computed from body, so a caller's header list should not carry its own
        // Content-Length.
        head += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
        Write(head);
        Write(body);
    }
    // Announces announcedLength bytes, sends only body and lets the connection drop.
    void SendPartial(size_t announcedLength, std::string_view body) {
        // SendPartial(100, "abc") promises 100 bytes and delivers 3. Serve closes the connection
        // after the handler, so the client meets the end of the stream 97 bytes early.
        Write("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(announcedLength) + "\r\nConnection: close\r\n\r\n");
        Write(body);
    }
    // send may accept only part of the bytes, so the loop drops what was taken and goes on.
    // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE, which would
    // end the test process. On an error the rest is dropped without a report.
    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return;
            bytes.remove_prefix(static_cast<size_t>(n));
        }
    }

private:
    static const char* DefaultReason(int status) {
        switch (status) {
            case 200: return "OK";
            case 302: return "Found";
            case 304: return "Not Modified";
            case 404: return "Not Found";
            case 500: return "Internal Server Error";
            default: return "Status";
        }
    }
    int fd_;
};

class LoopbackHttpServer {
public:
    using Handler = std::function<void(const Request&, Reply&)>;

    LoopbackHttpServer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port. getsockname then reads the choice back, which
        // must come after bind.
        addr.sin_port = 0;
        ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        socklen_t len = sizeof(addr);
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(listen_, 64);
        // Started last, when the socket is set up and every member is constructed, including those
        // declared after acceptor_.
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }
    // The order matters. Release wakes handlers that would hold up the joins; the acceptor is
    // joined before the workers are collected, so none can be added afterwards.
    ~LoopbackHttpServer() {
        Release();
        stop_ = true;
        acceptor_.join();
        ::close(listen_);
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(mutex_);
            workers.swap(workers_);
        }
        // Joined without the lock, because a worker still in Serve or WaitForRelease needs mutex_
        // to finish.
        for (auto& t : workers) t.join();
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Routes by method and path; an unrouted request gets 404.
    void On(std::string method, std::string path, Handler handler) {
        std::lock_guard lock(mutex_);
        // A second handler for the same method and path replaces the first.
        routes_[{std::move(method), std::move(path)}] = std::move(handler);
    }
    void Get(std::string path, Handler handler) { On("GET", std::move(path), std::move(handler)); }

    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }
    int port() const { return port_; }
    // Requests served so far per path.
    int Hits(const std::string& path) const {
        // Serve counts a request before its handler runs, so slow replies still in progress and
        // unrouted paths are included.
        std::lock_guard lock(mutex_);
        auto it = hits_.find(path);
        return it == hits_.end() ? 0 : it->second;
    }

    // For slow handlers: waits until Release (or the server goes), at most 10 s.
    void WaitForRelease() {
        std::unique_lock lock(mutex_);
        // The wait gives up mutex_ meanwhile, so other connections go on. release_ is never set
        // back, so after one Release later waits return at once.
        released_.wait_for(lock, std::chrono::seconds(10), [this] { return release_; });
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            // Set under the lock, so a waiter cannot test the flag, miss the notification and then
            // sleep.
            release_ = true;
        }
        released_.notify_all();
    }

private:
    void AcceptLoop() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            // The 20 ms timeout lets the loop notice stop_ even when no client connects; a
            // blocking accept would hang the destructor's join.
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept(listen_, nullptr, nullptr);
            if (fd < 0) continue;
            std::lock_guard lock(mutex_);
            workers_.emplace_back([this, fd] { Serve(fd); });
        }
    }

    // Returns false when the peer closes or fails before the request is complete. Serve then
    // closes the connection with no reply and no hit counted.
    static bool ReadRequest(int fd, Request& req) {
        std::string data;
        char buf[4096];
        size_t headerEnd;
        // Searches all the data again after each read, so a blank line split between two reads is
        // still found.
        while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
            ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
            if (n <= 0) return false;
            data.append(buf, static_cast<size_t>(n));
        }
        std::string head = data.substr(0, headerEnd);
        // The last read may have gone past the headers; those bytes are the start of the body.
        std::string rest = data.substr(headerEnd + 4);
        size_t lineEnd = head.find("\r\n");
        std::string line = head.substr(0, lineEnd);
        size_t s1 = line.find(' ');
        size_t s2 = line.find(' ', s1 + 1);
        req.method = line.substr(0, s1);
        // For "GET /a?x=1 HTTP/1.1", s1 is 3 and s2 is 10, so 6 characters are taken from position
        // 4.
        std::string target = line.substr(s1 + 1, s2 - s1 - 1);
        size_t q = target.find('?');
        req.path = target.substr(0, q);
        if (q != std::string::npos) req.query = target.substr(q + 1);
        size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
        while (pos < head.size()) {
            size_t e = head.find("\r\n", pos);
            // The last header has no line end of its own, since head was cut before the blank
            // line.
            if (e == std::string::npos) e = head.size();
            std::string h = head.substr(pos, e - pos);
            size_t c = h.find(':');
            if (c != std::string::npos) {
                std::string name = h.substr(0, c);
                std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
                size_t v = h.find_first_not_of(' ', c + 1);
                req.headers[name] = v == std::string::npos ? std::string() : h.substr(v);
            }
            pos = e + 2;
        }
        size_t length = req.headers.count("content-length") ? std::stoul(req.headers["content-length"]) : 0;
        while (rest.size() < length) {
            ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
            if (n <= 0) return false;
            rest.append(buf, static_cast<size_t>(n));
        }
        req.body = rest.substr(0, length);
        return true;
    }

    // The handler is copied out under the lock and run without it. It may therefore call
    // WaitForRelease, On or Hits, which take the same non-recursive mutex, and a slow handler does
    // not block other connections.
    void Serve(int fd) {
        Request req;
        if (ReadRequest(fd, req)) {
            Handler handler;
            {
                std::lock_guard lock(mutex_);
                ++hits_[req.path];
                auto it = routes_.find({req.method, req.path});
                if (it != routes_.end()) handler = it->second;
            }
            Reply reply(fd);
            if (handler) {
                handler(req, reply);
            } else {
                reply.Send(404, "not found");
            }
        }
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }

    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    // Guards workers_, routes_, hits_ and release_. It is mutable because Hits is const.
    mutable std::mutex mutex_;
    std::vector<std::thread> workers_;
    std::map<std::pair<std::string, std::string>, Handler> routes_;
    std::map<std::string, int> hits_;
    std::condition_variable released_;
    bool release_ = false;
};

}  // namespace testhttp
