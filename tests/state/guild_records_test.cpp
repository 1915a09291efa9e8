// Guild-war field records: camps, members, match sides and the used-unit checks.
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "enums/SocialEnums.h"
#include "state/GuildRecords.h"

namespace guild_records_test {

using namespace qoDB;

namespace {

// A fixed clock passed to the camp constructors, so that times counted from now can be compared
// exactly.
const base::DateTime kNow = base::DateTime(2026, 5, 1, 12, 0, 0);

// Reads one JSON object in both modes. The second constructor argument selects the simple form,
// which leaves out camp power, deck and units even when the keys are there.
TEST(GuildRecordsTest, SimpleCampIgnoresDeckAndUnitsAndCountsRegenFromNow) {
    auto json = Json(R"({"campId": 3, "state": -1, "campLife": 0.5, "userId": 9007199254740993, "opSign": 1,
        "regenLeftSec": 90, "campPower": 500, "campDeck": {}, "unitInfo": [{"unitId": 1, "hp": 0.5}]})");
    GuildBattleCampBaseData simple(*json, true, kNow);
    EXPECT_EQ(simple.campPower, 0);
    EXPECT_FALSE(simple.unitInfo);
    EXPECT_EQ(simple.userId, 9007199254740993LL);
    EXPECT_EQ(simple.state, EUtil::GUILD_BATTLE_CAMP_STATE::DESTORY);
    EXPECT_EQ(simple.opSign, EUtil::GUILD_BATTLE_CAMP_OP_SIGN::FOCUS);
    // 90 seconds after 12:00:00, so 12:01:30. The reply holds a remaining time, and the record
    // turns it into a point in time.
    EXPECT_EQ(simple.regenLeftTime, kNow.AddSeconds(90));

    // The full form takes the power and the unit list from the very same JSON. An empty "campDeck"
    // object is enough, but the key itself may not be missing.
    GuildBattleCampBaseData full(*json, false, kNow);
    EXPECT_EQ(full.campPower, 500);
    ASSERT_TRUE(full.unitInfo);
    EXPECT_DOUBLE_EQ((*full.unitInfo)[0]->hp, 0.5);

    // Without "regenLeftSec" the wait counts as zero seconds, so the time equals the clock passed
    // in. A missing "campId" reads as 0.
    GuildBattleCampBaseData noRegen(*Json(R"({"campLife": 1, "userId": 1})"), true, kNow);
    EXPECT_EQ(noRegen.regenLeftTime, kNow);
    EXPECT_EQ(noRegen.campId, 0);
    // A full camp needs its deck and units; every camp needs "campLife" and "userId".
    EXPECT_THROW(GuildBattleCampBaseData(*Json(R"({"campLife": 1, "userId": 1})"), false, kNow),
                 RecordParseError);
    EXPECT_THROW(GuildBattleCampBaseData(*Json(R"({"userId": 1})"), true, kNow), RecordParseError);
}

// Copy must return an independent object: moving the copy to camp 99 leaves the source in camp 6,
// while the other values, such as score 8, are carried over.
TEST(GuildRecordsTest, MemberCopyIsSeparateAndKeepsA64BitUserId) {
    GuildBattleMemberData member(*Json(R"({"userId": 9007199254740993, "name": "m", "exp": 1, "portrait": 2,
        "guildId": 3, "guildName": "g", "guildmarkIcon": 4, "guildmarkBackground": 5, "joinState": 2,
        "campId": 6, "battlePower": 7, "score": 8})"));
    EXPECT_EQ(member.UserID, 9007199254740993LL);
    EXPECT_EQ(member.JoinState, GuildBattleMemberData::GuildBattleMemberState::Join_Combat);
    auto copy = GuildBattleMemberData::Copy(member);
    copy->CampID = 99;
    EXPECT_EQ(member.CampID, 6);
    EXPECT_EQ(copy->Score, 8);
    EXPECT_THROW(GuildBattleMemberData(*Json(R"({"userId": 1})")), RecordParseError);
}

// Both halves of a side are optional and read independently, so a missing guild must not stop the
// match from being read, nor the other way round.
TEST(GuildRecordsTest, FieldSideWithoutGuildStillReadsItsMatch) {
    TC_GuildBattleMatchData side(*Json(R"({"match": {"matchId": "m1", "guildId": 12, "winType": 2,
        "totalScore": 40}})"));
    EXPECT_FALSE(side.guild);
    ASSERT_TRUE(side.match);
    EXPECT_EQ(side.match->matchId, "m1");
    // The wire value 2 maps to DEFAULT_WIN. The "matchNo" key is absent and falls back to 0.
    EXPECT_EQ(side.match->winType, EUtil::GUILD_BATTLE_WIN_TYPE::DEFAULT_WIN);
    EXPECT_EQ(side.match->totalScore, 40);
    EXPECT_EQ(side.match->matchNo, 0);

    TC_GuildBattleMatchData mine(*Json(R"({"guild": {"id": 5, "name": "n", "masterUserId": 9007199254740993,
        "masterName": "m", "point": 10, "pointUpdateTime": "2026-01-01 00:00:00", "markIcon": 1,
        "markBackground": 2, "joinMethod": 1, "joinRestriction": 2, "joinRestrictionValue": 30,
        "introduce": "i", "notice": "", "memberNum": 20, "battleRegister": 1}})"));
    ASSERT_TRUE(mine.guild);
    EXPECT_EQ(mine.guild->masterUserId, 9007199254740993LL);
    EXPECT_TRUE(mine.guild->battleRegister);
    // No join status is sent with the guild, so NotJoin is the default; the restriction just below
    // comes from the wire value 2.
    EXPECT_EQ(mine.guild->gType, EUtil::GuildJoinRequestStatusType::NotJoin);
    EXPECT_EQ(mine.guild->joinRestriction, EUtil::GuildJoinRestriction::Coliseum);
    EXPECT_FALSE(mine.match);
}

// Empty lists are valid and match nothing, but a missing "useUnits" key is an error, so "nothing
// used" has to be sent as an empty array.
TEST(GuildRecordsTest, UsedUnitsAndSymbols) {
    TC_GuildBattleUserUnit none(*Json(R"({"skillSymbolIds": [], "useUnits": []})"));
    EXPECT_FALSE(none.UseUnitCheck(1001));
    TC_GuildBattleUserUnit used(*Json(R"({"skillSymbolIds": [1000001, 1000003], "useUnits": [1001, 1002]})"));
    EXPECT_TRUE(used.UseSkillSymbolId(1000003));
    EXPECT_FALSE(used.UseSkillSymbolId(1000002));
    EXPECT_TRUE(used.UseUnitCheck(1002));
    EXPECT_THROW(TC_GuildBattleUserUnit(*Json(R"({"skillSymbolIds": []})")), RecordParseError);
}

// A null time reads as the minimum date and an absent "engage" as 0. SimpleGuildData also accepts
// a null pointer and then keeps its defaults.
TEST(GuildRecordsTest, StateInfoAndSimpleGuildDefaults) {
    GuildBattleStateInfo state(*Json(R"({"seasonId": 4, "state": -1, "remainTime": null})"));
    EXPECT_EQ(state.state, GuildBattleInfo::GuildBattleState::Rest);
    EXPECT_EQ(state.remainTime, base::DateTime::MinValue());
    EXPECT_EQ(state.engage, 0);
    SimpleGuildData none(nullptr);
    EXPECT_EQ(none.guildId, 0);
    SimpleGuildData guild(Json(R"({"guildId": 7, "guildmarkBackground": 3})"));
    EXPECT_EQ(guild.guildId, 7);
    EXPECT_EQ(guild.guildMarkBG, 3);
    EXPECT_EQ(guild.guildName, "");
}

}  // namespace

namespace {

// Builds one deck unit at level 10 with no equipment. The level differs from the 60 in the link
// data, so the two sources cannot be confused.
std::string DeckUnit(int pos, int unitId) {
    return R"({"pos": )" + std::to_string(pos) + R"(, "unit": )" + std::to_string(unitId) +
           R"(, "grade": 1, "level": 10, "equip": []})";
}

// Link data that syncs unit 1002 alone, at level 60. Decks holding 1001 and 1002 can therefore
// show one synced and one unsynced unit.
const char* kLink = R"({"syncProc": true, "syncLevel": 60, "orderSlot": 0, "syncSlot": 1, "maxSlot": 5,
    "syncUnits": [{"slot": 0, "unitId": 1002, "level": 60, "status": 1, "coolTime": "2026-01-01 00:00:00"}]})";

// The start list is built from the deck, with health looked up by unit id in "unitInfo". That list
// names only 1002, so 1001 must still appear, in first place, with a ratio of 1.0.
TEST(GuildRecordsTest, FullCampDeckGivesDefenderStartStatesInDeckOrder) {
    const std::string camp =
        R"({"campId": 1, "campLife": 1, "userId": 2, "campDeck": {"deck": {"skillSymbolId": 1000002,
        "units": [)" +
        DeckUnit(0, 1001) + "," + DeckUnit(1, 1002) + R"(]}, "link": )" + kLink +
        R"(}, "unitInfo": [{"unitId": 1002, "hp": 0.25}]})";
    GuildBattleCampBaseData full(*Json(camp), false, kNow);
    ASSERT_TRUE(full.campDeck && full.campDeck->deck);
    // The deck JSON has no "modHp", and the multiplier defaults to 1 so that it changes nothing; a
    // default of 0 would wipe out the health it scales.
    EXPECT_FLOAT_EQ(full.campDeck->deck->modHp, 1.0f);
    // The link data sits beside the deck, not inside its units, so it has to be matched to them by
    // unit id: 1002 at position 1 is synced, 1001 is not.
    EXPECT_TRUE(full.campDeck->deck->Units[1]->unitSlots.IsSync);
    EXPECT_FALSE(full.campDeck->deck->Units[0]->unitSlots.IsSync);
    auto starts = full.GetBattleUnitStartInfos();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].UnitID, 1001);
    EXPECT_DOUBLE_EQ(starts[0].HpRatio, 1.0);  // not reported: full health
    EXPECT_DOUBLE_EQ(starts[1].HpRatio, 0.25);
    EXPECT_TRUE(starts[1].IsEnemy);
    // The simple form skips the deck, so the same JSON yields no start states at all.
    EXPECT_TRUE(GuildBattleCampBaseData(*Json(camp), true, kNow).GetBattleUnitStartInfos().empty());

    // A field row reads its camp in the simple form even though deck and units are present, so no
    // defender start states can be had from it. "camp" is required, as the throw below shows.
    TC_GuildBattleCampBase field(*Json(R"({"user": {"userId": 9007199254740993}, "camp": )" + camp + "}"));
    EXPECT_EQ(field.user->userId, 9007199254740993LL);
    EXPECT_TRUE(field.camp->isSimple);
    field.SetBuffs({3, 4});
    EXPECT_EQ(field.buffs.size(), 2u);
    EXPECT_THROW(TC_GuildBattleCampBase(*Json(R"({"user": {"userId": 1}})")), RecordParseError);

    // Here the link data arrives under "unitLink" rather than "link", and must reach the deck's
    // units just the same.
    GuildBattleUserDeckDetail detail(*Json(R"({"deck": {"skillSymbolId": 0, "modAp": 1.5, "units": [)" +
                                           DeckUnit(0, 1002) + R"(]}, "unitLink": )" + kLink + "}"));
    EXPECT_FLOAT_EQ(detail.deck->modAp, 1.5f);
    EXPECT_EQ(detail.deck->Units[0]->unitSlots.syncLevel, 60);
}

TEST(GuildRecordsTest, WarInfoNeedsItsListsAndReadsItsDeck) {
    // The object is left without its closing brace so that each case can append its own keys and
    // close it.
    const std::string head =
        R"({"guildId": 1, "seasonId": 2, "seasonState": 4, "seasonJoin": true, "remainTime": 0,
        "myScore": 5, "matchNo": 6, "matchGroup": 7, "members": [], "buffs": [11, 12], "curResults": [],
        "seasonResults": [])";
    GuildBattleInfo info(*Json(head + R"(, "preResults": [], "myDeck": {"skillSymbolId": 1000001}})"));
    EXPECT_EQ(info.SeasonState, GuildBattleInfo::GuildBattleState::Battle);
    EXPECT_TRUE(info.SeasonJoin);
    // The remaining time is sent as the number 0, not as a date text, and reads as the minimum
    // date.
    EXPECT_EQ(info.RemainTime, base::DateTime::MinValue());
    EXPECT_EQ(info.BuffIDs, (std::vector<int32_t>{11, 12}));
    ASSERT_TRUE(info.MyDeck);
    EXPECT_EQ(info.MyDeck->SkillSymbolID, 1000001);
    // Closing the object straight away leaves out "preResults" alone among the lists, so that key
    // is what makes the constructor throw.
    EXPECT_THROW(GuildBattleInfo(*Json(head + "}")), RecordParseError);  // no "preResults"
}

}  // namespace

}  // namespace guild_records_test
