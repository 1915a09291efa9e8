// Any byte string parses to a value; printing it and parsing the print gives the same tree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/BaseLog.h"
#include "base/SocketJSONObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        base::SetLogSink([](int, std::string_view) {});
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto value = SocketJSONObject::Create(text);
    if (!value) return 0;
    std::string once = value->Print();
    auto again = SocketJSONObject::Create(once);
    if (!again || again->Print() != once) std::abort();
    return 0;
}
