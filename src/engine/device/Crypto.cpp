#include "engine/device/Crypto.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/Log.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TOV_BASE64_SSSE3 1
#endif

namespace engine {

namespace {

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

const EVP_CIPHER* CipherFor(std::span<const uint8_t> key) {
    if (key.size() == 16) return EVP_aes_128_ecb();
    if (key.size() == 32) return EVP_aes_256_ecb();
    // A key of another length is the program's mistake, never the data's.
    EngineLog::Write(LogType::Assert, "Crypto: an AES key must be 16 or 32 bytes");
    std::abort();
}

void SetCryptoError(std::string* error, std::string_view text) {
    if (error) *error = std::string(text);
}

// Each character's six bits already in place for its position in a group of four, so a group
// is four loads and three ors; a character outside the standard alphabet sets bit 24.
constexpr uint32_t kNotBase64 = 1u << 24;
struct Base64Tables {
    std::array<uint32_t, 256> at[4];
};
constexpr Base64Tables kBase64 = [] {
    Base64Tables t{};
    for (auto& table : t.at) table.fill(kNotBase64);
    constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (uint32_t i = 0; i < 64; ++i) {
        const auto c = static_cast<unsigned char>(kAlphabet[i]);
        for (int position = 0; position < 4; ++position) t.at[position][c] = i << (18 - 6 * position);
    }
    return t;
}();

uint32_t Base64Group(const unsigned char* in) {
    return kBase64.at[0][in[0]] | kBase64.at[1][in[1]] | kBase64.at[2][in[2]] | kBase64.at[3][in[3]];
}

bool IsBase64Blank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

#if TOV_BASE64_SSSE3
// Sixteen characters at a time into twelve bytes (sixteen stored: the caller leaves room), while
// at least `keep` characters remain after the block. Returns the characters decoded, stopping
// before a block that holds a character outside the alphabet (the scalar loop then finds it).
// The classification: each character's low nibble and high nibble pick bit sets that share a bit
// only for a character outside the alphabet; the high nibble (and '/') picks what to add to turn
// a character into its six bits.
[[gnu::target("ssse3")]] size_t DecodeBase64Blocks(const unsigned char* in, size_t size, size_t keep,
                                                    uint8_t* out) {
    const __m128i lowSets = _mm_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13,
                                          0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
    const __m128i highSets = _mm_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10,
                                           0x10, 0x10, 0x10, 0x10, 0x10);
    const __m128i shifts = _mm_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i slash = _mm_set1_epi8(0x2F);
    const __m128i pairs = _mm_set1_epi32(0x01400140);
    const __m128i quads = _mm_set1_epi32(0x00011000);
    const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    size_t done = 0;
    while (done + 16 + keep <= size) {
        const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done));
        const __m128i high = _mm_and_si128(_mm_srli_epi32(text, 4), nibble);
        const __m128i low = _mm_and_si128(text, nibble);
        const __m128i clash = _mm_and_si128(_mm_shuffle_epi8(lowSets, low), _mm_shuffle_epi8(highSets, high));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(clash, _mm_setzero_si128())) != 0xFFFF) break;
        const __m128i shift = _mm_shuffle_epi8(shifts, _mm_add_epi8(_mm_cmpeq_epi8(text, slash), high));
        const __m128i bits = _mm_add_epi8(text, shift);
        const __m128i merged = _mm_madd_epi16(_mm_maddubs_epi16(bits, pairs), quads);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + done / 4 * 3), _mm_shuffle_epi8(merged, order));
        done += 16;
    }
    return done;
}

bool HasSsse3() {
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}
#endif

// Decodes text without blanks into out, which has room for text.size() / 4 * 3 bytes;
// answers the number of bytes written, or nothing with the reason in *error.
std::optional<size_t> DecodeBase64Groups(std::string_view text, uint8_t* out, std::string* error) {
    if (text.size() % 4 != 0) {
        SetCryptoError(error, "Base64 length is not a multiple of 4");
        return std::nullopt;
    }
    size_t padding = 0;
    while (padding < text.size() && padding < 3 && text[text.size() - 1 - padding] == '=') ++padding;
    if (padding > 2) {
        SetCryptoError(error, "Base64 text has more than two padding characters");
        return std::nullopt;
    }
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const size_t groups = text.size() / 4 - (padding > 0 ? 1 : 0);
    uint8_t* o = out;
    uint32_t bad = 0;
    size_t g = 0;
#if TOV_BASE64_SSSE3
    // The blocks leave one group for the scalar loop below, whose stores stay inside out.
    if (groups > 1 && HasSsse3()) {
        const size_t done = DecodeBase64Blocks(in, groups * 4, 8, o);
        g = done / 4;
        in += done;
        o += done / 4 * 3;
    }
#endif
    // Four bytes stored per group (the fourth overwritten by the next group) while one more
    // group follows.
    for (; g + 1 < groups; ++g, in += 4, o += 3) {
        const uint32_t v = Base64Group(in);
        bad |= v;
        const uint32_t bytes = __builtin_bswap32(v << 8);
        std::memcpy(o, &bytes, 4);
    }
    for (; g < groups; ++g, in += 4, o += 3) {
        const uint32_t v = Base64Group(in);
        bad |= v;
        o[0] = static_cast<uint8_t>(v >> 16);
        o[1] = static_cast<uint8_t>(v >> 8);
        o[2] = static_cast<uint8_t>(v);
    }
    if (padding > 0) {
        // The last group: two or three characters, the bits beyond the last byte dropped.
        const unsigned char last[4] = {in[0], in[1], padding == 1 ? in[2] : static_cast<unsigned char>('A'),
                                       static_cast<unsigned char>('A')};
        const uint32_t v = Base64Group(last);
        bad |= v;
        *o++ = static_cast<uint8_t>(v >> 16);
        if (padding == 1) *o++ = static_cast<uint8_t>(v >> 8);
    }
    if (bad & kNotBase64) {
        SetCryptoError(error, "Base64 text holds a character outside its alphabet");
        return std::nullopt;
    }
    return static_cast<size_t>(o - out);
}

// Decodes Base64 text into a buffer of byte type T (blanks, which the game's own texts never
// hold, are dropped first). The buffer is sized once and filled in place.
template <class Buffer>
std::optional<Buffer> DecodeBase64(std::string_view text, std::string* error) {
    Buffer out;
    out.resize(text.size() / 4 * 3);
    // A text without blanks is decoded at once; a blank fails that decoding (it is no Base64
    // character, or it breaks the groups of four), and only then are blanks looked for.
    std::string failure;
    auto size = DecodeBase64Groups(text, reinterpret_cast<uint8_t*>(out.data()), &failure);
    if (!size) {
        if (std::none_of(text.begin(), text.end(),
                         [](char c) { return IsBase64Blank(static_cast<unsigned char>(c)); })) {
            SetCryptoError(error, failure);
            return std::nullopt;
        }
        std::string withoutBlanks;
        withoutBlanks.reserve(text.size());
        for (char c : text) {
            if (!IsBase64Blank(static_cast<unsigned char>(c))) withoutBlanks.push_back(c);
        }
        out.resize(withoutBlanks.size() / 4 * 3);
        size = DecodeBase64Groups(withoutBlanks, reinterpret_cast<uint8_t*>(out.data()), error);
        if (!size) return std::nullopt;
    }
    out.resize(*size);
    return out;
}

}  // namespace

Bytes Crypto::AesEcbEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> plain) {
    const EVP_CIPHER* cipher = CipherFor(key);
    CipherContext ctx(EVP_CIPHER_CTX_new());
    Bytes out(plain.size() + 16);
    int len1 = 0;
    int len2 = 0;
    bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, key.data(), nullptr) == 1 &&
        EVP_CIPHER_CTX_set_padding(ctx.get(), 1) == 1 &&
        EVP_EncryptUpdate(ctx.get(), out.data(), &len1, plain.data(), static_cast<int>(plain.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), out.data() + len1, &len2) == 1;
    if (!ok) {
        // Enciphering well-formed input only fails when the library itself cannot work.
        EngineLog::Write(LogType::Assert, "Crypto: the AES library failed to encipher");
        std::abort();
    }
    out.resize(static_cast<size_t>(len1 + len2));
    return out;
}

std::optional<Bytes> Crypto::AesEcbDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> cipherText,
                                           std::string* error) {
    const EVP_CIPHER* cipher = CipherFor(key);
    if (cipherText.empty() || cipherText.size() % 16 != 0) {
        SetCryptoError(error, "cipher text length is not a positive multiple of 16");
        return std::nullopt;
    }
    CipherContext ctx(EVP_CIPHER_CTX_new());
    Bytes out(cipherText.size() + 16);
    int len1 = 0;
    int len2 = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, key.data(), nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 1) != 1 ||
        EVP_DecryptUpdate(ctx.get(), out.data(), &len1, cipherText.data(),
                          static_cast<int>(cipherText.size())) != 1) {
        SetCryptoError(error, "the AES library could not decipher");
        return std::nullopt;
    }
    if (EVP_DecryptFinal_ex(ctx.get(), out.data() + len1, &len2) != 1) {
        SetCryptoError(error, "padding is invalid after decipherment");
        return std::nullopt;
    }
    out.resize(static_cast<size_t>(len1 + len2));
    return out;
}

std::array<uint8_t, 16> Crypto::Md5(std::span<const uint8_t> data) {
    std::array<uint8_t, 16> digest{};
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 || size != 16) {
        EngineLog::Write(LogType::Assert, "Crypto: the MD5 digest failed");
        std::abort();
    }
    return digest;
}

std::string Crypto::Md5Hex(std::span<const uint8_t> data) {
    static constexpr char kHex[] = "0123456789abcdef";
    auto digest = Md5(data);
    std::string out;
    out.reserve(32);
    for (uint8_t b : digest) {
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 0x0f]);
    }
    return out;
}

std::string Crypto::Base64Encode(std::span<const uint8_t> data) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    size_t rest = data.size() - i;
    if (rest == 1) {
        uint32_t v = uint32_t{data[i]} << 16;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.append("==");
    } else if (rest == 2) {
        uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8);
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back('=');
    }
    return out;
}

std::optional<Bytes> Crypto::Base64Decode(std::string_view text, std::string* error) {
    return DecodeBase64<Bytes>(text, error);
}

std::optional<std::string> Crypto::AesEcbDecryptBase64(std::span<const uint8_t> key, std::string_view base64,
                                                       std::string* error) {
    const EVP_CIPHER* cipher = CipherFor(key);
    auto buffer = DecodeBase64<std::string>(base64, error);
    if (!buffer) return std::nullopt;
    if (buffer->empty() || buffer->size() % 16 != 0) {
        SetCryptoError(error, "cipher text length is not a positive multiple of 16");
        return std::nullopt;
    }
    // Deciphered in place: the library writes each block at or before the one it reads.
    auto* data = reinterpret_cast<uint8_t*>(buffer->data());
    CipherContext ctx(EVP_CIPHER_CTX_new());
    int len1 = 0;
    int len2 = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, key.data(), nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 1) != 1 ||
        EVP_DecryptUpdate(ctx.get(), data, &len1, data, static_cast<int>(buffer->size())) != 1) {
        SetCryptoError(error, "the AES library could not decipher");
        return std::nullopt;
    }
    if (EVP_DecryptFinal_ex(ctx.get(), data + len1, &len2) != 1) {
        SetCryptoError(error, "padding is invalid after decipherment");
        return std::nullopt;
    }
    buffer->resize(static_cast<size_t>(len1 + len2));
    return buffer;
}

}  // namespace engine

#undef TOV_BASE64_SSSE3
