// The plain connection's writing half on a local socket pair: frames as a server reads them,
// and the order kept when the socket cannot take a frame at once.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/device/WebSocketDirectWriter.h"

namespace websocket_direct_writer_test {

namespace {

using engine::websocket_detail::DirectWriter;
using engine::websocket_detail::MaskedFrame;

struct Frame {
    int opcode = -1;
    std::string payload;
};

// Reads client frames as a server does (every one must be final and masked); false on a
// malformed or cut frame.
bool ParseFrames(const std::string& bytes, std::vector<Frame>* out) {
    size_t at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < 2) return false;
        const auto b0 = static_cast<uint8_t>(bytes[at]);
        const auto b1 = static_cast<uint8_t>(bytes[at + 1]);
        if ((b0 & 0x80) == 0 || (b1 & 0x80) == 0) return false;
        at += 2;
        uint64_t n = b1 & 0x7F;
        const int extra = n == 126 ? 2 : n == 127 ? 8 : 0;
        if (extra) {
            if (bytes.size() - at < static_cast<size_t>(extra)) return false;
            n = 0;
            for (int i = 0; i < extra; ++i) n = (n << 8) | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
            at += static_cast<size_t>(extra);
        }
        if (bytes.size() - at < 4 + n) return false;
        const std::string mask = bytes.substr(at, 4);
        at += 4;
        Frame f;
        f.opcode = b0 & 0x0F;
        for (uint64_t i = 0; i < n; ++i) f.payload.push_back(static_cast<char>(bytes[at + i] ^ mask[i & 3]));
        at += n;
        out->push_back(std::move(f));
    }
    return true;
}

TEST(WebSocketDirectWriterTest, FramesCarryEachLengthFormAndUnmaskToTheText) {
    // The three length forms and their edges.
    for (size_t n : {size_t{0}, size_t{125}, size_t{126}, size_t{65535}, size_t{65536}}) {
        std::string text(n, 'x');
        for (size_t i = 0; i < n; ++i) text[i] = static_cast<char>('a' + i % 26);
        const std::string frame = MaskedFrame(0x1, text, 0xA1B2C3D4u);
        std::vector<Frame> frames;
        ASSERT_TRUE(ParseFrames(frame, &frames)) << n;
        ASSERT_EQ(frames.size(), 1u) << n;
        EXPECT_EQ(frames[0].opcode, 1) << n;
        EXPECT_EQ(frames[0].payload, text) << n;
        const size_t header = n < 126 ? 2 : n <= 0xFFFF ? 4 : 10;
        EXPECT_EQ(frame.size(), header + 4 + n) << n;
    }
}

TEST(WebSocketDirectWriterTest, AFrameTheSocketCannotTakeAtOnceKeepsTheOrderAndTheCallerGoesOn) {
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    const int small = 4096;
    ::setsockopt(fds[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    std::string big(1 << 20, 'b');
    big.front() = '<';
    big.back() = '>';
    std::vector<Frame> frames;
    {
        DirectWriter writer(fds[0]);
        // Nobody reads yet: these return at once, the rest waits for the writer's thread.
        EXPECT_TRUE(writer.SendText(big));
        EXPECT_TRUE(writer.SendText("42[\"after\"]"));
        EXPECT_TRUE(writer.SendClose());
        EXPECT_FALSE(writer.SendText("late"));
        EXPECT_FALSE(writer.SendClose());
        std::string bytes;
        const size_t expected = big.size() + 14 + 2 + 4 + 11 + 2 + 4 + 2;
        char buf[65536];
        while (bytes.size() < expected) {
            const ssize_t n = ::read(fds[1], buf, sizeof buf);
            ASSERT_GT(n, 0);
            bytes.append(buf, static_cast<size_t>(n));
        }
        ASSERT_TRUE(ParseFrames(bytes, &frames));
        writer.Stop();
        EXPECT_FALSE(writer.SendText("stopped"));
    }
    ::close(fds[0]);
    ::close(fds[1]);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].opcode, 1);
    EXPECT_EQ(frames[0].payload, big);
    EXPECT_EQ(frames[1].payload, "42[\"after\"]");
    EXPECT_EQ(frames[2].opcode, 8);
    EXPECT_EQ(frames[2].payload, std::string("\x03\xE8", 2));  // 1000, normal closure
}

}  // namespace

}  // namespace websocket_direct_writer_test
