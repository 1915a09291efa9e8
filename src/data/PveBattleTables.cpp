/*
 * Turns rows of the monster, equipment and user tables into the row types the battle rules read. A
 * single-row lookup asks the database singleton for the row, answers null when there is none, and
 * otherwise fills a newly allocated battle row that the caller shares ownership of. A group lookup
 * answers a list instead, in the order the database gives, and a group without rows is an empty
 * list. Where both sides use one type the row is copied whole; elsewhere it is copied field by
 * field, so a new table column reaches the battle only once it is assigned here.
 */
#include "data/PveBattleTables.h"

#include "data/EquipmentDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/UserDataBase.h"

namespace B = BattleCommon;

namespace {
// The battle rows hold many enum columns as plain integers. The numeric value passes through
// unchanged, so renumbering a table enum also changes what the battle rules receive.
template <class E>
int32_t N(E value) {
    return static_cast<int32_t>(value);
}

// Row order is kept. The values in the braces are matched by position, not by name, so their order
// must follow the battle row's fields; swapping two of the same type would still compile.
std::vector<B::InitTurnApData> TurnRows(const std::vector<::InitTurnApData>& rows) {
    std::vector<B::InitTurnApData> out;
    out.reserve(rows.size());
    for (const ::InitTurnApData& r : rows)
        out.push_back({r.ID, r.Phase, r.Attack, r.Defence, r.AttackTurnTime, r.DefenceTurnTime, r.AttackCard,
                       r.DefenseCard});
    return out;
}
}  // namespace

// AiDataSet is one type under two names, so the copy takes in the phases and options without
// naming them.
std::shared_ptr<const B::AiDataSet> PveBattleTables::GetAiSetData(int32_t id) const {
    auto row = MonsterDataBase::I().GetAiSetData(id);
    if (!row) return nullptr;
    return std::make_shared<B::AiDataSet>(*row);
}

// Only the ids, the two multipliers and the boss flag cross over. The units, grades, levels and
// positions of the line-up slots are not part of this answer.
std::shared_ptr<const B::AIMonsterData> PveBattleTables::GetAIUnitData(int32_t aiId) const {
    auto row = MonsterDataBase::I().GetAIUnitData(aiId);
    if (!row) return nullptr;
    auto out = std::make_shared<B::AIMonsterData>();
    out->ID = row->ID;
    out->AIID = row->AIID;
    out->ExpandRuleID = row->ExpandRuleID;
    out->AiGimmickID = row->AiGimmickID;
    out->modAp = row->modAp;
    out->modHp = row->modHp;
    out->IsBoss = row->IsBoss;
    return out;
}

std::shared_ptr<const B::AiExpandRuleData> PveBattleTables::GetAIExpandRuleData(int32_t id) const {
    auto row = MonsterDataBase::I().GetAIExpandRuleData(id);
    if (!row) return nullptr;
    auto out = std::make_shared<B::AiExpandRuleData>();
    out->ID = row->ID;
    out->WinConditionGroupId = row->WinConditionGroupId;
    return out;
}

std::vector<B::AiWinConditionGroup> PveBattleTables::GetAiWinConditionGroups(int32_t groupId) const {
    std::vector<B::AiWinConditionGroup> out;
    // The lookup returns its list by value; used directly as the loop's range, that temporary
    // lives until the loop ends, so the references to its rows stay valid.
    for (const auto& r : MonsterDataBase::I().GetAiWinConditionGroups(groupId)) {
        B::AiWinConditionGroup g;
        g.WinConditionGroupId = r.WinConditionGroupId;
        g.Seq = r.Seq;
        g.IsWinLoseCondition = r.IsWinLoseCondition;
        g.WinOption = N(r.WinOption);
        g.WinOptionValue = r.WinOptionValue;
        g.WinOptionValueOp = N(r.WinOptionValueOp);
        g.WinOptionValueValues = r.WinOptionValueValues;
        out.push_back(std::move(g));
    }
    return out;
}

std::shared_ptr<const B::AiRangeRateData> PveBattleTables::GetAiRangeData(int32_t count) const {
    auto row = MonsterDataBase::I().GetAiRangeData(count);
    if (!row) return nullptr;
    return std::make_shared<B::AiRangeRateData>(*row);
}

// The job type is handed to the database without a cast, which compiles only while the battle's
// job type is accepted as the EUtil one.
std::shared_ptr<const B::AiFormationData> PveBattleTables::GetAiFormationData(B::UnitJobType jobType) const {
    auto row = MonsterDataBase::I().GetAiFormationData(jobType);
    if (!row) return nullptr;
    return std::make_shared<B::AiFormationData>(*row);
}

// Carries the base and growth values the battle row has fields for. UnitStatRTData, the growth
// lists with RT in their names, OriginAiID and power are left behind.
std::shared_ptr<const B::AIMonsterStatData> PveBattleTables::GetAIUnitStatData(int32_t monsterId) const {
    auto row = MonsterDataBase::I().GetAIUnitStatData(monsterId);
    if (!row) return nullptr;
    auto out = std::make_shared<B::AIMonsterStatData>();
    // Refers into the local row, so it is valid only until this method returns.
    const UnitMetaData& u = row->UnitData;
    out->ID = u.ID;
    // The monster's id is stored twice, on the stat row and on its unit part; both must stay
    // equal.
    out->UnitData.ID = u.ID;
    out->UnitData.JobType = static_cast<B::UnitJobType>(u.JobType);
    out->UnitData.NameID = u.NameID;
    out->UnitData.MovePattern = u.MovePattern;
    out->UnitData.MovePatternP2 = u.MovePatternP2;
    out->UnitData.nNormalSkill = u.nNormalSkill;
    out->UnitData.nSkill = u.nSkill;
    // The table value may be absent, and reading it then would be undefined behaviour. Without it
    // the battle row keeps its default.
    if (u.AddUnitSkills) out->UnitData.AddUnitSkills = *u.AddUnitSkills;
    out->UnitData.MoveJump = u.MoveJump;
    out->UnitData.AttackJump = u.AttackJump;
    out->UnitStatData.apBase = row->UnitStatData.apBase;
    out->UnitStatData.hpBase = row->UnitStatData.hpBase;
    out->UnitStatData.apUp = row->UnitStatData.apUp;
    out->UnitStatData.hpUp = row->UnitStatData.hpUp;
    out->size = row->size;
    out->addActionCount = row->addActionCount;
    // The per-grade lists are copied whole, so an entry keeps its place: grade 3 is still found at
    // index 2.
    out->apUpEle = row->apUpEle;
    out->hpUpEle = row->hpUpEle;
    out->apUpPer = row->apUpPer;
    out->hpUpPer = row->hpUpPer;
    return out;
}

std::vector<B::StageGimmickData> PveBattleTables::GetStageGimmickDatas(int32_t gimmickSetId) const {
    std::vector<B::StageGimmickData> out;
    for (const auto& r : MonsterDataBase::I().GetStageGimmickDatas(gimmickSetId)) {
        B::StageGimmickData g;
        g.ID = r.ID;
        g.Group = r.Group;
        g.Seq = r.Seq;
        // The battle row wants this flag as a number: true becomes 1, false 0. ConversationFirst
        // below is treated the same way, while ConditionLoop is passed on as it is.
        g.AllConditionCheck = r.AllConditionCheck ? 1 : 0;
        g.ActiveCondition_1 = N(r.ActiveCondition_1);
        g.ActiveValue_1_1 = r.ActiveValue_1_1;
        g.ActiveValue_1_2 = r.ActiveValue_1_2;
        g.ActiveConditionCompare = N(r.ActiveConditionCompare);
        g.ActiveCondition_2 = N(r.ActiveCondition_2);
        g.ActiveValue_2_1 = r.ActiveValue_2_1;
        g.ActiveValue_2_2 = r.ActiveValue_2_2;
        g.ConditionLoop = r.ConditionLoop;
        g.ExpandRule = N(r.ExpandRule);
        g.ExpandRuleValue1 = r.ExpandRuleValue1;
        g.ExpandRuleValue2 = r.ExpandRuleValue2;
        g.ConversationFirst = r.ConversationFirst ? 1 : 0;
        g.ConversationGimmickID = r.ConversationGimmickID;
        g.SkillGimmickID = r.SkillGimmickID;
        out.push_back(g);
    }
    return out;
}

std::vector<B::AiGimmickConversationData> PveBattleTables::GetGimmickConversationDatas(int32_t id) const {
    std::vector<B::AiGimmickConversationData> out;
    for (const auto& r : MonsterDataBase::I().GetGimmickConversationDatas(id)) {
        B::AiGimmickConversationData c;
        c.ConverSationID = r.ConverSationID;
        c.Seq = r.Seq;
        c.CutSceneType = N(r.CutSceneType);
        c.LocalizieKey = r.LocalizieKey;
        c.VoiceKey = r.VoiceKey;
        c.Emotion = N(r.Emotion);
        c.Blocking = N(r.Blocking);
        c.WaitTime = r.WaitTime;
        c.TalkUnitType = N(r.TalkUnitType);
        c.TalkUnitType_Value1 = r.TalkUnitType_Value1;
        c.TalkUnitType_Value2 = r.TalkUnitType_Value2;
        c.TalkUnitPrefab = r.TalkUnitPrefab;
        c.FlipUnitPrefab = r.FlipUnitPrefab;
        c.UnitXPosition = r.UnitXPosition;
        c.NoTalkUnitType = N(r.NoTalkUnitType);
        c.IsLeft = r.IsLeft;
        out.push_back(std::move(c));
    }
    return out;
}

std::shared_ptr<const B::AiGimmickSkillData> PveBattleTables::GetGimmickSkillData(int32_t id) const {
    auto row = MonsterDataBase::I().GetGimmickSkillData(id);
    if (!row) return nullptr;
    auto out = std::make_shared<B::AiGimmickSkillData>();
    out->ID = row->ID;
    out->SKillID = row->SKillID;
    out->UseTeamIndex = row->UseTeamIndex;
    out->SelectTargetType = N(row->SelectTargetType);
    out->SelectTargetType_Value1 = row->SelectTargetType_Value1;
    out->SelectTargetType_Value2 = row->SelectTargetType_Value2;
    out->Formation_IconName = row->Formation_IconName;
    return out;
}

std::shared_ptr<const B::EquipmentData> PveBattleTables::GetEquipmentData(int32_t equipmentId) const {
    auto row = EquipmentDataBase::I().GetEquipmentData(equipmentId);
    if (!row) return nullptr;
    auto out = std::make_shared<B::EquipmentData>();
    out->ID = row->ID;
    out->Type = row->Type;
    out->UnitCondition = row->UnitCondition;
    out->SetSkillInfoID = row->SetSkillInfoID;
    // A float holds whole numbers exactly only up to 16,777,216; a value of 16,777,217 would
    // arrive as 16,777,216.
    out->AP = static_cast<float>(row->AP);
    out->HP = static_cast<float>(row->HP);
    out->apRT = row->apRT;
    out->hpRT = row->hpRT;
    out->apRate = row->apRate;
    out->hpRate = row->hpRate;
    out->apRateRT = row->apRateRT;
    out->hpRateRT = row->hpRateRT;
    return out;
}

std::shared_ptr<const B::EquipmentSetSkillData> PveBattleTables::GetEquipmentSetSkillData(
    int32_t setId) const {
    auto row = EquipmentDataBase::I().GetEquipmentSetSkillData(setId);
    if (!row) return nullptr;
    auto out = std::make_shared<B::EquipmentSetSkillData>();
    out->ID = row->Id;
    out->SetSkillID = row->SetSkillID;
    out->AP = row->AP;
    out->HP = row->HP;
    return out;
}

// The caller gets its own converted list, so changing it leaves the user table untouched.
std::vector<B::InitTurnApData> PveBattleTables::GetInitTurnApDatas() const {
    auto rows = UserDataBase::I().InitTurnApDatabase();
    return TurnRows(*rows);
}

// Uses the same conversion as the regular rows, so both lists reach the battle in one layout and
// differ only in their source.
std::vector<B::InitTurnApData> PveBattleTables::GetScuffleTestTurnApDatas() const {
    return TurnRows(UserDataBase::I().ScuffleTestInitTurnApDataBase);
}
