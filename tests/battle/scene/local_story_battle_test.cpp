// A story stage of the local test servers' tables fought on the client's own table source: the
// enemy from the stage's line-up, the player's side from the owned units of a deck, the battle on
// the local rules with both sides on auto, played to its end report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "base/BaseLog.h"
#include "battle/client/BattleClock.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/ClientBattleTables.h"
#include "battle/scene/EngineBattleClock.h"
#include "core/StageManager.h"
#include "data/MonsterDataBase.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "data/UserDataBase.h"
#include "state/EnemyTeam.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"
#include "state/UserDeckSlot.h"
#include "support/SourcePath.h"

namespace local_story_battle_test {

namespace {

using namespace BattleClient;

SocketJSONObject::Ptr PeerTable(const char* name) {
    const auto path = SourcePath(__FILE__).parent_path() / ".." / ".." / "peers" / "fixtures" / "tables" /
                      (std::string(name) + ".json");
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return SocketJSONObject::Create(text.str());
}

struct Recorded : IBattleReports {
    std::vector<GameEndRequest> ends;
    int turns = 0;
    GameLogic_Total* answer = nullptr;
    void SendBattleTurnEnd(const InGameClientAction&) override { ++turns; }
    void SendBattleUnitDie(const UnitDieReport&) override {}
    void SendGameEnd(const GameEndRequest& r) override {
        ends.push_back(r);
        if (answer && answer->Client()) answer->OnAfterGameEnd({answer->Client()->GameEnd, {}});
    }
    void BattleEndCommon(const BattleCommon::Action_GameEnd&) override {}
};

class LocalStoryBattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        base::SetLogSink([](int, std::string_view) {});
        UnitDataBase::I().InitDataTable(PeerTable("unit"));
        SkillDataBase::I().InitDataTable(PeerTable("skill"));
        MonsterDataBase::I().InitDataTable(PeerTable("monster"));
        UserDataBase::I().InitDataTable(PeerTable("user"));
    }
    void TearDown() override {
        UnitDataBase::ResetInstanceForTests();
        SkillDataBase::ResetInstanceForTests();
        MonsterDataBase::ResetInstanceForTests();
        UserDataBase::ResetInstanceForTests();
        base::SetLogSink({});
    }

    // The descriptor the battle entry builds for a stage and the fixture deck (unit 1001 at 1).
    static std::shared_ptr<BattleCommon::GameStartInfo> Stage(int32_t aiId) {
        auto start = std::make_shared<BattleCommon::GameStartInfo>();
        start->GameMode = GameMode::StoryPvE;
        start->AiID = aiId;
        start->RuleInfo.BuffBlockIndex = BattleCommon::BuffBlockIndex::NoUse;
        auto own = std::make_shared<BattleCommon::BattleUserStartInfo>();
        own->UserID = 700001;
        own->TeamIndex = BattleCommon::TeamIndex::First;
        own->BattleArea = BattleCommon::BattleArea::My;
        auto slot = std::make_shared<qoDB::UnitPosSlot>();
        slot->Pos = 1;
        slot->UnitID = 1001;
        auto unit = std::make_shared<qoDB::Unitinfo>();
        unit->UnitID = 1001;
        unit->Level = 12;
        unit->Grade = 1;
        StageManager::AddBattleUnits({slot}, {unit}, own->UnitDeck, false, GameMode::StoryPvE, 0);
        auto foe = std::make_shared<BattleCommon::BattleUserStartInfo>();
        foe->UserID = 700002;
        foe->TeamIndex = BattleCommon::TeamIndex::Second;
        foe->BattleArea = BattleCommon::BattleArea::Enemy;
        qoDB::EnemyTeam::StageInfoConvertSlot(aiId, &foe->UnitDeck, &foe->SkillDeck, true, GameMode::StoryPvE);
        start->UserInfo = {own, foe};
        return start;
    }
};

TEST_F(LocalStoryBattleTest, EachStageOfTheChapterIsWonOnAutoAndReportedOnce) {
    for (int32_t stage : {1010001, 1010002, 1010003}) {
        RecordingPresenter presenter;
        presenter.Record = false;
        ManualBattleClock clock;
        Recorded reports;
        BattleClientSetup setup;
        setup.Tables = std::make_shared<BattleScene::ClientBattleTables>();
        setup.Seed = stage;
        setup.MyUserID = 700001;
        setup.Story = BattleClientSetup::StoryStage{};
        GameLogic_Total total(setup, presenter, clock, reports, nullptr);
        reports.answer = &total;
        auto start = Stage(stage);
        ASSERT_EQ(start->UserInfo[0]->UnitDeck.size(), 1u);
        ASSERT_GE(start->UserInfo[1]->UnitDeck.size(), 2u);
        total.GameStart(BattleCommon::GameLogic_Common::CopyStartInfo(*start));
        ASSERT_TRUE(total.Client()) << "stage " << stage;
        total.Client()->ActionController().SkipWaits = true;
        total.Client()->SetFullAuto(true, false);
        total.Client()->AfterStageSetting();
        EXPECT_EQ(total.FaultCount, 0) << "stage " << stage;
        ASSERT_TRUE(presenter.Completed.has_value()) << "stage " << stage << " did not end";
        ASSERT_EQ(reports.ends.size(), 1u) << "stage " << stage;
        EXPECT_EQ(reports.ends[0].Request, "SendBattleEnd");
        EXPECT_TRUE(reports.ends[0].IsWin) << "stage " << stage << " after " << reports.turns << " turns";
        EXPECT_TRUE(reports.ends[0].AutoPlay);
    }
}

// The engine clock runs each call once its time has come, in due order, and a call made while
// the frame runs waits for a later frame.
TEST(EngineBattleClockTest, RunsDueCallsInOrderAndLeavesNewOnesToTheNextFrame) {
    BattleScene::EngineBattleClock clock;
    std::string order;
    clock.After(0.5, [&] { order += "b"; });
    clock.After(0.2, [&] {
        order += "a";
        clock.After(0, [&] { order += "n"; });
    });
    clock.After(0.5, [&] { order += "c"; });
    clock.Advance(0.1);
    EXPECT_EQ(order, "");
    clock.Advance(0.1);
    EXPECT_EQ(order, "a");
    clock.Advance(0.01);
    EXPECT_EQ(order, "an");
    clock.Advance(0.5);
    EXPECT_EQ(order, "anbc");
    EXPECT_EQ(clock.Pending(), 0u);
}

}  // namespace

}  // namespace local_story_battle_test
