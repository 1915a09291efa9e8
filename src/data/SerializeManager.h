// SerializeManager: the cipher of the table files' device copies. E128 turns a table's JSON text
// into Base64 of AES-128-ECB-PKCS7 under Key; D128 turns it back. E128 is deterministic, which
// the pipeline relies on to compare a stored copy with a fresh download.
//
// The keys (Key, LocalKey) are deployment settings: 32 decimal digits each, set once at
// start-up with ConfigureKeys before the first use; a development value serves until then.
// They never reach a log. Copies written under one Key cannot be read under another.
//
// Stateless otherwise: any thread may call the operations at once. Input that cannot be
// deciphered (not Base64, bad length or padding) gives nothing and a reason.
//
// GZipReader: gzip data to text (replays).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Component.h"

class SerializeManager : public engine::MonoBehaviour {
public:
    // Sets both keys; false (and the keys unchanged, with a line that names no value) unless
    // each is exactly 32 decimal digits.
    static bool ConfigureKeys(std::string_view key, std::string_view localKey);

    // Base64 of the AES-128 encipherment of the text's UTF-8 bytes, key from Key.
    static std::string E128(std::string_view textToEncrypt);
    static std::optional<std::string> D128(std::string_view textToDecrypt, std::string* error = nullptr);
    // The same under LocalKey.
    static std::string InitE128(std::string_view textToEncrypt);
    static std::optional<std::string> InitD128(std::string_view textToDecrypt, std::string* error = nullptr);
    // The 256-bit pair under all 32 bytes of Key. Mind the names: E256 deciphers, D256 enciphers.
    static std::optional<std::string> E256(std::string_view toDecrypt, std::string* error = nullptr);
    static std::string D256(std::string_view toEncrypt);

    // Start-up and exit hooks of the managers; nothing to do.
    static void Initialize() {}
    static void Delete() {}

    // Back to the development keys. Tests only.
    static void ResetKeysForTests();
};

class GZipReader {
public:
    // The decompressed bytes as text: UTF-8 (a UTF-8 byte-order mark is dropped), or UTF-16 or
    // UTF-32 when a byte-order mark at the start names one (converted to UTF-8). Nothing, with
    // a reason, for data that is not a whole gzip stream.
    static std::optional<std::string> DecompressGZipString(std::span<const uint8_t> src,
                                                           std::string* error = nullptr);
    // The same of the Base64 text of a gzip stream.
    static std::optional<std::string> DecompressGZipString(std::string_view base64,
                                                           std::string* error = nullptr);
};
