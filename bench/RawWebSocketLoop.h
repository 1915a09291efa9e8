// The reference of the socket benchmark: the smallest blocking Boost.Beast WebSocket client,
// one thread writing a frame and reading until the reply, with no threads, queues or
// callbacks. It speaks engine.io/socket.io text frames as they stand, to the same peer as the
// engine's client. Its own source keeps Beast's templates out of the benchmark.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class RawWebSocketLoop {
public:
    RawWebSocketLoop();
    ~RawWebSocketLoop();
    RawWebSocketLoop(const RawWebSocketLoop&) = delete;
    RawWebSocketLoop& operator=(const RawWebSocketLoop&) = delete;

    // Connects to ws://127.0.0.1:port/socket.io/?EIO=3&transport=websocket and reads the
    // server's open packet and the namespace's connect packet.
    bool Open(int port, std::string* error);
    // Writes one text frame, then reads frames until one starts with replyPrefix.
    bool RoundTrip(std::string_view frame, std::string_view replyPrefix, std::string* error);
    void Close();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
