// The loopback server over cpp-httplib. This file includes no game header: the library's TLS
// headers clash with names of the game code.
#include "support/LoopbackHttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace testhttp {

// The scan follows arrival order and stops at the first match. A missing header gives an empty
// string, just as one sent with no value does.
std::string Request::Header(std::string_view name) const {
    auto same = [](std::string_view a, std::string_view b) {
        // The size test comes first because this form of std::equal reads b for the whole length
        // of a.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (const auto& [n, v] : headers)
        if (same(n, name)) return v;
    return {};
}

void Reply::Send(int status, std::string_view body,
                 const std::vector<std::pair<std::string, std::string>>& headers) {
    res_.status = status;
    for (const auto& [n, v] : headers) res_.set_header(n, v);
    res_.set_content(std::string(body), "application/octet-stream");
}

// The library asks for the body after the handler has returned, when the caller's view may be
// gone, so the callback shares ownership of a copy.
void Reply::SendPartial(size_t announcedLength, std::string_view body) {
    auto part = std::make_shared<std::string>(body);
    res_.status = 200;
    res_.set_content_provider(announcedLength, "application/octet-stream",
                              [part](size_t offset, size_t, httplib::DataSink& sink) {
                                  // With 100 bytes announced and a 10-byte body, the first call
                                  // writes at offset 0; the next comes at offset 10, and false
                                  // makes the library give up with 90 bytes missing.
                                  if (offset > 0) return false;
                                  sink.write(part->data(), part->size());
                                  return true;
                              });
}

struct LoopbackHttpServer::Impl {
    httplib::Server svr;
    int port = 0;
    std::thread thread;
    // Guards routes, hits and release. The port needs no lock: it is set before the thread starts.
    mutable std::mutex mutex;
    std::map<std::pair<std::string, std::string>, Handler> routes;
    std::map<std::string, int> hits;
    std::condition_variable released;
    bool release = false;

    void Dispatch(const httplib::Request& req, httplib::Response& res) {
        Handler handler;
        {
            std::lock_guard lock(mutex);
            // Counted before the route lookup, so a 404 counts too, and a test can see the hit
            // while its handler still waits.
            ++hits[req.path];
            auto it = routes.find({req.method, req.path});
            // The handler is copied out and runs unlocked, since it may call WaitForRelease or
            // Hits, which take this same mutex.
            if (it != routes.end()) handler = it->second;
        }
        Reply reply(res);
        if (!handler) {
            reply.Send(404, "not found");
            return;
        }
        Request r{req.method, req.path, req.body, {}};
        for (const auto& [n, v] : req.headers) r.headers.emplace_back(n, v);
        handler(r, reply);
    }
};

LoopbackHttpServer::LoopbackHttpServer() : impl_(std::make_unique<Impl>()) {
    auto route = [this](const httplib::Request& req, httplib::Response& res) { impl_->Dispatch(req, res); };
    // The library matches any path and Dispatch picks the route, so On can add routes while the
    // server runs.
    impl_->svr.Get(".*", route);
    impl_->svr.Post(".*", route);
    // Binding here, before the thread starts, makes the port known once the constructor returns.
    impl_->port = impl_->svr.bind_to_any_port("127.0.0.1");
    impl_->thread = std::thread([this] { impl_->svr.listen_after_bind(); });
    // A stop before the accept loop runs would be missed and the join would wait forever.
    for (int k = 0; k < 5000 && !impl_->svr.is_running(); ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHttpServer::~LoopbackHttpServer() {
    Stop();
}

void LoopbackHttpServer::Stop() {
    // Handlers still waiting must be let go first, or the join would last until their wait times
    // out.
    Release();
    impl_->svr.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

void LoopbackHttpServer::On(std::string method, std::string path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    // A second On for the same method and path replaces the handler; a request already dispatched
    // keeps its copy.
    impl_->routes[{std::move(method), std::move(path)}] = std::move(handler);
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + std::string(path);
}

int LoopbackHttpServer::port() const {
    return impl_->port;
}

int LoopbackHttpServer::Hits(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->hits.find(path);
    return it == impl_->hits.end() ? 0 : it->second;
}

void LoopbackHttpServer::WaitForRelease() {
    std::unique_lock lock(impl_->mutex);
    // The flag stays set once released, so a wait that begins after Release returns at once.
    impl_->released.wait_for(lock, std::chrono::seconds(10), [this] { return impl_->release; });
}

void LoopbackHttpServer::Release() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->release = true;
    }
    impl_->released.notify_all();
}

}  // namespace testhttp
