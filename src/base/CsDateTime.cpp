/*
 * Converts ticks to calendar fields and back, adds and subtracts with clamping, and writes dates
 * and spans as text. A tick count is the only state, so the calendar fields are worked out again
 * on each request. Date formatting first turns a one-letter format into a pattern and then runs
 * the same walker that custom patterns use. Span formatting writes its standard forms directly and
 * leaves only the longer formats to a stricter walker. Results out of range are clamped, while a
 * bad format string throws FormatError.
 */
#include "base/CsDateTime.h"

#include <cassert>
#include <cmath>
#include <limits>

#include "base/CSharpMath.h"
#include "base/FormatError.h"

namespace base {

namespace {

// Entry m - 1 holds the days before month m and entry m the days up to its end. The 13th entry
// therefore gives December its length and ends the month search in SplitDate.
constexpr int32_t kDaysToMonth365[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int32_t kDaysToMonth366[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// One millisecond more than the whole calendar holds, so a shift of this size reaches either end
// from any date. Multiplied by TicksPerMillisecond it is about 3.16e18, which still fits in
// int64_t.
constexpr int64_t kMaxMillis = DateTime::MaxTicks / TimeSpan::TicksPerMillisecond + 1;

// Indexed by the DayOfWeek value, so Sunday must stay first; the abbreviations below follow the
// same order.
constexpr const char* kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbrev[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbrev[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A sum can overflow only when both operands have the same sign, so the sign of b alone tells
// which end to clamp to.
int64_t SaturatingTicks(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) sum = b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

// value * msPerUnit rounded half away from zero to whole milliseconds, as the Mono / .NET
// Framework runtimes compute TimeSpan.FromX and DateTime.AddX.
int64_t RoundedMillis(double value, double msPerUnit) {
    // NaN is caught before the cast and counts as zero milliseconds.
    if (std::isnan(value)) return 0;
    // The half takes the sign of the value so that ties move away from zero: -2.5 ms passes -3.0
    // to the cast, where adding +0.5 would pass -2.0.
    return CastToInt64(value * msPerUnit + (value >= 0 ? 0.5 : -0.5));
}

// The range is checked before the multiplication because signed overflow is undefined. The largest
// count that fits is 922337203685477 ms; one more gives MaxValue.
TimeSpan SpanFromMillisExact(int64_t millis) {
    if (millis > INT64_MAX / TimeSpan::TicksPerMillisecond) return TimeSpan::MaxValue();
    if (millis < INT64_MIN / TimeSpan::TicksPerMillisecond) return TimeSpan::MinValue();
    return TimeSpan(millis * TimeSpan::TicksPerMillisecond);
}

TimeSpan SpanFromMillis(double value, double msPerUnit) {
    return SpanFromMillisExact(RoundedMillis(value, msPerUnit));
}

// Needs fields that are already valid: month indexes the table directly, and the year must be at
// least 1. TryCreate checks both before calling.
int64_t DateToTicks(int32_t year, int32_t month, int32_t day) {
    const int32_t* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    const int64_t y = year - 1;
    // Days since 0001-01-01: 365 for each full year before this one, plus their leap days, plus
    // the days before the month. For 1970-01-01, y is 1969 and the sum is 718685 + 492 - 19 + 4 =
    // 719162.
    const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

// All four fields come out of one split, and each calendar accessor of DateTime runs that split
// and picks one of them.
struct DateParts {
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t dayOfYear;
};

// Reverses DateToTicks by taking whole 400-, 100-, 4- and 1-year cycles off the day number,
// largest first. What remains in n is the zero-based day of the year.
DateParts SplitDate(int64_t ticks) {
    // The narrowing is lossless for a DateTime, since MaxTicks lies in day 3652058.
    int32_t n = static_cast<int32_t>(ticks / TimeSpan::TicksPerDay);
    const int32_t y400 = n / 146097;
    n -= y400 * 146097;
    int32_t y100 = n / 36524;
    // The fourth century of a cycle is one day longer than the others, so the last day of the
    // cycle divides to 4. Day 146096 (0400-12-31) must stay in century 3, or it would come out as
    // a day of year 401.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const int32_t y4 = n / 1461;
    n -= y4 * 1461;
    int32_t y1 = n / 365;
    // The same case for the last day of a leap year: day 1460 of a four-year group divided by 365
    // gives 4 but belongs to year index 3.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    DateParts parts{};
    parts.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    parts.dayOfYear = n + 1;
    // The fourth year of a group is a leap year, except in group 24, which ends in a century year;
    // that one counts only in the last century of the 400-year cycle.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int32_t* days = leap ? kDaysToMonth366 : kDaysToMonth365;
    // No month is longer than 31 days, so n / 32 can guess too early a month but not too late a
    // one, and the loop only has to move forward. Day 59 of a common year starts at month 2, and
    // since 59 >= days[2] it moves on to March 1.
    int32_t m = (n >> 5) + 1;
    while (n >= days[m]) ++m;
    parts.month = m;
    parts.day = n - days[m - 1] + 1;
    return parts;
}

// minDigits is a minimum and does not cut: 7 with 2 gives 07, while 2024 with 2 stays 2024. Values
// must be non-negative, because a minus sign would be counted as a digit and end up behind the
// zeros.
void AppendDigits(std::string& out, int64_t value, int minDigits) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// Length of the run of one repeated character, counted from pos and at least 1, so the walkers
// move forward. Case matters: in "hhHH" the run of h is 2.
int RepeatCount(std::string_view format, std::size_t pos) {
    std::size_t end = pos + 1;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return static_cast<int>(end - pos);
}

// A quoted literal starting at `pos` (the quote); appends its text, returns its length.
// Backslash escapes work inside quotes too.
std::size_t AppendQuoted(std::string& out, std::string_view format, std::size_t pos) {
    // Only the same kind of quote closes the text, so an apostrophe inside double quotes is copied
    // as it is.
    const char quote = format[pos];
    std::size_t i = pos + 1;
    while (i < format.size()) {
        const char ch = format[i++];
        // The index already stands behind the closing quote, so the length covers both quotes: 'T'
        // counts as 3.
        if (ch == quote) return i - pos;
        if (ch == '\\') {
            if (i >= format.size())
                throw FormatError("Invalid date format: '\\' at the end of a quoted text");
            // Whatever follows the backslash is copied unread, which is how a quote of the
            // enclosing kind can appear in the text.
            out += format[i++];
        } else {
            out += ch;
        }
    }
    throw FormatError("Invalid date format: a quoted text is not closed");
}

// The escapes both custom formats share: a quoted literal, '%' before a lone specifier (which
// `single` formats), '\\' before a literal character. Returns the token's length.
template <class Single>
int AppendEscape(std::string& out, std::string_view format, std::size_t i, std::string_view what,
                 Single single) {
    const char ch = format[i];
    if (ch == '%') {
        // Refusing a second '%' also limits the recursion: the one-character view handed to
        // `single` cannot start another '%' token.
        if (i + 1 >= format.size() || format[i + 1] == '%')
            throw FormatError("Invalid " + std::string(what) +
                              " format: '%' must be followed by one specifier");
        single(format.substr(i + 1, 1));
        return 2;
    }
    if (ch == '\\') {
        if (i + 1 >= format.size())
            throw FormatError("Invalid " + std::string(what) + " format: '\\' at the end");
        out += format[i + 1];
        return 2;
    }
    // The callers send only '%', a backslash and the two quotes here, so what is left is a quote.
    return static_cast<int>(AppendQuoted(out, format, i));
}

void FormatFraction(std::string& out, int64_t fractionTicks, int tokenLen, bool trimZeros, bool dropDot) {
    if (tokenLen > 7) throw FormatError("Invalid format: more than 7 fraction digits");
    int64_t fraction = fractionTicks;
    // Ticks carry seven fraction digits; the surplus ones are cut, not rounded, so 1234567 with
    // three digits gives 123.
    for (int k = tokenLen; k < 7; ++k) fraction /= 10;
    int digits = tokenLen;
    if (trimZeros) {
        // The width shrinks with every zero removed, so leading zeros survive: 0500000 at three
        // digits is 050, which becomes 5 with width 2 and prints as 05.
        while (digits > 0 && fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        if (digits == 0) {
            // With nothing left to print, a point that ends the output so far is taken back, so
            // "ss.FFF" at a whole second gives 07 and not "07.".
            if (dropDot && !out.empty() && out.back() == '.') out.pop_back();
            return;
        }
    }
    AppendDigits(out, fraction, digits);
}

// Appends to `out` token by token. Each case sets tokenLen to the characters it used, and the
// common step at the end of the loop skips them.
void FormatDateCustom(std::string& out, const DateTime& dt, std::string_view format) {
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        int tokenLen = 1;
        switch (ch) {
            case 'g':
                tokenLen = RepeatCount(format, i);
                out += "A.D.";
                break;
            case 'h': {
                tokenLen = RepeatCount(format, i);
                // Midnight and noon both leave remainder 0 and are shown as 12; 13 becomes 1.
                int hour12 = dt.Hour() % 12;
                if (hour12 == 0) hour12 = 12;
                // A run longer than two letters prints like two, but the whole run is still
                // consumed.
                AppendDigits(out, hour12, tokenLen > 2 ? 2 : tokenLen);
                break;
            }
            case 'H':
                tokenLen = RepeatCount(format, i);
                AppendDigits(out, dt.Hour(), tokenLen > 2 ? 2 : tokenLen);
                break;
            case 'm':
                tokenLen = RepeatCount(format, i);
                AppendDigits(out, dt.Minute(), tokenLen > 2 ? 2 : tokenLen);
                break;
            case 's':
                tokenLen = RepeatCount(format, i);
                AppendDigits(out, dt.Second(), tokenLen > 2 ? 2 : tokenLen);
                break;
            case 'f':
            case 'F':
                tokenLen = RepeatCount(format, i);
                FormatFraction(out, dt.Ticks() % TimeSpan::TicksPerSecond, tokenLen, ch == 'F', true);
                break;
            case 't':
                tokenLen = RepeatCount(format, i);
                out += tokenLen == 1 ? (dt.Hour() < 12 ? "A" : "P") : (dt.Hour() < 12 ? "AM" : "PM");
                break;
            case 'd':
                tokenLen = RepeatCount(format, i);
                // One or two letters give the number, three the short name, and four or more the
                // full name; months below follow the same rule.
                if (tokenLen <= 2)
                    AppendDigits(out, dt.Day(), tokenLen);
                else
                    out += (tokenLen == 3 ? kDayAbbrev : kDayNames)[static_cast<int>(dt.DayOfWeek())];
                break;
            case 'M':
                tokenLen = RepeatCount(format, i);
                if (tokenLen <= 2)
                    AppendDigits(out, dt.Month(), tokenLen);
                else
                    out += (tokenLen == 3 ? kMonthAbbrev : kMonthNames)[dt.Month() - 1];
                break;
            case 'y':
                tokenLen = RepeatCount(format, i);
                // Up to two letters show the year within its century, so 2005 gives 5 for "y" and
                // 05 for "yy". Longer runs pad the full year: "yyyyy" gives 02005.
                AppendDigits(out, tokenLen <= 2 ? dt.Year() % 100 : dt.Year(), tokenLen);
                break;
            case 'z':
                throw FormatError("Date format: time-zone offsets (z) are not supported");
            case 'K':
                break;  // the kind is not modelled: as an unspecified-kind DateTime, nothing
            case ':':
            case '/':
                out += ch;  // the invariant time and date separators
                break;
            case '\'':
            case '"':
            case '%':
            case '\\':
                // The lambda runs this same function on the single character after '%', appending
                // to the same output.
                tokenLen = AppendEscape(out, format, i, "date",
                                        [&](std::string_view one) { FormatDateCustom(out, dt, one); });
                break;
            default:
                // Characters without a meaning here are copied, so the T in "yyyy-MM-ddTHH" needs
                // no quotes.
                out += ch;
                break;
        }
        i += static_cast<std::size_t>(tokenLen);
    }
}

// The result is an ordinary custom pattern for FormatDateCustom. An empty view means an unknown
// letter, which DateTime::ToString reports as an error.
std::string_view StandardDatePattern(char ch) {
    switch (ch) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R':
            // GMT is quoted text only, as is the Z of the "u" pattern: no conversion takes place,
            // and the stored time is written as it stands.
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            return {};
    }
}

// Days and the remaining time of a span, both non-negative; no overflow even for MinValue.
void SplitSpan(int64_t ticks, int64_t& day, int64_t& time) {
    day = ticks / TimeSpan::TicksPerDay;
    time = ticks % TimeSpan::TicksPerDay;
    // The signs are flipped after the division, because the day and time parts of MinValue can be
    // negated while its tick count cannot.
    if (ticks < 0) {
        day = -day;
        time = -time;
    }
}

// Works on the absolute day and time parts, so a span of minus 90 minutes under "h\:mm" reads
// 1:30. Unlike the date walker it refuses unquoted literals, including ':' and '.'.
void FormatSpanCustom(std::string& out, int64_t ticks, std::string_view format) {
    int64_t day = 0;
    int64_t time = 0;
    SplitSpan(ticks, day, time);
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        int tokenLen = 1;
        switch (ch) {
            case 'h':
            case 'm':
            case 's': {
                tokenLen = RepeatCount(format, i);
                if (tokenLen > 2)
                    throw FormatError("Invalid time span format: too many '" + std::string(1, ch) + "'");
                const int64_t value = ch == 'h'   ? time / TimeSpan::TicksPerHour % 24
                                      : ch == 'm' ? time / TimeSpan::TicksPerMinute % 60
                                                  : time / TimeSpan::TicksPerSecond % 60;
                AppendDigits(out, value, tokenLen);
                break;
            }
            case 'f':
            case 'F':
                tokenLen = RepeatCount(format, i);
                // The point is not taken back here: an escaped point before "FFF" stays in the
                // output even when the fraction is zero.
                FormatFraction(out, time % TimeSpan::TicksPerSecond, tokenLen, ch == 'F', false);
                break;
            case 'd':
                tokenLen = RepeatCount(format, i);
                if (tokenLen > 8) throw FormatError("Invalid time span format: more than 8 'd'");
                AppendDigits(out, day, tokenLen);
                break;
            case '\'':
            case '"':
            case '%':
            case '\\':
                // The nested call gets the signed tick count and splits it again.
                tokenLen = AppendEscape(out, format, i, "time span",
                                        [&](std::string_view one) { FormatSpanCustom(out, ticks, one); });
                break;
            default:
                throw FormatError("Invalid time span format: literal '" + std::string(1, ch) +
                                  "' must be quoted or escaped");
        }
        i += static_cast<std::size_t>(tokenLen);
    }
}

}  // namespace

// ---- TimeSpan ----

TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds) {
    // Widening to 64 bits comes first so that large arguments do not overflow. Fields need not lie
    // in their usual ranges or share a sign: 1 hour and -30 minutes make 1800 seconds.
    const int64_t totalSeconds = int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds;
    *this = SpanFromMillisExact(totalSeconds * 1000);
}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds) {
    const int64_t totalSeconds =
        int64_t{days} * 86400 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds;
    *this = SpanFromMillisExact(totalSeconds * 1000 + milliseconds);
}

// This and the next four factories differ only in the milliseconds per unit. All go through whole
// milliseconds, so FromMilliseconds(0.4) is zero.
TimeSpan TimeSpan::FromDays(double value) {
    return SpanFromMillis(value, 86'400'000.0);
}
TimeSpan TimeSpan::FromHours(double value) {
    return SpanFromMillis(value, 3'600'000.0);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return SpanFromMillis(value, 60'000.0);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return SpanFromMillis(value, 1'000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return SpanFromMillis(value, 1.0);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    return TimeSpan(SaturatingTicks(a.ticks_, b.ticks_));
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    int64_t diff = 0;
    // A difference overflows only when the operands have opposite signs, so a negative b means the
    // result lies past the top end.
    if (__builtin_sub_overflow(a.ticks_, b.ticks_, &diff)) diff = b.ticks_ < 0 ? INT64_MAX : INT64_MIN;
    return TimeSpan(diff);
}

TimeSpan operator-(TimeSpan a) {
    // INT64_MIN has no positive counterpart, so its negation becomes MaxValue.
    return TimeSpan(a.ticks_ == INT64_MIN ? INT64_MAX : -a.ticks_);
}

std::string TimeSpan::ToString(std::string_view format) const {
    std::string out;
    int64_t day = 0;
    int64_t time = 0;
    SplitSpan(ticks_, day, time);
    const int64_t hours = time / TicksPerHour % 24;
    const int64_t minutes = time / TicksPerMinute % 60;
    const int64_t seconds = time / TicksPerSecond % 60;
    const int64_t fraction = time % TicksPerSecond;
    // A NUL marks a custom format of two or more characters. A single letter is taken as a
    // standard name, so the hours alone need "%h", not "h".
    const char kind = format.empty() ? 'c' : (format.size() == 1 ? format[0] : '\0');
    switch (kind) {
        case 'c':
        case 't':
        case 'T':
            if (ticks_ < 0) out += '-';
            // The day part appears only when it is not zero: 1 day, 2 hours, 3 minutes and 4
            // seconds print as 1.02:03:04.
            if (day != 0) {
                AppendDigits(out, day, 1);
                out += '.';
            }
            AppendDigits(out, hours, 2);
            out += ':';
            AppendDigits(out, minutes, 2);
            out += ':';
            AppendDigits(out, seconds, 2);
            if (fraction != 0) {
                out += '.';
                AppendDigits(out, fraction, 7);
            }
            return out;
        case 'g':
        case 'G':
            if (ticks_ < 0) out += '-';
            // "G" prints days and fraction even when they are zero. For 90 minutes "g" gives
            // 1:30:00 and "G" gives 0:01:30:00.0000000.
            if (day != 0 || kind == 'G') {
                AppendDigits(out, day, 1);
                out += ':';
            }
            AppendDigits(out, hours, kind == 'G' ? 2 : 1);
            out += ':';
            AppendDigits(out, minutes, 2);
            out += ':';
            AppendDigits(out, seconds, 2);
            if (kind == 'G') {
                out += '.';
                AppendDigits(out, fraction, 7);
            } else if (fraction != 0) {
                out += '.';
                // The fraction is known to be non-zero here, so trimming leaves at least one digit
                // behind the point.
                FormatFraction(out, fraction, 7, true, false);
            }
            return out;
        case '\0':
            FormatSpanCustom(out, ticks_, format);
            return out;
        default:
            throw FormatError("Invalid time span format \"" + std::string(format) + "\"");
    }
}

// ---- DateTime ----

bool DateTime::IsLeapYear(int32_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    if (month < 1 || month > 12) return 0;
    const int32_t* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // Neighbouring cumulative counts differ by the month's length: March is 90 - 59 = 31.
    return days[month] - days[month - 1];
}

std::optional<DateTime> DateTime::TryCreate(int32_t year, int32_t month, int32_t day, int32_t hour,
                                            int32_t minute, int32_t second, int32_t millisecond) {
    // Every field is checked before DateToTicks uses the month as an index. Hour 24 and second 60
    // are refused, not carried over.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    const int64_t ticks = DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour +
                          minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                          millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks);
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond) {
    assert(TryCreate(year, month, day, hour, minute, second, millisecond) && "DateTime: field out of range");
    // Year and month are clamped first because the last valid day depends on them: 2023-02-31
    // becomes 2023-02-28. After that TryCreate must succeed, which makes the dereference below
    // valid.
    year = Clamp(year, 1, 9999);
    month = Clamp(month, 1, 12);
    day = Clamp(day, 1, DaysInMonth(year, month));
    *this = *TryCreate(year, month, day, Clamp(hour, 0, 23), Clamp(minute, 0, 59), Clamp(second, 0, 59),
                       Clamp(millisecond, 0, 999));
}

DateTime DateTime::UnixEpoch() {
    return DateTime(1970, 1, 1);
}

int32_t DateTime::Year() const {
    return SplitDate(ticks_).year;
}
int32_t DateTime::Month() const {
    return SplitDate(ticks_).month;
}
int32_t DateTime::Day() const {
    return SplitDate(ticks_).day;
}
int32_t DateTime::DayOfYear() const {
    return SplitDate(ticks_).dayOfYear;
}

DayOfWeek DateTime::DayOfWeek() const {
    // Day 0, 0001-01-01, is a Monday, hence the + 1 with Sunday as 0. For 1970-01-01, 719163 % 7
    // is 4, a Thursday.
    return static_cast<base::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Two clamps follow each other: the sum stops at the int64_t limits instead of wrapping, and
    // the constructor then pulls it into 0..MaxTicks.
    return DateTime(SaturatingTicks(ticks_, ticks));
}

namespace {
// Only the added amount is rounded to milliseconds; finer ticks already in dt are kept.
DateTime AddMillis(const DateTime& dt, double value, double msPerUnit) {
    int64_t millis = RoundedMillis(value, msPerUnit);
    // Limiting the count here keeps the multiplication below from overflowing, and the date still
    // ends at the same limit.
    if (millis > kMaxMillis) millis = kMaxMillis;
    if (millis < -kMaxMillis) millis = -kMaxMillis;
    return dt.AddTicks(millis * TimeSpan::TicksPerMillisecond);
}
}  // namespace

DateTime DateTime::AddDays(double value) const {
    return AddMillis(*this, value, 86'400'000.0);
}
DateTime DateTime::AddHours(double value) const {
    return AddMillis(*this, value, 3'600'000.0);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddMillis(*this, value, 60'000.0);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddMillis(*this, value, 1'000.0);
}
DateTime DateTime::AddMilliseconds(double value) const {
    return AddMillis(*this, value, 1.0);
}

DateTime operator-(DateTime a, TimeSpan b) {
    // The one tick count that cannot be negated is replaced by INT64_MAX, which AddTicks clamps to
    // the latest date anyway.
    return a.AddTicks(b.Ticks() == INT64_MIN ? INT64_MAX : -b.Ticks());
}

std::string DateTime::ToString(std::string_view format) const {
    std::string_view pattern = format;
    // The length of the format decides its meaning: "d" is the whole short date, while "%d" has
    // two characters and gives the day number alone.
    if (format.empty()) {
        pattern = StandardDatePattern('G');
    } else if (format.size() == 1) {
        pattern = StandardDatePattern(format[0]);
        if (pattern.empty())
            throw FormatError("Invalid date format \"" + std::string(format) +
                              "\" (a one-letter format is standard)");
    }
    std::string out;
    FormatDateCustom(out, *this, pattern);
    return out;
}

}  // namespace base
