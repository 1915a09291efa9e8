/*
 * Loads a stage document into three typed sheets and answers lookups on them. For each row type, a
 * column list ties JSON keys to struct fields and a small reader applies that list to one row.
 * InitDataTable hands the readers to AddSheet, then installs the finished sheets together; the
 * lookups search whatever is installed at the time of the call.
 */
#include "data/StageDataBase.h"

#include <utility>

#include "data/PveTableCells.h"
#include "data/StateServices.h"

using namespace pve_cells;

namespace {

constexpr std::string_view kStageTable = "StageDataBase";

using base::rows::Col;

// The strings are the document's keys and must match its spelling, which can differ from the
// field's: "aiLevel" fills AILevel.
const auto kUnitColumns = base::rows::Columns(
    Col("id", &AIUnitData::ID), Col("pointMin", &AIUnitData::PointMin),
    Col("pointMax", &AIUnitData::PointMax), Col("rate", &AIUnitData::Rate), Col("unit1", &AIUnitData::Unit1),
    Col("unit2", &AIUnitData::Unit2), Col("unit3", &AIUnitData::Unit3), Col("unit4", &AIUnitData::Unit4),
    Col("unit5", &AIUnitData::Unit5), Col("grade1", &AIUnitData::Grade1), Col("grade2", &AIUnitData::Grade2),
    Col("grade3", &AIUnitData::Grade3), Col("grade4", &AIUnitData::Grade4),
    Col("grade5", &AIUnitData::Grade5), Col("pos1", &AIUnitData::Pos1), Col("pos2", &AIUnitData::Pos2),
    Col("pos3", &AIUnitData::Pos3), Col("pos4", &AIUnitData::Pos4), Col("pos5", &AIUnitData::Pos5),
    Col("reward", &AIUnitData::Reward), Col("rewardExp", &AIUnitData::RewardExp),
    Col("skillSetId", &AIUnitData::SkillSetId), Col("aiLevel", &AIUnitData::AILevel),
    Col("map", &AIUnitData::Map), Col("block", &AIUnitData::Block), Col("enemyName", &AIUnitData::EnemyName));
const auto kStageSkillSetColumns =
    base::rows::Columns(Col("id", &AISkillSetData::ID), Col("leader", &AISkillSetData::Leader),
                        Col("leaderGrade", &AISkillSetData::LeaderGrade),
                        Col("userSkillGroupId", &AISkillSetData::UserSkillGroupID));
const auto kSkillGroupColumns =
    base::rows::Columns(Col("id", &AISkillGroupData::ID), Col("seq", &AISkillGroupData::Seq),
                        Col("skill", &AISkillGroupData::SkillID));

AIUnitData ReadUnit(const Row& r) {
    return kUnitColumns.Read<AIUnitData>(r);
}
AISkillSetData ReadStageSkillSet(const Row& r) {
    return kStageSkillSetColumns.Read<AISkillSetData>(r);
}
AISkillGroupData ReadSkillGroup(const Row& r) {
    return kSkillGroupColumns.Read<AISkillGroupData>(r);
}

}  // namespace

// The sheets are gathered in a local set and swapped in last, so an exception while reading one
// leaves before the held rows are replaced.
void StageDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<AIUnitData>(kStageTable, sheets, jData, "aIUnitList", ReadUnit);
    AddSheet<AISkillSetData>(kStageTable, sheets, jData, "aISkillSetList", ReadStageSkillSet);
    AddSheet<AISkillGroupData>(kStageTable, sheets, jData, "aISkillGroupList", ReadSkillGroup);
    ReplaceDataTable(std::move(sheets));
}

std::optional<AIUnitData> StageDataBase::GetAIUnitData(int32_t id) const {
    return FirstRow<AIUnitData>(*this, [&](const AIUnitData& r) { return r.ID == id; });
}

std::optional<AISkillSetData> StageDataBase::GetAISkillSetData(int32_t id) const {
    return FirstRow<AISkillSetData>(*this, [&](const AISkillSetData& r) { return r.ID == id; });
}

// Rows of one group share an id and differ by seq, so both must match. With rows (7, 1, 300) and
// (7, 2, 301), asking for 7 and 2 gives 301, while 7 and 3 gives -1.
int32_t StageDataBase::GetPvEAIUserSkillGroupData(int32_t nGroupID, int32_t seq) const {
    auto row = FirstRow<AISkillGroupData>(
        *this, [&](const AISkillGroupData& r) { return r.ID == nGroupID && r.Seq == seq; });
    return row ? row->SkillID : -1;
}

void StageDataBase::Register() {
    // The count is taken at each call, not at registration, so it follows later loads; before an
    // instance exists it is 0.
    qoDB::StateServices::hooks().aiUnitCount = [] {
        return HasInstance() ? I().GetAllDataListSize<AIUnitData>() : 0;
    };
}
