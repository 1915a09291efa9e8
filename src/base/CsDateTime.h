// The C# DateTime and TimeSpan values the game formats and computes with: 100-nanosecond
// ticks, the proleptic Gregorian calendar from 0001-01-01, invariant-culture text. Local
// versus UTC is not modelled: a DateTime is a plain calendar time, and the caller decides
// which clock it came from.
//
// Where C# throws ArgumentOutOfRangeException or OverflowException (a result before year 1
// or after year 9999, a TimeSpan past its range), these types clamp to their range instead.
// Formatting with a bad format string throws base::FormatError (FormatError.h), as C# throws
// FormatException.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 600'000'000;
    static constexpr int64_t TicksPerHour = 36'000'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    explicit constexpr TimeSpan(int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int32_t hours, int32_t minutes, int32_t seconds);
    TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // Rounded to the nearest whole millisecond (half away from zero), as the Mono and .NET
    // Framework runtimes do; NaN gives zero.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);

    constexpr int64_t Ticks() const { return ticks_; }
    // Components (the sign of the whole span): Days, then Hours 0..23 and so on.
    constexpr int32_t Days() const { return static_cast<int32_t>(ticks_ / TicksPerDay); }
    constexpr int32_t Hours() const { return static_cast<int32_t>((ticks_ / TicksPerHour) % 24); }
    constexpr int32_t Minutes() const { return static_cast<int32_t>((ticks_ / TicksPerMinute) % 60); }
    constexpr int32_t Seconds() const { return static_cast<int32_t>((ticks_ / TicksPerSecond) % 60); }
    constexpr int32_t Milliseconds() const {
        return static_cast<int32_t>((ticks_ / TicksPerMillisecond) % 1000);
    }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // Saturating at MinValue / MaxValue.
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a);
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

    // C# TimeSpan.ToString(format): "c" (also "", "t", "T") = [-][d.]hh:mm:ss[.fffffff],
    // "g" = [-][d:]h:mm:ss[.FFFFFFF], "G" = [-]d:hh:mm:ss.fffffff, or a custom format of
    // d..dddddddd, h, hh, m, mm, s, ss, f.., F.., quoted text and \-escaped characters (any other
    // character is an error, as in C#; a custom format never prints a sign).
    std::string ToString(std::string_view format = {}) const;

private:
    int64_t ticks_ = 0;
};

enum class DayOfWeek : int32_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;  // 0001-01-01 00:00:00 (MinValue)
    explicit constexpr DateTime(int64_t ticks)
        : ticks_(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)) {}
    // For values the program knows are valid; an invalid field is a programming error (asserted)
    // and is clamped into its range in release builds. Use TryCreate for outside input.
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
             int32_t second = 0, int32_t millisecond = 0);
    static std::optional<DateTime> TryCreate(int32_t year, int32_t month, int32_t day, int32_t hour = 0,
                                             int32_t minute = 0, int32_t second = 0, int32_t millisecond = 0);

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch();  // 1970-01-01 00:00:00

    static bool IsLeapYear(int32_t year);
    static int32_t DaysInMonth(int32_t year, int32_t month);  // 0 for a month outside 1..12

    constexpr int64_t Ticks() const { return ticks_; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t DayOfYear() const;
    base::DayOfWeek DayOfWeek() const;
    constexpr int32_t Hour() const { return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    constexpr int32_t Minute() const {
        return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerMinute) % 60);
    }
    constexpr int32_t Second() const {
        return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerSecond) % 60);
    }
    constexpr int32_t Millisecond() const {
        return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000);
    }
    constexpr DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Clamped to MinValue / MaxValue. The double forms round to whole milliseconds, as the
    // Mono and .NET Framework runtimes do; NaN adds nothing.
    DateTime AddTicks(int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddDays(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMilliseconds(double value) const;

    friend DateTime operator+(DateTime a, TimeSpan b) { return a.AddTicks(b.Ticks()); }
    friend DateTime operator-(DateTime a, TimeSpan b);
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend constexpr auto operator<=>(DateTime a, DateTime b) = default;

    // C# DateTime.ToString(format), invariant culture. A one-letter format is a standard
    // format: d, D, f, F, g, G (the default), m/M, o/O, r/R, s, t, T, u, y/Y. Otherwise a custom
    // format: d dd ddd dddd, M MM MMM MMMM, y yy yyy yyyy.., h hh H HH, m mm, s ss, f.. F.. (up
    // to 7), t tt, g, K (empty: the kind is not modelled), ':' and '/', quoted text, \-escapes
    // and %x for a single specifier. Time-zone offsets (z, zz, zzz, U) are not modelled and
    // throw FormatError.
    std::string ToString(std::string_view format = {}) const;

private:
    int64_t ticks_ = 0;
};

}  // namespace base
