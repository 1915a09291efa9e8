/*
 * Drives LocalAlarm with a fixed clock and reads the outcome from the recorded SDK calls, the
 * stored night list and the log. Each test sets a time of day and a delay in seconds; their sum
 * decides whether the alarm counts as a night alarm. Night ids are appended to one stored string,
 * which CancelNightLocalPush and the night option's hook read back to cancel them. The clock, the
 * options and that string are shared state, so the fixture sets them again before each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "PlatformTestSupport.h"
#include "base/SocketJSONObject.h"
#include "core/CFunc.h"
#include "core/LocalSettingKeys.h"
#include "enums/SystemEnums.h"
#include "engine/device/PlayerPrefs.h"
#include "platform/LocalAlarm.h"

namespace local_alarm_test {

using engine::PlayerPrefs;

namespace {

constexpr int64_t kHour = 3600;

class LocalAlarmTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // A zero offset makes local time equal UTC, so the hours in the tests don't depend on the
        // machine's time zone.
        CFunc::LocalOffsetSource = [](int64_t) { return int64_t{0}; };
        SetClock(19 * kHour + 30 * 60);
        TovGameOption::SetDayPush(true);
        TovGameOption::SetNightPush(true);
        PlayerPrefs::SetString(LocalSettingKeys::nightpush, "");
        // Without the hooks, switching the night option off would not reach the alarm code. The
        // calls are cleared last, so set-up can't add to the counts.
        LocalAlarm::InstallHooks();
        sdk().ClearCalls();
    }
    void TearDown() override {
        CFunc::UnixMillisNowSource = nullptr;
        CFunc::LocalOffsetSource = nullptr;
        PlatformTest::TearDown();
    }
    // Local time of day (the zone is UTC here) on 2026-01-05.
    static void SetClock(int64_t secondsOfDay) {
        const int64_t day = 1767571200;  // 2026-01-05 00:00:00 UTC
        // The capture is by value because the source outlives this call. 19:30 is 70200 seconds,
        // giving (1767571200 + 70200) * 1000 milliseconds.
        CFunc::UnixMillisNowSource = [=] { return (day + secondsOfDay) * 1000; };
    }
    // The "?" default tells a missing key apart from a list that was stored empty.
    static std::string NightList() { return PlayerPrefs::GetString(LocalSettingKeys::nightpush, "?"); }
    static int Registered() { return sdk().CountCalls("registerAlarm"); }
};

TEST_F(LocalAlarmTest, DayOptionOffSchedulesNothingAtAnyHour) {
    TovGameOption::SetDayPush(false);
    // The alarms would fire at 03:01, 12:01 and 22:01, so both night and day are covered. The list
    // must stay empty too: the day option is checked before a night id is written.
    for (int64_t at : {int64_t{3 * kHour}, int64_t{12 * kHour}, int64_t{22 * kHour}}) {
        SetClock(at);
        LocalAlarm::SetLocalPush(EUtil::Push_Type::Dispatch, 77, 60);
    }
    EXPECT_EQ(Registered(), 0);
    EXPECT_EQ(NightList(), "");
    EXPECT_TRUE(AnyContains("DayPush == false | Not Register Alarm alram ID = 77"));
}

TEST_F(LocalAlarmTest, EveningAlarmIntoTheNightFollowsTheNightOption) {
    LocalAlarm::SetLocalPush(EUtil::Push_Type::Dispatch, 501, 45 * 60);  // fires 20:15
    ASSERT_EQ(Registered(), 1);
    auto call = sdk().CallsOf("registerAlarm").front();
    ASSERT_GE(call.args.size(), 3u);
    EXPECT_EQ(std::get<int32_t>(call.args[0]), 501);
    // The delay goes in as seconds and is registered in milliseconds: 2700 becomes 2700000.
    // std::get also pins the argument's type, as it throws on another one.
    EXPECT_EQ(std::get<int64_t>(call.args[1]), 45 * 60 * 1000);
    EXPECT_EQ(NightList(), "501");

    TovGameOption::SetNightPush(false);  // cancels the night list through the hook
    EXPECT_EQ(NightList(), "");
    sdk().ClearCalls();
    LocalAlarm::SetLocalPush(EUtil::Push_Type::Dispatch, 502, 45 * 60);
    EXPECT_EQ(Registered(), 0);
    EXPECT_EQ(NightList(), "");
    EXPECT_TRUE(AnyContains("NightPush == false | Not Register Alarm alram ID = 502"));
}

// Both alarms are registered, since the night option is on; only the one before 08:00 joins the
// night list.
TEST_F(LocalAlarmTest, MorningBoundaryIsEightOClock) {
    SetClock(7 * kHour);
    LocalAlarm::SetLocalPush(EUtil::Push_Type::AutoBattle, 1000, 30 * 60);  // 07:30, night
    EXPECT_EQ(NightList(), "1000");
    LocalAlarm::SetLocalPush(EUtil::Push_Type::AutoBattle, 1001, 90 * 60);  // 08:30, day
    EXPECT_EQ(NightList(), "1000");
    EXPECT_EQ(Registered(), 2);
}

// 19:30 plus three hours is 22:30, a night alarm. Ids are joined with "|" and not deduplicated, so
// the list may hold the same id twice.
TEST_F(LocalAlarmTest, RepeatedNightIdIsCancelledTwiceAndListEmptied) {
    LocalAlarm::SetLocalPush(EUtil::Push_Type::Dispatch, 9, 3 * kHour);
    LocalAlarm::SetLocalPush(EUtil::Push_Type::Dispatch, 9, 3 * kHour);
    EXPECT_EQ(NightList(), "9|9");
    LocalAlarm::CancelNightLocalPush();
    EXPECT_EQ(sdk().CountCalls("cancelAlarm"), 2);
    EXPECT_EQ(NightList(), "");
}

// The night list is written before the option of the single kind is checked, so an id in the list
// doesn't prove that an alarm was registered.
TEST_F(LocalAlarmTest, KindOptionOffStopsAfterTheNightListWasWritten) {
    PlayerPrefs::SetString(LocalSettingKeys::DispatchPush, "false");
    LocalAlarm::SetLocalPush(EUtil::Push_Type::Dispatch, 42, 3 * kHour);
    EXPECT_EQ(Registered(), 0);
    EXPECT_EQ(NightList(), "42");
    EXPECT_TRUE(AnyContains("DispatchPush == false | Not Register Alarm alram ID = 42"));
}

TEST_F(LocalAlarmTest, CharStoryRegistersAnEmptyMessage) {
    SetClock(10 * kHour);
    LocalAlarm::SetLocalPush(EUtil::Push_Type::CharStory, 1003, 60);
    ASSERT_EQ(Registered(), 1);
    EXPECT_EQ(std::get<std::string>(sdk().CallsOf("registerAlarm").front().args[2]), "");
}

TEST_F(LocalAlarmTest, MessageIsValidJsonInFieldOrder) {
    const std::string text = LocalAlarm::AlarmMessage(EUtil::Push_Type::ColTicket);
    auto parsed = SocketJSONObject::Create(text);
    ASSERT_TRUE(parsed->IsObject()) << text;
    // Position 1 is directly after the opening brace, so "type" must be the first member. The raw
    // text is searched because the order is part of what is tested.
    EXPECT_EQ(text.find("\"type\":\"game\""), 1u) << text;
    EXPECT_LT(text.find("\"title\""), text.find("\"content\""));
    EXPECT_LT(text.find("\"content\""), text.find("\"payload\""));
    EXPECT_EQ(LocalAlarm::AlarmMessage(EUtil::Push_Type::CharStory), "");
}

TEST_F(LocalAlarmTest, TicketKinds) {
    EXPECT_EQ(LocalAlarm::GetTicketLocalPushType(8000102), EUtil::Push_Type::ColTicket);
    EXPECT_EQ(LocalAlarm::GetTicketLocalPushType(8000105), EUtil::Push_Type::Adventure);
    EXPECT_EQ(LocalAlarm::GetTicketLocalPushType(8000101), EUtil::Push_Type::None);
}

// The two cancels are for 5 and 6; the piece that is no number neither stops the loop nor keeps
// the list from being emptied.
TEST_F(LocalAlarmTest, DamagedNightListPieceIsSkipped) {
    PlayerPrefs::SetString(LocalSettingKeys::nightpush, "5|x|6");
    LocalAlarm::CancelNightLocalPush();
    EXPECT_EQ(sdk().CountCalls("cancelAlarm"), 2);
    EXPECT_EQ(NightList(), "");
}

}  // namespace

}  // namespace local_alarm_test
