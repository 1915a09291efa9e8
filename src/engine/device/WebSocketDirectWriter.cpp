/*
 * Sends masked client frames straight from the calling thread and leaves to one worker thread only
 * what the socket had no room for. SendText and SendClose meet in Hand, which tries SendNow under
 * mutex_ and queues any unsent rest in pending_ for Run. Run writes with the mutex released, so
 * callers can go on queueing while it blocks. Stop shuts the socket down to wake that blocked
 * write, then joins the thread.
 */
#include "engine/device/WebSocketDirectWriter.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

namespace engine::websocket_detail {

std::string MaskedFrame(uint8_t opcode, std::string_view payload, uint32_t key) {
    std::string frame;
    const size_t n = payload.size();
    // 14 is the largest overhead: 2 header bytes, 8 of extended length and 4 of mask.
    frame.reserve(n + 14);
    frame.push_back(static_cast<char>(0x80 | opcode));
    if (n < 126) {
        frame.push_back(static_cast<char>(0x80 | n));
    } else if (n <= 0xFFFF) {
        frame.push_back(static_cast<char>(0x80 | 126));
        // The length goes high byte first: 300 bytes give 0x01, 0x2C.
        frame.push_back(static_cast<char>(n >> 8));
        frame.push_back(static_cast<char>(n & 0xFF));
    } else {
        frame.push_back(static_cast<char>(0x80 | 127));
        for (int shift = 56; shift >= 0; shift -= 8) frame.push_back(static_cast<char>((uint64_t{n} >> shift) & 0xFF));
    }
    const char mask[4] = {static_cast<char>(key >> 24), static_cast<char>(key >> 16), static_cast<char>(key >> 8),
                          static_cast<char>(key)};
    frame.append(mask, 4);
    const size_t start = frame.size();
    frame.resize(start + n);
    for (size_t i = 0; i < n; ++i) frame[start + i] = static_cast<char>(payload[i] ^ mask[i & 3]);
    return frame;
}

DirectWriter::DirectWriter(int fd) : fd_(fd), masks_(std::random_device{}()) {
    thread_ = std::thread([this] { Run(); });
}

DirectWriter::~DirectWriter() {
    Stop();
}

bool DirectWriter::SendText(std::string_view text) {
    return Hand(0x1, text, false);
}

bool DirectWriter::SendClose() {
    // Status 1000 (normal closure).
    return Hand(0x8, std::string_view("\x03\xE8", 2), true);
}

bool DirectWriter::Hand(uint8_t opcode, std::string_view payload, bool closing) {
    std::lock_guard lock(mutex_);
    if (closed_ || stopped_) return false;
    // Set even when the socket has already failed, so a second close still answers false.
    if (closing) closed_ = true;
    if (failed_) return true;  // the connection is going; the read side says so
    std::string frame = MaskedFrame(opcode, payload, static_cast<uint32_t>(masks_()));
    // A direct send is allowed only with nothing queued or in flight; otherwise this frame would
    // overtake earlier ones or land inside a half-sent one.
    if (!flushing_ && pending_.empty()) {
        const size_t sent = SendNow(frame);
        if (sent == frame.size() || failed_) return true;
        // Only the tail is queued: if 600 of 1000 bytes left, the worker sends the other 400.
        frame.erase(0, sent);
    }
    pending_.push_back(std::move(frame));
    cv_.notify_one();
    return true;
}

size_t DirectWriter::SendNow(std::string_view bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // A full send buffer is no failure; the caller gets a short count.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        failed_ = true;
        break;
    }
    return sent;
}

void DirectWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        cv_.wait(lock, [this] { return stopped_ || !pending_.empty(); });
        if (stopped_) return;
        std::string bytes = std::move(pending_.front());
        pending_.pop_front();
        // Set before unlocking, because pending_ may now be empty while these bytes are still
        // leaving.
        flushing_ = true;
        lock.unlock();
        // The socket is blocking for this thread: the send waits for room, not the caller.
        size_t sent = 0;
        // Kept local because failed_ may only be touched under mutex_.
        bool failed = false;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n > 0) {
                sent += static_cast<size_t>(n);
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                // Not yet switched to blocking by the reader: wait for room here.
                pollfd p{fd_, POLLOUT, 0};
                ::poll(&p, 1, -1);
            } else if (!(n < 0 && errno == EINTR)) {
                failed = true;
                break;
            }
        }
        lock.lock();
        flushing_ = false;
        if (failed) {
            failed_ = true;
            // Frames behind a cut-off one could no longer be parsed by the peer.
            pending_.clear();
        }
    }
}

void DirectWriter::ShutdownSocket() {
    std::lock_guard lock(mutex_);
    if (!stopped_) ::shutdown(fd_, SHUT_RDWR);
}

void DirectWriter::Stop() {
    {
        std::lock_guard lock(mutex_);
        // Skipped on a repeated Stop, when the owner may already have closed fd_ and its number
        // may be reused.
        if (!stopped_) ::shutdown(fd_, SHUT_RDWR);
        stopped_ = true;
        pending_.clear();
    }
    cv_.notify_all();
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

}  // namespace engine::websocket_detail
