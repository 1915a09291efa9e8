// Any frame from the server is decoded to a packet or refused, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/BaseLog.h"
#include "net/SocketIOPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        base::SetLogSink([](int, std::string_view) {});
        return true;
    }();
    (void)quiet;
    std::string_view frame(reinterpret_cast<const char*>(data), size);
    auto decoded = SocketIO::Decoder::Decode(frame);
    (void)decoded;
    return 0;
}
