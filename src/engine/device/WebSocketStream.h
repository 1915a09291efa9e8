// The Boost.Beast stream of one connection, plain or over TLS: the running half (read, write,
// close). Included only by the WebSocketPlain and WebSocketTls* sources.
#pragma once

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <optional>
#include <type_traits>

#include "engine/Runtime.h"
#include "engine/device/WebSocketConnection.h"
#include "engine/device/WebSocketDirectWriter.h"

namespace engine {
namespace websocket_detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

template <bool Tls>
class ConnectionImpl final : public WebSocket::Connection {
    // The plain socket (and Asio's TLS stream over it) rather than Beast's timed tcp_stream: the
    // connection keeps its own deadline, and each wrapping layer multiplies the templates
    // compiled for every operation.
    using Layer = std::conditional_t<Tls, ssl::stream<tcp::socket>, tcp::socket>;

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
        StopWatching();
        boost::system::error_code ignored;
        resolver_.cancel();
        deadline.cancel();
        if (ws_) beast::get_lowest_layer(*ws_).close(ignored);
    }

    void DropStream() override {
        Abort();
        ws_.reset();
    }

    // Plain TCP once open: frames leave on the caller's thread (DirectWriter), the reader
    // thread blocks in the socket's read, and no io_context runs any more. Over TLS the one
    // SSL state is shared by both directions, so everything stays on the io_context's thread.
    // Beast's read still answers a server's WebSocket ping or close with a small write of its
    // own; it can only meet a frame of ours that the socket did not take whole (the game
    // server sends no WebSocket pings, and after its close nothing more is read).
    void SendAny(std::string_view text) override {
        if constexpr (Tls) {
            Connection::SendAny(text);
        } else {
            if (closing_.load()) return;
            writer_->SendText(text);
        }
    }
    void CloseAny() override {
        if constexpr (Tls) {
            Connection::CloseAny();
        } else {
            if (!taken) return Connection::CloseAny();  // still connecting: interrupted there
            closeRequested = true;
            open = false;
            if (closing_.exchange(true)) return;
            // Frames handed over before it leave first; the server's answering close ends the read.
            writer_->SendClose();
        }
    }
    void AbortAny() override {
        if constexpr (Tls) {
            Connection::AbortAny();
        } else {
            if (!taken) return Connection::AbortAny();
            // Wakes the blocked read (and a blocked write); the reader thread closes the socket.
            writer_->ShutdownSocket();
        }
    }

protected:
    // The connecting half (resolve, TCP, TLS, upgrade) is in WebSocketStreamConnect.h, compiled
    // apart from the running half for the TLS stream.
    void StartConnect() override;

    void RunReader() override {
        if (settings.wakesMainLoop && ws_) {
            const int fd = beast::get_lowest_layer(*ws_).native_handle();
            watchedFd_ = fd;
            Runtime::WatchArrivals(fd);
        }
        if constexpr (Tls) {
            Connection::RunReader();
        } else {
            RunPlainReader();
        }
    }

    void Read() override {
        if (!ws_) return;
        ws_->async_read(buffer_,
                        [self = Self()](const boost::system::error_code& ec, size_t) { self->OnRead(ec); });
    }

private:
    void StopWatching() {
        if (const int fd = watchedFd_.exchange(-1); fd >= 0) Runtime::UnwatchArrivals(fd);
    }

    std::shared_ptr<ConnectionImpl> Self() {
        return std::static_pointer_cast<ConnectionImpl>(shared_from_this());
    }

    void OnResolve(const boost::system::error_code& ec, tcp::resolver::results_type results);
    void OnTcp(const boost::system::error_code& ec);
    void Upgrade();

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

    // Set up when the handshake has ended (see ConnectSucceeded in the connecting half).
    void StartDirect() {
        if constexpr (!Tls) {
            fd_ = beast::get_lowest_layer(*ws_).native_handle();
            writer_ = std::make_unique<DirectWriter>(fd_);
        }
    }

    void RunPlainReader() {
        boost::system::error_code ec;
        // Blocking from now on: one read call a message, no readiness wait before it.
        beast::get_lowest_layer(*ws_).native_non_blocking(false, ec);
        while (!ec) {
            buffer_.consume(buffer_.size());
            ws_->read(buffer_, ec);
            if (ec) break;
            const auto data = buffer_.cdata();
            SafeCall(handlers.message, "message",
                     std::string_view(static_cast<const char*>(data.data()), data.size()));
        }
        // Before the close callback: a reconnect it starts may get the same descriptor.
        StopWatching();
        finished_ = true;
        open = false;
        const bool normal = ec == websocket::error::closed;
        if (!normal && !closeRequested) SafeCall(handlers.error, "error", ec.message());
        const auto& reason = ws_->reason();
        SafeCall(handlers.close, "close", static_cast<uint16_t>(reason.code), std::string(reason.reason.c_str()));
        writer_->Stop();
        DropStream();
    }

    void Finish(const boost::system::error_code& ec) {
        if (finished_) return;
        StopWatching();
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
    // Without permessage-deflate, which the client never offers: its code is not compiled in.
    std::optional<websocket::stream<Layer, false>> ws_;
    beast::flat_buffer buffer_;
    std::deque<std::string> writes_;
    bool writing_ = false;
    std::atomic<bool> closing_{false};
    bool finished_ = false;
    int fd_ = -1;
    std::atomic<int> watchedFd_{-1};
    std::unique_ptr<DirectWriter> writer_;
};

}  // namespace websocket_detail
}  // namespace engine
