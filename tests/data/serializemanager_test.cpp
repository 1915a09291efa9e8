/*
 * Checks the text ciphers of SerializeManager and the gzip reader that sits beside them. The
 * cipher tests run text through encipher and decipher pairs, compare the Base64 and block lengths,
 * and replace the keys at run time. The gzip tests build their own compressed input with zlib and
 * read it back as bytes or as Base64. Unreadable input is expected to give nullopt with a reason,
 * not an exception.
 */
#include "data/SerializeManager.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "data/DataTestSupport.h"
#include "engine/device/Crypto.h"

namespace serializemanager_test {

namespace {

using engine::Bytes;

class SerializeManagerTest : public DataWorldTest {
protected:
    void TearDown() override {
        // The keys are static, so a pair set by ConfigureKeys would otherwise carry over into the
        // next test.
        SerializeManager::ResetKeysForTests();
        DataWorldTest::TearDown();
    }
};

TEST_F(SerializeManagerTest, E128OfTheEmptyTextIsOneWholePaddingBlock) {
    std::string e = SerializeManager::E128("");
    // Padding fills a whole block even for no input: 16 cipher bytes are five groups of three and
    // one byte over, which Base64 writes as 24 characters ending in two equals signs.
    EXPECT_EQ(e.size(), 24u);
    EXPECT_TRUE(e.ends_with("=="));
    EXPECT_EQ(SerializeManager::D128(e), "");
    EXPECT_EQ(SerializeManager::E128(""), e);  // deterministic
}

TEST_F(SerializeManagerTest, EveryPairRoundTripsAndLengthsFollowTheBlocks) {
    // The lengths cover no bytes, less than a block, exactly one block, multi-byte characters and
    // many blocks.
    const std::string texts[] = {"", "a", "0123456789abcdef", "한국어 텍스트 {\"k\":\"v\"}",
                                 std::string(1000, 'x')};
    for (const std::string& t : texts) {
        EXPECT_EQ(SerializeManager::D128(SerializeManager::E128(t)), t);
        EXPECT_EQ(SerializeManager::InitD128(SerializeManager::InitE128(t)), t);
        EXPECT_EQ(SerializeManager::E256(SerializeManager::D256(t)), t);  // D256 enciphers, E256 deciphers
        auto cipher = engine::Crypto::Base64Decode(SerializeManager::E128(t));
        // Padding adds at least one byte, so a text of exactly 16 bytes takes 32, and 1000 bytes
        // take (62 + 1) * 16 = 1008.
        EXPECT_EQ(cipher->size(), (t.size() / 16 + 1) * 16) << t.size();
    }
    // The two keys differ, and so do the two ciphers.
    EXPECT_NE(SerializeManager::E128("table"), SerializeManager::InitE128("table"));
    // Deciphering with the wrong key may fail on the padding or may yield other bytes, so the test
    // only demands that the original text does not come back.
    EXPECT_FALSE(SerializeManager::InitD128(SerializeManager::E128("a longer table text")) ==
                 "a longer table text");
}

TEST_F(SerializeManagerTest, UnreadableCipherTextGivesNothingAndAReason) {
    // Two of these are not Base64 at all; the other two decode to three bytes, which is no whole
    // cipher block.
    for (const char* text : {"not base64!", "AAAA", "QUJD", "{\"a\":1}"}) {
        std::string why;
        EXPECT_EQ(SerializeManager::D128(text, &why), std::nullopt) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

TEST_F(SerializeManagerTest, KeysAreDeploymentSettingsThatNeverReachTheLog) {
    const std::string before = SerializeManager::E128("x");
    // A key that is too short and one of 32 characters ending in a letter are both refused, and
    // the keys in use stay as they were.
    EXPECT_FALSE(SerializeManager::ConfigureKeys("123", "11111111111111111111111111111111"));
    EXPECT_FALSE(SerializeManager::ConfigureKeys("1234567890123456789012345678901a",
                                                 "11111111111111111111111111111111"));
    EXPECT_EQ(SerializeManager::E128("x"), before);
    const std::string key = "90817263549081726354908172635490";
    EXPECT_TRUE(SerializeManager::ConfigureKeys(key, "11111111111111111111111111111111"));
    const std::string after = SerializeManager::E128("x");
    EXPECT_NE(after, before);
    // The 128-bit key is the ASCII of the first 16 digits.
    auto plain = engine::Crypto::AesEcbDecrypt(engine::Crypto::AsBytes(std::string_view(key).substr(0, 16)),
                                               *engine::Crypto::Base64Decode(after));
    EXPECT_EQ(engine::Crypto::ToText(*plain), "x");
    // The search covers the log lines of the whole test, the accepted ConfigureKeys call included.
    for (const auto& line : logs()) EXPECT_EQ(line.condition.find(key), std::string::npos);
}

Bytes Gzip(const std::string& data) {
    z_stream z{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
    // wrapper.
    deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH can complete;
    // the buffer is cut to total_out afterwards.
    Bytes out(deflateBound(&z, data.size()) + 32);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

TEST(GZipReader, ReadsTextAndHonoursByteOrderMarks) {
    EXPECT_EQ(GZipReader::DecompressGZipString(std::span<const uint8_t>(Gzip("{\"turn\":1}"))),
              "{\"turn\":1}");
    EXPECT_EQ(GZipReader::DecompressGZipString(std::span<const uint8_t>(Gzip("\xEF\xBB\xBF{\"a\":\"é\"}"))),
              "{\"a\":\"é\"}");
    // "hé" in UTF-16 with a little-endian and a big-endian mark.
    EXPECT_EQ(
        GZipReader::DecompressGZipString(std::span<const uint8_t>(Gzip(std::string("\xFF\xFEh\0\xE9\0", 6)))),
        "hé");
    EXPECT_EQ(
        GZipReader::DecompressGZipString(std::span<const uint8_t>(Gzip(std::string("\xFE\xFF\0h\0\xE9", 6)))),
        "hé");
    // The Base64 form.
    EXPECT_EQ(GZipReader::DecompressGZipString(engine::Crypto::Base64Encode(Gzip("replay"))), "replay");
    std::string why;
    // The text overload fails at the Base64 step, while the byte overload below gets bytes that
    // carry no gzip header.
    EXPECT_EQ(GZipReader::DecompressGZipString(std::string_view("not base64!"), &why), std::nullopt);
    EXPECT_EQ(
        GZipReader::DecompressGZipString(std::span<const uint8_t>(engine::Crypto::AsBytes("plain")), &why),
        std::nullopt);
    EXPECT_FALSE(why.empty());
}

}  // namespace

}  // namespace serializemanager_test
