// World-raid records and used-unit lock, guild-raid boss and ranking rows, world guild ranking.
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "data/DataTestSupport.h"
#include "data/GuildDataBase.h"
#include "enums/SystemEnums.h"
#include "state/GuildRecords.h"
#include "state/RaidRankingRecords.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace guild_raid_ranking_test {

using namespace qoDB;

namespace {

// Builds one world-raid record as JSON text. The damage is 2^53 + 1, which a double cannot hold
// exactly, so any detour through double would read back as 9007199254740992. The units text goes
// in unescaped between the quotes, so pass plain comma-separated ids, or an empty string for none.
std::string Record(int stage, const std::string& units) {
    return R"({"stageId": )" + std::to_string(stage) +
           R"(, "hpStep": 1, "damage": 9007199254740993, "ranking": 1, "reward": 0, "attackCount": 1,
           "useUnits": ")" +
           units + R"("})";
}

// Wraps the records in a whole raid reply. The text for "current" is pasted straight between the
// brackets, so the caller joins several records with commas. "prev" is given an empty unit list,
// which the test uses to cover the empty case.
std::string Raid(const std::string& current) {
    return R"({"season": {"year": 2026, "weekNum": 3, "weekDay": 1}, "state": {"stageId": 1, "state": 0,
        "remainSec": 5}, "prev": )" +
           Record(1, "") + R"(, "bestDamage": {"stageId": 1, "bossLevel": 2,
        "hpStep": 3, "damage": 4}, "leftSec": 60, "current": [)" +
           current + "]}";
}

// UseUnitCheck(unit, stage) answers true when the unit is recorded on a stage other than the one
// asked about. Unit 201 sits on stage 2, so it is locked for stage 1, while 101 sits on stage 1
// itself and stays usable there.
TEST(GuildRaidRankingTest, WorldRaidLocksUnitsUsedOnEveryOtherStage) {
    WorldRaidInfo two(Json(Raid(Record(1, "101,102") + "," + Record(2, "201"))));
    EXPECT_TRUE(two.UseUnitCheck(201, 1));
    EXPECT_FALSE(two.UseUnitCheck(101, 1));
    EXPECT_TRUE(two.UseUnitCheck(102, 2));
    // Three stages: stage 3's units count too, not only the first other stage's.
    WorldRaidInfo three(Json(Raid(Record(1, "101") + "," + Record(2, "201") + "," + Record(3, "301"))));
    EXPECT_TRUE(three.UseUnitCheck(301, 1));
    // With a single record there is no other stage, so a unit already used on stage 1 is still
    // free for stage 1.
    WorldRaidInfo one(Json(Raid(Record(1, "101"))));
    EXPECT_FALSE(one.UseUnitCheck(101, 1));

    ASSERT_EQ(two.current.size(), 2u);
    EXPECT_EQ(two.current[0]->useUnitIds, (std::vector<int32_t>{101, 102}));
    // The exact comparison fails if the damage loses its lowest bit on the way in.
    EXPECT_EQ(two.current[0]->damage, 9007199254740993LL);
    EXPECT_TRUE(two.current[0]->IsReward);
    // Empty text gives an empty list, yet an empty entry between two commas, as in "101,,102"
    // below, is an error.
    EXPECT_TRUE(two.prev->useUnitIds.empty());
    EXPECT_EQ(two.state->state, EUtil::WorldState::Open);
    EXPECT_THROW(WorldRaidUserForClient(*Json(Record(1, "101,,102"))), RecordParseError);
    EXPECT_THROW(WorldRaidInfo(Json(R"({"season": {"year": 1, "weekNum": 1, "weekDay": 1}})")),
                 RecordParseError);
}

// Updates the same boss object twice to tell the two kinds of absent key apart: ids that fall back
// to zero and values that survive from the previous reply.
TEST(GuildRaidRankingTest, BossUpdateKeepsAbsentOptionalKeys) {
    UserGuildRaidBossData boss;
    boss.SetUserGuildRaidBossInfo(*Json(R"({"stageId": 5, "monsterId": 6, "leftAttack": 2, "open": 1,
        "startUtc": "2026-01-01 00:00:00", "closeUtc": "2026-01-02 00:00:00"})"));
    EXPECT_TRUE(boss.subConditionOpen);
    // Only "open" is sent here. The stage and monster ids drop from 5 and 6 to 0, while the 2
    // remaining attacks and the closing time stay as the first update left them.
    boss.SetUserGuildRaidBossInfo(*Json(R"({"open": 0})"));
    EXPECT_EQ(boss.stageID, 0);
    EXPECT_EQ(boss.monsterId, 0);
    EXPECT_EQ(boss.leftAttack, 2);
    EXPECT_EQ(boss.closeTime.Day(), 2);
    EXPECT_FALSE(boss.subConditionOpen);
}

// Ids and points above 2^53 must arrive intact, and keys missing from a row must leave a defined
// default, such as memberNum 0.
TEST(GuildRaidRankingTest, RankingRowsKeep64BitIdsAndNullGroups) {
    UserGuildRankingData row;
    row.SetUserRankingInfo(*Json(R"({"name": "n", "ranking": 2, "totalPoint": 9007199254740993,
        "todayPoint": 1, "userId": 9007199254740995})"));
    EXPECT_EQ(row.userId, 9007199254740995LL);
    EXPECT_EQ(row.totalPoint, 9007199254740993LL);
    EXPECT_EQ(row.memberNum, 0);

    // One guild object serves both as "my" and as the only entry of "rankers", since both places
    // take the same shape.
    const std::string ranker = R"({"id": 1, "name": "g", "markIcon": 1, "markBackground": 1,
        "ranking": {"guildId": 1, "totalScore": 1}})";
    GuildWorldRankInfo world(*Json(R"({"my": )" + ranker + R"(, "rankers": [)" + ranker +
                                   R"(], "matchGroup": 3, "maxGroup": null})"));
    // A group number that is present is taken as sent, but a null "maxGroup" becomes 1 rather than
    // 0.
    EXPECT_EQ(world.matchGroup, 3);
    EXPECT_EQ(world.maxGroup, 1);
    EXPECT_EQ(world.rankers.size(), 1u);

    // A null JSON pointer is accepted and leaves the row without a user, so code that reads the
    // row has to test user before following it.
    SlimeTowerRankingClient none(nullptr);
    EXPECT_FALSE(none.user);
    SlimeTowerRankingClient slime(Json(R"({"ranking": 4, "user": {"userId": 9007199254740993}})"));
    EXPECT_EQ(slime.ranking, 4);
    ASSERT_TRUE(slime.user);
    EXPECT_EQ(slime.user->userId, 9007199254740993LL);
}

}  // namespace

namespace {

// Builds one saved deck holding a single unit. A lastUse of 1 marks the deck that was used last,
// and the unit parameter lets a second save to the same slot be told from the first.
std::string RaidDeck(int slot, int lastUse, int unit = 1001) {
    return R"({"id": 1, "mode": 110, "slot": )" + std::to_string(slot) + R"(, "lastUse": )" +
           std::to_string(lastUse) + R"(, "skillSymbolId": 1000001, "units": [{"unit": )" +
           std::to_string(unit) + R"(, "pos": 0}], "skills": []})";
}

// Builds a full guild-raid reply around the given decks. The three stages have 2, 0 and 1 attacks
// left, 3 in total. myData carries no user id or name, so those have to come from the logged-in
// player.
std::string RaidInfo(const std::string& decks) {
    return R"({"guildRaidInfo": {"seasonId": 12, "seasonReward": {"seasonId": 11, "guildReward": 0, "memberReward": 1},
        "stage": [{"stageId": 1, "leftAttack": 2}, {"stageId": 2, "leftAttack": 0}, {"stageId": 3, "leftAttack": 1}],
        "myData": {"useUnits": [1001, 9007199254740993], "todayAttackCount": 3, "totalPoint": 9007199254740993,
        "todayPoint": 5, "attackCount": 2, "lastAttackTime": null}, "deck": [)" +
           decks + "]}}";
}

// Gives each test a logged-in player. The base SetUp runs first, and InitMyData comes before
// Userinfo is written to. Id 77 and the name "me" are what the player's own ranking row is later
// expected to show.
class GuildRaidDataTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        mgr::ins().InitMyData();
        RPro::LT()->Userinfo->ObjectID = 77;
        RPro::LT()->Userinfo->NickName = "me";
    }
    // Drops the guild table before the base teardown, because a table loaded by one test would
    // otherwise still be there for the next, and the my-guild test relies on starting without one.
    void TearDown() override {
        GuildDataBase::ResetInstanceForTests();
        StateTest::TearDown();
    }
};

TEST_F(GuildRaidDataTest, RaidInfoFillsBossesRankingAndDecksOrNothing) {
    UserGuildRaidData raid;
    EXPECT_EQ(raid.nextSeason, -1);
    // A preset that matches no deck in the reply, so the later value 2 can only come from the deck
    // marked as last used.
    raid.lastUseSlot = 9;
    raid.SetUserGuildRaidInfo(*Json(RaidInfo(RaidDeck(1, 0) + "," + RaidDeck(2, 1))));
    EXPECT_EQ(raid.season, 12);
    EXPECT_EQ(raid.seasonRewardId, 11);
    EXPECT_TRUE(raid.memberReward);
    EXPECT_EQ(raid.guildRaidBossDataList.Count(), 3);
    // Stages are looked up by stage id but stored from position 0, so stage 3, the third row, sits
    // under key 2. An id that is not listed gives null.
    EXPECT_EQ(raid.GetStageData(3), *raid.guildRaidBossDataList.Find(2));
    EXPECT_FALSE(raid.GetStageData(4));
    EXPECT_EQ(raid.GetTotalLeftCount(), 3);
    EXPECT_TRUE(raid.UseUnitCheck(9007199254740993LL));
    // The battle count follows "todayAttackCount" (3), not "attackCount" (2); the reply uses
    // different numbers so that a mix-up would show.
    EXPECT_EQ(raid.battleCount, 3);
    EXPECT_EQ(raid.insideMyRanking->userId, 77);
    EXPECT_EQ(raid.insideMyRanking->name, "me");
    EXPECT_EQ(raid.insideMyRanking->totalPoint, 9007199254740993LL);
    EXPECT_EQ(raid.lastUseSlot, 2);
    EXPECT_EQ(raid.GetLastDeck()->slot, 2);

    // A bad reply (two decks for one slot) changes nothing; without a marked deck the last slot stays.
    EXPECT_THROW(raid.SetUserGuildRaidInfo(*Json(RaidInfo(RaidDeck(5, 0) + "," + RaidDeck(5, 0)))),
                 RecordParseError);
    // Still the two decks of the first reply: the throw came before any of the stored decks were
    // replaced.
    EXPECT_EQ(raid.guildRaidSlotInfo.Count(), 2);
    EXPECT_EQ(raid.lastUseSlot, 2);
    // This call takes the bare deck array and replaces the whole set. Slot 2 is still remembered
    // as the last one used but no longer has a deck, so GetLastDeck returns null.
    raid.GuildRaidDeckInfo(*Json("[" + RaidDeck(4, 0) + "]"));
    EXPECT_EQ(raid.lastUseSlot, 2);
    EXPECT_FALSE(raid.GetLastDeck());
}

// The pending season id must survive until both the guild and the member reward are taken. The
// loop runs both orders, since either reward may be claimed first and only the second claim may
// reset the id to 0.
TEST_F(GuildRaidDataTest, SeasonRewardsClearThePendingSeasonWhenBothAreTaken) {
    for (bool guildFirst : {true, false}) {
        UserGuildRaidData raid;
        raid.SetSeasonRewardInfo(*Json(R"({"seasonId": 7, "guildReward": 0, "memberReward": 0})"));
        guildFirst ? raid.GetTotalRewardCheck() : raid.GetMemberRewardCheck();
        EXPECT_EQ(raid.seasonRewardId, 7);
        guildFirst ? raid.GetMemberRewardCheck() : raid.GetTotalRewardCheck();
        EXPECT_EQ(raid.seasonRewardId, 0);
        EXPECT_TRUE(raid.guildReward && raid.memberReward);
    }
    UserGuildRaidData raid;
    // "seasonStart" is left out on purpose: it reads as the minimum date instead of raising an
    // error.
    raid.SetUserGuildRaidSeasonInfo(
        *Json(R"({"seasonId": 3, "nextSeasonId": 4, "seasonEnd": "2026-05-09 00:00:00"})"));
    EXPECT_EQ(raid.seasonStart, base::DateTime::MinValue());
    EXPECT_EQ(raid.seasonEnd.Day(), 9);
    EXPECT_EQ(raid.nextSeason, 4);
}

TEST_F(GuildRaidDataTest, SavingADeckAddsOrReplacesItAndRefreshesAnOpenFormation) {
    UserGuildRaidData raid;
    raid.SaveUnitDeck(*Json(RaidDeck(3, 0)));  // no formation screen: nothing to call
    int refreshed = 0;
    // The hook is installed after the first save, so the counter sees only the second one and must
    // end at 1.
    GuildRaidServices::hooks().refreshOpenFormation = [&] { ++refreshed; };
    // Keeps the stored pointer, so the check after the next save proves that the deck object was
    // updated in place and that holders of the old pointer see unit 1005.
    auto saved = *raid.guildRaidSlotInfo.Find(3);
    raid.SaveUnitDeck(*Json(RaidDeck(3, 0, 1005)));
    EXPECT_EQ(*raid.guildRaidSlotInfo.Find(3), saved);
    ASSERT_EQ(saved->slots.size(), 1u);
    EXPECT_EQ(saved->slots[0]->UnitID, 1005);
    EXPECT_EQ(refreshed, 1);
    // The row has no "units". The failure must come before the stored deck is touched, so its unit
    // is still 1005 afterwards.
    EXPECT_THROW(raid.SaveUnitDeck(*Json(R"({"slot": 3, "id": 1})")), RecordParseError);
    EXPECT_EQ(saved->slots[0]->UnitID, 1005);
    raid.ClearData();
    EXPECT_EQ(raid.guildRaidSlotInfo.Count(), 0);
}

// The row needs three things in turn: a guild base, a loaded guild table and a point total that
// falls inside a level row. Each is missing once, and each time the call throws.
TEST_F(GuildRaidDataTest, MyGuildRowTakesTheGuildAndItsLevelCap) {
    UserGuildRankingData row;
    EXPECT_THROW(row.SetUserRankingMyInfo(nullptr), RecordParseError);  // no guild base
    auto base = std::make_shared<GuildBase>();
    base->id = 8;
    base->name = "g";
    base->point = 500;
    base->memberNum = 12;
    RPro::LT()->MyGuild->gBase = base;
    EXPECT_THROW(row.SetUserRankingMyInfo(nullptr), RecordParseError);  // no guild table
    GuildDataBase::I().InitDataTable(ReadTableFixture("guild"));
    EXPECT_THROW(row.SetUserRankingMyInfo(nullptr), RecordParseError);  // past the last level row
    // 150 points fall inside the table, unlike the 500 before, and give a member cap of 15. Guild
    // id and name come from the guild base, ranking and points from the JSON.
    base->point = 150;
    row.SetUserRankingMyInfo(Json(R"({"ranking": 3, "totalPoint": 10, "todayPoint": 2})"));
    EXPECT_EQ(row.guildId, 8);
    EXPECT_EQ(row.memberMax, 15);
    EXPECT_EQ(row.ranking, 3);
    EXPECT_THROW(row.SetUserRankingInfo(*Json(R"({"name": "x", "ranking": 1})")), RecordParseError);
    EXPECT_EQ(row.name, "g");  // kept
}

}  // namespace

}  // namespace guild_raid_ranking_test
