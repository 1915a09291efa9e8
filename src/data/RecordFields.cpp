/*
 * Reads single JSON values as typed C++ values and turns anything unreadable into a
 * RecordParseError that names the key. The readers that take a key share one failure path, Fail,
 * which adds the printed value to the message. Numbers go through the value's printed text and the
 * CsFormat parsers, with a shortcut for exact integers. TextOf and IntMaxValue do not use Fail:
 * they answer unfit input with an empty text or 0.
 */
#include "data/RecordFields.h"

#include <limits>

#include "base/CsFormat.h"
#include "diagnostics/Debug.h"

namespace qoDB::RecordFields {

namespace {

[[noreturn]] void Fail(std::string_view key, std::string_view what, const SocketJSONObject& value) {
    throw RecordParseError("key \"" + std::string(key) + "\": " + std::string(what) + ", got " +
                           value.ToString());
}

}  // namespace

// The reference outlives the local pointer, so it may be used only while data still holds the
// member.
const SocketJSONObject& Member(const SocketJSONObject& data, std::string_view key) {
    JsonPtr value = data.GetField(key);
    if (!value) throw RecordParseError("missing key \"" + std::string(key) + "\"");
    return *value;
}

int32_t IntOf(const SocketJSONObject& value, std::string_view key) {
    // An integral number prints as its digits: take them without the text round trip.
    if (value.IsNumber()) {
        if (auto exact = value.ExactInteger()) {
            // The range is checked before the cast: 2147483648 is an exact integer but fails here
            // instead of wrapping to a negative number.
            if (*exact < std::numeric_limits<int32_t>::min() || *exact > std::numeric_limits<int32_t>::max())
                Fail(key, "not a 32-bit integer", value);
            return static_cast<int32_t>(*exact);
        }
    }
    auto parsed = base::CsFormat::ParseInt32(value.ToString());
    if (!parsed) Fail(key, "not a 32-bit integer", value);
    return *parsed;
}

int64_t LongOf(const SocketJSONObject& value, std::string_view key) {
    if (value.IsNumber()) {
        if (auto exact = value.ExactInteger()) return *exact;
    }
    auto parsed = base::CsFormat::ParseInt64(value.ToString());
    if (!parsed) Fail(key, "not a 64-bit integer", value);
    return *parsed;
}

bool BoolOf(const SocketJSONObject& value, std::string_view key) {
    if (!value.IsBool()) Fail(key, "not true or false", value);
    return value.b();
}

float FloatOf(const SocketJSONObject& value, std::string_view key) {
    auto parsed = base::CsFormat::ParseFloat(value.ToString());
    if (!parsed) Fail(key, "not a number", value);
    return *parsed;
}

double DoubleOf(const SocketJSONObject& value, std::string_view key) {
    auto parsed = base::CsFormat::ParseDouble(value.ToString());
    if (!parsed) Fail(key, "not a number", value);
    return *parsed;
}

std::string TextOf(const SocketJSONObject& value) {
    if (value.IsString() || value.type() == SocketJSONObject::Type::BAKED) return std::string(value.str());
    return {};
}

base::DateTime DateTimeOf(const SocketJSONObject& value, std::string_view key) {
    if (!value.IsString() && value.type() != SocketJSONObject::Type::BAKED) {
        // JSON null counts as the earliest date, while a number, bool, array or object fails.
        if (value.IsNull()) return base::DateTime::MinValue();
        Fail(key, "not a date and time", value);
    }
    // GetFieldDateTime reads the same text rules; a one-member holder reuses them.
    SocketJSONObject holder(SocketJSONObject::Type::OBJECT);
    holder.AddField("v", std::make_shared<SocketJSONObject>(value));
    auto date = holder.GetFieldDateTime("v");
    if (!date) Fail(key, "not a date and time", value);
    return *date;
}

int32_t IntMaxValue(std::string_view text) {
    constexpr int64_t kCap = 2147483646;
    if (auto wide = base::CsFormat::ParseInt64(text)) {
        // 3000000000 becomes 2147483646, and so does 2147483647, since the cap lies one below the
        // 32-bit maximum.
        if (*wide > kCap) return static_cast<int32_t>(kCap);
        // A value below the 32-bit minimum falls through to the log line and reads 0; only the
        // upper side is capped.
        if (*wide >= std::numeric_limits<int32_t>::min()) return static_cast<int32_t>(*wide);
    }
    Debug::LogError("long Parse Error : " + std::string(text));
    return 0;
}

}  // namespace qoDB::RecordFields
