// Time and number texts of CFunc: server times to local dates, durations and numbers to the
// texts the screens show.
#include <time.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "base/CSharpMath.h"
#include "base/CsFormat.h"
#include "base/SocketJSONObject.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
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

// A format text filled with its numbers; a text that does not fit them (a damaged text table)
// is logged and shown as it stands rather than breaking the screen.
template <class... Args>
std::string Filled(std::string_view key, const std::string& format, const Args&... args) {
    try {
        return base::CsFormat::Format(format, args...);
    } catch (const base::FormatError& e) {
        Debug::LogError("The text of " + std::string(key) + " does not fit its values: " + e.what());
        return format;
    }
}

// A text of the text store.
template <class... Args>
std::string Loc(std::string_view key, const Args&... args) {
    return Filled(key, qoLocalization::Get(key), args...);
}

// A text read directly from the toolkit's dictionary (no trimming, no missing-key warning).
template <class... Args>
std::string Tk(std::string_view key, const Args&... args) {
    return Filled(key, TextStore::Lookup(key).value_or(std::string()), args...);
}

struct Parts {
    int32_t d = 0, h = 0, m = 0, s = 0;
};

// The split with its carry rule: a unit is carried only when strictly more than it remains.
Parts Split(int64_t t) {
    Parts p;
    int64_t r1 = t;
    if (t > 86400) {
        p.d = base::ClampToInt32(t / 86400);
        r1 = t % 86400;
    }
    int64_t r2 = r1;
    if (r1 > 3600) {
        p.h = base::ClampToInt32(r1 / 3600);
        r2 = r1 % 3600;
    }
    if (r2 > 60) {
        p.m = base::ClampToInt32(r2 / 60);
        p.s = base::ClampToInt32(r2 % 60);
    } else {
        p.s = base::ClampToInt32(r2);
    }
    return p;
}

Parts PartsOf(TimeSpan span) {
    return {span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
}

std::string TwoDigits(int64_t v) {
    return base::CsFormat::ToString(v, "00");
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

void CFunc::ConverTime(int64_t totalSecond, int32_t& days, int32_t& hours, int32_t& minutes,
                       int32_t& seconds) {
    Parts p = Split(totalSecond);
    days = p.d;
    hours = p.h;
    minutes = p.m;
    seconds = p.s;
}

// ---- durations as texts -------------------------------------------------------------------------

std::string CFunc::TimeString_BeforeTime(double dTime) {
    if (dTime >= 86400.0) return Tk("Lab_Time_ago_D", base::CastToInt64(dTime / 86400.0));
    if (dTime >= 3600.0) return Tk("Lab_Time_ago_H", base::CastToInt64(dTime / 3600.0));
    if (dTime >= 60.0) return Tk("Lab_Time_ago_M", base::CastToInt64(dTime / 60.0));
    return Tk("Lab_Time_ago_S", base::CastToInt64(dTime < 0.0 ? 0.0 : dTime));
}

std::string CFunc::TimeString_BeforeTime_NotAgo(double dTime) {
    if (dTime >= 86400.0) return Tk("Lab_Time_D", base::CastToInt64(dTime / 86400.0));
    if (dTime >= 3600.0) return Tk("Lab_Time_H", base::CastToInt64(dTime / 3600.0));
    if (dTime >= 60.0) return Tk("Lab_Time_M", base::CastToInt64(dTime / 60.0));
    return Tk("Lab_Time_S", base::CastToInt64(dTime < 0.0 ? 0.0 : dTime));
}

std::string CFunc::TimeString_BeforeTime(int32_t days, int32_t hours, int32_t min, int32_t sec) {
    if (days >= 1) return Tk("Lab_Time_ago_D", days);
    if (hours >= 1) return Tk("Lab_Time_ago_H", hours);
    if (min >= 1) return Tk("Lab_Time_ago_M", min);
    return Tk("Lab_Time_ago_S", sec < 0 ? 0 : sec);
}

std::string CFunc::TimeString_BeforeTime(DateTime dTime) {
    Parts p = PartsOf(Now() - dTime);
    return TimeString_BeforeTime(p.d, p.h, p.m, p.s);
}

std::string CFunc::TimeString_BeforeTime_ToEnd(DateTime dTime) {
    Parts p = PartsOf(dTime - Now());
    return TimeString_BeforeTime(p.d, p.h, p.m, p.s);
}

std::string CFunc::TimeString_RemainTime(DateTime dTime) {
    // A moment already past (an ad counter whose reset the server has not sent again yet, or none
    // at all) has nothing left, not a negative time.
    const TimeSpan left = dTime - Now();
    Parts p = PartsOf(left.Ticks() < 0 ? TimeSpan() : left);
    return Loc("Lab_Remaining_Time", TimeString_TotalSecondWithougSesconds(p.d, p.h, p.m, p.s));
}

std::string CFunc::TimeString_TotalSecondWithougSesconds(int32_t days, int32_t hours, int32_t minutes,
                                                         int32_t seconds) {
    (void)seconds;
    if (days >= 1) return Loc("Lab_Time_DH", days, hours);
    if (hours >= 1) return Loc("Lab_Time_HM", hours, minutes);
    return Loc("Lab_Time_M", minutes);
}

std::string CFunc::TimeString_TotalSecond(int32_t days, int32_t hours, int32_t minutes, int32_t seconds) {
    if (days >= 1) return hours != 0 ? Loc("Lab_Time_DH", days, hours) : Loc("Lab_Time_D", days);
    if (hours >= 1) return minutes != 0 ? Loc("Lab_Time_HM", hours, minutes) : Loc("Lab_Time_H", hours);
    if (minutes >= 1) return seconds != 0 ? Loc("Lab_Time_MS", minutes, seconds) : Loc("Lab_Time_M", minutes);
    return Loc("Lab_Time_S", seconds);
}

std::string CFunc::TimeString_TotalSecond(int64_t totalSecond) {
    Parts p = Split(totalSecond);
    return TimeString_TotalSecond(p.d, p.h, p.m, p.s);
}

std::string CFunc::TimeString_TotalSecond(int64_t second, int32_t& term) {
    if (second <= 3600) {
        term = 1;
    } else {
        int32_t rest = static_cast<int32_t>(second % 60);
        term = rest == 0 ? 60 : rest;
    }
    return TimeString_TotalSecond(second);
}

std::string CFunc::TimeString_TotalSecond_UTCMS(int64_t _nTemp) {
    if (_nTemp < 0) return "0";
    Parts p = PartsOf(GetDateTime_UTC(_nTemp) - Now());
    return TimeString_TotalSecond(p.d, p.h, p.m, p.s);
}

std::string CFunc::TimeString_TotalSecond2(int64_t totalSecond) {
    Parts p = Split(totalSecond);
    return TimeString_TotalSecond2(p.d, p.h, p.m, p.s);
}

std::string CFunc::TimeString_TotalSecond2(int32_t days, int32_t hours, int32_t minutes, int32_t seconds) {
    if (days >= 1) return Loc("Lab_Time_D", days);
    if (hours >= 1) return Loc("Lab_Time_H", hours);
    if (minutes >= 1) return Loc("Lab_Time_M", minutes);
    return Loc("Lab_Time_S", seconds);
}

std::string CFunc::TimeString_TotalSecond3(int64_t dTime) {
    if (dTime >= 86400) return Loc("Lab_Time_DH", dTime / 86400, (dTime % 86400) / 3600);
    if (dTime >= 3600) {
        int64_t minutes = (dTime % 3600) / 60;
        return minutes == 0 ? Loc("Lab_Time_H", dTime / 3600) : Loc("Lab_Time_HM", dTime / 3600, minutes);
    }
    if (dTime < 60) return Loc("Lab_Time_S", dTime);
    int64_t seconds = dTime % 60;
    return seconds == 0 ? Loc("Lab_Time_M", dTime / 60) : Loc("Lab_Time_MS", dTime / 60, seconds);
}

std::string CFunc::TimeString_TotalSecond_DHMS(int64_t totalSecond) {
    Parts p = Split(totalSecond);
    return TimeString_DHMS(p.d, p.h, p.m, p.s);
}

std::string CFunc::TimeString_DHMS(int32_t day, int32_t hour, int32_t minutes, int32_t second) {
    if (day >= 1) return Loc("Txt_Time_Limit_DHM", day, hour, minutes);
    if (hour >= 1) return Loc("Txt_Time_Limit_HM", hour, minutes);
    return Loc("Txt_Time_Limit_MS", minutes, second);
}

std::string CFunc::TimeString_BeforeTimeFromTimeSpan(TimeSpan time) {
    if (time.Days() > 0) return Loc("Txt_Time_Previous_D", time.Days());
    if (time.Hours() < 1) return Loc("Txt_Time_Previous_MS", time.Minutes(), time.Seconds());
    return Loc("Txt_Time_Previous_HM", time.Hours(), time.Minutes());
}

std::string CFunc::TimeString_GemFree(int32_t hour, int32_t min, int32_t sec) {
    if (hour < 1) return Loc("Lab_Shop_Gem_Free_Wait_2", min, sec);
    return Loc("Lab_Shop_Gem_Free_Wait_1", hour, min);
}

std::string CFunc::TimeString_StaminaTime(int64_t second) {
    if (second < 1) return {};
    if (second <= 60) return Loc("Lab_StaminaTime_MS", std::string("00"), TwoDigits(second));
    if (second <= 3600) return Loc("Lab_StaminaTime_MS", TwoDigits(second / 60), TwoDigits(second % 60));
    return Loc("Lab_StaminaTime_HM", TwoDigits(second / 3600), TwoDigits((second % 3600) / 60),
               TwoDigits(second % 60));
}

std::string CFunc::TimeString_SlotTime(int64_t second) {
    if (second < 1) return {};
    if (second > 60) return TwoDigits(second / 60) + ":" + TwoDigits(second % 60);
    return "00:" + TwoDigits(second);
}

// ---- colon forms and dates ----------------------------------------------------------------------

std::string CFunc::TimeString_TotalSecond_ColonForm_HourAndMinutesAndSecond(int64_t totalSecond) {
    Parts p = Split(totalSecond);
    return base::CsFormat::Format("{0:00}:{1:00}:{2:00}", static_cast<int64_t>(p.d) * 24 + p.h, p.m, p.s);
}

std::string CFunc::TimeString_TotalSecond_ColonForm(int64_t totalSecond, bool isDayhour, bool showTwo) {
    Parts p = Split(totalSecond);
    return TimeString_ColonForm(p.d, p.h, p.m, p.s, isDayhour, showTwo);
}

std::string CFunc::TimeString_ColonForm(int32_t day, int32_t hour, int32_t minutes, int32_t second,
                                        bool isDayhour, bool showTwo) {
    using base::CsFormat::Format;
    if (day < 1) {
        if (showTwo)
            return hour < 1 ? Format("{0:00}:{1:00}", minutes, second)
                            : Format("{0:00}:{1:00}", hour, minutes);
        return Format("{0:00}:{1:00}:{2:00}", hour, minutes, second);
    }
    if (isDayhour) {
        if (showTwo) return Format("{0:00}:{1:00}", day, hour);
        return Format("{0:00}:{1:00}:{2:00}", day, hour, minutes);
    }
    int64_t hours = static_cast<int64_t>(day) * 24 + hour;
    if (showTwo) return Format("{0:00}:{1:00}", hours, minutes);
    return Format("{0:00}:{1:00}:{2:00}", hours, minutes, second);
}

std::string CFunc::GetTimeTotalDateString(DateTime time) {
    return base::CsFormat::Format("{0}.{1:00}.{2}", time.ToString("yy"), time.Month(), time.Day());
}

std::string CFunc::GetTimeTotalDateStringTimeMin(DateTime time) {
    return base::CsFormat::Format("{0:00}:{1:00}", time.Hour(), time.Minute());
}

std::string CFunc::GetTimeTotalString(DateTime time) {
    return base::CsFormat::Format("{0}.{1:00}.{2} {3}:{4}", time.Year(), time.Month(), time.Day(),
                                  time.Hour(), time.Minute());
}

std::string CFunc::GetTimeTotalString_02(DateTime time) {
    return base::CsFormat::Format("{0}년.{1:00}월.{2}일 {3}시 {4}분", time.Year(), time.Month(), time.Day(),
                                  time.Hour(), time.Minute());
}

std::string CFunc::LocalizeFunc::GetDayString(int32_t dayWeek) {
    static constexpr std::string_view keys[] = {"Lab_Monday", "Lab_Tuesday",  "Lab_Wednesday", "Lab_Thursday",
                                                "Lab_Friday", "Lab_Saturday", "Lab_Sunday"};
    if (dayWeek < 1 || dayWeek > 7) return {};
    return qoLocalization::Get(keys[dayWeek - 1]);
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
