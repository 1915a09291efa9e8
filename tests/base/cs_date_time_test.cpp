/*
 * Pins down base::DateTime and base::TimeSpan: calendar fields, validation, rounding and clamping
 * in arithmetic, and their text formats. Larger sets of inputs sit in tables run by one loop,
 * which streams the format or date so that a failure names its row. The format tests rest on one
 * split: a single letter is a standard format, anything longer a custom one, and an empty format
 * gives the default text. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/CsDateTime.h"
#include "base/CsFormat.h"

namespace cs_date_time_test {

namespace {

using base::DateTime;
using base::FormatError;
using base::TimeSpan;

TEST(DateTime, CalendarFieldsFromTicks) {
    // Ticks are 100 ns steps from 0001-01-01: 738,944 days of 864,000,000,000 ticks give this
    // number.
    EXPECT_EQ(DateTime(2024, 2, 29).Ticks(), 638447616000000000);
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621355968000000000);
    struct Case {
        int y, m, d;
        base::DayOfWeek dow;
        int dayOfYear;
    };
    // The dates sit on calendar edges: the first and last day of the range, a leap day in 2000
    // (divisible by 400), and 2100 without one, where March 1 is day 31 + 28 + 1 = 60.
    const Case cases[] = {
        {1, 1, 1, base::DayOfWeek::Monday, 1},         {1970, 1, 1, base::DayOfWeek::Thursday, 1},
        {2000, 2, 29, base::DayOfWeek::Tuesday, 60},   {2023, 12, 31, base::DayOfWeek::Sunday, 365},
        {2024, 12, 31, base::DayOfWeek::Tuesday, 366}, {2100, 3, 1, base::DayOfWeek::Monday, 60},
        {9999, 12, 31, base::DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        // A time late in the day shows that it does not spill into the date fields and that Date()
        // cuts it off.
        const DateTime dt(c.y, c.m, c.d, 23, 59, 58, 999);
        EXPECT_EQ(dt.Year(), c.y);
        EXPECT_EQ(dt.Month(), c.m);
        EXPECT_EQ(dt.Day(), c.d);
        EXPECT_EQ(dt.DayOfWeek(), c.dow) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(dt.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(dt.Hour(), 23);
        EXPECT_EQ(dt.Minute(), 59);
        EXPECT_EQ(dt.Second(), 58);
        EXPECT_EQ(dt.Millisecond(), 999);
        EXPECT_EQ(dt.Date(), DateTime(c.y, c.m, c.d));
    }
}

TEST(DateTime, TryCreateRejectsInvalidFields) {
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29));
    EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29));
    // 1900 is divisible by 100 but not by 400, so it has no February 29.
    EXPECT_FALSE(DateTime::TryCreate(1900, 2, 29));
    EXPECT_FALSE(DateTime::TryCreate(0, 1, 1));
    EXPECT_FALSE(DateTime::TryCreate(10000, 1, 1));
    EXPECT_FALSE(DateTime::TryCreate(2024, 13, 1));
    EXPECT_FALSE(DateTime::TryCreate(2024, 4, 31));
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 24));
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 0, 60));
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 0, 0, 0, 1000));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    // An invalid month yields 0 days rather than an exception.
    EXPECT_EQ(DateTime::DaysInMonth(2024, 0), 0);
}

TEST(DateTime, ArithmeticRoundsToMillisecondsAndClamps) {
    const DateTime start(2024, 12, 31, 23, 59, 59);
    EXPECT_EQ(start.AddSeconds(1), DateTime(2025, 1, 1));
    // 2024 has 366 days, so this lands on the same day of the year before.
    EXPECT_EQ(start.AddDays(-366.0), DateTime(2023, 12, 31, 23, 59, 59));
    // Amounts are rounded to whole milliseconds, halves away from zero: 0.4 vanishes, 0.5 adds 1
    // ms and -0.5 takes away 10,000 ticks.
    EXPECT_EQ(start.AddMilliseconds(0.4), start);
    EXPECT_EQ(start.AddMilliseconds(0.5).Millisecond(), 1);
    EXPECT_EQ(start.AddMilliseconds(-0.5), start.AddTicks(-TimeSpan::TicksPerMillisecond));
    // NaN adds nothing, and amounts beyond the range stop at its ends instead of throwing or
    // wrapping.
    EXPECT_EQ(start.AddHours(std::nan("")), start);
    EXPECT_EQ(start.AddDays(1e300), DateTime::MaxValue());
    EXPECT_EQ(start.AddDays(-1e300), DateTime::MinValue());
    EXPECT_EQ(DateTime::MinValue() - TimeSpan::FromSeconds(1), DateTime::MinValue());
    // Four arguments start with days, three with hours: this is 29 days, while the next line adds
    // one hour.
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan(29, 0, 0, 0));
    EXPECT_EQ(DateTime(2024, 3, 1) + TimeSpan(1, 0, 0), DateTime(2024, 3, 1, 1, 0, 0));
    EXPECT_LT(DateTime(2024, 3, 1), DateTime(2024, 3, 2));
}

TEST(DateTime, CustomFormats) {
    // Single-digit fields reveal padding, 14 hours tells h from HH, and 45 ms has a leading zero
    // for the fraction formats.
    const DateTime dt(2024, 3, 5, 14, 7, 9, 45);
    struct Case {
        const char* format;
        const char* expected;
    };
    // Shorter fractions are cut, not rounded: 045 gives 04 and 0. A leading '%' makes one letter
    // custom, so "%d" is 5 where "d" would be a whole date. In 'it''s' the doubled quote ends one
    // literal and starts the next, so no quote is printed.
    const Case cases[] = {
        {"yyyy_MM_dd_HH_mm_ss", "2024_03_05_14_07_09"},
        {"yyyy-MM-dd", "2024-03-05"},
        {"yyyy.MM.dd HH:mm", "2024.03.05 14:07"},
        {"MM/dd", "03/05"},
        {"HH:mm:ss", "14:07:09"},
        {"h:mm tt", "2:07 PM"},
        {"hh t", "02 P"},
        {"%d", "5"},
        {"%M/%d", "3/5"},  // '%' only matters at the start
        {"d MMM yyyy", "5 Mar 2024"},
        {"dddd, MMMM dd", "Tuesday, March 05"},
        {"ddd", "Tue"},
        {"yy yyy yyyyy y", "24 2024 02024 24"},
        {"fff FFF ff f", "045 045 04 0"},
        {"ss.FFF", "09.045"},
        {"'Day' d", "Day 5"},
        {"\"at\" HH\\h", "at 14h"},
        {"'it''s'", "its"},
        {"HH:mm K", "14:07 "},
        {"g", "03/05/2024 14:07"},  // one letter: a standard format
        {"", "03/05/2024 14:07:09"},
    };
    for (const auto& c : cases) EXPECT_EQ(dt.ToString(c.format), c.expected) << c.format;
    // Hour 0 reads as 12 on the twelve-hour clock.
    EXPECT_EQ(DateTime(2024, 3, 5, 0, 30, 0).ToString("hh:mm tt"), "12:30 AM");
    EXPECT_EQ(DateTime(2024, 3, 5, 10, 0, 0).ToString("HH:mm:ss.FFF"),
              "10:00:00");  // no fraction: '.' dropped
    // y and yy take the year modulo 100 and only yy pads it; yyyy pads the full year to four
    // digits.
    EXPECT_EQ(DateTime(5, 1, 2).ToString("yyyy y yy"), "0005 5 05");
}

TEST(DateTime, StandardFormats) {
    const DateTime dt(2024, 3, 5, 14, 7, 9, 45);
    struct Case {
        const char* format;
        const char* expected;
    };
    // "R" and "u" append GMT and Z but still print 14:07, so no time zone conversion takes place.
    // "o" prints seven fraction digits, down to the tick: 45 ms becomes 0450000.
    const Case cases[] = {
        {"d", "03/05/2024"},
        {"D", "Tuesday, 05 March 2024"},
        {"f", "Tuesday, 05 March 2024 14:07"},
        {"F", "Tuesday, 05 March 2024 14:07:09"},
        {"G", "03/05/2024 14:07:09"},
        {"M", "March 05"},
        {"o", "2024-03-05T14:07:09.0450000"},
        {"R", "Tue, 05 Mar 2024 14:07:09 GMT"},
        {"s", "2024-03-05T14:07:09"},
        {"t", "14:07"},
        {"T", "14:07:09"},
        {"u", "2024-03-05 14:07:09Z"},
        {"y", "2024 March"},
    };
    for (const auto& c : cases) EXPECT_EQ(dt.ToString(c.format), c.expected) << c.format;
}

TEST(DateTime, BadFormatsThrow) {
    const DateTime dt(2024, 3, 5);
    // Covers letters with no accepted meaning, an unclosed quote, a backslash or '%' with nothing
    // to act on, and a fraction longer than the seven digits a tick allows.
    for (const char* format : {"h", "x", "U", "zz", "'open", "yyyy\\", "%", "%%", "ffffffff"})
        EXPECT_THROW(dt.ToString(format), FormatError) << format;
}

TEST(TimeSpan, ComponentsAndConstruction) {
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    // The total is a sum of rounded fractions, so it is compared with a small tolerance rather
    // than exactly.
    EXPECT_DOUBLE_EQ(span.TotalHours(), 26.0 + 3.0 / 60 + 4.0 / 3600 + 0.005 / 3600);
    // Negating turns the sign of each component; hours do not wrap to 21 or 22.
    EXPECT_EQ((-span).Hours(), -2);
    EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan(1, 30, 0));
    EXPECT_EQ(TimeSpan::FromMilliseconds(2.5).Ticks(), 30'000);  // whole milliseconds, half away from zero
    EXPECT_EQ(TimeSpan::FromMilliseconds(-2.5).Ticks(), -30'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(2.4).Ticks(), 20'000);
    EXPECT_EQ(TimeSpan::FromSeconds(1.25).Ticks(), 12'500'000);
    EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan(0, 1, 30));
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromHours(std::nan("")), TimeSpan::Zero());
    // A single argument counts ticks, so this goes just one tick past the end and must stay there.
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    // The lowest 64-bit tick count has no positive counterpart, so negating it gives the maximum,
    // one tick short.
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
}

TEST(TimeSpan, Formats) {
    struct Case {
        TimeSpan span;
        const char* format;
        const char* expected;
    };
    // "c" prints the days only when there are some and a fraction with all seven digits; "g" trims
    // the fraction (500 ms is .5) and "G" prints everything. FFF drops trailing zeros, so 250 ms
    // reads 25. MinValue is here because its magnitude does not fit the signed tick type.
    const Case cases[] = {
        {TimeSpan(0, 2, 3, 4), "", "02:03:04"},
        {TimeSpan(1, 2, 3, 4, 5), "c", "1.02:03:04.0050000"},
        {-TimeSpan(1, 2, 3, 4, 5), "c", "-1.02:03:04.0050000"},
        {TimeSpan(0, 2, 3, 4), "g", "2:03:04"},
        {TimeSpan(1, 2, 3, 4, 500), "g", "1:2:03:04.5"},
        {TimeSpan(0, 2, 3, 4), "G", "0:02:03:04.0000000"},
        {TimeSpan(0, 2, 3, 4), "hh\\:mm\\:ss", "02:03:04"},
        {TimeSpan(3, 2, 3, 4), "hh\\:mm\\:ss", "02:03:04"},  // days are not carried into hours
        {TimeSpan(3, 2, 3, 4), "d\\.hh\\:mm", "3.02:03"},
        {TimeSpan(3, 2, 3, 4), "ddd", "003"},
        {-TimeSpan(0, 2, 3, 4), "h\\:m\\:s", "2:3:4"},  // custom formats never print a sign
        {TimeSpan(0, 0, 0, 1, 250), "s\\.ff\\ FFF", "1.25 25"},
        {TimeSpan(0, 0, 1, 5), "mm':'ss", "01:05"},
        {TimeSpan(0, 0, 1, 5), "%m", "1"},
        {TimeSpan::MinValue(), "c", "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.span.ToString(c.format), c.expected) << c.format;
    // A bare ':' is an error here, unlike in DateTime formats: a literal needs a backslash or
    // quotes. Runs that are too long, such as "hhh", fail as well.
    for (const char* format : {"hh:mm", "x", "hhh", "ddddddddd", "'open", "\\", "%", "ffffffff"})
        EXPECT_THROW(TimeSpan(0, 1, 2).ToString(format), FormatError) << format;
}

}  // namespace

}  // namespace cs_date_time_test
