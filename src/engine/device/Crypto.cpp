#include "engine/device/Crypto.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <memory>

#include "engine/Log.h"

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

void SetError(std::string* error, std::string_view text) {
    if (error) *error = std::string(text);
}

// -1 for a character outside the standard alphabet.
int Base64Value(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsBase64Blank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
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
        SetError(error, "cipher text length is not a positive multiple of 16");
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
        SetError(error, "the AES library could not decipher");
        return std::nullopt;
    }
    if (EVP_DecryptFinal_ex(ctx.get(), out.data() + len1, &len2) != 1) {
        SetError(error, "padding is invalid after decipherment");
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
    // Collect the significant characters first: blanks may sit anywhere.
    std::string chars;
    chars.reserve(text.size());
    for (unsigned char c : text) {
        if (!IsBase64Blank(c)) chars.push_back(static_cast<char>(c));
    }
    if (chars.size() % 4 != 0) {
        SetError(error, "Base64 length is not a multiple of 4");
        return std::nullopt;
    }
    size_t padding = 0;
    while (padding < chars.size() && padding < 3 && chars[chars.size() - 1 - padding] == '=') ++padding;
    if (padding > 2) {
        SetError(error, "Base64 text has more than two padding characters");
        return std::nullopt;
    }
    Bytes out;
    out.reserve(chars.size() / 4 * 3);
    size_t significant = chars.size() - padding;
    uint32_t acc = 0;
    int bits = 0;
    for (size_t i = 0; i < significant; ++i) {
        int v = Base64Value(static_cast<unsigned char>(chars[i]));
        if (v < 0) {
            SetError(error, "Base64 text holds a character outside its alphabet");
            return std::nullopt;
        }
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((acc >> bits) & 0xff));
        }
    }
    return out;
}

}  // namespace engine
