/*
 * Inflates a gzip span into one byte vector with zlib, giving each member its own Inflater.
 * Decompress checks the two header bytes, then loops over the members, feeding input in slices and
 * taking output through a stack buffer. One output limit covers all members together. Failures
 * leave through early returns, where Inflater's destructor frees the zlib state and the partial
 * output is dropped.
 */
#include "engine/device/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace engine {

namespace {

void SetGzipError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

class Inflater {
public:
    Inflater() = default;
    // inflateEnd is due only after a successful inflateInit2, so open_ guards it.
    ~Inflater() {
        if (open_) inflateEnd(&z_);
    }
    // zlib's inner state points back at its z_stream; a copy would be unusable and would end the
    // same state twice.
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // 16 + MAX_WBITS: a gzip wrapper only; raw or zlib streams are not gzip.
    bool Open() {
        open_ = inflateInit2(&z_, 16 + MAX_WBITS) == Z_OK;
        return open_;
    }
    z_stream& stream() { return z_; }

private:
    // Zeroed because inflateInit2 reads the allocator and input fields; null allocators select
    // zlib's own.
    z_stream z_{};
    bool open_ = false;
};

}  // namespace

std::optional<Bytes> Gzip::Decompress(std::span<const uint8_t> gzipData, size_t maxOutput,
                                      std::string* error) {
    if (gzipData.size() < 2 || gzipData[0] != 0x1f || gzipData[1] != 0x8b) {
        SetGzipError(error, "not a gzip stream (no gzip header)");
        return std::nullopt;
    }
    Bytes out;
    size_t offset = 0;
    // One pass per gzip member; the members' outputs are joined.
    while (offset < gzipData.size()) {
        Inflater inflater;
        if (!inflater.Open()) {
            SetGzipError(error, "zlib could not start inflating");
            return std::nullopt;
        }
        z_stream& z = inflater.stream();
        size_t remaining = gzipData.size() - offset;
        // A span longer than zlib's counters is fed in slices.
        z.next_in = const_cast<Bytef*>(gzipData.data() + offset);
        z.avail_in = static_cast<uInt>(std::min<size_t>(remaining, UINT_MAX));
        size_t fedUntil = offset + z.avail_in;
        int rc = Z_OK;
        while (rc != Z_STREAM_END) {
            // The next slice goes in only once the last is used up, so fedUntil - avail_in is the
            // position reached in gzipData.
            if (z.avail_in == 0 && fedUntil < gzipData.size()) {
                size_t more = std::min<size_t>(gzipData.size() - fedUntil, UINT_MAX);
                z.next_in = const_cast<Bytef*>(gzipData.data() + fedUntil);
                z.avail_in = static_cast<uInt>(more);
                fedUntil += more;
            }
            uint8_t chunk[16384];
            z.next_out = chunk;
            z.avail_out = sizeof(chunk);
            rc = inflate(&z, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END) {
                // inflate answers Z_BUF_ERROR when it can make no progress; with no input left to
                // feed, the member lacks its end.
                if (rc == Z_BUF_ERROR && z.avail_in == 0 && fedUntil >= gzipData.size()) {
                    SetGzipError(error, "gzip stream is truncated");
                } else {
                    SetGzipError(error,
                             std::string("gzip stream is damaged: ") + (z.msg ? z.msg : "inflate failed"));
                }
                return std::nullopt;
            }
            size_t produced = sizeof(chunk) - z.avail_out;
            // Checked before the append, so out never grows past maxOutput; exactly maxOutput
            // bytes still pass.
            if (out.size() + produced > maxOutput) {
                SetGzipError(error, "gzip output exceeds the limit of " + std::to_string(maxOutput) + " bytes");
                return std::nullopt;
            }
            out.insert(out.end(), chunk, chunk + produced);
        }
        // With members of 100 and 40 bytes, fedUntil is 140 and avail_in 40 after the first, so
        // the next pass starts at 100.
        size_t consumed = fedUntil - z.avail_in;
        offset = consumed;
        // Trailing zero bytes after the last member (padding some writers add) end the data.
        if (std::all_of(gzipData.begin() + static_cast<std::ptrdiff_t>(offset), gzipData.end(),
                        [](uint8_t b) { return b == 0; }))
            break;
        if (gzipData.size() - offset < 2 || gzipData[offset] != 0x1f || gzipData[offset + 1] != 0x8b) {
            SetGzipError(error, "data after the gzip stream is not another gzip member");
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace engine
