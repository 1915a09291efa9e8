// A real HTTP server (cpp-httplib) on 127.0.0.1 and a free port, in the test process, for the
// HTTP client's tests and the table downloads. Routes are exact paths; a handler may send a
// whole reply, announce more than it sends and drop the connection, or wait until the server
// is released (a slow reply).
//
// The library stays out of this header (its TLS headers clash with names of the game code);
// it is compiled once, in the shared test support library.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace httplib {
struct Response;
}

namespace testhttp {

struct Request {
    std::string method;
    std::string path;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;

    // The first header of that name, compared without regard to ASCII case.
    std::string Header(std::string_view name) const;
};

class Reply {
public:
    explicit Reply(httplib::Response& res) : res_(res) {}
    void Send(int status, std::string_view body,
              const std::vector<std::pair<std::string, std::string>>& headers = {});
    // Announces announcedLength bytes, sends only body and drops the connection.
    void SendPartial(size_t announcedLength, std::string_view body);

private:
    httplib::Response& res_;
};

class LoopbackHttpServer {
public:
    using Handler = std::function<void(const Request&, Reply&)>;

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Routes by method and exact path; an unrouted request gets 404.
    void On(std::string method, std::string path, Handler handler);
    void Get(std::string path, Handler handler) { On("GET", std::move(path), std::move(handler)); }

    std::string Url(std::string_view path) const;
    int port() const;
    // Requests served so far per path.
    int Hits(const std::string& path) const;

    // For slow handlers: waits until Release (or the server goes), at most 10 s.
    void WaitForRelease();
    void Release();
    // Serves nothing more; returns once no handler runs. A fixture whose handlers read its own
    // members calls it before those members go.
    void Stop();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace testhttp
