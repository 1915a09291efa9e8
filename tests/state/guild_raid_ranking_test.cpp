// World-raid records and used-unit lock, guild-raid boss and ranking rows, world guild ranking.
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "state/RaidRankingRecords.h"

using namespace qoDB;

namespace {

std::string Record(int stage, const std::string& units) {
    return R"({"stageId": )" + std::to_string(stage) +
           R"(, "hpStep": 1, "damage": 9007199254740993, "ranking": 1, "reward": 0, "attackCount": 1,
           "useUnits": ")" +
           units + R"("})";
}

std::string Raid(const std::string& current) {
    return R"({"season": {"year": 2026, "weekNum": 3, "weekDay": 1}, "state": {"stageId": 1, "state": 0,
        "remainSec": 5}, "prev": )" +
           Record(1, "") + R"(, "bestDamage": {"stageId": 1, "bossLevel": 2,
        "hpStep": 3, "damage": 4}, "leftSec": 60, "current": [)" +
           current + "]}";
}

TEST(GuildRaidRankingTest, WorldRaidLocksUnitsUsedOnEveryOtherStage) {
    WorldRaidInfo two(Json(Raid(Record(1, "101,102") + "," + Record(2, "201"))));
    EXPECT_TRUE(two.UseUnitCheck(201, 1));
    EXPECT_FALSE(two.UseUnitCheck(101, 1));
    EXPECT_TRUE(two.UseUnitCheck(102, 2));
    // Three stages: stage 3's units count too, not only the first other stage's.
    WorldRaidInfo three(Json(Raid(Record(1, "101") + "," + Record(2, "201") + "," + Record(3, "301"))));
    EXPECT_TRUE(three.UseUnitCheck(301, 1));
    WorldRaidInfo one(Json(Raid(Record(1, "101"))));
    EXPECT_FALSE(one.UseUnitCheck(101, 1));

    ASSERT_EQ(two.current.size(), 2u);
    EXPECT_EQ(two.current[0]->useUnitIds, (std::vector<int32_t>{101, 102}));
    EXPECT_EQ(two.current[0]->damage, 9007199254740993LL);
    EXPECT_TRUE(two.current[0]->IsReward);
    EXPECT_TRUE(two.prev->useUnitIds.empty());
    EXPECT_EQ(two.state->state, EUtil::WorldState::Open);
    EXPECT_THROW(WorldRaidUserForClient(*Json(Record(1, "101,,102"))), RecordParseError);
    EXPECT_THROW(WorldRaidInfo(Json(R"({"season": {"year": 1, "weekNum": 1, "weekDay": 1}})")),
                 RecordParseError);
}

TEST(GuildRaidRankingTest, BossUpdateKeepsAbsentOptionalKeys) {
    UserGuildRaidBossData boss;
    boss.SetUserGuildRaidBossInfo(*Json(R"({"stageId": 5, "monsterId": 6, "leftAttack": 2, "open": 1,
        "startUtc": "2026-01-01 00:00:00", "closeUtc": "2026-01-02 00:00:00"})"));
    EXPECT_TRUE(boss.subConditionOpen);
    boss.SetUserGuildRaidBossInfo(*Json(R"({"open": 0})"));
    EXPECT_EQ(boss.stageID, 0);
    EXPECT_EQ(boss.monsterId, 0);
    EXPECT_EQ(boss.leftAttack, 2);
    EXPECT_EQ(boss.closeTime.Day(), 2);
    EXPECT_FALSE(boss.subConditionOpen);
}

TEST(GuildRaidRankingTest, RankingRowsKeep64BitIdsAndNullGroups) {
    UserGuildRankingData row;
    row.SetUserRankingInfo(*Json(R"({"name": "n", "ranking": 2, "totalPoint": 9007199254740993,
        "todayPoint": 1, "userId": 9007199254740995})"));
    EXPECT_EQ(row.userId, 9007199254740995LL);
    EXPECT_EQ(row.totalPoint, 9007199254740993LL);
    EXPECT_EQ(row.memberNum, 0);

    const std::string ranker = R"({"id": 1, "name": "g", "markIcon": 1, "markBackground": 1,
        "ranking": {"guildId": 1, "totalScore": 1}})";
    GuildWorldRankInfo world(*Json(R"({"my": )" + ranker + R"(, "rankers": [)" + ranker +
                                   R"(], "matchGroup": 3, "maxGroup": null})"));
    EXPECT_EQ(world.matchGroup, 3);
    EXPECT_EQ(world.maxGroup, 1);
    EXPECT_EQ(world.rankers.size(), 1u);

    SlimeTowerRankingClient none(nullptr);
    EXPECT_FALSE(none.user);
    SlimeTowerRankingClient slime(Json(R"({"ranking": 4, "user": {"userId": 9007199254740993}})"));
    EXPECT_EQ(slime.ranking, 4);
    ASSERT_TRUE(slime.user);
    EXPECT_EQ(slime.user->userId, 9007199254740993LL);
}

}  // namespace
