/*
 * Pins the exact texts, dates and numbers that the CFunc helpers produce for the screens. The
 * fixture installs format texts that spell out their own key and arguments, and replaces the clock
 * and the local offset with fixed sources, so each result can be written down in full. Duration
 * helpers split seconds into units and pick a key, date helpers move between UTC milliseconds and
 * local time, and the remaining tests cover number grouping, parsing limits and damaged input.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "AppRootTestSupport.h"
#include "base/SocketJSONObject.h"

namespace cfunc_texts_test {

namespace {

using base::DateTime;

// Formats whose wording shows which key and numbers a helper chose.
void InstallFormats() {
    // Each key maps to one text per language, Korean first and English second. The "ko:" prefix
    // would show up in a result if a helper read the wrong column.
    std::unordered_map<std::string, std::vector<std::string>> d;
    auto add = [&](const std::string& key, const std::string& english) {
        d[key] = {"ko:" + english, english};
    };
    // The three groups differ in how many arguments their texts take: one, two or three. With
    // this, 120 seconds reads "Lab_Time_M(2)", which reveals both the chosen key and the number.
    for (const char* k :
         {"Lab_Time_S", "Lab_Time_M", "Lab_Time_H", "Lab_Time_D", "Lab_Time_ago_S", "Lab_Time_ago_M",
          "Lab_Time_ago_H", "Lab_Time_ago_D", "Lab_Remaining_Time", "Txt_Time_Previous_D"})
        add(k, std::string(k) + "({0})");
    for (const char* k :
         {"Lab_Time_MS", "Lab_Time_HM", "Lab_Time_DH", "Lab_StaminaTime_MS", "Txt_Time_Limit_HM",
          "Txt_Time_Limit_MS", "Txt_Time_Previous_MS", "Txt_Time_Previous_HM"})
        add(k, std::string(k) + "({0},{1})");
    for (const char* k : {"Lab_StaminaTime_HM", "Txt_Time_Limit_DHM"})
        add(k, std::string(k) + "({0},{1},{2})");
    add("Lab_Monday", "Monday");
    add("Lab_Sunday", "Sunday");
    InstallTexts(std::move(d));
}

class CFuncTextsTest : public AppRootFixture {
protected:
    void SetUp() override {
        AppRootFixture::SetUp();
        InstallFormats();
        // 2024-03-05 00:00:00 UTC, nine hours east of UTC.
        nowMs_ = (DateTime(2024, 3, 5).Ticks() - DateTime::UnixEpoch().Ticks()) / 10'000;
        // The source reads nowMs_ on every call through the fixture pointer, so the clock stands
        // still unless a test changes the member. Exact comparisons with CFunc::Now() depend on
        // that.
        CFunc::UnixMillisNowSource = [this] { return nowMs_; };
        // The offset is in seconds, 9 * 3600 = 32400, and ignores the moment passed in, so no
        // daylight saving enters the results.
        CFunc::LocalOffsetSource = [](int64_t) { return int64_t{9 * 3600}; };
    }
    // Milliseconds since the Unix epoch; SetUp gets them by dividing a tick difference by 10,000.
    int64_t nowMs_ = 0;
};

TEST_F(CFuncTextsTest, TheSplitCarriesOnlyWhenStrictlyMoreRemains) {
    struct Case {
        int64_t seconds;
        std::string text;
    };
    // A unit is split off only when more than one whole unit is left. 90000 is one day plus 3600
    // seconds; 3600 is not more than an hour, so it stays as 60 minutes and the text names the day
    // alone. 90061 leaves 3661, which does carry, giving day 1 and hour 1.
    const Case cases[] = {{60, "Lab_Time_S(60)"},    {61, "Lab_Time_MS(1,1)"},   {120, "Lab_Time_M(2)"},
                          {3600, "Lab_Time_M(60)"},  {3661, "Lab_Time_HM(1,1)"}, {7200, "Lab_Time_H(2)"},
                          {86400, "Lab_Time_H(24)"}, {90000, "Lab_Time_D(1)"},   {90061, "Lab_Time_DH(1,1)"},
                          {172801, "Lab_Time_D(2)"}};
    for (const auto& c : cases) EXPECT_EQ(CFunc::TimeString_TotalSecond(c.seconds), c.text) << c.seconds;
    // Starting at 7 shows that ConverTime writes all four outputs, zeros included.
    int32_t d = 7, h = 7, m = 7, s = 7;
    CFunc::ConverTime(86400, d, h, m, s);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(h, 24);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(s, 0);
}

TEST_F(CFuncTextsTest, TheOtherDurationForms) {
    // This form carries on equality too: 90000 gives one day and one hour here, where
    // TimeString_TotalSecond gives only the day.
    EXPECT_EQ(CFunc::TimeString_TotalSecond3(90000), "Lab_Time_DH(1,1)");
    EXPECT_EQ(CFunc::TimeString_TotalSecond3(3600), "Lab_Time_H(1)");
    EXPECT_EQ(CFunc::TimeString_TotalSecond3(60), "Lab_Time_M(1)");
    EXPECT_EQ(CFunc::TimeString_TotalSecond3(61), "Lab_Time_MS(1,1)");
    // Only the largest unit is kept, so the minute and second of 3661 are dropped.
    EXPECT_EQ(CFunc::TimeString_TotalSecond2(3661), "Lab_Time_H(1)");
    EXPECT_EQ(CFunc::TimeString_TotalSecond_DHMS(90061), "Txt_Time_Limit_DHM(1,1,1)");
    EXPECT_EQ(CFunc::TimeString_StaminaTime(0), "");
    EXPECT_EQ(CFunc::TimeString_StaminaTime(45), "Lab_StaminaTime_MS(00,45)");
    EXPECT_EQ(CFunc::TimeString_StaminaTime(3661), "Lab_StaminaTime_HM(01,01,01)");
    // A negative age is shown as zero seconds.
    EXPECT_EQ(CFunc::TimeString_BeforeTime(-5.0), "Lab_Time_ago_S(0)");
    EXPECT_EQ(CFunc::TimeString_BeforeTime(90000.0), "Lab_Time_ago_D(1)");
    EXPECT_EQ(CFunc::TimeString_BeforeTime_NotAgo(3700.0), "Lab_Time_H(1)");
    // The second argument is an output taken from the seconds left over: 3725 leaves 5, 3720
    // leaves none and yields 60, and exactly 3600 yields 1.
    int32_t term = 0;
    CFunc::TimeString_TotalSecond(3600, term);
    EXPECT_EQ(term, 1);
    CFunc::TimeString_TotalSecond(3725, term);
    EXPECT_EQ(term, 5);
    CFunc::TimeString_TotalSecond(3720, term);
    EXPECT_EQ(term, 60);
}

// The time left to a moment: days and hours, hours and minutes or minutes, and none for a moment
// already past (the earliest date of an unknown ad counter included).
TEST_F(CFuncTextsTest, TheTimeLeftNeverGoesBelowNothing) {
    // Read once, because every end time below is built from it and the helper measures against the
    // same frozen clock.
    const DateTime now = CFunc::Now();
    struct Case {
        DateTime end;
        std::string text;
    } cases[] = {{now.AddSeconds(90061), "Lab_Remaining_Time(Lab_Time_DH(1,1))"},
                 {now.AddSeconds(3661), "Lab_Remaining_Time(Lab_Time_HM(1,1))"},
                 {now.AddSeconds(59), "Lab_Remaining_Time(Lab_Time_M(0))"},
                 {now.AddMinutes(-25), "Lab_Remaining_Time(Lab_Time_M(0))"},
                 {DateTime(), "Lab_Remaining_Time(Lab_Time_M(0))"}};
    for (const auto& c : cases) EXPECT_EQ(CFunc::TimeString_RemainTime(c.end), c.text) << c.end.Ticks();
}

// The server and the screens show a full minute as "00:60": the carry rule stays.
TEST_F(CFuncTextsTest, SlotTimeKeepsTheCarryRule) {
    EXPECT_EQ(CFunc::TimeString_SlotTime(0), "");
    EXPECT_EQ(CFunc::TimeString_SlotTime(59), "00:59");
    EXPECT_EQ(CFunc::TimeString_SlotTime(60), "00:60");
    EXPECT_EQ(CFunc::TimeString_SlotTime(125), "02:05");
}

TEST_F(CFuncTextsTest, ColonForms) {
    EXPECT_EQ(CFunc::TimeString_TotalSecond_ColonForm_HourAndMinutesAndSecond(90061), "25:01:01");
    EXPECT_EQ(CFunc::TimeString_ColonForm(0, 0, 5, 7, false, true), "05:07");
    EXPECT_EQ(CFunc::TimeString_ColonForm(0, 2, 5, 7, false, true), "02:05");
    EXPECT_EQ(CFunc::TimeString_ColonForm(0, 2, 5, 7, false, false), "02:05:07");
    // With the first flag set, days stay a unit of their own and the two largest units are shown.
    // Without it they fold into hours: 2 * 24 + 3 = 51 on the next line.
    EXPECT_EQ(CFunc::TimeString_ColonForm(2, 3, 4, 5, true, true), "02:03");
    EXPECT_EQ(CFunc::TimeString_ColonForm(2, 3, 4, 5, false, false), "51:04:05");
    EXPECT_EQ(CFunc::TimeString_ColonForm(5, 0, 0, 0, false, true), "120:00");
}

TEST_F(CFuncTextsTest, DatesFromTheServerAreLocal) {
    const DateTime local = CFunc::GetDateTime_UTC(nowMs_);
    EXPECT_EQ(local, DateTime(2024, 3, 5, 9, 0, 0));
    EXPECT_EQ(CFunc::Now(), local);
    EXPECT_EQ(CFunc::DateTime_Millisecond(local), nowMs_);
    // No local offset is applied here: 86400 seconds is midnight of the second day, not nine
    // o'clock.
    EXPECT_EQ(CFunc::FromTimestamp(86400), DateTime(1970, 1, 2));
    EXPECT_EQ(CFunc::GetTomorrow(), DateTime(2024, 3, 6));
    // The month is padded to two digits but the day is not, and the padding of hours and minutes
    // differs between the forms below.
    EXPECT_EQ(CFunc::GetTimeTotalDateString(DateTime(2024, 3, 5, 9, 5, 0)), "24.03.5");
    EXPECT_EQ(CFunc::GetTimeTotalDateStringTimeMin(DateTime(2024, 3, 5, 9, 5, 0)), "09:05");
    EXPECT_EQ(CFunc::GetTimeTotalString(DateTime(2024, 3, 5, 9, 5, 0)), "2024.03.5 9:5");
    EXPECT_EQ(CFunc::GetTimeTotalString_02(DateTime(2024, 3, 5, 9, 5, 0)), "2024년.03월.5일 9시 5분");
    // Days are numbered from Monday as 1 to Sunday as 7; 8 gives an empty text.
    EXPECT_EQ(CFunc::LocalizeFunc::GetDayString(1), "Monday");
    EXPECT_EQ(CFunc::LocalizeFunc::GetDayString(7), "Sunday");
    EXPECT_EQ(CFunc::LocalizeFunc::GetDayString(8), "");
}

TEST_F(CFuncTextsTest, NinetySixHours) {
    EXPECT_TRUE(CFunc::Time_96BeforeTime(std::numeric_limits<int64_t>::max()));
    const int64_t hour = 3'600'000;
    EXPECT_TRUE(CFunc::Time_96BeforeTime(nowMs_ - 95 * hour));
    // The limit itself still counts as within 96 hours, and so does a moment in the future.
    EXPECT_TRUE(CFunc::Time_96BeforeTime(nowMs_ - 96 * hour));
    EXPECT_FALSE(CFunc::Time_96BeforeTime(nowMs_ - 97 * hour));
    EXPECT_TRUE(CFunc::Time_96BeforeTime(nowMs_ + 500 * hour));
}

TEST_F(CFuncTextsTest, TimesFromReplyFieldsTolerateMissingOrBadValues) {
    auto reply = SocketJSONObject::obj();
    reply->AddField("endTime", SocketJSONObject::Create(static_cast<int64_t>(nowMs_ + 60'000)));
    reply->AddField("bad", SocketJSONObject::CreateStringObject("soon"));
    reply->AddField("remainTime", SocketJSONObject::CreateStringObject("90"));
    EXPECT_EQ(CFunc::FromTimeMilliSeconds(reply, "endTime"), DateTime(2024, 3, 5, 9, 1, 0));
    // A missing key falls back to the current time and is logged; an unreadable value falls back
    // the same way.
    EXPECT_EQ(CFunc::FromTimeMilliSeconds(reply, "absent"), CFunc::Now());
    EXPECT_TRUE(LogContains("[FromTimeMilliSeconds] none key, key : absent"));
    EXPECT_EQ(CFunc::FromTimeMilliSeconds(reply, "bad"), CFunc::Now());
    // remainTime is a count of seconds from now, given here as text: 09:00:00 plus 90 seconds is
    // 09:01:30.
    EXPECT_EQ(CFunc::GetRemainTime(reply), DateTime(2024, 3, 5, 9, 1, 30));
    EXPECT_EQ(CFunc::TimeString_TotalSecond_UTCMS(-1), "0");
    EXPECT_EQ(CFunc::TimeString_TotalSecond_UTCMS(nowMs_ + 61'000), "Lab_Time_MS(1,1)");
}

TEST_F(CFuncTextsTest, ThousandsGrouping) {
    EXPECT_EQ(CFunc::T(999), "999");
    EXPECT_EQ(CFunc::T(1000), "1,000");
    EXPECT_EQ(CFunc::T(1234567), "1,234,567");
    // The short form cuts rather than rounds: 1234567 loses its last three digits and becomes
    // 1,234K. 123456 is still written in full.
    EXPECT_EQ(CFunc::T(1234567, true), "1,234K");
    EXPECT_EQ(CFunc::T(123456, true), "123,456");
    EXPECT_EQ(CFunc::T(-1234567), "-1,234,567");
    EXPECT_EQ(CFunc::T("1234"), "1,234");
}

TEST_F(CFuncTextsTest, IntMaxValueCapsAndRejectsTextThatIsNoNumber) {
    // The cap is one below the largest 32-bit value, so even 2147483647 itself is lowered.
    EXPECT_EQ(CFunc::IntMaxValue("2147483647"), 2147483646);
    EXPECT_EQ(CFunc::IntMaxValue("99999999999"), 2147483646);
    EXPECT_EQ(CFunc::IntMaxValue("-5"), -5);
    EXPECT_EQ(CFunc::IntMaxValue("abc"), 0);
    EXPECT_TRUE(LogContains("long Parse Error : abc"));
    // Too far below the range gives 0, not a lower cap.
    EXPECT_EQ(CFunc::IntMaxValue("-99999999999"), 0);
    EXPECT_EQ(CFunc::FloorToInt(-1.5), -2);
    // Plain widening of 0.1f gives about 0.1000000015, which would fail this comparison.
    EXPECT_DOUBLE_EQ(CFunc::FloatToDouble(0.1f), 0.1);
}

TEST_F(CFuncTextsTest, ADamagedFormatTextIsShownUnfilled) {
    // The text wants two arguments while the helper supplies one, so it comes back with its
    // placeholders and the mismatch is logged.
    InstallTexts({{"Lab_Time_S", {"", "{0} {1}"}}});
    EXPECT_EQ(CFunc::TimeString_TotalSecond(5), "{0} {1}");
    EXPECT_TRUE(LogContains("Lab_Time_S does not fit"));
}

}  // namespace

}  // namespace cfunc_texts_test
