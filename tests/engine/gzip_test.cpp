#include "engine/device/Gzip.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace gzip_test {

namespace {

using engine::Bytes;
using engine::Crypto;
using engine::Gzip;

Bytes GzipOf(std::string_view text) {
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    Bytes out(deflateBound(&z, text.size()) + 32);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

std::string Inflate(const Bytes& data, size_t limit = Gzip::kDefaultMaxOutput, std::string* why = nullptr) {
    auto out = Gzip::Decompress(data, limit, why);
    return out ? Crypto::ToText(*out) : std::string("<refused>");
}

TEST(Gzip, InflatesOneAndSeveralMembers) {
    std::string big(200000, 'x');
    for (size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('a' + i % 26);
    EXPECT_EQ(Inflate(GzipOf("")), "");
    EXPECT_EQ(Inflate(GzipOf("{\"replay\":[1,2,3]}")), "{\"replay\":[1,2,3]}");
    EXPECT_EQ(Inflate(GzipOf(big)), big);

    Bytes two = GzipOf("first,");
    Bytes second = GzipOf("second");
    two.insert(two.end(), second.begin(), second.end());
    EXPECT_EQ(Inflate(two), "first,second");
}

TEST(Gzip, RefusesBrokenStreamsWithAReason) {
    Bytes good = GzipOf("a replay that will be damaged in several ways");
    Bytes truncated(good.begin(), good.end() - 6);
    Bytes badCrc = good;
    badCrc[badCrc.size() - 6] ^= 0xff;  // inside the CRC-32 of the trailer
    Bytes badHeader = good;
    badHeader[2] = 7;  // compression method other than deflate
    Bytes trailingJunk = good;
    trailingJunk.push_back('!');
    std::string_view json = "{\"not\":\"gzip\"}";
    Bytes plainText(json.begin(), json.end());

    for (const Bytes* data : {&truncated, &badCrc, &badHeader, &trailingJunk, &plainText}) {
        std::string why;
        EXPECT_EQ(Inflate(*data, Gzip::kDefaultMaxOutput, &why), "<refused>");
        EXPECT_FALSE(why.empty());
    }
    EXPECT_FALSE(Gzip::Decompress(Bytes{}));
}

TEST(Gzip, RefusesOutputPastTheLimit) {
    // 8 MiB of zeros packs into a few kilobytes: the classic bomb shape.
    Bytes bomb = GzipOf(std::string(size_t{8} << 20, '\0'));
    ASSERT_LT(bomb.size(), 64u * 1024);
    std::string why;
    EXPECT_EQ(Inflate(bomb, size_t{1} << 20, &why), "<refused>");
    EXPECT_NE(why.find("limit"), std::string::npos);
    // Exactly at the limit is fine.
    EXPECT_EQ(Inflate(GzipOf("12345"), 5), "12345");
}

}  // namespace

}  // namespace gzip_test
