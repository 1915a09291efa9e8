#include "engine/device/WebSocket.h"

#include <boost/asio/ip/address.hpp>

#include "engine/device/WebSocketConnection.h"

namespace engine {

using websocket_detail::SafeCall;

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only s is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (Lower(s[i]) != prefix[i]) return false;
    }
    return true;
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
    // Brackets keep an IPv6 address's own colons apart from the port's: "[::1]:8080" gives host
    // "::1" and port "8080". Without them "::1" splits at its first colon, leaving an empty host,
    // which is refused.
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
    // A bare trailing colon, as in "host:", counts as no port and takes the scheme's default.
    if (!port.empty()) {
        // Five digits cap the value at 99999, so the sum cannot overflow; the range check then
        // refuses the likes of 70000.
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
    // The error_code overload doesn't throw; a host name simply sets ec.
    boost::asio::ip::make_address(u.host, ec);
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

namespace {

// How long Shutdown lets an open connection finish its closing handshake before cutting it.
constexpr std::chrono::milliseconds kCloseGrace{1000};

}  // namespace

WebSocket::WebSocket(std::string url, std::vector<std::string> subprotocols, WebSocketSettings settings)
    : url_(std::move(url)), subprotocols_(std::move(subprotocols)), settings_(std::move(settings)) {}

WebSocket::~WebSocket() {
    Shutdown();
}

// Connect copies the handlers when it starts, so one set later takes effect from the next new
// connection.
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
        // Joining happens under mutex_, so only readers already reported finished are joined. A
        // null conn just sweeps the list.
        if (!c->IsFinished()) return false;
        if (c->reader.joinable()) c->reader.join();
        return true;
    });
    if (conn) retired_.push_back(std::move(conn));
}

// Blocks until the handshake ends. Returns true at once when already open.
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
                conn =
                    websocket_detail::MakeTlsConnection(handlers, *parsed, settings_, protocols, &setupError);
            } else {
                conn = websocket_detail::MakePlainConnection(handlers, *parsed, settings_, protocols);
            }
            // Published before the handshake so that Close and Shutdown on other threads can reach
            // it.
            current_ = conn;
        }
    }
    // Handlers run with mutex_ released, so they may call back into this object.
    if (!conn) {
        SafeCall(handlers.error, "error", setupError);
        return false;
    }
    const bool ok = conn->RunConnect();
    bool stopped = false;
    {
        std::lock_guard lock(mutex_);
        // The lock was free during the handshake, so Shutdown may have taken the connection or
        // another Connect replaced it.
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
        // An io_context that has run out of work returns from run at once until restarted.
        conn->ioc.restart();
        conn->ioc.run();
        return false;
    }
    if (!stopped) SafeCall(handlers.error, "error", conn->connectError);
    return false;
}

// The flag drops first, so Send refuses right away; the object stays in current_ until the next
// Connect retires it.
void WebSocket::Close() {
    std::lock_guard lock(mutex_);
    if (!current_) return;
    current_->open = false;
    current_->CloseAny();
}

// True means the text was handed to the connection, not that it arrived.
bool WebSocket::Send(std::string_view text) {
    std::lock_guard lock(mutex_);
    if (!current_ || !current_->open) return false;
    current_->SendAny(text);
    return true;
}

void WebSocket::Shutdown() {
    std::vector<std::shared_ptr<Connection>> all;
    {
        // The list is emptied under the lock but waited on outside it, since a callback needing
        // mutex_ would otherwise deadlock with the join.
        std::lock_guard lock(mutex_);
        shutdown_ = true;
        if (current_) all.push_back(std::move(current_));
        current_.reset();
        for (auto& c : retired_) all.push_back(std::move(c));
        retired_.clear();
    }
    // All closes are requested before any wait, so the closing handshakes overlap.
    for (auto& c : all) c->CloseAny();
    const auto self = std::this_thread::get_id();
    for (auto& c : all) {
        if (!c->reader.joinable()) {
            // Still connecting on another thread: the posted close aborts it there.
            continue;
        }
        if (!c->WaitFinished(kCloseGrace)) c->AbortAny();
        // A thread cannot join itself.
        if (c->reader.get_id() == self) {
            c->reader.detach();  // called from this connection's own callback; it ends by itself
        } else {
            c->reader.join();
        }
    }
}

}  // namespace engine
