/*
 * Enciphers and deciphers text with AES-ECB carried as Base64, and turns gzip data into UTF-8
 * text. Each cipher call copies the key text it needs under a mutex and then works on that copy,
 * so a key change reaches only the calls that fetch the key after it. The 128-bit operations take
 * the first 16 characters of a key, the 256-bit pair all 32. The gzip half shares nothing with the
 * cipher: it unpacks, looks for a byte-order mark and converts by what it finds.
 */
#include "data/SerializeManager.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "diagnostics/Debug.h"
#include "engine/device/Crypto.h"
#include "engine/device/Gzip.h"

namespace {

// Development values only; a deployment sets its own through ConfigureKeys.
constexpr std::string_view kDevelopmentKey = "48151623420815162342481516234208";
constexpr std::string_view kDevelopmentLocalKey = "27182818284590452353602874713526";

// One mutex guards both texts, so ConfigureKeys and ResetKeysForTests change them as a pair.
struct KeyState {
    std::mutex mutex;
    std::string key{kDevelopmentKey};
    std::string localKey{kDevelopmentLocalKey};
};

// A function-local static is built at the first call, once even when threads race for it, so it
// does not depend on the initialisation order of other globals.
KeyState& Keys() {
    static KeyState state;
    return state;
}

bool IsKeyText(std::string_view text) {
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Returns a copy made while the lock is held; a reference would let a concurrent ConfigureKeys
// change the text in the middle of a cipher call.
std::string KeyText(bool local) {
    KeyState& k = Keys();
    std::lock_guard lock(k.mutex);
    return local ? k.localKey : k.key;
}

// The first 16 bytes of the key text, zero-filled when shorter.
std::array<uint8_t, 16> Key128(const std::string& text) {
    // The key bytes are the character codes of the digits, not their numeric values: '1' becomes
    // 0x31.
    std::array<uint8_t, 16> key{};
    std::copy_n(text.begin(), std::min<size_t>(text.size(), 16), key.begin());
    return key;
}

std::string Encrypt(std::span<const uint8_t> key, std::string_view text) {
    return engine::Crypto::Base64Encode(engine::Crypto::AesEcbEncrypt(key, engine::Crypto::AsBytes(text)));
}

std::optional<std::string> Decrypt(std::span<const uint8_t> key, std::string_view text, std::string* error) {
    return engine::Crypto::AesEcbDecryptBase64(key, text, error);
}

}  // namespace

bool SerializeManager::ConfigureKeys(std::string_view key, std::string_view localKey) {
    // Both texts are checked before either is stored, so a bad second key cannot leave the first
    // one replaced.
    if (!IsKeyText(key) || !IsKeyText(localKey)) {
        Debug::LogError("SerializeManager: a cipher key must be 32 decimal digits; the keys are unchanged");
        return false;
    }
    KeyState& k = Keys();
    std::lock_guard lock(k.mutex);
    k.key = std::string(key);
    k.localKey = std::string(localKey);
    return true;
}

void SerializeManager::ResetKeysForTests() {
    KeyState& k = Keys();
    std::lock_guard lock(k.mutex);
    k.key = std::string(kDevelopmentKey);
    k.localKey = std::string(kDevelopmentLocalKey);
}

std::string SerializeManager::E128(std::string_view textToEncrypt) {
    return Encrypt(Key128(KeyText(false)), textToEncrypt);
}

std::optional<std::string> SerializeManager::D128(std::string_view textToDecrypt, std::string* error) {
    return Decrypt(Key128(KeyText(false)), textToDecrypt, error);
}

std::string SerializeManager::InitE128(std::string_view textToEncrypt) {
    return Encrypt(Key128(KeyText(true)), textToEncrypt);
}

std::optional<std::string> SerializeManager::InitD128(std::string_view textToDecrypt, std::string* error) {
    return Decrypt(Key128(KeyText(true)), textToDecrypt, error);
}

std::optional<std::string> SerializeManager::E256(std::string_view toDecrypt, std::string* error) {
    // Held in a local so that the bytes behind the key span live until Decrypt returns.
    std::string key = KeyText(false);
    return Decrypt(engine::Crypto::AsBytes(key), toDecrypt, error);
}

std::string SerializeManager::D256(std::string_view toEncrypt) {
    std::string key = KeyText(false);
    return Encrypt(engine::Crypto::AsBytes(key), toEncrypt);
}

// ---- GZipReader ---------------------------------------------------------------------------------

namespace {

// Appends one code point as one to four UTF-8 bytes. U+20AC takes the three-byte branch: 0xE0 |
// 0x2, 0x80 | 0x02 and 0x80 | 0x2C give E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
    // Surrogates and values past the Unicode range have no UTF-8 form; they become U+FFFD, so
    // malformed input still yields valid UTF-8.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string FromUtf16(std::span<const uint8_t> b, bool bigEndian) {
    std::string out;
    auto unit = [&](size_t i) -> uint32_t {
        return bigEndian ? (uint32_t{b[i]} << 8) | b[i + 1] : (uint32_t{b[i + 1]} << 8) | b[i];
    };
    for (size_t i = 0; i + 1 < b.size(); i += 2) {
        uint32_t u = unit(i);
        // The size test makes sure the second unit is whole before it is read. A high surrogate
        // without its low half falls through to AppendUtf8 and comes out as U+FFFD.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < b.size()) {
            uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600. The extra step of 2 then skips the low half.
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, u);
    }
    // A leftover odd byte is marked with one U+FFFD instead of being dropped silently.
    if (b.size() % 2) AppendUtf8(out, 0xFFFD);
    return out;
}

std::string FromUtf32(std::span<const uint8_t> b, bool bigEndian) {
    std::string out;
    for (size_t i = 0; i + 3 < b.size(); i += 4) {
        uint32_t cp =
            bigEndian
                ? (uint32_t{b[i]} << 24) | (uint32_t{b[i + 1]} << 16) | (uint32_t{b[i + 2]} << 8) | b[i + 3]
                : (uint32_t{b[i + 3]} << 24) | (uint32_t{b[i + 2]} << 16) | (uint32_t{b[i + 1]} << 8) | b[i];
        AppendUtf8(out, cp);
    }
    // One to three leftover bytes give a single U+FFFD together.
    if (b.size() % 4) AppendUtf8(out, 0xFFFD);
    return out;
}

bool StartsWith(std::span<const uint8_t> b, std::initializer_list<uint8_t> mark) {
    return b.size() >= mark.size() && std::equal(mark.begin(), mark.end(), b.begin());
}

}  // namespace

std::optional<std::string> GZipReader::DecompressGZipString(std::span<const uint8_t> src,
                                                            std::string* error) {
    // The output limit makes a stream that unpacks to more than kDefaultMaxOutput fail instead of
    // growing without bound.
    auto bytes = engine::Gzip::Decompress(src, engine::Gzip::kDefaultMaxOutput, error);
    if (!bytes) return std::nullopt;
    std::span<const uint8_t> b(*bytes);
    // The byte-order marks a text reader recognises, longest first.
    if (StartsWith(b, {0x00, 0x00, 0xFE, 0xFF})) return FromUtf32(b.subspan(4), true);
    // Must come before the FF FE test below, because this mark begins with the same two bytes and
    // would otherwise be read as UTF-16 followed by a zero character.
    if (StartsWith(b, {0xFF, 0xFE, 0x00, 0x00})) return FromUtf32(b.subspan(4), false);
    if (StartsWith(b, {0xEF, 0xBB, 0xBF})) return engine::Crypto::ToText(b.subspan(3));
    if (StartsWith(b, {0xFE, 0xFF})) return FromUtf16(b.subspan(2), true);
    if (StartsWith(b, {0xFF, 0xFE})) return FromUtf16(b.subspan(2), false);
    // Without a mark the bytes are taken as text unchanged, with no check that they are valid
    // UTF-8.
    return engine::Crypto::ToText(b);
}

// Either stage can fail, and both report through the same error pointer; the explicit span selects
// the byte overload.
std::optional<std::string> GZipReader::DecompressGZipString(std::string_view base64, std::string* error) {
    auto bytes = engine::Crypto::Base64Decode(base64, error);
    if (!bytes) return std::nullopt;
    return DecompressGZipString(std::span<const uint8_t>(*bytes), error);
}
