// The way back from a daily dungeon battle: the result screen's exit queues the daily step in the
// lobby group, the step asks for the run again once the lobby is there, and its reply reopens the
// daily dungeon screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../battle_result/BattleResultTestSupport.h"
#include "data/DungeonDataBase.h"
#include "screens/pve/UIDailyDungeon.h"
#include "support/SourcePath.h"

namespace daily_dungeon_return_test {

namespace {

using GM = ::GameMode;
using R = EUtil::GameResult;

class DailyDungeonReturnTest : public BattleResultTest {
protected:
    void SetUp() override {
        BattleResultTest::SetUp();
        const auto path = SourcePath(__FILE__).parent_path() / ".." / ".." / "peers" / "fixtures" /
                          "tables" / "dungeon.json";
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        BattleDataBase::I().InitDataTable(SocketJSONObject::Create(text.str()));
    }
    void TearDown() override {
        UIDailyDungeon::SetActive(false);
        Frame();
        BattleDataBase::ResetInstanceForTests();
        BattleResultTest::TearDown();
    }
};

TEST_F(DailyDungeonReturnTest, TheResultsExitAsksForTheRunAgainAndItsReplyReopensTheDungeon) {
    UIBattleResult* s = Open(GM::DailyDungeon, R::Win);
    ASSERT_TRUE(s);
    s->OnClick_Exit();
    RunFrames(5);
    // The daily step waits for the lobby: nothing is asked for in the battle scene.
    auto sent = Sent();
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "dailyBattle:infoRe"), sent.end());
    UIBattleResult::SetActive(false);
    stage->CurrentSceneType(EUtil::SceneType::Lobby);
    events->StartEvent(false, CustomEventActiveSceneType::Lobby);
    sent = Sent();
    ASSERT_NE(std::find(sent.begin(), sent.end(), "dailyBattle:infoRe"), sent.end()) << "the run was not asked for";
    // The run after the win: stage 1 done, stage 2 next.
    manager->Deliver(Reply("dailyBattle:infoRe",
                           R"({"res":0,"data":{"info":{"id":1,"stage":[)"
                           R"({"seq":1,"type":1,"boxValue":0,"unitValue":1001,"status":2},)"
                           R"({"seq":2,"type":2,"boxValue":500,"unitValue":1002,"status":0},)"
                           R"({"seq":3,"type":1,"boxValue":0,"unitValue":1003,"status":0}],)"
                           R"("endDt":"2099-12-31 23:59:59"}}})"));
    Frame();
    ASSERT_TRUE(UIDailyDungeon::GetActive()) << "the daily dungeon did not open again";
    UIDailyDungeon* d = UIDailyDungeon::GetInst();
    ASSERT_TRUE(d->dailyDungeonInfo);
    EXPECT_EQ(d->currentIndex, 1);
    EXPECT_FALSE(d->isAnimation);  // no character model to walk here: the run is shown at once
    EXPECT_TRUE(d->btn_BattleStart->activeSelf());
}

}  // namespace

}  // namespace daily_dungeon_return_test
