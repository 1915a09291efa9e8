#include "engine/device/WebSocket.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <condition_variable>
#include <deque>
#include <exception>
#include <thread>
#include <type_traits>

#include "engine/Log.h"

namespace engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (Lower(s[i]) != prefix[i]) return false;
    }
    return true;
}

// A callback that throws must not end the connection's thread (an exception out of a thread
// ends the process); it is logged and the connection goes on.
template <class F, class... Args>
void SafeCall(const F& f, const char* what, Args&&... args) {
    if (!f) return;
    try {
        f(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        EngineLog::Write(LogType::Exception,
                         std::string("WebSocket ") + what + " callback failed: " + e.what());
    } catch (...) {
        EngineLog::Write(LogType::Exception, std::string("WebSocket ") + what + " callback failed");
    }
}

}  // namespace

std::optional<WebSocketUrl> ParseWebSocketUrl(std::string_view url) {
    WebSocketUrl u;
    std::string_view rest;
    if (StartsWithNoCase(url, "wss://")) {
        u.secure = true;
        rest = url.substr(6);
    } else if (StartsWithNoCase(url, "ws://")) {
        rest = url.substr(5);
    } else {
        return std::nullopt;
    }
    const size_t hash = rest.find('#');
    if (hash != std::string_view::npos) rest = rest.substr(0, hash);
    const size_t end = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, end);
    std::string_view target = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;

    std::string_view host;
    std::string_view port;
    if (authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            port = after.substr(1);
        }
    } else {
        const size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    }
    if (host.empty()) return std::nullopt;
    if (!port.empty()) {
        if (port.size() > 5) return std::nullopt;
        int32_t value = 0;
        for (char c : port) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        if (value < 1 || value > 65535) return std::nullopt;
        u.port = std::string(port);
    } else {
        u.port = u.secure ? "443" : "80";
    }
    u.host = std::string(host);
    boost::system::error_code ec;
    asio::ip::make_address(u.host, ec);
    u.hostIsAddress = !ec;
    if (target.empty()) {
        u.target = "/";
    } else if (target.front() == '?') {
        u.target = "/" + std::string(target);
    } else {
        u.target = std::string(target);
    }
    return u;
}

// One connection: its own io_context, run first by the thread that connects (until the
// handshake ends) and then by the connection's reader thread (until the connection is gone).
// Other threads reach it only through asio::post, so its streams are touched by one thread at
// a time.
class WebSocket::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Handlers handlers, WebSocketUrl url, const WebSocketSettings& settings,
               std::string subprotocols)
        : handlers(std::move(handlers)),
          url(std::move(url)),
          settings(settings),
          subprotocols(std::move(subprotocols)),
          deadline(ioc) {}
    virtual ~Connection() = default;

    // Runs the handshake on the calling thread. True when the connection is open.
    bool RunConnect() {
        deadline.expires_after(settings.connectTimeout);
        deadline.async_wait([self = shared_from_this()](const boost::system::error_code& ec) {
            if (ec == asio::error::operation_aborted || self->connectDone) return;
            self->timedOut = true;
            self->Abort();
        });
        StartConnect();
        while (!connectDone && ioc.run_one() > 0) {
        }
        if (!connectOk) {
            if (!connectDone) connectError = "connection ended during the handshake";
            // Every operation is aborted; running the rest drops the handlers (they hold this).
            Abort();
            DropStream();
            ioc.restart();
            ioc.run();
        }
        return connectOk;
    }

    // The reader thread: open callback, then messages until the connection is gone.
    void StartReader() {
        reader = std::thread([self = shared_from_this()] {
            SafeCall(self->handlers.open, "open");
            asio::post(self->ioc, [self] { self->Read(); });
            self->ioc.run();
            self->open = false;
            {
                std::lock_guard lock(self->finishMutex);
                self->finished = true;
            }
            self->finishCv.notify_all();
        });
    }

    bool WaitFinished(std::chrono::milliseconds bound) {
        std::unique_lock lock(finishMutex);
        return finishCv.wait_for(lock, bound, [this] { return finished; });
    }
    bool IsFinished() {
        std::lock_guard lock(finishMutex);
        return finished;
    }

    void Post(std::function<void()> f) { asio::post(ioc, std::move(f)); }

    virtual void DoSend(std::string text) = 0;
    virtual void DoClose() = 0;
    virtual void Abort() = 0;
    // Ends the stream for good (on the thread that runs the io_context, outside its handlers).
    virtual void DropStream() = 0;

    asio::io_context ioc;
    const Handlers handlers;
    const WebSocketUrl url;
    const WebSocketSettings settings;
    const std::string subprotocols;
    std::atomic<bool> open{false};
    std::thread reader;

protected:
    virtual void StartConnect() = 0;
    virtual void Read() = 0;

    void ConnectFailed(std::string_view step, const boost::system::error_code& ec) {
        if (connectDone) return;
        connectDone = true;
        connectOk = false;
        connectError = std::string(step) + ": " + (timedOut ? std::string("timed out") : ec.message());
        deadline.cancel();
    }
    void ConnectSucceeded() {
        connectDone = true;
        connectOk = true;
        deadline.cancel();
    }

    asio::steady_timer deadline;
    bool connectDone = false;
    bool connectOk = false;
    bool timedOut = false;
    bool closeRequested = false;

public:
    std::string connectError;

private:
    std::mutex finishMutex;
    std::condition_variable finishCv;
    bool finished = false;
};

namespace {

template <bool Tls>
class ConnectionImpl final : public WebSocket::Connection {
    using Layer = std::conditional_t<Tls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

public:
    ConnectionImpl(WebSocket::Handlers handlers, WebSocketUrl url, const WebSocketSettings& settings,
                   std::string subprotocols, std::unique_ptr<ssl::context> tls)
        : Connection(std::move(handlers), std::move(url), settings, std::move(subprotocols)),
          tls_(std::move(tls)),
          resolver_(ioc) {
        if constexpr (Tls) {
            ws_.emplace(ioc, *tls_);
        } else {
            ws_.emplace(ioc);
        }
    }

    // Frames handed over before a Close leave before the closing frame.
    void DoSend(std::string text) override {
        if (!ws_ || closing_ || finished_ || !connectDone) return;
        writes_.push_back(std::move(text));
        if (!writing_) WriteNext();
    }

    void DoClose() override {
        closeRequested = true;
        if (!connectDone) {
            Abort();
            return;
        }
        if (!ws_ || closing_ || finished_) return;
        closing_ = true;
        open = false;
        if (!writing_) StartClose();
    }

    void Abort() override {
        boost::system::error_code ignored;
        resolver_.cancel();
        deadline.cancel();
        if (ws_) beast::get_lowest_layer(*ws_).socket().close(ignored);
    }

    void DropStream() override {
        Abort();
        ws_.reset();
    }

protected:
    void StartConnect() override {
        resolver_.async_resolve(
            url.host, url.port,
            [self = Self()](const boost::system::error_code& ec, tcp::resolver::results_type r) {
                self->OnResolve(ec, std::move(r));
            });
    }

    void Read() override {
        if (!ws_) return;
        ws_->async_read(buffer_,
                        [self = Self()](const boost::system::error_code& ec, size_t) { self->OnRead(ec); });
    }

private:
    std::shared_ptr<ConnectionImpl> Self() {
        return std::static_pointer_cast<ConnectionImpl>(shared_from_this());
    }

    void OnResolve(const boost::system::error_code& ec, tcp::resolver::results_type results) {
        if (ec) return ConnectFailed("resolve", ec);
        beast::get_lowest_layer(*ws_).async_connect(
            results,
            [self = Self()](const boost::system::error_code& e, const tcp::endpoint&) { self->OnTcp(e); });
    }

    void OnTcp(const boost::system::error_code& ec) {
        if (ec) return ConnectFailed("connect", ec);
        boost::system::error_code ignored;
        beast::get_lowest_layer(*ws_).socket().set_option(tcp::no_delay(true), ignored);
        if constexpr (Tls) {
            SSL* native = ws_->next_layer().native_handle();
            if (!url.hostIsAddress) SSL_set_tlsext_host_name(native, url.host.c_str());
            X509_VERIFY_PARAM* param = SSL_get0_param(native);
            int ok = 0;
            if (url.hostIsAddress) {
                ok = X509_VERIFY_PARAM_set1_ip_asc(param, url.host.c_str());
            } else {
                X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
                ok = X509_VERIFY_PARAM_set1_host(param, url.host.c_str(), url.host.size());
            }
            if (ok != 1) return ConnectFailed("tls", asio::error::invalid_argument);
            ws_->next_layer().set_verify_mode(ssl::verify_peer);
            ws_->next_layer().async_handshake(ssl::stream_base::client,
                                              [self = Self()](const boost::system::error_code& e) {
                                                  if (e) return self->ConnectFailed("tls", e);
                                                  self->Upgrade();
                                              });
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        // The WebSocket layer keeps its own time-outs; the overall deadline still runs.
        beast::get_lowest_layer(*ws_).expires_never();
        websocket::stream_base::timeout t{};
        t.handshake_timeout = settings.connectTimeout;
        t.idle_timeout = websocket::stream_base::none();
        t.keep_alive_pings = false;
        ws_->set_option(t);
        const std::string protocols = subprotocols;
        ws_->set_option(websocket::stream_base::decorator([protocols](websocket::request_type& req) {
            if (!protocols.empty()) req.set(beast::http::field::sec_websocket_protocol, protocols);
        }));
        ws_->read_message_max(settings.maxMessageBytes);
        const bool defaultPort = url.port == (url.secure ? "443" : "80");
        std::string host = url.host.find(':') != std::string::npos ? "[" + url.host + "]" : url.host;
        if (!defaultPort) host += ":" + url.port;
        ws_->async_handshake(host, url.target, [self = Self()](const boost::system::error_code& ec) {
            if (ec) return self->ConnectFailed("handshake", ec);
            self->ConnectSucceeded();
        });
    }

    void OnRead(const boost::system::error_code& ec) {
        if (ec) return Finish(ec);
        const std::string text = beast::buffers_to_string(buffer_.data());
        buffer_.consume(buffer_.size());
        SafeCall(handlers.message, "message", std::string_view(text));
        Read();
    }

    void StartClose() {
        if (!ws_) return;
        ws_->async_close(websocket::close_code::normal, [self = Self()](const boost::system::error_code& ec) {
            if (ec) self->Abort();
        });
    }

    void WriteNext() {
        if (!ws_) return;
        writing_ = true;
        ws_->text(true);
        ws_->async_write(asio::buffer(writes_.front()),
                         [self = Self()](const boost::system::error_code& ec, size_t) { self->OnWrite(ec); });
    }

    void OnWrite(const boost::system::error_code& ec) {
        if (!writes_.empty()) writes_.pop_front();
        if (ec) {
            // The read side sees the broken connection and reports it.
            writes_.clear();
            writing_ = false;
            return;
        }
        if (!writes_.empty()) {
            WriteNext();
            return;
        }
        writing_ = false;
        if (closing_ && !finished_) StartClose();
    }

    void Finish(const boost::system::error_code& ec) {
        if (finished_) return;
        finished_ = true;
        open = false;
        writes_.clear();
        const bool normal = ec == websocket::error::closed;
        if (!normal && !closeRequested) SafeCall(handlers.error, "error", ec.message());
        const auto& reason = ws_->reason();
        SafeCall(handlers.close, "close", static_cast<uint16_t>(reason.code),
                 std::string(reason.reason.c_str()));
        // Not from inside the stream's own completion: posted, it runs once the read has unwound.
        Post([self = Self()] { self->DropStream(); });
    }

    std::unique_ptr<ssl::context> tls_;  // before ws_: the stream uses it
    tcp::resolver resolver_;
    // Dropped when the connection is over: its destruction ends the stream's own timers, so
    // the connection's io_context runs out of work and its thread ends.
    std::optional<websocket::stream<Layer>> ws_;
    beast::flat_buffer buffer_;
    std::deque<std::string> writes_;
    bool writing_ = false;
    bool closing_ = false;
    bool finished_ = false;
};

// How long Shutdown lets an open connection finish its closing handshake before cutting it.
constexpr std::chrono::milliseconds kCloseGrace{1000};

}  // namespace

WebSocket::WebSocket(std::string url, std::vector<std::string> subprotocols, WebSocketSettings settings)
    : url_(std::move(url)), subprotocols_(std::move(subprotocols)), settings_(std::move(settings)) {}

WebSocket::~WebSocket() {
    Shutdown();
}

void WebSocket::SetOnOpen(OpenHandler handler) {
    std::lock_guard lock(mutex_);
    handlers_.open = std::move(handler);
}
void WebSocket::SetOnMessage(MessageHandler handler) {
    std::lock_guard lock(mutex_);
    handlers_.message = std::move(handler);
}
void WebSocket::SetOnError(ErrorHandler handler) {
    std::lock_guard lock(mutex_);
    handlers_.error = std::move(handler);
}
void WebSocket::SetOnClose(CloseHandler handler) {
    std::lock_guard lock(mutex_);
    handlers_.close = std::move(handler);
}

bool WebSocket::IsConnected() const {
    std::lock_guard lock(mutex_);
    return current_ && current_->open;
}

void WebSocket::Retire(std::shared_ptr<Connection> conn) {
    // Called under mutex_. Finished connections are joined here; others wait for Shutdown.
    std::erase_if(retired_, [](const std::shared_ptr<Connection>& c) {
        if (!c->IsFinished()) return false;
        if (c->reader.joinable()) c->reader.join();
        return true;
    });
    if (conn) retired_.push_back(std::move(conn));
}

bool WebSocket::Connect() {
    const auto parsed = ParseWebSocketUrl(url_);
    std::shared_ptr<Connection> conn;
    Handlers handlers;
    std::string setupError;
    {
        std::lock_guard lock(mutex_);
        if (shutdown_) return false;
        if (current_ && current_->open) return true;
        handlers = handlers_;
        Retire(std::move(current_));
        current_.reset();
        if (!parsed) {
            setupError = "not a ws:// or wss:// address";
        } else {
            std::string protocols;
            for (const auto& p : subprotocols_) protocols += (protocols.empty() ? "" : ", ") + p;
            if (parsed->secure) {
                auto tls = std::make_unique<ssl::context>(ssl::context::tls_client);
                boost::system::error_code ec;
                tls->set_default_verify_paths(ec);
                if (!ec && !settings_.extraCaFile.empty()) tls->load_verify_file(settings_.extraCaFile, ec);
                if (ec) {
                    setupError = "tls set-up: " + ec.message();
                } else {
                    conn = std::make_shared<ConnectionImpl<true>>(handlers, *parsed, settings_, protocols,
                                                                  std::move(tls));
                }
            } else {
                conn =
                    std::make_shared<ConnectionImpl<false>>(handlers, *parsed, settings_, protocols, nullptr);
            }
            current_ = conn;
        }
    }
    if (!conn) {
        SafeCall(handlers.error, "error", setupError);
        return false;
    }
    const bool ok = conn->RunConnect();
    bool stopped = false;
    {
        std::lock_guard lock(mutex_);
        if (ok && !shutdown_ && current_ == conn) {
            conn->open = true;
            conn->StartReader();
            return true;
        }
        if (current_ == conn) current_.reset();
        stopped = shutdown_;
    }
    if (ok) {
        // Shut down or closed while the handshake finished: end it here, quietly.
        conn->DropStream();
        conn->ioc.restart();
        conn->ioc.run();
        return false;
    }
    if (!stopped) SafeCall(handlers.error, "error", conn->connectError);
    return false;
}

void WebSocket::Close() {
    std::lock_guard lock(mutex_);
    if (!current_) return;
    current_->open = false;
    current_->Post([c = current_] { c->DoClose(); });
}

bool WebSocket::Send(std::string_view text) {
    std::lock_guard lock(mutex_);
    if (!current_ || !current_->open) return false;
    current_->Post([c = current_, t = std::string(text)]() mutable { c->DoSend(std::move(t)); });
    return true;
}

void WebSocket::Shutdown() {
    std::vector<std::shared_ptr<Connection>> all;
    {
        std::lock_guard lock(mutex_);
        shutdown_ = true;
        if (current_) all.push_back(std::move(current_));
        current_.reset();
        for (auto& c : retired_) all.push_back(std::move(c));
        retired_.clear();
    }
    for (auto& c : all) {
        c->Post([c] { c->DoClose(); });
    }
    const auto self = std::this_thread::get_id();
    for (auto& c : all) {
        if (!c->reader.joinable()) {
            // Still connecting on another thread: the posted close aborts it there.
            continue;
        }
        if (!c->WaitFinished(kCloseGrace)) c->Post([c] { c->Abort(); });
        if (c->reader.get_id() == self) {
            c->reader.detach();  // called from this connection's own callback; it ends by itself
        } else {
            c->reader.join();
        }
    }
}

}  // namespace engine
