// RecordFields: how every server record (the player state's and the table deltas' targets) reads its keys.
//
// A record lists its keys once, each with the key's exact spelling, how the value is read and
// what happens when the key is absent:
//
//     ReadFields(data, deck,
//                Req("id", &UserDeckSlot::ID),
//                Req("name", &UserDeckSlot::Name),
//                Opt("lastUse", &UserUnitDeckSlotInfo::lastUse),        // absent: unchanged
//                OptOr("guildMarkIcon", &User::guildMark, 1));          // absent: 1
//
// The reading form follows the member's type unless a form is named (Req<Form::Lenient>(...)):
// - int32_t and enumerations: the member's printed text parsed as a decimal 32-bit integer, so
//   the value must be a JSON number (a quoted "5" fails); int64_t the same at 64 bits.
// - Form::Lenient: SocketJSONObject::GetFieldInt with the default (absent or not a number).
// - Form::FreeAmount: the printed text as a 64-bit integer capped at 2147483646; a text that is
//   no integer logs "long Parse Error : " and the text and reads 0 (free amounts of currencies
//   and items).
// - std::string: the text of a string value (other kinds read as the empty text).
// - bool: a JSON true or false (the printed text parsed as a bool).
// - base::DateTime: a string's text read as a date and time; JSON null reads the earliest date.
// - float and double: the printed number parsed in the invariant culture.
//
// A required key that is absent, or a value that does not read, throws RecordParseError naming
// the key; no partial record is handed out, because the factories build into a local record
// and return it only at the end. Reply handlers catch the error at their boundary.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/CsDateTime.h"
#include "base/SocketJSONObject.h"

namespace qoDB {

class RecordParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using JsonPtr = SocketJSONObject::Ptr;

// A value that a factory treats as "no data": a missing member or a JSON null.
inline bool IsAbsent(const JsonPtr& data) {
    return !data || data->IsNull();
}

namespace RecordFields {

enum class Form { Auto, Lenient, FreeAmount };

// ---- single values (the key names the member, for the error text) ---------------------------

// The member itself; RecordParseError when it is absent (or data is no object).
const SocketJSONObject& Member(const SocketJSONObject& data, std::string_view key);

int32_t IntOf(const SocketJSONObject& value, std::string_view key);
int64_t LongOf(const SocketJSONObject& value, std::string_view key);
bool BoolOf(const SocketJSONObject& value, std::string_view key);
float FloatOf(const SocketJSONObject& value, std::string_view key);
double DoubleOf(const SocketJSONObject& value, std::string_view key);
std::string TextOf(const SocketJSONObject& value);
base::DateTime DateTimeOf(const SocketJSONObject& value, std::string_view key);
// CFunc.IntMaxValue of a printed value.
int32_t IntMaxValue(std::string_view text);

inline int32_t Int(const SocketJSONObject& data, std::string_view key) {
    return IntOf(Member(data, key), key);
}
inline int64_t Long(const SocketJSONObject& data, std::string_view key) {
    return LongOf(Member(data, key), key);
}
inline bool Bool(const SocketJSONObject& data, std::string_view key) {
    return BoolOf(Member(data, key), key);
}
inline float Float(const SocketJSONObject& data, std::string_view key) {
    return FloatOf(Member(data, key), key);
}
inline double Double(const SocketJSONObject& data, std::string_view key) {
    return DoubleOf(Member(data, key), key);
}
inline std::string Text(const SocketJSONObject& data, std::string_view key) {
    return TextOf(Member(data, key));
}
inline base::DateTime DateTime(const SocketJSONObject& data, std::string_view key) {
    return DateTimeOf(Member(data, key), key);
}
inline int32_t FreeAmount(const SocketJSONObject& data, std::string_view key) {
    return IntMaxValue(Member(data, key).ToString());
}

// ---- the declarative list --------------------------------------------------------------------

enum class Presence { Required, Optional, OptionalOr };

template <Form F, class R, class M>
struct FieldRule {
    std::string_view key;
    M R::*member;
    Presence presence;
    M fallback{};
};

template <Form F, class M>
M ReadValue(const SocketJSONObject& data, const SocketJSONObject& value, std::string_view key) {
    (void)data;
    if constexpr (F == Form::FreeAmount) {
        static_assert(std::is_same_v<M, int32_t>, "FreeAmount reads a 32-bit integer");
        return IntMaxValue(value.ToString());
    } else if constexpr (std::is_enum_v<M>) {
        return static_cast<M>(IntOf(value, key));
    } else if constexpr (std::is_same_v<M, int32_t>) {
        return IntOf(value, key);
    } else if constexpr (std::is_same_v<M, int64_t>) {
        return LongOf(value, key);
    } else if constexpr (std::is_same_v<M, bool>) {
        return BoolOf(value, key);
    } else if constexpr (std::is_same_v<M, float>) {
        return FloatOf(value, key);
    } else if constexpr (std::is_same_v<M, double>) {
        return DoubleOf(value, key);
    } else if constexpr (std::is_same_v<M, std::string>) {
        return TextOf(value);
    } else if constexpr (std::is_same_v<M, base::DateTime>) {
        return DateTimeOf(value, key);
    } else {
        static_assert(sizeof(M) == 0, "no reading form for this member type");
    }
}

template <Form F, class R, class M>
void Apply(const SocketJSONObject& data, R& record, const FieldRule<F, R, M>& rule) {
    if constexpr (F == Form::Lenient) {
        record.*rule.member = data.GetFieldInt(rule.key, rule.fallback);
        return;
    }
    JsonPtr value = data.GetField(rule.key);
    if (!value) {
        if (rule.presence == Presence::Required)
            throw RecordParseError("missing key \"" + std::string(rule.key) + "\"");
        if (rule.presence == Presence::OptionalOr) record.*rule.member = rule.fallback;
        return;
    }
    record.*rule.member = ReadValue<F, M>(data, *value, rule.key);
}

// Required: absent fails (a Lenient field reads its default instead, as GetFieldInt does).
template <Form F = Form::Auto, class R, class M>
constexpr FieldRule<F, R, M> Req(std::string_view key, M R::*member) {
    return {key, member, Presence::Required, M{}};
}
// Read only when present; absent leaves the member as it is.
template <Form F = Form::Auto, class R, class M>
constexpr FieldRule<F, R, M> Opt(std::string_view key, M R::*member) {
    return {key, member, Presence::Optional, M{}};
}
// Read when present; absent stores the fallback.
template <Form F = Form::Auto, class R, class M, class D>
constexpr FieldRule<F, R, M> OptOr(std::string_view key, M R::*member, D fallback) {
    return {key, member, Presence::OptionalOr, static_cast<M>(fallback)};
}
// GetFieldInt with a default (never fails).
template <class R>
constexpr FieldRule<Form::Lenient, R, int32_t> Lenient(std::string_view key, int32_t R::*member,
                                                       int32_t fallback = 0) {
    return {key, member, Presence::Required, fallback};
}

// Reads the fields in the order given; data must be an object for required keys to be found.
template <class R, class... Rules>
void ReadFields(const SocketJSONObject& data, R& record, const Rules&... rules) {
    (Apply(data, record, rules), ...);
}

}  // namespace RecordFields
}  // namespace qoDB
