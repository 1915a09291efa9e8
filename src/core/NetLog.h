// Text of network payloads for log lines, with secret values replaced.
//
// A member is secret when its key is "sessionId", "userToken", "accessToken", "token" or
// "purchaseToken", or ends in "Token" or "Secret". Its value, whatever its kind, prints as
// "***"; members are searched at every depth, inside arrays too. Everything else prints as the
// JSON value prints itself, so a log line shows the payload exactly as sent except the secrets.
#pragma once

#include <string>
#include <string_view>

#include "base/SocketJSONObject.h"

class NetLog {
public:
    static constexpr std::string_view Mask = "***";

    static bool IsSecretKey(std::string_view key);
    // The compact print of value with secrets masked; "null" for a null pointer.
    static std::string Redacted(const SocketJSONObject& value);
    static std::string Redacted(const SocketJSONObject::Ptr& value);
    // The same for JSON text (parsed first; text that is no JSON prints as the parser reads it).
    static std::string RedactedText(std::string_view json);
};
