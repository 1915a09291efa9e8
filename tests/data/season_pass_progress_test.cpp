#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "enums/ItemEnums.h"
#include "data/ConfigDataBase.h"
#include "data/DataTestSupport.h"
#include "data/ReadDataManager.h"
#include "data/SeasonPassDataBase.h"
#include "data/UserDataBase.h"
#include "net/SocketManager.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "state/User.h"

namespace season_pass_progress_test {

namespace {

using qoDB::LevelPass;
using qoDB::UserLevelPassRewardData;
using qoDB::UserSeasonPassRewards;

class SeasonPassProgressTest : public DataWorldTest {
protected:
    void SetUp() override {
        DataWorldTest::SetUp();
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        db.InitDataTable(ReadTableFixture("seasonPass"));
        pass().season = 1;
    }
    void TearDown() override {
        SeasonPassDataBase::ResetInstanceForTests();
        UserDataBase::ResetInstanceForTests();
        ReadDataManager::ResetRegistrationsForTests();
        qoDB::mgr::ResetForTests();
        DataWorldTest::TearDown();
    }
    SeasonPassDataBase& db = (SeasonPassDataBase::ResetInstanceForTests(), SeasonPassDataBase::I());
    static qoDB::SeasonPass& pass() { return *RPro::LT()->seasonPass; }
    // A received entry per level: {level, battleFree, battlePaid, royalFree, royalPaid}.
    static void Received(std::vector<UserSeasonPassRewards> entries) {
        pass().receiveRewards.emplace();
        for (const auto& e : entries)
            pass().receiveRewards->push_back(std::make_shared<UserSeasonPassRewards>(e));
    }
    static std::vector<int32_t> ReceivedLevels() {
        std::vector<int32_t> out;
        for (const auto& e : *pass().receiveRewards) out.push_back(e->level);
        return out;
    }
    // The player's level pass of type 0: bought or not, with {step, free, paid} entries.
    static void LevelPassOf(int32_t buy, std::vector<UserLevelPassRewardData> steps) {
        auto lp = std::make_shared<LevelPass>();
        lp->passType = 0;
        lp->buy = buy;
        lp->receiveRewards.emplace();
        for (const auto& s : steps)
            lp->receiveRewards->push_back(std::make_shared<UserLevelPassRewardData>(s));
        RPro::LT()->levelPass = qoTables::List<LevelPass>{lp};
    }
};

TEST_F(SeasonPassProgressTest, LevelsOfPointTotals) {
    struct Case {
        int32_t points, level;
    };
    // Level 3 (the last regular one) covers 200 to 299; each further 100 points is one more.
    for (const Case& c : {Case{0, 1}, Case{150, 2}, Case{299, 3}, Case{300, 4}, Case{450, 5}, Case{-1, -1}})
        EXPECT_EQ(db.GetSeasonLevel(0, c.points), c.level) << c.points;
    EXPECT_EQ(db.GetSeasonPassLevel(1, 250)->id, 3);
    EXPECT_FALSE(db.GetSeasonPassLevel(1, 450));  // no fallback past the last level
    EXPECT_EQ(db.GetSeasonLastMinPoint(0), 200);
    EXPECT_EQ(db.GetSeasonLastGoldPoint(1), 100);
    EXPECT_EQ(db.GetSeasonBoxRewardID(0, 0), -1);  // no configured bonus value: a row of minExp -1
    ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"configClient": [{"config": "ROYAL_PASS_BOUNUS_MIN_EXP", "value": 200.7}]})"));
    EXPECT_EQ(db.GetSeasonBoxRewardID(1, 0), 7003);
    EXPECT_EQ(db.GetSeasonBoxRewardID(0, 0), -1);

    // A season without a row past its last level counts no bonus level.
    db.InitDataTable(WithCell(ReadTableFixture("seasonPass"), "passLevelGroup", 3, "id", "9"));
    EXPECT_EQ(db.GetSeasonLevel(0, 450), 3);
    EXPECT_EQ(db.GetSeasonLastGoldPoint(0), -1);

    pass().season = 7;
    EXPECT_EQ(db.GetSeasonLevel(0, 150), -1);
    EXPECT_FALSE(db.IsReceive(EUtil::SeasonPassType::all));
    EXPECT_TRUE(Logged(engine::LogType::Log, "Not Season"));
}

TEST_F(SeasonPassProgressTest, UnreceivedSeasonRewards) {
    pass().battlePoint = 450;  // level 5: two past the last regular level
    Received({{1, 1, 0, 0, 0}, {2, 1, 0, 0, 0}, {3, 1, 0, 0, 0}, {4, 1, 0, 0, 0}, {5, 1, 0, 0, 0}});
    EXPECT_FALSE(db.IsReceive(EUtil::SeasonPassType::battlePass));
    pass().battlePaid = 1;  // bought: levels up to 3 want their paid reward too
    EXPECT_TRUE(db.IsReceive(EUtil::SeasonPassType::battlePass));
    Received({{1, 1, 1, 0, 0}, {2, 1, 1, 0, 0}, {3, 1, 1, 0, 0}, {4, 1, 0, 0, 0}, {5, 1, 0, 0, 0}});
    EXPECT_FALSE(db.IsReceive(EUtil::SeasonPassType::battlePass));
    Received({{1, 1, 1, 0, 0}, {2, 1, 1, 0, 0}, {3, 1, 1, 0, 0}, {5, 1, 0, 0, 0}});  // level 4 missing
    EXPECT_TRUE(db.IsReceive(EUtil::SeasonPassType::battlePass));
    // The royal track at 0 points stands at level 1, with no free reward taken.
    EXPECT_TRUE(db.IsReceive(EUtil::SeasonPassType::royalPass));
    EXPECT_TRUE(db.IsReceive(EUtil::SeasonPassType::all));
    pass().royalPoint = -5;
    EXPECT_FALSE(db.IsReceive(EUtil::SeasonPassType::royalPass));  // below the table: no level
    EXPECT_FALSE(db.IsReceive(static_cast<EUtil::SeasonPassType>(5)));
}

TEST_F(SeasonPassProgressTest, TheLobbyReplyCompletesTheReceivedList) {
    SeasonPassDataBase::Register();
    pass().battlePoint = 450;  // level 5
    Received({{1, 1, 1, 1, 1}, {3, 1, 0, 0, 0}});
    SocketManager::lobbyHooks().seasonPassLoadCreateData();
    EXPECT_EQ(ReceivedLevels(), (std::vector<int32_t>{1, 3, 2, 4}));
    EXPECT_EQ(pass().isRewardAddCheck(4)->battleFree, 0);
    EXPECT_EQ(pass().isRewardAddCheck(1)->royalPaid, 1);  // existing entries stay
    pass().receiveRewards.reset();                        // a reply without "rewards" still gets its list
    pass().battlePoint = 150;
    db.LoadCreateData();
    EXPECT_EQ(ReceivedLevels(), (std::vector<int32_t>{1}));
}

TEST_F(SeasonPassProgressTest, UnreceivedLevelPassRewards) {
    LevelPassOf(0, {{1, 1, 0}, {2, 1, 0}, {3, 0, 0}});
    EXPECT_FALSE(db.IsLevelPassReceive(0, 2));
    EXPECT_TRUE(db.IsLevelPassReceive(0, 3));
    EXPECT_FALSE(db.IsLevelPassReceive(0, 0));
    EXPECT_FALSE(db.IsRewrdCheck(0, 9));   // below the first step
    EXPECT_FALSE(db.IsRewrdCheck(0, 25));  // steps 1 and 2 opened, both free rewards taken
    EXPECT_TRUE(db.IsRewrdCheck(0, 30));
    EXPECT_TRUE(db.IsRewrdCheck(0, 500));  // past the last step: all ten
    LevelPassOf(1, {{1, 1, 0}, {2, 1, 1}});
    EXPECT_TRUE(db.IsRewrdCheck(0, 25));  // bought: step 1's paid reward waits
    EXPECT_FALSE(db.IsLevelPassReceive(1, 1));
    EXPECT_TRUE(Logged(engine::LogType::Log, "Not AccountPassData"));

    // The player's level: 260 experience is level 3 of the user table, below every step.
    UserDataBase::I().InitDataTable(ReadTableFixture("user"));
    RPro::LT()->Userinfo->exp = 260;
    EXPECT_FALSE(db.IsAllLevelPassReward());
    db.InitDataTable(
        WithCell(ReadTableFixture("seasonPass"), "accountPassLevelGroup", 0, "displayLevel", "2"));
    EXPECT_TRUE(db.IsAllLevelPassReward());  // step 1 opens at level 2
    RPro::LT()->Userinfo->exp = 99999;       // no level row
    EXPECT_FALSE(db.IsAllLevelPassReward());
}

}  // namespace

}  // namespace season_pass_progress_test
