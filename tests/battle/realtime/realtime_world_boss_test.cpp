// The world boss's stats in the client: the scene's registration reads the season record of the
// battle descriptor and the base row of its boss level; the loading screen reads the stage of the
// player's raid state.
#include <gtest/gtest.h>

#include "battle/realtime/frame/FreeBattleScene.h"
#include "data/WorldRaidDataBase.h"
#include "base/SocketJSONObject.h"
#include "ui/widgets/sFade.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/qoTables.h"
#include "state/RPro.h"
#include "state/RaidRankingRecords.h"
#include "state/RealTimeBattleRecords.h"

namespace {

// Every test starts from a fresh player database and a base table with a single row, for boss
// level 3, so a lookup succeeds for that level and for no other.
class WorldBossStatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        WorldRaidDataBase::I().InitDataTable(SocketJSONObject::Create(R"({
  "worldRaidBaseInfo": [{"bossLv": 3, "atkPower": 450, "hpStep": 100, "hpValue": 30000000, "baseReward": 0,
                         "enterReward": 0, "killReward": 0, "groggyAbStateGroupId": 0, "groggyGauge": "1"}]
})"));
        FreeBattle::RegisterFreeBattleScene();
    }
    void TearDown() override {
        WorldRaidDataBase::ResetInstanceForTests();
        qoDB::mgr::ResetForTests();
    }
    // Replaces the whole battle record with a new one, so nothing from an earlier call in the same
    // test carries over. A level other than 3 is allowed here: it is how a test asks for a missing
    // row.
    void Season(int32_t bossLevel, int32_t hpStep) {
        auto b = std::make_shared<qoDB::BattleBeginInfo>();
        b->GameMode = ::GameMode::WorldRaid;
        b->ExtraBattleInfo = std::make_shared<qoDB::ExtraBattleInfo>();
        b->ExtraBattleInfo->WorldRaidData = std::make_shared<qoDB::WorldRaidSeason>();
        b->ExtraBattleInfo->WorldRaidData->bossLevel = bossLevel;
        b->ExtraBattleInfo->WorldRaidData->hpStep = hpStep;
        RPro::LT()->BattleBeginInfo = b;
    }
};

}  // namespace

TEST_F(WorldBossStatsTest, TheSeasonsBossLevelRowGivesTheBossItsAttackAndHpSteps) {
    Season(3, 40);
    // The first call gets the source, the second runs it. The record is read on that second call,
    // which is why the test can change the season and ask again.
    const auto stat = qoDB::FreeBattle_UnitInfo::WorldBossSource()();
    ASSERT_TRUE(stat);
    EXPECT_EQ(stat->atkPower, 450);
    EXPECT_EQ(stat->hpStep, 100);
    EXPECT_EQ(stat->hpValue, 30000000);
    // The two steps come from different places: 100 is the row's hpStep, 40 the season's own.
    EXPECT_EQ(stat->seasonHpStep, 40);
    // A boss level without a row, or a battle without a season record, gives none.
    Season(4, 0);
    EXPECT_FALSE(qoDB::FreeBattle_UnitInfo::WorldBossSource()());
    // Only the season record goes; the extra info around it stays, so the source has to check the
    // inner pointer as well.
    RPro::LT()->BattleBeginInfo->ExtraBattleInfo->WorldRaidData = nullptr;
    EXPECT_FALSE(qoDB::FreeBattle_UnitInfo::WorldBossSource()());
}

TEST_F(WorldBossStatsTest, TheLoadingScreenReadsTheStageOfThePlayersRaidStateAndNothingWithoutOne) {
    ASSERT_TRUE(sFade::hooks().worldRaidStage);
    EXPECT_EQ(sFade::hooks().worldRaidStage(), std::nullopt);
    RPro::LT()->WorldRaid = std::make_shared<qoDB::WorldRaidInfo>(nullptr);
    EXPECT_EQ(sFade::hooks().worldRaidStage(), std::nullopt) << "a raid record without its state";
    RPro::LT()->WorldRaid->state = std::make_shared<qoDB::WorldRaidLobbyInfo>(
        *SocketJSONObject::Create(R"({"stageId": 2, "state": 1, "remainSec": 30})"));
    EXPECT_EQ(sFade::hooks().worldRaidStage(), 2);
    // With the state gone the answer must go back to nothing, so the hook may not remember the 2
    // it gave before.
    RPro::LT()->WorldRaid->state = nullptr;
    EXPECT_EQ(sFade::hooks().worldRaidStage(), std::nullopt);
}
