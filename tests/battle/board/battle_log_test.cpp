// The battle log records and the development sample recorder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BoardFixture.h"
#include "battle/board/BattleLog.h"
#include "battle/rules/BattleMessage.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/SkillModels.h"

namespace board_test {
namespace {

using BattleClient::AddLogGroupActionInfo;
using BattleClient::BattleLogRecorder;
using BattleClient::LogController;
using BattleClient::LogTrapInfo;
using BattleClient::LogTurnEndInfo;
using BattleClient::MessageType;

// A log panel that only counts: added goes up for each new record, redrawn each time a record's
// details are shown again.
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

// A detail goes to the newest record. Without one it is dropped and uses up no id, so LogID is
// still 100 afterwards; the trap's detail then gets 100 and the turn's 101, as the numbers do not
// start over with a new record.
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
    // The opening's records come before the panel is looked at.
    const size_t before = board->Log.Logs.size();
    OpenPanel panel;
    board->Log.panel = &panel;
    // With the waits skipped, the whole battle is played out inside this call, so the result can
    // be asked for on the next line.
    client().SetFullAuto(true, false);
    ASSERT_TRUE(hud.Completed.has_value());
    int attacks = 0;
    for (const auto& r : board->Log.Logs) {
        // Attacks and counterattacks share one record type and differ only in mType, so the same
        // checks serve both.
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
    // Without an attack the loop would have checked nothing and still passed.
    EXPECT_GT(attacks, 0);
    // The panel hears of each record once, and only of those written after it was attached; hence
    // the count taken before.
    EXPECT_EQ(panel.added, static_cast<int>(board->Log.Logs.size() - before));
    int groups = 0;
    for (const auto& [type, n] : started)
        if (type == BattleCommon::ActionType::SkillGroup) groups += n;
    // An attack redraws its record once for its one detail. A skill group adds at most one redraw,
    // and none if it wrote no detail, so only a range can be given: 5 attacks and 3 groups allow 5
    // to 8.
    EXPECT_GE(panel.redrawn, attacks);
    EXPECT_LE(panel.redrawn, attacks + groups);
}

// The commands write every kind the log shows: turns with the counter's text, skills, and a
// skill group's trap, buff-block and magnetic-field records with their numbers.
TEST_F(BoardBattleTest, TurnsSkillsAndSkillGroupsWriteTheirRecords) {
    QuietLog quiet;
    StartBattle(2);
    client().SetFullAuto(true, false);
    ASSERT_TRUE(hud.Completed.has_value());
    std::map<MessageType, int> kinds;
    for (const auto& r : board->Log.Logs) ++kinds[r->mType];
    EXPECT_GT(kinds[MessageType::TurnChange], 1);
    // Each use of a card or unit skill writes one record. Whether it is logged as a leader or a
    // unit skill depends on the skill row's category and not on the action, so the sums are
    // compared and not the single kinds.
    EXPECT_EQ(kinds[MessageType::LeaderSkill] + kinds[MessageType::UnitSkill],
              started[BattleCommon::ActionType::UseCardSkill] + started[BattleCommon::ActionType::UseUnitSkill]);
    auto* first = dynamic_cast<LogTurnEndInfo*>(board->Log.Logs.front().get());
    ASSERT_NE(first, nullptr) << "the opening's turn comes first";
    EXPECT_NE(first->szTurnCount.find('/'), std::string::npos) << first->szTurnCount;

    // A skill use names its unit as it stands; a unit skill row (category 2) logs as a unit skill.
    BattleUnitInfo* unit = client().BattleInfoClient->Units().front();
    BattleCommon::SkillCommonData skill;
    auto row = std::make_shared<BattleCommon::SkillData>();
    row->Category = 2;
    skill.skillData = row;
    board->LogSkillUse(&skill, unit->OriginID, true);
    auto* used = dynamic_cast<BattleClient::LogSkillActionInfo*>(board->Log.Logs.back().get());
    ASSERT_NE(used, nullptr);
    EXPECT_EQ(used->mType, MessageType::UnitSkill);
    ASSERT_TRUE(used->UseSkill.Select.has_value());
    EXPECT_EQ(used->UseSkill.Select->originID, unit->OriginID);
    // The skill shares this row, so changing the category here changes the skill that is logged
    // next.
    row->Category = 1;
    board->LogSkillUse(&skill, unit->OriginID, false);
    EXPECT_EQ(board->Log.Logs.back()->mType, MessageType::LeaderSkill);

    // A group: a trap, two buff-block effects (one record), the magnetic field, an immune stat
    // that writes no number.
    auto ab = [](int32_t id, BattleCommon::Skill::AddOption option, int32_t buffType,
                 BattleCommon::Skill::SkillType stat) {
        // Only the fields the log sorts by are filled: id, option, buff type and stat type.
        auto data = std::make_shared<BattleCommon::SkillAbStateData>();
        data->ID = id;
        data->AddOption = option;
        data->BuffType = static_cast<BattleCommon::Skill::BuffType>(buffType);
        auto common = std::make_shared<BattleCommon::AbStateCommonData>();
        common->data = data;
        common->statType = stat;
        return common;
    };
    // The effects all target the same unit, and each gets its own value, so a number in the log
    // can be traced back to the effect that wrote it.
    auto effect = [&](std::shared_ptr<BattleCommon::AbStateCommonData> state, int32_t value) {
        auto e = std::make_shared<BattleCommon::Action_SkillGroupEffect>();
        e->AbState = std::move(state);
        e->TargetPos = std::make_shared<BattleCommon::TargetInfo>(SelectTargetType::Unit, unit->OriginID);
        e->SkillValue = value;
        return e;
    };
    using AO = BattleCommon::Skill::AddOption;
    using ST = BattleCommon::Skill::SkillType;
    // Looks for the first option the rules take for a trap, with None meaning not found yet, so
    // the test does not depend on one particular option.
    AO trap = AO::None;
    for (int32_t v = 0; v < 400 && trap == AO::None; ++v)
        if (BattleCommon::GameLogic_Common::IsTrapState(static_cast<AO>(v))) trap = static_cast<AO>(v);
    ASSERT_NE(trap, AO::None);
    // The same search for two stat types: one that lowers HP and so writes a number, and one for
    // immunity, which writes none.
    ST hpDown = ST::None, immune = ST::None;
    for (int32_t v = 1; v < 200; ++v) {
        const auto stat = BattleCommon::GameLogic_Common::GetSkillTypeStat(static_cast<ST>(v));
        if (hpDown == ST::None && stat == BattleCommon::Skill::SkillTypeStat::HPDown) hpDown = static_cast<ST>(v);
        if (immune == ST::None && stat == BattleCommon::Skill::SkillTypeStat::Immune_Effect) immune = static_cast<ST>(v);
    }
    ASSERT_NE(hpDown, ST::None);
    ASSERT_NE(immune, ST::None);
    BattleCommon::Action_SkillGroup group;
    // The first list has a trap with 7 and two effects of buff type 3 with 8 and 9. The two must
    // share a record with two details.
    group.SkillGroupEffects[1] = {effect(ab(1, trap, 0, hpDown), 7), effect(ab(2, AO::None, 3, hpDown), 8),
                                  effect(ab(3, AO::None, 3, hpDown), 9)};
    group.SkillGroupEffects[2] = {
        effect(ab(BattleCommon::GameLogic_Common::MagneticFieldAbStateSkillID, AO::None, 0, hpDown), 10),
        effect(ab(4, AO::None, 0, immune), 11)};
    const size_t start = board->Log.Logs.size();
    board->LogSkillGroup(group, true);
    // Five effects make three records: the trap, the two buff-block effects together, and the
    // field. The immune effect opens no record of its own.
    ASSERT_EQ(board->Log.Logs.size(), start + 3);
    EXPECT_EQ(board->Log.Logs[start]->mType, MessageType::Trap);
    EXPECT_EQ(board->Log.Logs[start + 1]->mType, MessageType::BuffBlock);
    EXPECT_EQ(board->Log.Logs[start + 2]->mType, MessageType::MagneticField);
    // The trap's number, both buff-block numbers, the field's; the immune stat writes none.
    EXPECT_EQ(board->Log.Logs[start]->AddLogs.size(), 1u);
    EXPECT_EQ(board->Log.Logs[start + 1]->AddLogs.size(), 2u);
    ASSERT_EQ(board->Log.Logs[start + 2]->AddLogs.size(), 1u);
    auto* field = dynamic_cast<AddLogGroupActionInfo*>(board->Log.Logs[start + 2]->AddLogs[0].get());
    // The amount is the effect's SkillValue, and a stat type that lowers HP makes it count as
    // damage.
    EXPECT_EQ(field->Amount, 10);
    EXPECT_EQ(field->AddEffect, BattleClient::AttackAddEffect::Damage);
    EXPECT_EQ(field->Target.originID, unit->OriginID);
}

class SampleRecorderTest : public EngineTest {};

// Two switches have to be on before anything is kept: development mode, given to the constructor,
// and isTestSample. The first recorder has only the second, and the other one starts with only the
// first. Without development mode there is also no save path, and Export returns false.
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
    // The quotes in the name show that it is escaped on writing, while the data is put in as the
    // JSON object it already is and not as a quoted string.
    dev.AddLog("dual:\"x\"", "{\"a\":1}");
    ASSERT_EQ(dev.savePath().parent_path(), dataFolder());
    // Has to come before the file is opened below, as this is what writes it.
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
