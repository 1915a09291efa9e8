// The writing half of an open plain-TCP WebSocket connection, used from any thread: a frame is
// masked and sent on the caller's own thread, so a request leaves without waking another
// thread. Only when the socket cannot take a whole frame at once does the rest go to the
// writer's own thread, which sends it (and every frame handed over meanwhile) in order, so a
// caller never waits for the network. No Beast here: a client frame is a small header, a mask
// and the masked text.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>

namespace engine::websocket_detail {

// A client's text (or close) frame of RFC 6455: FIN set, masked with key.
std::string MaskedFrame(uint8_t opcode, std::string_view payload, uint32_t key);

class DirectWriter {
public:
    // fd stays open (and owned by the caller) until Stop has returned.
    explicit DirectWriter(int fd);
    ~DirectWriter();
    DirectWriter(const DirectWriter&) = delete;
    DirectWriter& operator=(const DirectWriter&) = delete;

    // False (nothing sent) once a close frame was handed over or the writer stopped.
    bool SendText(std::string_view text);
    // Hands over the normal close frame, after every frame before it; later sends fail.
    // False when a close was handed over already.
    bool SendClose();
    // Shuts the socket down both ways (waking a blocked read or write) unless stopped.
    void ShutdownSocket();
    // Shuts the socket down and ends the writer thread (frames still waiting are dropped); no
    // send and no use of the socket after it.
    void Stop();

private:
    bool Hand(uint8_t opcode, std::string_view payload, bool closing);
    // Sends as much as the socket takes now; the bytes sent.
    size_t SendNow(std::string_view bytes);
    void Run();

    const int fd_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::string> pending_;  // frames (or a frame's rest) for the writer thread
    bool closed_ = false;              // a close frame was handed over
    bool stopped_ = false;
    bool failed_ = false;              // the socket refused a write: the read side reports it
    bool flushing_ = false;            // the writer thread has bytes in flight
    std::minstd_rand masks_;
    std::thread thread_;
};

}  // namespace engine::websocket_detail
