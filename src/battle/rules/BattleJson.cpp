/*
 * Reads typed values out of parsed JSON and turns each missing field, wrong type or malformed
 * number it detects into a BattleDecodeError naming the field. Required, Optional and
 * RequiredArray fetch fields, and the To functions convert a value already fetched.
 */
#include "battle/rules/BattleJson.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace BattleCommon::BattleJson {

namespace {

[[noreturn]] void Fail(std::string_view what, std::string_view problem) {
    throw BattleDecodeError(std::string(what) + ": " + std::string(problem));
}

// Takes the exact integer of a JSON number when there is one and otherwise parses the value's
// text.
template <class T>
T ParseInteger(const Json& value, std::string_view what) {
    if (value.IsNumber()) {
        if (auto exact = value.ExactInteger()) {
            // Checked before narrowing: 3000000000 would not survive the cast to int32_t.
            if (*exact < std::numeric_limits<T>::min() || *exact > std::numeric_limits<T>::max())
                Fail(what, "integer out of range");
            return static_cast<T>(*exact);
        }
    }
    const std::string text = value.ToString();
    T result{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
    // from_chars stops at the first character it cannot use, so the end check refuses "12a" and
    // "4.5". Overflowing text fails through ec.
    if (ec != std::errc() || end != text.data() + text.size()) Fail(what, "not an integer: " + text);
    return result;
}

}  // namespace

// The returned reference owns nothing, so obj must outlive its use.
const Json& Required(const Json& obj, std::string_view key) {
    if (!obj.IsObject()) Fail(key, "the holder is not an object");
    const JsonPtr field = obj.GetField(key);
    if (!field) Fail(key, "missing");
    return *field;
}

// A missing key gives null, but a holder that is not an object still throws.
JsonPtr Optional(const Json& obj, std::string_view key) {
    if (!obj.IsObject()) Fail(key, "the holder is not an object");
    return obj.GetField(key);
}

const Json& RequiredArray(const Json& obj, std::string_view key) {
    const Json& value = Required(obj, key);
    if (!value.IsArray()) Fail(key, "not an array");
    return value;
}

int32_t ToInt(const Json& value, std::string_view what) {
    return ParseInteger<int32_t>(value, what);
}
int64_t ToLong(const Json& value, std::string_view what) {
    return ParseInteger<int64_t>(value, what);
}

bool ToBool(const Json& value, std::string_view what) {
    if (value.IsBool()) return value.b();
    const std::string text = value.ToString();
    if (text == "true") return true;
    if (text == "false") return false;
    Fail(what, "not a boolean: " + text);
}

float ToFloat(const Json& value, std::string_view what) {
    const std::string text = value.ToString();
    float result = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
    // from_chars accepts "inf" and "nan", hence the isfinite test.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(result))
        Fail(what, "not a number: " + text);
    return result;
}

// Follows ToFloat with a wider range: "1e39" is refused there but accepted here.
double ToDouble(const Json& value, std::string_view what) {
    const std::string text = value.ToString();
    double result = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(result))
        Fail(what, "not a number: " + text);
    return result;
}

// Unlike the number readers, this converts nothing: a JSON number is refused.
std::string ReadString(const Json& obj, std::string_view key) {
    const Json& value = Required(obj, key);
    if (!value.IsString()) Fail(key, "not a string");
    return std::string(value.str());
}

}  // namespace BattleCommon::BattleJson
