// Reading battle JSON the way the battle's wire format asks: a value is printed and its text
// parsed, so an integer field takes only a JSON number printed as plain decimal digits, a
// boolean only true or false. A missing required key or a value of the wrong kind throws
// BattleDecodeError, which the public decoders turn into an error result; it never leaves them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/SocketJSONObject.h"

namespace BattleCommon {

class BattleDecodeError : public std::runtime_error {
public:
    explicit BattleDecodeError(const std::string& what) : std::runtime_error(what) {}
};

namespace BattleJson {

using Json = SocketJSONObject;
using JsonPtr = SocketJSONObject::Ptr;

// The object's member; throws when this is not an object or the key is absent.
const Json& Required(const Json& obj, std::string_view key);
// The member, or null when absent (throws when obj is not an object).
JsonPtr Optional(const Json& obj, std::string_view key);
const Json& RequiredArray(const Json& obj, std::string_view key);

int32_t ToInt(const Json& value, std::string_view what);
int64_t ToLong(const Json& value, std::string_view what);
bool ToBool(const Json& value, std::string_view what);
float ToFloat(const Json& value, std::string_view what);
double ToDouble(const Json& value, std::string_view what);

inline int32_t ReadInt(const Json& obj, std::string_view key) {
    return ToInt(Required(obj, key), key);
}
inline int64_t ReadLong(const Json& obj, std::string_view key) {
    return ToLong(Required(obj, key), key);
}
inline bool ReadBool(const Json& obj, std::string_view key) {
    return ToBool(Required(obj, key), key);
}
inline float ReadFloat(const Json& obj, std::string_view key) {
    return ToFloat(Required(obj, key), key);
}

template <class E>
E ReadEnum(const Json& obj, std::string_view key) {
    return static_cast<E>(ReadInt(obj, key));
}

// A JSON string's text (the value must be a STRING).
std::string ReadString(const Json& obj, std::string_view key);

// A new message (or action) of the kind, its envelope (or base keys) read from the object:
// the first step of every kind's reader.
template <class Kind, class Codec>
std::shared_ptr<Kind> NewWithEnvelope(const Json& json, const Codec& codec) {
    auto kind = std::make_shared<Kind>();
    kind->SetDataToJson(json, codec);
    return kind;
}

}  // namespace BattleJson
}  // namespace BattleCommon
