#include "core/NetLog.h"

#include <array>

namespace {

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool HasSecret(const SocketJSONObject& v, int depth) {
    if (depth > SocketJSONObject::MAX_DEPTH) return false;
    // Baked text is opaque here; the copy below parses it, so it is masked like the rest.
    if (v.type() == SocketJSONObject::Type::BAKED) return true;
    auto keys = v.keys();
    auto list = v.list();
    for (size_t i = 0; i < list.size(); ++i) {
        if (v.IsObject() && i < keys.size() && NetLog::IsSecretKey(keys[i])) return true;
        if (list[i] && HasSecret(*list[i], depth + 1)) return true;
    }
    return false;
}

void MaskSecrets(SocketJSONObject& v, int depth) {
    if (depth > SocketJSONObject::MAX_DEPTH) return;
    const bool object = v.IsObject();
    const auto keys = v.keys();
    const auto list = v.list();
    for (size_t i = 0; i < list.size(); ++i) {
        if (object && i < keys.size() && NetLog::IsSecretKey(keys[i])) {
            v.SetItem(static_cast<int>(i), SocketJSONObject::StringObject(NetLog::Mask));
        } else if (list[i]) {
            MaskSecrets(*list[i], depth + 1);
        }
    }
}

}  // namespace

bool NetLog::IsSecretKey(std::string_view key) {
    // The purchase records of the store and the server's purchase payload identify a payment.
    static constexpr std::array<std::string_view, 9> exact = {
        "sessionId",   "userToken",      "accessToken", "token",  "purchaseToken",
        "userPayload", "transasctionId", "payload",     "purchase_token"};
    for (auto k : exact) {
        if (key == k) return true;
    }
    return EndsWith(key, "Token") || EndsWith(key, "Secret");
}

std::string NetLog::Redacted(const SocketJSONObject& value) {
    if (!HasSecret(value, 0)) return value.Print();
    // Copy is a fresh tree, so masking it leaves the caller's value (and any value sharing its
    // children) alone.
    auto copy = value.Copy();
    MaskSecrets(*copy, 0);
    return copy->Print();
}

std::string NetLog::Redacted(const SocketJSONObject::Ptr& value) {
    return value ? Redacted(*value) : std::string("null");
}

std::string NetLog::RedactedText(std::string_view json) {
    return Redacted(*SocketJSONObject::Create(json));
}
