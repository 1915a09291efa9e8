// Any byte string parses to a value that keeps nothing of the text; printing it and parsing the
// print gives the same tree; and the quick reading of plain JSON reads what the tolerant scan reads
// (a caller's depth limit above the printable depth forces the scan).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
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
    // Parsed from a copy that is gone before the print: the tree must hold nothing of the text.
    auto value = SocketJSONObject::Create(std::string(text));
    if (!value) return 0;
    std::string once = value->Print();
    auto again = SocketJSONObject::Create(once);
    if (!again || again->Print() != once) std::abort();
    auto scanned = SocketJSONObject::Create(text, 1000);
    if (!scanned || scanned->Print() != once) std::abort();
    return 0;
}
