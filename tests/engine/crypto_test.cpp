/*
 * Checks AES in ECB mode, MD5 and Base64 against published vectors, then by round trips over many
 * lengths and by malformed input. Refusals come back as an empty result with a reason written to
 * an optional string. The last test ties the parts together: text is encrypted and then encoded,
 * and decoding and decrypting it in one call must match doing so in two steps.
 */
#include "engine/device/Crypto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace crypto_test {

namespace {

using engine::Bytes;
using engine::Crypto;

// Takes two digits per byte; a last digit without a partner is ignored, and std::stoi throws on
// text that is not hex.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

std::string ToHex(std::span<const uint8_t> bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s;
    for (uint8_t b : bytes) {
        // The high four bits come first: 0xc4 gives 'c' for 12, then '4'.
        s.push_back(kHex[b >> 4]);
        s.push_back(kHex[b & 15]);
    }
    return s;
}

TEST(CryptoAes, MatchesTheFipsVectorsAndAddsAWholePaddingBlock) {
    // FIPS-197 appendix C.1 and C.3: one block, no padding in the standard's vector; ours adds
    // a full PKCS#7 block after it because 16 bytes is a multiple of the block size.
    Bytes plain = FromHex("00112233445566778899aabbccddeeff");
    Bytes key128 = FromHex("000102030405060708090a0b0c0d0e0f");
    Bytes key256 = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");

    Bytes c128 = Crypto::AesEcbEncrypt(key128, plain);
    ASSERT_EQ(c128.size(), 32u);
    // ECB encrypts each block on its own, so the first 16 bytes match the standard's vector
    // whatever padding follows.
    EXPECT_EQ(ToHex(std::span(c128).first(16)), "69c4e0d86a7b0430d8cdb78070b4c55a");
    Bytes c256 = Crypto::AesEcbEncrypt(key256, plain);
    ASSERT_EQ(c256.size(), 32u);
    EXPECT_EQ(ToHex(std::span(c256).first(16)), "8ea2b7ca516745bfeafc49904b496089");

    EXPECT_EQ(Crypto::AesEcbDecrypt(key128, c128), plain);
    EXPECT_EQ(Crypto::AesEcbDecrypt(key256, c256), plain);
}

TEST(CryptoAes, RoundTripsEveryLengthAroundTheBlockSize) {
    Bytes key(16, 0x31);
    for (size_t n :
         {size_t{0}, size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{31}, size_t{32}, size_t{1000}}) {
        Bytes plain(n);
        // The cast keeps the low eight bits, so the pattern wraps around on long inputs.
        for (size_t i = 0; i < n; ++i) plain[i] = static_cast<uint8_t>(i * 7 + 3);
        Bytes c = Crypto::AesEcbEncrypt(key, plain);
        // Padding adds 1 to 16 bytes: 15 bytes become 16, 16 become 32, and no bytes at all become
        // 16.
        EXPECT_EQ(c.size(), (n / 16 + 1) * 16) << n;
        EXPECT_EQ(Crypto::AesEcbDecrypt(key, c), plain) << n;
    }
}

TEST(CryptoAes, RefusesDamagedCipherTextWithAReason) {
    Bytes key(16, 0x31);
    Bytes other(16, 0x32);
    Bytes c = Crypto::AesEcbEncrypt(key, Crypto::AsBytes("some table text"));
    std::string why;

    EXPECT_FALSE(Crypto::AesEcbDecrypt(key, std::span(c).first(15), &why));
    EXPECT_NE(why.find("multiple of 16"), std::string::npos);
    // Even an empty plain text encrypts to one block of padding, so cipher text of no bytes cannot
    // be genuine.
    EXPECT_FALSE(Crypto::AesEcbDecrypt(key, Bytes{}, &why));

    // A wrong key almost surely leaves invalid padding; it never gives the text back.
    auto plain = Crypto::AsBytes("some table text");
    auto wrong = Crypto::AesEcbDecrypt(other, c, &why);
    // The four-iterator form of std::equal compares lengths too, so a shorter or longer result
    // counts as different.
    EXPECT_TRUE(!wrong || !std::equal(wrong->begin(), wrong->end(), plain.begin(), plain.end()));
}

TEST(CryptoMd5, GivesLowerCaseHexOfTheRfcVectors) {
    EXPECT_EQ(Crypto::Md5Hex(Crypto::AsBytes("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::Md5Hex(Crypto::AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Crypto::Md5Hex(Crypto::AsBytes("The quick brown fox jumps over the lazy dog")),
              "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(CryptoBase64, EncodesAndDecodesTheRfcVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : cases) {
        EXPECT_EQ(Crypto::Base64Encode(Crypto::AsBytes(plain)), encoded);
        auto back = Crypto::Base64Decode(encoded);
        ASSERT_TRUE(back) << encoded;
        EXPECT_EQ(Crypto::ToText(*back), plain);
    }
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    // 256 bytes are 85 groups of three and one byte over, so this covers every byte value and an
    // ending with two padding signs.
    EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(all)), all);
}

TEST(CryptoBase64, IgnoresBlanksAndRefusesMalformedText) {
    EXPECT_EQ(Crypto::Base64Decode(" Zm9v\r\nYmFy\t"), Crypto::Base64Decode("Zm9vYmFy"));
    // These cover an incomplete last group, characters outside the alphabet, padding in the wrong
    // place and text after the padding.
    const char* bad[] = {"Zm9", "Zm9v!", "Z===", "Zm=v", "Zg==Zg==", "====", "Zm9vYg=", "{\"a\":1}"};
    for (const char* text : bad) {
        std::string why;
        EXPECT_FALSE(Crypto::Base64Decode(text, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

// Long texts go through the sixteen-character blocks: every byte value at every place of a
// block must decode as the alphabet says, and a stray one anywhere must fail the whole text.
TEST(CryptoBase64, LongTextsDecodeEveryCharacterAndRefuseAnyStrayOne) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string base;
    // 7 and 64 share no factor, so the first 64 steps use every letter of the alphabet once. The
    // 96 characters make six whole blocks of sixteen with no padding.
    for (size_t i = 0; i < 96; ++i) base += alphabet[(i * 7) % 64];
    for (int c = 0; c < 256; ++c) {
        // The padding sign is not in the alphabet, so it counts as stray here: none of the tested
        // places is at the end of the text.
        const bool valid = alphabet.find(static_cast<char>(c)) != std::string::npos;
        // The places include the first, a middle and the last character of a block, in several
        // blocks; 80 begins the sixth and last.
        for (size_t at : {size_t{0}, size_t{5}, size_t{15}, size_t{16}, size_t{31}, size_t{47}, size_t{80}}) {
            std::string text = base;
            text[at] = static_cast<char>(c);
            const auto decoded = Crypto::Base64Decode(text);
            // Blanks are dropped, which leaves a text whose length is no multiple of four.
            ASSERT_EQ(decoded.has_value(), valid) << c << " at " << at;
            if (valid) {
                EXPECT_EQ(Crypto::Base64Encode(*decoded), text) << c << " at " << at;
            }
        }
    }
    // Every length around the block size, padding included.
    Bytes plain;
    for (size_t n = 0; n < 80; ++n) {
        EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(plain)), plain) << n;
        // The byte is added after the check, so plain holds exactly n bytes in round n.
        plain.push_back(static_cast<uint8_t>(n * 37 + 11));
    }
}

// The one-buffer path of a table load answers what Base64Decode then AesEcbDecrypt answer.
TEST(CryptoBase64, DecipherInOneBufferMatchesTheTwoSteps) {
    const Bytes key(16, 0x42);
    for (size_t n = 0; n <= 70; ++n) {
        Bytes plain(n);
        for (size_t i = 0; i < n; ++i) plain[i] = static_cast<uint8_t>(i * 7 + 1);
        const std::string sealed = Crypto::Base64Encode(Crypto::AesEcbEncrypt(key, plain));
        auto text = Crypto::AesEcbDecryptBase64(key, sealed);
        ASSERT_TRUE(text) << n;
        EXPECT_EQ(*text, Crypto::ToText(plain)) << n;
    }
    const std::string good = Crypto::Base64Encode(Crypto::AesEcbEncrypt(key, Crypto::AsBytes("text")));
    const std::string otherKey =
        Crypto::Base64Encode(Crypto::AesEcbEncrypt(Bytes(16, 1), Crypto::AsBytes("text")));
    // "Zm9vYmFy" is valid Base64 but decodes to 6 bytes, not a whole block. Cutting the last four
    // characters of good leaves 15 of its 16 bytes, and otherKey is whole but encrypted with a
    // different key.
    for (const std::string& bad : {std::string("Zm9v!"), std::string("Zm9vYmFy"), std::string(""), otherKey,
                                   good.substr(0, good.size() - 4)}) {
        std::string twoSteps;
        auto bytes = Crypto::Base64Decode(bad, &twoSteps);
        // If decoding already failed, its reason stays in twoSteps; otherwise decryption must
        // supply one.
        if (bytes) {
            EXPECT_FALSE(Crypto::AesEcbDecrypt(key, *bytes, &twoSteps)) << bad;
        }
        std::string oneBuffer;
        EXPECT_FALSE(Crypto::AesEcbDecryptBase64(key, bad, &oneBuffer)) << bad;
        // The reasons must agree word for word, so a caller can change from one path to the other
        // and report the same failure.
        EXPECT_EQ(oneBuffer, twoSteps) << bad;
    }
}

}  // namespace

}  // namespace crypto_test
