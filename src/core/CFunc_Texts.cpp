// Time and number texts of CFunc: the clock, server times to local dates and numbers to the
// texts the screens show (the durations and dates in the player's language are
// data/CFunc_Localized.cpp, beside the text table they read).
#include <time.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "base/CSharpMath.h"
#include "base/CsFormat.h"
#include "base/SocketJSONObject.h"
#include "core/CFunc.h"
#include "diagnostics/Debug.h"

std::function<int64_t()> CFunc::UnixMillisNowSource;
std::function<int64_t(int64_t)> CFunc::LocalOffsetSource;

namespace {

using base::DateTime;
using base::TimeSpan;

int64_t EpochTicks() {
    return DateTime::UnixEpoch().Ticks();
}

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

int64_t UnixSecondsOf(DateTime t) {
    return FloorDiv(t.Ticks() - EpochTicks(), TimeSpan::TicksPerSecond);
}

int64_t OffsetAt(int64_t unixSeconds) {
    if (CFunc::LocalOffsetSource) return CFunc::LocalOffsetSource(unixSeconds);
    time_t t = static_cast<time_t>(unixSeconds);
    struct tm local {};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

std::string TextOf(const SocketJSONObject::Ptr& v) {
    if (!v) return {};
    if (v->IsString()) return std::string(v->str());
    return v->ToString();
}

std::string Group(std::string_view digits) {
    std::string out;
    size_t first = digits.size() % 3;
    out.append(digits.substr(0, first));
    for (size_t i = first; i < digits.size(); i += 3) {
        if (!out.empty()) out.push_back(',');
        out.append(digits.substr(i, 3));
    }
    return out;
}

}  // namespace

// ---- the clock ----------------------------------------------------------------------------------

DateTime CFunc::UtcNow() {
    int64_t ms = UnixMillisNowSource ? UnixMillisNowSource()
                                     : std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::system_clock::now().time_since_epoch())
                                           .count();
    return DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(ms));
}

DateTime CFunc::Now() {
    return ToLocalTime(UtcNow());
}

DateTime CFunc::ToLocalTime(DateTime utc) {
    return utc.AddTicks(OffsetAt(UnixSecondsOf(utc)) * TimeSpan::TicksPerSecond);
}

DateTime CFunc::ToUniversalTime(DateTime local) {
    // The offset at the guess, then at the answer, so a date near a zone change lands right.
    DateTime guess = local.AddTicks(-OffsetAt(UnixSecondsOf(local)) * TimeSpan::TicksPerSecond);
    return local.AddTicks(-OffsetAt(UnixSecondsOf(guess)) * TimeSpan::TicksPerSecond);
}

// ---- dates from the server ----------------------------------------------------------------------

DateTime CFunc::FromTimestamp(int64_t timestamp) {
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(timestamp));
}

DateTime CFunc::GetDateTime_UTC(int64_t time) {
    return ToLocalTime(DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(time)));
}

DateTime CFunc::GetDateTime_UTC2(int64_t time) {
    return ToLocalTime(DateTime::UnixEpoch().AddTicks(time));
}

DateTime CFunc::FromTimeMilliSeconds(int64_t milliSeconds) {
    return GetDateTime_UTC(milliSeconds);
}

DateTime CFunc::FromTimeMilliSeconds(const SocketJSONObject::Ptr& field, std::string_view key) {
    if (!field || !field->HasField(key)) {
        Debug::LogWarning("[FromTimeMilliSeconds] none key, key : " + std::string(key));
        return Now();
    }
    std::string text = TextOf(field->GetField(key));
    auto ms = base::CsFormat::ParseInt64(text);
    if (!ms) {
        Debug::LogError("[FromTimeMilliSeconds] not a time, key : " + std::string(key) + " value : " + text);
        return Now();
    }
    return GetDateTime_UTC(*ms);
}

DateTime CFunc::GetDateTime(const SocketJSONObject::Ptr& data) {
    auto holder = SocketJSONObject::obj();
    holder->AddField("date", data ? data : SocketJSONObject::nullJO());
    if (auto date = holder->GetFieldDateTime("date")) return *date;
    Debug::LogError("GetDateTime : not a date : " + TextOf(data));
    return DateTime::MinValue();
}

DateTime CFunc::GetRemainTime(const SocketJSONObject::Ptr& data) {
    std::string text = data ? TextOf(data->GetField("remainTime")) : std::string();
    auto seconds = base::CsFormat::ParseInt64(text);
    if (!seconds) {
        Debug::LogError("GetRemainTime : remainTime is not a number : " + text);
        return Now();
    }
    return Now().AddSeconds(static_cast<double>(*seconds));
}

int64_t CFunc::DateTime_Millisecond(DateTime dateTime) {
    return (ToUniversalTime(dateTime).Ticks() - EpochTicks()) / TimeSpan::TicksPerMillisecond;
}

DateTime CFunc::GetTomorrow() {
    return Now().Date().AddDays(1.0);
}

bool CFunc::Time_96BeforeTime(int64_t _Time) {
    if (_Time == std::numeric_limits<int64_t>::max()) return true;
    return (Now() - GetDateTime_UTC(_Time)).TotalHours() <= 96.0;
}

double CFunc::RemainTimeValuePerMonth(DateTime remainTime) {
    return (31.0 * 86400.0) / (Now() - remainTime).TotalSeconds();
}

// ---- numbers ------------------------------------------------------------------------------------

std::string CFunc::T(int64_t n, bool IsSymbol) {
    std::string digits = base::CsFormat::ToString(n);
    std::string sign;
    if (!digits.empty() && digits[0] == '-') {
        sign = "-";
        digits.erase(0, 1);
    }
    if (IsSymbol && digits.size() > 6) {
        digits.resize(digits.size() - 3);
        return SetString(sign, Group(digits), "K");
    }
    return SetString(sign, Group(digits));
}

std::string CFunc::T(std::string_view n) {
    return SetString(Group(n));
}

int32_t CFunc::IntMaxValue(std::string_view count) {
    auto v = base::CsFormat::ParseInt64(count);
    if (!v || *v < std::numeric_limits<int32_t>::min()) {
        Debug::LogError("long Parse Error : " + std::string(count));
        return 0;
    }
    if (*v > 2147483646) return 2147483646;
    return static_cast<int32_t>(*v);
}

int32_t CFunc::FloorToInt(double d) {
    return base::CastToInt32(std::floor(d));
}

double CFunc::FloatToDouble(float f) {
    std::string text = base::CsFormat::ToString(f, "G7");
    return base::CsFormat::ParseDouble(text).value_or(static_cast<double>(f));
}
