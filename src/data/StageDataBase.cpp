#include "data/StageDataBase.h"

#include <utility>

#include "data/PveTableCells.h"
#include "state/StateServices.h"

using namespace pve_cells;

namespace {

constexpr std::string_view kTable = "StageDataBase";

AIUnitData ReadUnit(const Row& r) {
    AIUnitData d;
    d.ID = Int(r, "id");
    d.PointMin = Int(r, "pointMin");
    d.PointMax = Int(r, "pointMax");
    d.Rate = Double(r, "rate");
    int32_t* units[] = {&d.Unit1, &d.Unit2, &d.Unit3, &d.Unit4, &d.Unit5};
    int32_t* grades[] = {&d.Grade1, &d.Grade2, &d.Grade3, &d.Grade4, &d.Grade5};
    int32_t* poses[] = {&d.Pos1, &d.Pos2, &d.Pos3, &d.Pos4, &d.Pos5};
    for (int i = 0; i < 5; ++i) *units[i] = Int(r, "unit" + std::to_string(i + 1));
    for (int i = 0; i < 5; ++i) *grades[i] = Int(r, "grade" + std::to_string(i + 1));
    for (int i = 0; i < 5; ++i) *poses[i] = Int(r, "pos" + std::to_string(i + 1));
    d.Reward = Int(r, "reward");
    d.RewardExp = Int(r, "rewardExp");
    d.SkillSetId = Int(r, "skillSetId");
    d.AILevel = Int(r, "aiLevel");
    d.Map = Int(r, "map");
    d.Block = Int(r, "block");
    d.EnemyName = Str(r, "enemyName");
    return d;
}

AISkillSetData ReadSkillSet(const Row& r) {
    return AISkillSetData{Int(r, "id"), Int(r, "leader"), Int(r, "leaderGrade"), Int(r, "userSkillGroupId")};
}

AISkillGroupData ReadSkillGroup(const Row& r) {
    return AISkillGroupData{Int(r, "id"), Int(r, "seq"), Int(r, "skill")};
}

}  // namespace

void StageDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<AIUnitData>(kTable, sheets, jData, "aIUnitList", ReadUnit);
    AddSheet<AISkillSetData>(kTable, sheets, jData, "aISkillSetList", ReadSkillSet);
    AddSheet<AISkillGroupData>(kTable, sheets, jData, "aISkillGroupList", ReadSkillGroup);
    ReplaceDataTable(std::move(sheets));
}

std::optional<AIUnitData> StageDataBase::GetAIUnitData(int32_t id) const {
    return FirstRow<AIUnitData>(*this, [&](const AIUnitData& r) { return r.ID == id; });
}

std::optional<AISkillSetData> StageDataBase::GetAISkillSetData(int32_t id) const {
    return FirstRow<AISkillSetData>(*this, [&](const AISkillSetData& r) { return r.ID == id; });
}

int32_t StageDataBase::GetPvEAIUserSkillGroupData(int32_t nGroupID, int32_t seq) const {
    auto row = FirstRow<AISkillGroupData>(
        *this, [&](const AISkillGroupData& r) { return r.ID == nGroupID && r.Seq == seq; });
    return row ? row->SkillID : -1;
}

void StageDataBase::Register() {
    qoDB::StateServices::hooks().aiUnitCount = [] {
        return HasInstance() ? I().GetAllDataListSize<AIUnitData>() : 0;
    };
}
