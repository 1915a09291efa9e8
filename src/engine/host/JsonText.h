// Conversions between program text and the escaped form in which JSON values keep strings
// (SocketJSONObject holds strings escaped). Stateless; any thread may call.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class JsonText {
public:
    // The characters of an escaped JSON string body (without its quotes), decoded to UTF-8:
    // the two-character escapes and \uXXXX, surrogate pairs joined. Empty when the body is not
    // well formed (a lone backslash, a bad \u escape, a raw control character); a lone
    // surrogate becomes U+FFFD, as the platform's JSON reader does.
    static std::optional<std::string> Unescape(std::string_view escaped);
    // The escaped body of a UTF-8 text: quote, backslash and control characters escaped.
    static std::string Escape(std::string_view text);
};

}  // namespace engine
