// The published algorithms the game's data pipeline rests on: AES in ECB mode with PKCS#7
// padding, MD5, and Base64 (RFC 4648, standard alphabet, padded, no line breaks). Stateless;
// every call makes its own cipher context, so any thread may call at once.
//
// Input from outside (cipher text, Base64 text) that cannot be read is answered with an empty
// result and a reason, never an exception. A wrong key length is a programming error.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

class Crypto {
public:
    // The bytes of a text, unchanged (UTF-8 stays UTF-8).
    static std::span<const uint8_t> AsBytes(std::string_view text) {
        return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
    }
    static std::string ToText(std::span<const uint8_t> bytes) {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }

    // AES-128 (16-byte key) or AES-256 (32-byte key), ECB, PKCS#7: a whole padding block is
    // added when the length is already a multiple of 16. Deterministic.
    static Bytes AesEcbEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> plain);
    // Empty with a reason in *error when the length is not a positive multiple of 16 or the
    // padding is not valid after decipherment (wrong key, damaged data).
    static std::optional<Bytes> AesEcbDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> cipher,
                                              std::string* error = nullptr);

    static std::array<uint8_t, 16> Md5(std::span<const uint8_t> data);
    // 32 lower-case hexadecimal digits.
    static std::string Md5Hex(std::span<const uint8_t> data);

    static std::string Base64Encode(std::span<const uint8_t> data);
    // Accepts what .NET's Convert.FromBase64String accepts: the standard alphabet in groups of
    // four with at most two '=' at the end, blanks, tabs and line breaks anywhere ignored.
    static std::optional<Bytes> Base64Decode(std::string_view text, std::string* error = nullptr);
    // Base64 text of AES-ECB cipher text, deciphered: Base64Decode then AesEcbDecrypt, with the
    // same errors, in one buffer.
    static std::optional<std::string> AesEcbDecryptBase64(std::span<const uint8_t> key,
                                                          std::string_view base64,
                                                          std::string* error = nullptr);
};

}  // namespace engine
