// The engine's WebSocket client (Boost.Beast over Asio, OpenSSL for TLS).
//
//   engine::WebSocket ws("wss://game.example/socket.io/?EIO=3&transport=websocket");
//   ws.SetOnMessage([](std::string_view text) { ... });   // set before the first Connect
//   if (ws.Connect()) ws.Send("2");                         // Connect blocks until the handshake ends
//   ws.Close();
//
// Rules callers rely on:
// - "ws://" or "wss://" is chosen at run time by the address. TLS verifies the peer's chain
//   against the system's trusted authorities and the certificate's name (or IP address) against
//   the address's host; a development setting may trust one more local authority. There is no
//   switch that turns verification off.
// - Connect is blocking and runs on the calling thread: resolution, TCP, TLS and the upgrade are
//   bounded by connectTimeout. It answers true when the connection is open, false when it
//   failed (the error callback says why). Close or Shutdown from another thread interrupts it.
// - Callbacks: open, message, error (after the connection was open) and close run on the
//   connection's own reader thread, open first, close last. One connection's callbacks never
//   overlap. A failed Connect reports its error on the calling thread and no close.
// - Send hands one text frame to the connection; it answers false (and sends nothing) while the
//   connection is not open. Frames leave in the order they were handed over. Any thread.
// - Close starts the closing handshake (or interrupts a Connect in progress) and returns at
//   once; IsConnected is false from then on. The same object connects again with Connect.
// - Shutdown (and the destructor) ends everything for good: later Connects fail, open
//   connections are closed, and it returns once no connection thread runs a callback any more
//   or can run one later. A Connect running on another thread at that moment returns false
//   soon, without calling back; joining that thread is its owner's business. The destructor
//   must not run inside one of this object's callbacks.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct WebSocketUrl {
    bool secure = false;
    std::string host;            // without brackets for an IPv6 address
    std::string port;            // "80" / "443" when the address has none
    std::string target;          // path and query, "/" at least
    bool hostIsAddress = false;  // host is an IPv4 or IPv6 literal
};
// Absent for an address that is not ws:// or wss:// with a host (scheme compared without case).
std::optional<WebSocketUrl> ParseWebSocketUrl(std::string_view url);

struct WebSocketSettings {
    std::chrono::milliseconds connectTimeout{15000};
    // Development only: a PEM file with one more certificate authority to trust (a local CA).
    std::string extraCaFile;
    // A received message longer than this ends the connection as an error.
    size_t maxMessageBytes = size_t{16} << 20;
    // The messages end on the main thread (Runtime::WakeForArrival): the main loop's wait
    // watches the connection's socket (Runtime::WatchArrivals) while it is open.
    bool wakesMainLoop = false;
};

class WebSocket {
public:
    using OpenHandler = std::function<void()>;
    using MessageHandler = std::function<void(std::string_view text)>;
    using ErrorHandler = std::function<void(const std::string& message)>;
    using CloseHandler = std::function<void(uint16_t code, const std::string& reason)>;

    // The subprotocols are offered in the upgrade request when not empty.
    explicit WebSocket(std::string url, std::vector<std::string> subprotocols = {},
                       WebSocketSettings settings = {});
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    // A connection takes the handlers set when its Connect begins.
    void SetOnOpen(OpenHandler handler);
    void SetOnMessage(MessageHandler handler);
    void SetOnError(ErrorHandler handler);
    void SetOnClose(CloseHandler handler);

    const std::string& url() const { return url_; }
    bool IsConnected() const;
    bool Connect();
    void Close();
    bool Send(std::string_view text);
    void Shutdown();

    // Internals shared with the source file.
    struct Handlers {
        OpenHandler open;
        MessageHandler message;
        ErrorHandler error;
        CloseHandler close;
    };
    class Connection;

private:
    void Retire(std::shared_ptr<Connection> conn);

    const std::string url_;
    const std::vector<std::string> subprotocols_;
    const WebSocketSettings settings_;

    mutable std::mutex mutex_;
    Handlers handlers_;
    bool shutdown_ = false;
    std::shared_ptr<Connection> current_;
    std::vector<std::shared_ptr<Connection>> retired_;  // closed or closing, threads not joined yet
};

}  // namespace engine
