/*
 * Checks how CFunc stores settings in PlayerPrefs and reads them back: single values, lists, date
 * markers and the named settings. Most tests write through CFunc and then look at the raw key,
 * because the key and value formats have to stay readable for data already on a device. LoginAs
 * selects the player whose number or member ID becomes part of a key, so it comes before calls
 * that use per-player keys. Some getters also copy the stored value into CFunc::Mirror.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "core/CFunc.h"
#include "core/CFunc_SettingMirrors.h"
#include "core/LocalSettingKeys.h"
#include "enums/SocialEnums.h"
#include "engine/device/PlayerPrefs.h"
#include "support/CFuncStateFixture.h"

namespace cfunc_settings_test {

using engine::PlayerPrefs;
using namespace std::chrono;

namespace {

// Today's date in local time. The year in tm counts from 1900 and the month from 0, so both are
// adjusted before the date is built.
year_month_day Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return year_month_day{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                          day{static_cast<unsigned>(local.tm_mday)}};
}

// Goes through a day count so that month and year ends roll over: one day before 1 March 2024 is
// 29 February, not day 0 of March.
year_month_day AddDays(year_month_day d, int days) {
    return year_month_day{sys_days{d} + std::chrono::days{days}};
}

class CFuncSettingsTest : public CFuncSettingsFixture {};

// ---- Per-player key forms -------------------------------------------------------------------

TEST_F(CFuncSettingsTest, PerPlayerKeysUseTheStoredForms) {
    // The key forms differ by type: an int puts an underscore before the player number, while a
    // bool and a text append the number directly. Making them alike would cut players off from the
    // values they have stored.
    LoginAs(1234);
    CFunc::SetLocalMemoryInt("TowerLevel", 5, true);
    CFunc::SetLocalMemoryBool("IngameAuto", true, true);
    CFunc::SetLocalMemoryString("Memo", "hello", true);

    EXPECT_EQ(PlayerPrefs::GetInt("TowerLevel_1234", -1), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("IngameAuto1234", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetString("Memo1234"), "hello");
    // The plain key must stay unused, or one player's value could be read as a setting for the
    // whole device.
    EXPECT_FALSE(PlayerPrefs::HasKey("TowerLevel"));
    EXPECT_FALSE(PlayerPrefs::HasKey("IngameAuto"));

    EXPECT_EQ(CFunc::GetLocalMemoryInt("TowerLevel", 1, true), 5);
    EXPECT_TRUE(CFunc::GetLocalMemoryBool("IngameAuto", false, true));
}

// The second player must see the defaults, and the first must find the old values again after
// logging back in. Nothing is cleared when the player changes; only the key differs.
TEST_F(CFuncSettingsTest, AnotherPlayerOnTheDeviceGetsItsOwnValues) {
    LoginAs(1234);
    CFunc::SetLocalMemoryInt(LocalSettingKeys::TowerLevel, 9, true);
    CFunc::IngameSpeedIndex(3);
    CFunc::SetCutSceneSkipLocalSave("Story_1_1", true);

    LoginAs(77);
    EXPECT_EQ(CFunc::GetLocalMemoryInt(LocalSettingKeys::TowerLevel, 1, true), 1);
    EXPECT_EQ(CFunc::IngameSpeedIndex(), 1);
    EXPECT_FALSE(CFunc::GetCutSceneSkipLocalSave("Story_1_1"));

    LoginAs(1234);
    EXPECT_EQ(CFunc::IngameSpeedIndex(), 3);
    EXPECT_TRUE(CFunc::GetCutSceneSkipLocalSave("Story_1_1"));
    // The skip flag uses the form without an underscore: "Story_1_1" followed by 1234 gives
    // "Story_1_11234".
    EXPECT_EQ(PlayerPrefs::GetInt("Story_1_11234", 0), 1);
}

TEST_F(CFuncSettingsTest, WithoutALoggedInPlayerTheIdIsZero) {
    // Without a login the per-player form is still used, with 0 as the number, not the plain key.
    CFunc::SetLocalMemoryInt("TowerLevel", 2, true);
    EXPECT_EQ(PlayerPrefs::GetInt("TowerLevel_0", -1), 2);
}

// ---- Typed values -----------------------------------------------------------------------------

TEST_F(CFuncSettingsTest, BoolReadsItsDefaultOnlyWhenAbsent) {
    // Two different defaults for the same absent key show that the default is returned and not
    // saved by the first read.
    EXPECT_TRUE(CFunc::GetLocalMemoryBool("Flag", true));
    EXPECT_FALSE(CFunc::GetLocalMemoryBool("Flag", false));
    EXPECT_FALSE(PlayerPrefs::HasKey("Flag"));  // reading creates nothing

    CFunc::SetLocalMemoryBool("Flag", false);
    EXPECT_EQ(PlayerPrefs::GetInt("Flag", -1), 0);
    // A stored 0 is a real value, so the default of true must not replace it.
    EXPECT_FALSE(CFunc::GetLocalMemoryBool("Flag", true));

    // Any number other than 0 reads as true, not just the 1 that CFunc writes.
    PlayerPrefs::SetInt("Flag", 7);
    EXPECT_TRUE(CFunc::GetLocalMemoryBool("Flag", false));
}

// Each key holds a type that its reader does not expect: text for an int, a float for a bool, an
// int for a text. The reader must neither convert nor fail, but give the default and log it.
TEST_F(CFuncSettingsTest, AValueOfAnotherKindReadsAsTheDefault) {
    LoginAs(5);
    PlayerPrefs::SetString("TowerLevel_5", "abc");
    PlayerPrefs::SetFloat("LowQuality", 1.0f);
    PlayerPrefs::SetInt("selectvoice", 3);

    EXPECT_EQ(CFunc::GetLocalMemoryInt("TowerLevel", 1, true), 1);
    EXPECT_TRUE(CFunc::GetLocalMemoryBool("LowQuality", true));
    EXPECT_FALSE(CFunc::GetLocalMemoryBool("LowQuality", false));
    CFunc::GetSelectVoice();
    EXPECT_EQ(CFunc::Mirror.SelectVoice, "none");
    EXPECT_TRUE(LogContains("answering the default"));  // the store says why
}

TEST_F(CFuncSettingsTest, ValuesSurviveARestart) {
    LoginAs(42);
    CFunc::SetLocalMemoryInt("TowerLevel", 12, true);
    CFunc::SetLocalMemoryStringList("FirstPayment", {"3", "4"});
    // The store is opened anew, so the values below have to come from what was saved and not from
    // memory.
    ReopenStore();
    EXPECT_EQ(CFunc::GetLocalMemoryInt("TowerLevel", 1, true), 12);
    EXPECT_EQ(CFunc::GetLocalMemoryStringList("FirstPayment"), (std::vector<std::string>{"3", "4"}));
}

// ---- Lists ------------------------------------------------------------------------------------

TEST_F(CFuncSettingsTest, TextListsJoinWithCommasAndKeepEmptyEntries) {
    CFunc::SetLocalMemoryStringList("List", {"a", "", "b"});
    EXPECT_EQ(PlayerPrefs::GetString("List"), "a,,b");
    EXPECT_EQ(CFunc::GetLocalMemoryStringList("List"), (std::vector<std::string>{"a", "", "b"}));
}

TEST_F(CFuncSettingsTest, AnEmptyTextListDeletesTheKey) {
    // A list is stored first, so that the missing key afterwards shows a deletion and not just
    // that nothing was written.
    CFunc::SetLocalMemoryStringList("List", {"a"});
    CFunc::SetLocalMemoryStringList("List", {});
    EXPECT_FALSE(PlayerPrefs::HasKey("List"));
    EXPECT_FALSE(CFunc::GetLocalMemoryStringList("List").has_value());

    // A key that holds an empty text reads as no list, the same as a missing key, and not as a
    // list with one empty entry.
    PlayerPrefs::SetString("Empty", "");
    EXPECT_FALSE(CFunc::GetLocalMemoryStringList("Empty").has_value());
}

TEST_F(CFuncSettingsTest, IntListsDropValuesEqualToTheDefault) {
    // Each entry has its own key made of the name and its index. The 0 is stored in Slot1, but
    // reading leaves out values equal to the default, so 9 comes back at position 1 although it is
    // stored at index 2. Positions in the result are not slot numbers.
    CFunc::SetLocalMemoryListInt("Slot", 3, std::vector<int32_t>{7, 0, 9}, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Slot0", -1), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("Slot1", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Slot2", -1), 9);
    EXPECT_EQ(CFunc::GetLocalMemoryListInt("Slot", 3, 0), (std::vector<int32_t>{7, 9}));

    // A shorter list clears the entries it no longer covers; a longer one writes past max.
    CFunc::SetLocalMemoryListInt("Slot", 3, std::vector<int32_t>{5}, 0);
    EXPECT_EQ(CFunc::GetLocalMemoryListInt("Slot", 3, 0), (std::vector<int32_t>{5}));
    CFunc::SetLocalMemoryListInt("Slot", 2, std::vector<int32_t>{1, 2, 3}, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Slot2", -1), 3);
}

TEST_F(CFuncSettingsTest, IntListBeforeAfterChangesOnlyTheFirstMatch) {
    CFunc::SetLocalMemoryListInt("Slot", 3, std::vector<int32_t>{7, 7, 3}, 0);
    // With two ints instead of a list, the call replaces a value: the first 7 becomes 8 and the
    // second 7 stays.
    CFunc::SetLocalMemoryListInt("Slot", 3, 7, 8);
    EXPECT_EQ(CFunc::GetLocalMemoryListInt("Slot", 3, 0), (std::vector<int32_t>{8, 7, 3}));

    CFunc::SetLocalMemoryListInt("Slot", 3, 42, 1);  // no match: nothing changes
    EXPECT_EQ(CFunc::GetLocalMemoryListInt("Slot", 3, 0), (std::vector<int32_t>{8, 7, 3}));

    // Absent entries read 0, so 0 finds the first free one.
    CFunc::SetLocalMemoryListInt("Fresh", 3, 0, 4);
    EXPECT_EQ(PlayerPrefs::GetInt("Fresh0", -1), 4);
}

// ---- Date markers -------------------------------------------------------------------------------

TEST_F(CFuncSettingsTest, DateMarkersAreYearMonthDayWithoutLeadingZeros) {
    // A marker covers its own day and every day before it, so the check is true while the day
    // asked about is not later than the stored one.
    CFunc::ResetDayLocalSave("Ask", 2024y / March / 5d);
    EXPECT_EQ(PlayerPrefs::GetString("Ask"), "2024,3,5");

    EXPECT_TRUE(CFunc::DayLocalSaveCheck("Ask", 2024y / March / 4d));
    EXPECT_TRUE(CFunc::DayLocalSaveCheck("Ask", 2024y / March / 5d));
    EXPECT_FALSE(CFunc::DayLocalSaveCheck("Ask", 2024y / March / 6d));
    // January 1 has a smaller month and day than March 5, so this fails only if the dates are
    // compared as a whole with the year first.
    EXPECT_FALSE(CFunc::DayLocalSaveCheck("Ask", 2025y / January / 1d));
    EXPECT_FALSE(CFunc::DayLocalSaveCheck("Absent", 2024y / March / 5d));
}

TEST_F(CFuncSettingsTest, TodayMarkerHoldsForTodayOnly) {
    EXPECT_FALSE(CFunc::TodayLocalSaveCheck("SummonGemAsk"));
    CFunc::TodayLocalSave("SummonGemAsk");
    EXPECT_TRUE(CFunc::TodayLocalSaveCheck("SummonGemAsk"));
    // Asking about tomorrow stands in for waiting a day: the marker saved today no longer covers
    // it.
    EXPECT_FALSE(CFunc::DayLocalSaveCheck("SummonGemAsk", AddDays(Today(), 1)));

    CFunc::ResetDayLocalSave("SummonGemAsk", AddDays(Today(), -1));
    EXPECT_FALSE(CFunc::TodayLocalSaveCheck("SummonGemAsk"));
}

TEST_F(CFuncSettingsTest, ADamagedDateMarkerCountsAsNoneAndIsLogged) {
    // The damage differs: a part that is no number, a 30 February, a missing day, a month 13 and
    // empty parts. The date asked about lies in 2000, before all of the years, so a marker that
    // was accepted by mistake would answer true.
    for (const char* text : {"2024,x,5", "2024,2,30", "2024,3", "2024,13,1", ",,"}) {
        // Cleared for each text, so that a message from the text before cannot satisfy the check.
        ClearLogs();
        PlayerPrefs::SetString("Ask", text);
        EXPECT_FALSE(CFunc::DayLocalSaveCheck("Ask", 2000y / January / 1d)) << text;
        EXPECT_TRUE(LogContains("is not a date marker")) << text;
    }
}

// ---- Named settings -------------------------------------------------------------------------------

TEST_F(CFuncSettingsTest, MirrorsLoadTheirDefaultsAndKeepWhatIsSet) {
    CFunc::GetSelectVoice();
    EXPECT_EQ(CFunc::Mirror.SelectVoice, "none");
    CFunc::SetSelectVoice("voice_jp");
    // The mirror is emptied so that the voice can only come back from the store.
    CFunc::Mirror.SelectVoice.clear();
    CFunc::GetSelectVoice();
    EXPECT_EQ(CFunc::Mirror.SelectVoice, "voice_jp");

    EXPECT_TRUE(CFunc::GetIsBModeTuto());
    // Takes no argument: it can only turn the flag off, in the mirror and in the store together.
    CFunc::SetBModeTuto();
    EXPECT_FALSE(CFunc::Mirror.IsBModeTuto);
    EXPECT_EQ(PlayerPrefs::GetInt("isbmodetuto", -1), 0);
    EXPECT_FALSE(CFunc::GetIsBModeTuto());

    EXPECT_TRUE(CFunc::GetCutSceneAuto());
    CFunc::SetCutSceneAuto(false);
    EXPECT_FALSE(CFunc::Mirror.IsCutSceneAuto);
    EXPECT_FALSE(CFunc::GetCutSceneAuto());
    EXPECT_EQ(PlayerPrefs::GetInt("cutsceneauto", -1), 0);
}

// The overload without an argument reads and the one with an argument writes. Speed and auto play
// belong to the player, with the int and bool key forms, while the slide toggle has one key for
// the device.
TEST_F(CFuncSettingsTest, PropertiesUseTheirKeysAndDefaults) {
    LoginAs(8);
    EXPECT_EQ(CFunc::IngameSpeedIndex(), 1);
    EXPECT_FALSE(CFunc::IngameAuto());
    EXPECT_TRUE(CFunc::IsIngameSlide());
    EXPECT_EQ(CFunc::GetSystemLanguage(), engine::SystemLanguage::Korean);

    CFunc::IngameSpeedIndex(2);
    CFunc::IngameAuto(true);
    CFunc::IsIngameSlide(false);
    // The language is stored as the number of its enum value, and 10 reads back as English.
    PlayerPrefs::SetInt("UserLanguage", 10);
    EXPECT_EQ(PlayerPrefs::GetInt("IngameSpeed_8", -1), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("IngameAuto8", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ShowSlideToggle", -1), 0);
    EXPECT_EQ(CFunc::GetSystemLanguage(), engine::SystemLanguage::English);
}

// A costume is recorded once whichever unit it comes with, so the call with 1002 and costume 5
// adds neither the costume nor the unit. A costume of 0 records the unit itself. The keys begin
// with the member ID, not the player number, so m88 starts with lists of its own.
TEST_F(CFuncSettingsTest, StoryUnitsAreAppendedOncePerMember) {
    LoginAs(1, "m77");
    CFunc::SetStoryUnit(1001, 5);
    CFunc::SetStoryUnit(1001, 6);
    CFunc::SetStoryUnit(1002, 5);  // costume 5 already seen
    CFunc::SetStoryUnit(1001, 0);
    EXPECT_EQ(PlayerPrefs::GetString("m77storyCostumeIds"), "5,6");
    EXPECT_EQ(PlayerPrefs::GetString("m77storyUnitIds"), "1001");

    LoginAs(2, "m88");
    CFunc::SetStoryUnit(1001, 0);
    EXPECT_EQ(PlayerPrefs::GetString("m88storyUnitIds"), "1001");
}

TEST_F(CFuncSettingsTest, NewDecoItemsReadTheMembersList) {
    LoginAs(1, "m77");
    EXPECT_FALSE(CFunc::IsNewDecoItem(EUtil::DecoCategory::COSTUME, 0));  // no list: nothing is new

    // The key is made of "New", the category's name and the member ID. That is why EMOTICON finds
    // no list below, although COSTUME contains 7.
    PlayerPrefs::SetString("NewCOSTUMEm77", "3,x,7");
    EXPECT_TRUE(CFunc::IsNewDecoItem(EUtil::DecoCategory::COSTUME, 7));
    EXPECT_FALSE(CFunc::IsNewDecoItem(EUtil::DecoCategory::COSTUME, 4));
    EXPECT_TRUE(CFunc::IsNewDecoItem(EUtil::DecoCategory::COSTUME, 0));  // "x" counts as 0
    EXPECT_FALSE(CFunc::IsNewDecoItem(EUtil::DecoCategory::EMOTICON, 7));
}

}  // namespace

}  // namespace cfunc_settings_test
