// The cached copies' cipher: any text deciphers to a text or to a failure with a reason, and
// whatever is enciphered deciphers to itself. Input: a cipher text (Base64) or a plain text.
#include <string>

#include "FuzzWorld.h"
#include "data/SerializeManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietWorld();
    const std::string_view text = fuzz::Bytes(data, size);
    std::string why;
    auto plain = SerializeManager::D128(text, &why);
    if (!plain && why.empty()) __builtin_trap();  // a failure always says why
    (void)SerializeManager::E256(text, nullptr);
    const std::string cipher = SerializeManager::E128(text);
    auto back = SerializeManager::D128(cipher);
    if (!back || *back != text) __builtin_trap();
    return 0;
}
