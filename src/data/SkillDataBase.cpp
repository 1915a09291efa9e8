/*
 * Loads the skill table file into typed row lists and answers lookups over them. The column lists
 * map sheet columns to fields, the small Read functions apply them to one row, and the loader
 * gathers the sheets and puts them in place together; a separate update path can append skills to
 * the loaded list. Lookups scan a list in table order and mostly hand out copies, so the first
 * matching row wins where ids repeat. Group rows lead to states and states to stats, the chain
 * that the skill models follow. Register connects the loaders to the file receivers and has to run
 * before the files are delivered.
 */
#include "data/SkillDataBase.h"

#include <algorithm>

#include "base/RowReader.h"
#include "enums/BattleClientEnums.h"
#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "data/ReadDataManager.h"
#include "data/SkillCommonData.h"
#include "data/TableCellRules.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "data/ActiveTargetData.h"

using namespace table_cells;

namespace {

using BattleCommon::Skill::AddAbstateCondition;
using BattleCommon::Skill::AddOption;
using BattleCommon::Skill::SkillType;

using base::rows::Cell;
using base::rows::Col;
using base::rows::Opt;
using base::rows::OptOr;

// Turn and real-time columns sit side by side in one row, and SkillCommonData picks between them
// by battle mode. The symbolId column fills UseUnitID, the field that the deck, leader and total
// lookups filter on.
const auto kSkillColumns = base::rows::Columns(
    Col("id", &SkillData::ID), Opt("nameId", &SkillData::NameID), Opt("descId", &SkillData::DescID),
    Col("category", &SkillData::Category), Col("actionType", &SkillData::ActionType),
    Col("actionValue", &SkillData::ActionValue), Col("selectType", &SkillData::SelectType),
    Col<Cell::Flag1>("checkAddOption", &SkillData::checkAddOption),
    Col("skillAbStateGroupId", &SkillData::SkillAbStateGroupID), Col("skillAp", &SkillData::SkillAP),
    Opt("iconName", &SkillData::IconName), Opt("typeIconName", &SkillData::TypeIconName),
    Col("aiSkillType", &SkillData::AISkillType), Col("aiSkillTimingCon", &SkillData::AISkillTimingCon),
    Col("aiSkillTimingConValue", &SkillData::AISkillTimingConValue),
    Opt("aiSkillTimingOrder", &SkillData::AISkillTimingOrder), Col("upgradeId", &SkillData::UpgradeId),
    Opt("symbolId", &SkillData::UseUnitID), Opt("skillRangeId", &SkillData::SkillRangeID),
    Opt("firstUse", &SkillData::FirstUse), Col("rarity", &SkillData::Rarity),
    Col("descIdRT", &SkillData::DescIDRT), Col("skillUseTimeRT", &SkillData::SkillUseTimeRT),
    Col("actionTypeRT", &SkillData::ActionTypeRT), Col("actionValueRT", &SkillData::ActionValueRT),
    Col("skillAbStateGroupIdRT", &SkillData::SkillAbStateGroupIDRT),
    Col<Cell::Flag1>("engraveOn", &SkillData::engraveOn),
    Col<Cell::Flag1>("combineOn", &SkillData::combineOn));

// Serves both the full "skill" sheet and the "skillUpdate" sheet, so a column added to the list
// above is read from both.
SkillData ReadSkill(const SocketJSONObject& r) {
    return kSkillColumns.Read<SkillData>(r);
}

// value is the figure before level growth; the step that applies the state brings the growth in
// its upgradeOption.
const auto kStatColumns =
    base::rows::Columns(Col("id", &SkillStatData::ID), Col("type", &SkillStatData::Type),
                        Col("value", &SkillStatData::Value), Col("descType", &SkillStatData::DescType),
                        Opt("descId", &SkillStatData::DescID), Col("descOrder", &SkillStatData::DescOrder));

SkillStatData ReadStat(const SocketJSONObject& r) {
    return kStatColumns.Read<SkillStatData>(r);
}

// Two columns point onward: statId to the stat row that holds the number, and
// addOptionAbStateGroup to a further group, which the state model builds only for ids of 1 and
// above.
const auto kAbStateColumns = base::rows::Columns(
    Col("id", &SkillAbStateData::ID), Col("statId", &SkillAbStateData::StatID),
    Opt("targetStatId", &SkillAbStateData::TargetStatID), Col("startTurn", &SkillAbStateData::StartTurn),
    Col("duration", &SkillAbStateData::Duration), Col("durationCount", &SkillAbStateData::DurationCount),
    Col("durationCycle", &SkillAbStateData::DurationCycle), Col("group", &SkillAbStateData::Group),
    Opt("abActionName", &SkillAbStateData::AbActionName),
    Col("skillToolTip", &SkillAbStateData::SkillToolTip),
    Opt("iconActionName", &SkillAbStateData::AbIconName), OptOr("addOption", &SkillAbStateData::AddOption, 0),
    Col("buffType", &SkillAbStateData::BuffType),
    Col("addOptionAbStateGroup", &SkillAbStateData::AddOptionAbStateGroup),
    Opt("icon", &SkillAbStateData::Icon), Opt("skillApplyDescRT", &SkillAbStateData::ApplyDescRT),
    Col("skillInfo", &SkillAbStateData::SkillInfo));

SkillAbStateData ReadAbState(const SocketJSONObject& r) {
    return kAbStateColumns.Read<SkillAbStateData>(r);
}

// The text is parsed once at load, so lookups only test the finished set. In spite of the column's
// name, GetSkillAbstateGroupDatas tests it against the skill's level.
SkillConditionSet ReadCondition(const SocketJSONObject& r) {
    return DT::AbStateGroup::GetContainGroupInfo(Str(r, "gradeCondition"));
}

// "upgradeOption": option|value1|value2 (int, float, float); empty: Plus with 0 and 0.
SkillOptionSet ReadOption(const SocketJSONObject& r) {
    SkillOptionSet set;
    set.OpitionStr = Str(r, "upgradeOption");
    // The raw text is kept in OpitionStr even when there is nothing to split. Missing trailing
    // parts leave their defaults: a text of two parts such as 0|2.5 sets Option 0 and opValue1 2.5
    // and leaves opValue2 alone.
    auto parts = TableCell::Split(set.OpitionStr);
    if (!parts) return set;
    set.Option = TableCell::ParseInt((*parts)[0], "upgradeOption");
    if (parts->size() > 1) set.opValue1 = TableCell::ParseFloat((*parts)[1], "upgradeOption");
    if (parts->size() > 2) set.opValue2 = TableCell::ParseFloat((*parts)[2], "upgradeOption");
    return set;
}

// Keys are matched as text, so targatAiValue and userActionNameNum must not be respelled here
// alone. gradeCondition and upgradeOption are not in the list because their cells hold several
// values and need their own parsers. The real-time action scale falls back to 1, which leaves a
// size unchanged.
const auto kAbStateGroupColumns = base::rows::Columns(
    Col("groupId", &SkillAbStateGroupData::GroupID), Col("seq", &SkillAbStateGroupData::Seq),
    Col("range", &SkillAbStateGroupData::Range),
    Col("attackDirection", &SkillAbStateGroupData::AttackDirection),
    Col("targetType", &SkillAbStateGroupData::TargetType), Col("targetAi", &SkillAbStateGroupData::TargetAI),
    Col("targatAiValue", &SkillAbStateGroupData::TargetAIValue),
    Col("targetAiCon", &SkillAbStateGroupData::TargetAICon),
    Col("damageType", &SkillAbStateGroupData::DamageType),
    Col("damageCount", &SkillAbStateGroupData::DamageCount),
    Col("addAbState", &SkillAbStateGroupData::AddAbState),
    Col("addAbStateCon", &SkillAbStateGroupData::AddAbStateCon),
    Opt("battleLogType", &SkillAbStateGroupData::LogType),
    Col("addAbStateConValue", &SkillAbStateGroupData::AddAbStateConValue),
    Col("addAbStateConType", &SkillAbStateGroupData::AddAbStateConType),
    Col("aiGroupRate", &SkillAbStateGroupData::AiGroupRate),
    Opt("useActionName", &SkillAbStateGroupData::UseActionName),
    Opt("useActionNameEnemy", &SkillAbStateGroupData::UseActionNameEnemy),
    Opt("useMultiActionName", &SkillAbStateGroupData::UseMultiActionName),
    Opt("useMultiActionNameEnemy", &SkillAbStateGroupData::UseMultiActionNameEnemy),
    Col("userActionNameNum", &SkillAbStateGroupData::UseActionNameNum),
    OptOr("userActionScaleRT", &SkillAbStateGroupData::UseActionScaleRT, 1.0f),
    Col("skillUpgradeTxtKey", &SkillAbStateGroupData::LevelUpTxtKey),
    Opt("rangeRT_x", &SkillAbStateGroupData::RangeRT_X), Opt("rangeRT_y", &SkillAbStateGroupData::RangeRT_Y),
    Opt("rangeRT_z", &SkillAbStateGroupData::RangeRT_Z),
    Opt("colliderRT", &SkillAbStateGroupData::ColliderType));

SkillAbStateGroupData ReadAbStateGroup(const SocketJSONObject& r) {
    // The plain columns come first because Read returns a whole new row; the two parsed sets are
    // then filled into it. Both are needed later: the condition decides whether the step applies
    // at a level, the option how its number grows.
    SkillAbStateGroupData d = kAbStateGroupColumns.Read<SkillAbStateGroupData>(r);
    d.LevelUpConditionSet = ReadCondition(r);
    d.LevelUpOptionSet = ReadOption(r);
    return d;
}

// GetSkillUpGradeData finds a row by type, id and grade together; keyId is not used for that
// search.
const auto kUpgradeColumns = base::rows::Columns(
    Col("keyId", &SkillUpgradeData::KeyID), Col("id", &SkillUpgradeData::ID),
    Col("type", &SkillUpgradeData::Type), Col("grade", &SkillUpgradeData::Grade),
    Col("nextGrade", &SkillUpgradeData::NextGrade), Col("pieceNum", &SkillUpgradeData::PieceCount),
    Col("rewardId", &SkillUpgradeData::RewardID), Col("upItemId", &SkillUpgradeData::UpItemID),
    Col("upItemNum", &SkillUpgradeData::UpItemCount), Col("upItemId2", &SkillUpgradeData::UpItemID2),
    Col("upItemNum2", &SkillUpgradeData::UpItemCount2), Col("gold", &SkillUpgradeData::Gold));

SkillUpgradeData ReadUpgrade(const SocketJSONObject& r) {
    return kUpgradeColumns.Read<SkillUpgradeData>(r);
}

const auto kSkillRangeColumns =
    base::rows::Columns(Col("skillRangeId", &SkillRangeData::ID), Col("range", &SkillRangeData::Range));

SkillRangeData ReadSkillRange(const SocketJSONObject& r) {
    return kSkillRangeColumns.Read<SkillRangeData>(r);
}

const auto kToolTipColumns =
    base::rows::Columns(Col("id", &SkillToolTipData::ID), Col("name", &SkillToolTipData::Name),
                        Col("desc", &SkillToolTipData::Desc), Col("icon", &SkillToolTipData::Icon));

SkillToolTipData ReadToolTip(const SocketJSONObject& r) {
    return kToolTipColumns.Read<SkillToolTipData>(r);
}

// Rarity and grade together are the key of a row.
const auto kElevateColumns = base::rows::Columns(
    Col("rarity", &SkillElevateData::rarity), Col("grade", &SkillElevateData::grade),
    Col("nextGrade", &SkillElevateData::nextGrade), Col("pieceNum", &SkillElevateData::pieceNum));

SkillElevateData ReadElevate(const SocketJSONObject& r) {
    return kElevateColumns.Read<SkillElevateData>(r);
}

// Looked up by rarity and level, not by the id column.
const auto kPowerColumns =
    base::rows::Columns(Col("id", &SkillPowerData::Id), Col("rarity", &SkillPowerData::rarity),
                        Col("level", &SkillPowerData::level), Col("power", &SkillPowerData::power));

SkillPowerData ReadPower(const SocketJSONObject& r) {
    return kPowerColumns.Read<SkillPowerData>(r);
}

// type is compared with the stat type of a state, and rev is what StatValue_InMode hands to the
// revision rule.
const auto kRevisionColumns =
    base::rows::Columns(Col("id", &PVPSkillRevisionData::ID), Col("type", &PVPSkillRevisionData::Type),
                        Col("rev", &PVPSkillRevisionData::Rev));

PVPSkillRevisionData ReadRevision(const SocketJSONObject& r) {
    return kRevisionColumns.Read<PVPSkillRevisionData>(r);
}

// A row is found by engrave step and rarity. In pieceNum and gold, -1 marks a step that cannot be
// engraved, so it must not be summed or shown as a cost.
const auto kEngraveColumns =
    base::rows::Columns(Col("id", &SkillEngraveData::id), Col("rarity", &SkillEngraveData::rarity),
                        Col("engrave", &SkillEngraveData::engrave), Col("maxLv", &SkillEngraveData::maxLv),
                        Col("pieceNum", &SkillEngraveData::pieceNum), Col("gold", &SkillEngraveData::gold));

SkillEngraveData ReadEngrave(const SocketJSONObject& r) {
    return kEngraveColumns.Read<SkillEngraveData>(r);
}

// Rows sharing a groupId form one buff group. The buffType column lands in skillBuffType, the
// field by which the second GetSkillBuffData overload narrows a group.
const auto kBuffColumns = base::rows::Columns(
    Col("groupId", &SkillBuffData::groupId), Col("seq", &SkillBuffData::seq),
    Col("buffUseUnit", &SkillBuffData::buffUseUnit), Col("buffType", &SkillBuffData::skillBuffType),
    Col("buffTimingCon", &SkillBuffData::buffTimingCon),
    Col("buffTimingConValue", &SkillBuffData::buffTimingConValue),
    Col("buffCount", &SkillBuffData::buffCount),
    Col("buffSkillAbStateGroupId", &SkillBuffData::buffSkillAbStateGroupId),
    Col("buffNameId", &SkillBuffData::buffNameId), Col("buffDescId", &SkillBuffData::buffDescId),
    Col("buffAlarmDescId", &SkillBuffData::buffAlarmDescId),
    Col("buffIconName", &SkillBuffData::buffIconName));

SkillBuffData ReadBuff(const SocketJSONObject& r) {
    return kBuffColumns.Read<SkillBuffData>(r);
}

// Removes only the space character, wherever it stands; tabs and line breaks stay, and so does the
// letter case.
std::string WithoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// Misses are logged at the ordinary level, not as errors, because callers also use a lookup to ask
// whether a row exists, as InitUpdateDataTable does.
void LogMiss(const std::string& text) {
    Debug::Log(text, DLogType::Log);
}
// Same log level as LogMiss; only the text is coloured.
void LogMissRed(const std::string& text) {
    Debug::Log(ColorString::RedString(text), DLogType::Log);
}

}  // namespace

// ---- loading --------------------------------------------------------------------------------------------

void SkillDataBase::Delete() {
    SSDataBase<SkillDataBase>::Delete();
}

void SkillDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    // The sheets are collected in a local set first. Until the last one has been read, lookups go
    // on seeing the previous table, and an exception from a reader leaves that table in place.
    SSDataSheets sheets;
    AddSheet<SkillData>(sheets, jData, "skill", ReadSkill);
    AddSheet<SkillStatData>(sheets, jData, "skillStat", ReadStat);
    AddSheet<SkillAbStateData>(sheets, jData, "skillAbState", ReadAbState);
    AddSheet<SkillAbStateGroupData>(sheets, jData, "skillAbStateGroup", ReadAbStateGroup);
    AddSheet<SkillUpgradeData>(sheets, jData, "skillUpgrade", ReadUpgrade);
    AddSheet<SkillRangeData>(sheets, jData, "skillRange", ReadSkillRange);
    AddSheet<SkillToolTipData>(sheets, jData, "skillToolTip", ReadToolTip);
    AddSheet<SkillElevateData>(sheets, jData, "skillElevate", ReadElevate);
    AddSheet<SkillPowerData>(sheets, jData, "skillPower", ReadPower);
    AddSheet<PVPSkillRevisionData>(sheets, jData, "PVPSkillRevision", ReadRevision);
    AddSheet<SkillEngraveData>(sheets, jData, "SkillEngrave", ReadEngrave);
    AddSheet<SkillBuffData>(sheets, jData, "buff", ReadBuff);
    // Replaces the whole set, including skills that an earlier update appended, so an update has
    // to be applied after the full file. Pointers from FindSkillData must not be kept across this
    // call.
    ReplaceDataTable(std::move(sheets));
}

void SkillDataBase::InitUpdateDataTable(const SocketJSONObject::Ptr& jData,
                                        const ActiveTargets& targetDatas) {
    // Reads the update into a list of its own, so appending to the table below does not disturb
    // the loop over it.
    auto delta = ReadSheet<SkillData>(jData, "skillUpdate", ReadSkill);
    if (!delta) return;
    std::optional<List<SkillData>> table =
        dataTable ? dataTable->Find<SkillData>(SSDataSheets::KeyOf<SkillData>()) : std::nullopt;
    // An update can only extend a loaded skill list; without one it is dropped, not stored for
    // later.
    if (!table || !*table) return;
    for (const auto& row : **delta) {
        // A row counts only if a skill-piece target carries its id; null targets are passed over.
        // With skill 10 in the table, update rows 10, 11, 11 and 12, and targets 10 and 11, one
        // row is added: 10 keeps its old contents, the second 11 finds the first, and 12 has no
        // target.
        const bool named = std::any_of(targetDatas.begin(), targetDatas.end(), [&](const auto& t) {
            return t && t->type == EUtil::ItemType::SkillPiece && t->id == row.ID;
        });
        // Each new skill once, however many targets name it or rows repeat it; the lookup logs
        // the skill the table lacks.
        if (named && !GetSkillData(row.ID)) (*table)->push_back(row);
    }
}

// ---- lookups ----------------------------------------------------------------------------------------------

const SkillData* SkillDataBase::FindSkillData(int32_t id) const {
    // The quiet lookup behind GetSkillData, also used directly where a miss should leave no log
    // line. The pointer leads into the table's own list, so it holds only until the list grows or
    // is replaced.
    if (!dataTable) return nullptr;
    auto list = dataTable->Find<SkillData>(SSDataSheets::KeyOf<SkillData>());
    if (!list || !*list) return nullptr;
    for (const SkillData& row : **list)
        if (row.ID == id) return &row;
    return nullptr;
}

std::optional<SkillData> SkillDataBase::GetSkillData(int32_t id) const {
    // Hands out a copy, which the caller may keep or change without touching the table;
    // SkillCommonData relies on this for its arena override.
    if (const SkillData* row = FindSkillData(id)) return *row;
    LogMiss("[GetSkillData] Skill Not Contain, id : " + std::to_string(id));
    return std::nullopt;
}

std::optional<SkillData> SkillDataBase::GetSkillData(std::string_view name) const {
    // Both sides lose their spaces before comparing, so "Fire Ball" and "FireBall" count as the
    // same name.
    const std::string wanted = WithoutBlanks(std::string(name));
    auto list = SkillDatabase();
    std::vector<std::string> names;
    names.reserve(list->size());
    // Compares the localized text, not the name key, so the result depends on the texts loaded.
    // Every skill name is fetched on each call, which makes this far dearer than a search by id.
    for (const auto& row : *list) names.push_back(WithoutBlanks(qoLocalization::Get(row.NameID)));
    // The exact pass covers the whole table before any partial match is tried. Otherwise, with
    // "Fire Ball" ahead of "Fire" in the table, a search for "Fire" would stop at the longer name.
    for (size_t i = 0; i < list->size(); ++i)
        if (names[i] == wanted) return (*list)[i];
    // The fallback takes the first name that contains the wanted text. A wanted text of spaces
    // alone is empty by now and is contained in any name, so it yields the first row.
    for (size_t i = 0; i < list->size(); ++i)
        if (names[i].find(wanted) != std::string::npos) return (*list)[i];
    Debug::LogError("[GetSkillData] Skill Not Contain, name : " + std::string(name));
    return std::nullopt;
}

// Searches the turn group only. Where several skills share a group, the first in table order is
// returned.
std::optional<SkillData> SkillDataBase::GetSkillDataByGroupId(int32_t id) const {
    auto row = SSDataSheets::First(SkillDatabase(), [&](const SkillData& r) { return r.SkillAbStateGroupID == id; });
    if (!row) LogMissRed("[GetSkillDataByGroupId] group null, id : " + std::to_string(id));
    return row;
}

// The real-time counterpart: a skill's two group ids are separate columns, so an id from one must
// not be passed to the lookup of the other.
std::optional<SkillData> SkillDataBase::GetSkillDataByGroupIdRT(int32_t id) const {
    auto row = SSDataSheets::First(SkillDatabase(), [&](const SkillData& r) { return r.SkillAbStateGroupIDRT == id; });
    if (!row) LogMissRed("[GetSkillDataByGroupIdRT] group null, id : " + std::to_string(id));
    return row;
}

std::vector<SkillData> SkillDataBase::GetSkillDatas(EUtil::SkillDeckType type) const {
    const int32_t symbol = static_cast<int32_t>(type);
    // Type 0 stands for all types and takes each skill with a non-zero UseUnitID. Otherwise the
    // enum's number is compared directly with the column, so the enum values have to agree with
    // the table. A row with UseUnitID 0 is returned for no type.
    if (symbol == 0) return SSDataSheets::All(SkillDatabase(), [](const SkillData& r) { return r.UseUnitID != 0; });
    return SSDataSheets::All(SkillDatabase(), [&](const SkillData& r) { return r.UseUnitID == symbol; });
}

std::vector<SkillData> SkillDataBase::GetLeaderSkillDatas(int32_t LederID, EUtil::Rarity rarity) const {
    return SSDataSheets::All(SkillDatabase(), [&](const SkillData& r) {
        // The test against 0 keeps a leader id of 0 from matching the rows whose UseUnitID is 0.
        // Rarity None means any rarity.
        return r.UseUnitID != 0 && r.UseUnitID == LederID &&
               (rarity == EUtil::Rarity::None || r.Rarity == rarity);
    });
}

bool SkillDataBase::IsLeaderSkill(int32_t LeaderID, int32_t SkillID) const {
    // Leader 0 would otherwise match skills whose UseUnitID is 0.
    if (LeaderID == 0) return false;
    return SSDataSheets::First(SkillDatabase(),
                   [&](const SkillData& r) { return r.UseUnitID == LeaderID && r.ID == SkillID; })
        .has_value();
}

std::vector<SkillData> SkillDataBase::GetTotalSkills(bool containEnemyBossSkill) const {
    constexpr int32_t kEnemyBoss = static_cast<int32_t>(EUtil::SkillDeckType::EnemyBossSkill);
    return SSDataSheets::All(SkillDatabase(), [&](const SkillData& r) {
        // Takes ids from 1 up, so unlike GetSkillDatas with type 0 it also leaves out negative
        // ones. Boss skills come along only on request.
        return r.UseUnitID >= 1 && (containEnemyBossSkill || r.UseUnitID != kEnemyBoss);
    });
}

// Takes the id literally, so 0 returns the rows with UseUnitID 0. The argument's type picks the
// overload: GetTotalSkills(1) asks for symbol 1, GetTotalSkills(true) for all skills including the
// boss ones.
std::vector<SkillData> SkillDataBase::GetTotalSkills(int32_t symbolId) const {
    return SSDataSheets::All(SkillDatabase(), [&](const SkillData& r) { return r.UseUnitID == symbolId; });
}

// The state model calls this for each state it builds, so a state with a bad StatID shows up as a
// red line in the log.
std::optional<SkillStatData> SkillDataBase::GetSkillStatData(int32_t id) const {
    auto row = SSDataSheets::First(SkillStatDatabase(), [&](const SkillStatData& r) { return r.ID == id; });
    if (!row) LogMissRed("[GetSkillStatData] data null, id : " + std::to_string(id));
    return row;
}

std::optional<SkillAbStateData> SkillDataBase::GetSkillAbStateData(int32_t id) const {
    auto row = SSDataSheets::First(SkillAbStateDatabase(), [&](const SkillAbStateData& r) { return r.ID == id; });
    if (!row) LogMiss("[GetSkillAbStateData] group null, id : " + std::to_string(id));
    return row;
}

// Searches backwards, from an added group to the first state that adds it.
std::optional<SkillAbStateData> SkillDataBase::GetSkillAbstateGroupDataByAddoptionAbstateGroup(
    int32_t groupID) const {
    auto row = SSDataSheets::First(SkillAbStateDatabase(),
                       [&](const SkillAbStateData& r) { return r.AddOptionAbStateGroup == groupID; });
    if (!row)
        LogMiss("[GetSkillAbstateGroupDataByAddoptionAbstateGroup] group null, id : " +
                std::to_string(groupID));
    return row;
}

// Returns the steps of the group for all levels, without testing their conditions. An empty result
// is turned into none, so a list that does come back has at least one row.
std::optional<std::vector<SkillAbStateGroupData>> SkillDataBase::GetSkillAbstateGroupData(int32_t id) const {
    auto rows =
        SSDataSheets::All(SkillAbStateGroupDatabase(), [&](const SkillAbStateGroupData& r) { return r.GroupID == id; });
    if (rows.empty()) {
        LogMiss("[GetSkillAbstateGroupData] group null, id : " + std::to_string(id));
        return std::nullopt;
    }
    return rows;
}

std::optional<std::vector<SkillAbStateGroupData>> SkillDataBase::GetSkillAbstateGroupDatas(
    int32_t groupID, int32_t level, int32_t /*grade*/) const {
    auto rows = SSDataSheets::All(SkillAbStateGroupDatabase(), [&](const SkillAbStateGroupData& r) {
        // Narrows the group to the steps whose condition set holds this level. A group can
        // therefore exist and still answer none, when no step of it applies at the level. The
        // grade has no influence on the result.
        return r.GroupID == groupID && DT::AbStateGroup::IsContainGroup(r.LevelUpConditionSet, level);
    });
    if (rows.empty()) {
        LogMiss("[GetSkillAbstateGroupData] group null, id : " + std::to_string(groupID));
        return std::nullopt;
    }
    return rows;
}

int32_t SkillDataBase::GetSkillAbStateGroupCount(int32_t groupID) const {
    auto list = SkillAbStateGroupDatabase();
    // Counts the steps whatever their level condition, so the number can exceed the size of the
    // list from GetSkillAbstateGroupDatas. An unknown group counts 0 and is not logged.
    return static_cast<int32_t>(std::count_if(
        list->begin(), list->end(), [&](const SkillAbStateGroupData& r) { return r.GroupID == groupID; }));
}

// The level condition is not tested: if a group has several rows with the same seq for different
// levels, the first in the table is returned.
std::optional<SkillAbStateGroupData> SkillDataBase::GetSkillAbStateGroupData(int32_t id, int32_t seq) const {
    auto row = SSDataSheets::First(SkillAbStateGroupDatabase(),
                       [&](const SkillAbStateGroupData& r) { return r.GroupID == id && r.Seq == seq; });
    if (!row)
        LogMiss("[GetSkillAbStateGroupData] group null, id : " + std::to_string(id) +
                "  seq : " + std::to_string(seq));
    return row;
}

// Finds the first step that applies the state; where several groups apply it, table order decides.
std::optional<SkillAbStateGroupData> SkillDataBase::GetSkillAbStateGroupDataByAbID(int32_t abID) const {
    auto row = SSDataSheets::First(SkillAbStateGroupDatabase(),
                       [&](const SkillAbStateGroupData& r) { return r.AddAbState == abID; });
    if (!row) LogMiss("[GetSkillAbStateGroupData] group null, id : " + std::to_string(abID));
    return row;
}

int32_t SkillDataBase::GetSkillAbStateGroupID(int32_t abID) const {
    auto row = SSDataSheets::First(SkillAbStateGroupDatabase(),
                       [&](const SkillAbStateGroupData& r) { return r.AddAbState == abID; });
    if (!row) {
        LogMiss("[GetSkillAbStateGroupID] group null, id : " + std::to_string(abID));
        // 0 is the id for which AbStateGroupCommonData builds an empty group without an error, so
        // the result can be passed on unchecked.
        return 0;
    }
    return row->GroupID;
}

std::optional<std::vector<SkillAbStateData>> SkillDataBase::GetSkillAbStateDatasByGroupID(
    int32_t groupID) const {
    // The result has one state per step in step order, so a state applied by two steps appears
    // twice. Steps for all levels are included.
    auto steps = GetSkillAbstateGroupData(groupID);
    if (!steps) {
        LogMiss("[GetSkillAbStateDatasByGroupID] group null, id : " + std::to_string(groupID));
        return std::nullopt;
    }
    std::vector<SkillAbStateData> out;
    for (const auto& step : *steps) {
        auto state = GetSkillAbStateData(step.AddAbState);
        if (!state) return std::nullopt;  // a group naming a missing state answers nothing
        out.push_back(std::move(*state));
    }
    return out;
}

std::optional<std::vector<SkillAbStateData>> SkillDataBase::GetSkillAbStateDatasBySkillID(
    int32_t skillID) const {
    auto skill = GetSkillData(skillID);
    if (!skill) return std::nullopt;
    // Follows the turn group only; the states of the skill's real-time group have to be asked for
    // by SkillAbStateGroupIDRT.
    return GetSkillAbStateDatasByGroupID(skill->SkillAbStateGroupID);
}

std::optional<SkillUpgradeData> SkillDataBase::GetSkillUpGradeData(int32_t type, int32_t id,
                                                                   int32_t level) const {
    return SSDataSheets::First(SkillUpgradeDatabase(), [&](const SkillUpgradeData& r) {
        // The level argument is compared with the row's Grade column. A miss is not logged, so a
        // caller can use it to find out that there is no such step.
        return r.Type == type && r.ID == id && r.Grade == level;
    });
}

std::optional<SkillRangeData> SkillDataBase::GetSkillRangeData(int32_t id) const {
    return SSDataSheets::First(SkillRangeDatabase(), [&](const SkillRangeData& r) { return r.ID == id; });
}

std::optional<SkillToolTipData> SkillDataBase::GetSkillToolTipData(int32_t id) const {
    return SSDataSheets::First(SkillToolTipDatabase(), [&](const SkillToolTipData& r) { return r.ID == id; });
}

// One row per rarity and grade is expected; with duplicates the first is used, and a miss gives
// none without a log line.
std::optional<SkillElevateData> SkillDataBase::GetSkillElevateData(EUtil::Rarity rarity,
                                                                   int32_t grade) const {
    return SSDataSheets::First(SkillElevateDatabase(),
                   [&](const SkillElevateData& r) { return r.rarity == rarity && r.grade == grade; });
}

// Both parts of the key must match exactly; a level between or beyond the listed ones gives none,
// not the nearest row.
std::optional<SkillPowerData> SkillDataBase::GetSkillPowerData(EUtil::Rarity rarity, int32_t level) const {
    return SSDataSheets::First(GetDataList<SkillPowerData>(),
                   [&](const SkillPowerData& r) { return r.rarity == rarity && r.level == level; });
}

std::optional<SkillEngraveData> SkillDataBase::GetSkillEngraveData(int32_t engrave,
                                                                   EUtil::Rarity rarity) const {
    return SSDataSheets::First(GetDataList<SkillEngraveData>(),
                   [&](const SkillEngraveData& r) { return r.engrave == engrave && r.rarity == rarity; });
}

int32_t SkillDataBase::GetSkillEngraveMaxLevel(int32_t engrave, EUtil::Rarity rarity) const {
    auto row = GetSkillEngraveData(engrave, rarity);
    // -1 tells a missing row apart from a row whose maxLv is 0.
    return row ? row->maxLv : -1;
}

bool SkillDataBase::IsEngravePossible(int32_t engrave, EUtil::Rarity rarity) const {
    return IsEngravePossible(GetSkillEngraveData(engrave, rarity));
}

bool SkillDataBase::IsEngravePossible(const std::optional<SkillEngraveData>& data) {
    // A missing row and a -1 in either cost both mean no. A cost of 0 still counts as possible.
    return data && data->gold != -1 && data->pieceNum != -1;
}

int32_t SkillDataBase::FinalMaxLevelFromEngraveData(EUtil::Rarity rarity) const {
    // Takes the highest maxLv over all engrave steps of the rarity, whatever their order: steps
    // with 10, 20 and 15 give 20. A rarity without rows gives 0, not the -1 of
    // GetSkillEngraveMaxLevel.
    int32_t best = 0;
    const auto rows = GetDataList<SkillEngraveData>();
    for (const auto& r : *rows)
        if (r.rarity == rarity) best = std::max(best, r.maxLv);
    return best;
}

// The rows come in table order and are not sorted by seq. An unknown group gives an empty list.
std::vector<SkillBuffData> SkillDataBase::GetSkillBuffData(int32_t groupId) const {
    return SSDataSheets::All(SkillBuffDatabase(), [&](const SkillBuffData& r) { return r.groupId == groupId; });
}

std::vector<SkillBuffData> SkillDataBase::GetSkillBuffData(int32_t groupId, int32_t skillBuffType) const {
    return SSDataSheets::All(SkillBuffDatabase(), [&](const SkillBuffData& r) {
        return r.groupId == groupId && r.skillBuffType == skillBuffType;
    });
}

std::optional<PVPSkillRevisionData> SkillDataBase::GetPVPSkillRevisionData(
    BattleCommon::Skill::SkillType type) {
    // Being static, this can be called before the table object exists; it then answers none, and
    // StatValue_InMode goes on with the unrevised value.
    if (!HasInstance()) return std::nullopt;
    return SSDataSheets::First(I().GetDataList<PVPSkillRevisionData>(),
                   [&](const PVPSkillRevisionData& r) { return r.Type == type; });
}

// ---- registration
// ------------------------------------------------------------------------------------------

void SkillDataBase::Register() {
    // The handlers call I() when a file arrives instead of capturing an object, so they reach the
    // instance of that moment.
    ReadDataManager::RegisterTableReceiver("skill",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
    ReadDataManager::RegisterDeltaReceiver(
        "skillUpdate",
        [](const SocketJSONObject::Ptr& d, const ActiveTargets& t) { I().InitUpdateDataTable(d, t); });
    // Lets the text lookup for items resolve a skill id to its name key; the second key stays
    // empty. It uses FindSkillData, so an id that is not a skill leaves no log line, and the key
    // is copied before the row pointer goes out of use.
    qoLocalization::itemTables().skill = [](int32_t id) -> std::optional<qoLocalization::ItemTextKeys> {
        const SkillData* row = I().FindSkillData(id);
        if (!row) return std::nullopt;
        return qoLocalization::ItemTextKeys{row->NameID, {}};
    };
}
