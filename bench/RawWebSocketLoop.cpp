/*
 * Holds one blocking WebSocket conversation with a server on this machine. Opening connects,
 * upgrades the connection and waits for the two greeting packets; a round trip then writes a frame
 * and reads until a reply matches. Both share one stream and one read buffer, so calls must not
 * overlap, and a round trip needs an open stream. Failures come back as false with a text in
 * error, which must not be null.
 */
#include "RawWebSocketLoop.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <optional>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

struct RawWebSocketLoop::Impl {
    asio::io_context ioc;
    std::optional<websocket::stream<tcp::socket, false>> ws;
    beast::flat_buffer buffer;

    // Frames that do not start with prefix are dropped.
    bool ReadUntil(std::string_view prefix, std::string* error) {
        for (;;) {
            boost::system::error_code ec;
            // A read appends to the buffer, so without this the text would still begin with the
            // previous frame.
            buffer.consume(buffer.size());
            ws->read(buffer, ec);
            if (ec) {
                *error = "read: " + ec.message();
                return false;
            }
            const auto data = buffer.cdata();
            const std::string_view text(static_cast<const char*>(data.data()), data.size());
            if (text.substr(0, prefix.size()) == prefix) return true;
        }
    }
};

RawWebSocketLoop::RawWebSocketLoop() : impl_(std::make_unique<Impl>()) {}
RawWebSocketLoop::~RawWebSocketLoop() {
    Close();
}

bool RawWebSocketLoop::Open(int port, std::string* error) {
    try {
        tcp::resolver resolver(impl_->ioc);
        impl_->ws.emplace(impl_->ioc);
        asio::connect(impl_->ws->next_layer(), resolver.resolve("127.0.0.1", std::to_string(port)));
        impl_->ws->next_layer().set_option(tcp::no_delay(true));
        impl_->ws->handshake("127.0.0.1:" + std::to_string(port), "/socket.io/?EIO=3&transport=websocket");
        impl_->ws->text(true);
    } catch (const std::exception& e) {
        *error = std::string("connect: ") + e.what();
        return false;
    }
    // The order matters: a "40" packet arriving during the first wait would be discarded.
    return impl_->ReadUntil("0", error) && impl_->ReadUntil("40", error);
}

bool RawWebSocketLoop::RoundTrip(std::string_view frame, std::string_view replyPrefix, std::string* error) {
    boost::system::error_code ec;
    impl_->ws->write(asio::buffer(frame.data(), frame.size()), ec);
    if (ec) {
        *error = "write: " + ec.message();
        return false;
    }
    return impl_->ReadUntil(replyPrefix, error);
}

void RawWebSocketLoop::Close() {
    // Makes a second call harmless, such as the destructor's after an explicit Close.
    if (!impl_ || !impl_->ws) return;
    boost::system::error_code ignored;
    impl_->ws->next_layer().close(ignored);
    impl_->ws.reset();
}
