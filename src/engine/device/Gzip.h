// gzip (RFC 1952) decompression over zlib. Stateless; any thread may call.
//
// The output is bounded: a stream that would inflate past the limit is refused rather than
// filling memory (a small download can claim gigabytes). Concatenated members are read one
// after another, as .NET's GZipStream does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/device/Crypto.h"

namespace engine {

class Gzip {
public:
    // 64 MiB: far above any replay or table the game downloads.
    static constexpr size_t kDefaultMaxOutput = size_t{64} << 20;

    // The decompressed bytes, or empty with a reason in *error: not a gzip stream, damaged or
    // truncated data, or more than maxOutput bytes of output.
    static std::optional<Bytes> Decompress(std::span<const uint8_t> gzipData,
                                           size_t maxOutput = kDefaultMaxOutput,
                                           std::string* error = nullptr);
};

}  // namespace engine
