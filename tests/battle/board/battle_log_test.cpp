// The battle log records and the development sample recorder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BoardFixture.h"
#include "battle/board/BattleLog.h"

namespace board_test {
namespace {

using BattleClient::AddLogGroupActionInfo;
using BattleClient::BattleLogRecorder;
using BattleClient::LogController;
using BattleClient::LogTrapInfo;
using BattleClient::LogTurnEndInfo;
using BattleClient::MessageType;

struct OpenPanel : BattleClient::IBattleLogPanel {
    bool open = true;
    int added = 0, redrawn = 0;
    size_t detailsAtRedraw = 0;
    bool IsOpen() const override { return open; }
    void AddData(const BattleClient::LogInfo&) override { ++added; }
    void SetAddAdditionalLog(const BattleClient::LogInfo& r) override {
        ++redrawn;
        detailsAtRedraw = r.AddLogs.size();
    }
};

TEST(BattleLogRecords, DetailIdsRunAcrossRecordsAndADetailWithoutARecordIsDropped) {
    LogController log;
    log.AddLog(std::make_shared<AddLogGroupActionInfo>());
    EXPECT_TRUE(log.Logs.empty());
    EXPECT_EQ(log.LogID, 100);
    log.AddLog(std::make_shared<LogTrapInfo>(true));
    log.AddLog(std::make_shared<AddLogGroupActionInfo>());
    log.AddLog(std::make_shared<LogTurnEndInfo>(false, "3"));
    log.AddLog(std::make_shared<AddLogGroupActionInfo>());
    ASSERT_EQ(log.Logs.size(), 2u);
    EXPECT_EQ(log.Logs[0]->mType, MessageType::Trap);
    EXPECT_EQ(log.Logs[0]->AddLogs.at(0)->ID, 100);
    EXPECT_EQ(log.Logs[1]->mType, MessageType::TurnChange);
    EXPECT_EQ(log.Logs[1]->AddLogs.at(0)->ID, 101);
    log.panel = nullptr;
    log.SetAddAdditionalLog();  // no panel: nothing
}

TEST_F(BoardBattleTest, AttacksWriteTheirRecordAndOneDetailWithTheUnitsAsTheyStood) {
    QuietLog quiet;
    StartBattle(2);
    OpenPanel panel;
    board->Log.panel = &panel;
    client().SetFullAuto(true, false);
    ASSERT_TRUE(hud.Completed.has_value());
    int attacks = 0;
    for (const auto& r : board->Log.Logs) {
        if (r->mType != MessageType::Attack && r->mType != MessageType::ReAttack) continue;
        ++attacks;
        auto* a = dynamic_cast<BattleClient::LogAttackActionInfo*>(r.get());
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(a->AddLogs.size(), 1u);
        auto* d = dynamic_cast<AddLogGroupActionInfo*>(a->AddLogs[0].get());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->AddOption, BattleClient::kNormalAttackOption);
        EXPECT_EQ(d->AddEffect, BattleClient::AttackAddEffect::Damage);
        EXPECT_EQ(d->Target.originID, a->Target.originID);
        EXPECT_EQ(a->MyTeam, a->Attack.MyTeam);
        // The snapshot: the target still had its HP before the hit.
        EXPECT_GT(a->Target.HP, 0);
    }
    EXPECT_GT(attacks, 0);
    EXPECT_EQ(panel.added, static_cast<int>(board->Log.Logs.size()));
    EXPECT_EQ(panel.redrawn, attacks);
    EXPECT_EQ(panel.detailsAtRedraw, 1u);
}

class SampleRecorderTest : public EngineTest {};

TEST_F(SampleRecorderTest, WritesOnlyInDevelopmentModeIntoTheDataFolder) {
    BattleLogRecorder off(false, dataFolder());
    off.isTestSample = true;
    off.AddLog("dual:battlemessage", "{\"a\":1}");
    EXPECT_TRUE(off.battleLogs.empty());
    EXPECT_TRUE(off.savePath().empty());
    EXPECT_FALSE(off.Export());

    BattleLogRecorder dev(true, dataFolder());
    dev.AddLog("ignored", "{}");  // not a test-sample run
    EXPECT_TRUE(dev.battleLogs.empty());
    dev.isTestSample = true;
    dev.AddLog("dual:\"x\"", "{\"a\":1}");
    ASSERT_EQ(dev.savePath().parent_path(), dataFolder());
    ASSERT_TRUE(dev.Export());
    std::ifstream in(dev.savePath());
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "{\"name\":\"dual:\\\"x\\\"\",\"data\":{\"a\":1}}");
    // The run's own recorder follows the debug-log gate, which is off here.
    EXPECT_TRUE(BattleLogRecorder::ForThisRun().savePath().empty());
}

}  // namespace
}  // namespace board_test
