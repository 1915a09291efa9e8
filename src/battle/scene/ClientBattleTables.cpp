/*
 * Answers the battle rules' table queries by fetching a row from a client database and rebuilding
 * it as the rules' own struct. The row lookups share one path: check that the database exists
 * where an instance is needed, fetch, return an empty result when there is no row, then copy the
 * fields and cast the enum columns. SkillAbStateGroupData and SkillAbStateData can each be reached
 * by more than one key, so GroupStep and AbState hold those conversions once. Nothing is kept
 * between calls, so a repeated query builds a new object.
 */
#include "battle/scene/ClientBattleTables.h"

#include "data/ConfigDataBase.h"
#include "data/GuildDataBase.h"
#include "data/SkillDataBase.h"
#include "data/TableRows.h"
#include "data/UnitDataBase.h"

namespace BattleScene {

namespace B = BattleCommon;
namespace S = BattleCommon::Skill;

namespace {

// Goes through int32_t so that one helper accepts both plain numbers and scoped enums as the
// source. Nothing checks that the number names an enumerator of E, so the tables must hold valid
// values.
template <class E, class V>
E As(V value) {
    return static_cast<E>(static_cast<int32_t>(value));
}

// Copies between two structs of the same name: the leading :: picks the table row, B:: the rules'
// struct. Because the copy is written field by field, a field added to both reaches the battle
// only once it has a line here.
B::SkillAbStateGroupData GroupStep(const ::SkillAbStateGroupData& r) {
    B::SkillAbStateGroupData g;
    g.GroupID = r.GroupID;
    g.Seq = r.Seq;
    g.DamageType = As<S::DamageType>(r.DamageType);
    g.DamageCount = r.DamageCount;
    g.Range = r.Range;
    g.AttackDirection = r.AttackDirection;
    g.TargetType = r.TargetType;
    g.TargetAI = r.TargetAI;
    g.TargetAIValue = r.TargetAIValue;
    g.TargetAICon = r.TargetAICon;
    g.AddAbState = r.AddAbState;
    g.AddAbStateCon = r.AddAbStateCon;
    g.AddAbStateConValue = r.AddAbStateConValue;
    g.AddAbStateConType = As<S::AddAbstateConditionType>(r.AddAbStateConType);
    // The text and the three values beside it are copied as they are; nothing is parsed at this
    // point.
    g.LevelUpOptionSet.OpitionStr = r.LevelUpOptionSet.OpitionStr;
    g.LevelUpOptionSet.Option = As<S::UpgradeOption>(r.LevelUpOptionSet.Option);
    g.LevelUpOptionSet.opValue1 = r.LevelUpOptionSet.opValue1;
    g.LevelUpOptionSet.opValue2 = r.LevelUpOptionSet.opValue2;
    g.AiGroupRate = r.AiGroupRate;
    return g;
}

// Takes the optional itself, so both callers can hand over a lookup's result unchecked; an empty
// one becomes a null pointer.
std::shared_ptr<const B::SkillAbStateData> AbState(const std::optional<::SkillAbStateData>& r) {
    if (!r) return nullptr;
    auto a = std::make_shared<B::SkillAbStateData>();
    a->ID = r->ID;
    a->StartTurn = r->StartTurn;
    a->Duration = r->Duration;
    a->DurationCount = r->DurationCount;
    a->DurationCycle = r->DurationCycle;
    a->Group = r->Group;
    a->AddOption = r->AddOption;
    a->BuffType = As<S::BuffType>(r->BuffType);
    a->AddOptionAbStateGroup = r->AddOptionAbStateGroup;
    a->StatID = r->StatID;
    return a;
}

}  // namespace

// -1 is the answer when there is no database at all. With one, its result is passed through
// untouched, so the answer for an unknown key is decided there.
float ClientBattleTables::GetConfigData(const std::string& key) const {
    return ConfigDataBase::HasInstance() ? ConfigDataBase::I().GetConfigData(key) : -1.0f;
}

// The UnitDataBase lookups are static calls, so no HasInstance check comes before them as it does
// for the skill tables.
std::shared_ptr<const B::UnitMetaData> ClientBattleTables::GetUnitMetaData(int32_t unitId) const {
    const auto r = UnitDataBase::GetUnitMetaData(unitId);
    if (!r) return nullptr;
    auto u = std::make_shared<B::UnitMetaData>();
    u->ID = r->ID;
    u->StatID = r->StatID;
    u->ElevateId = r->ElevateId;
    u->JobType = static_cast<B::UnitJobType>(r->JobType);
    u->NameID = r->NameID;
    u->MovePattern = r->MovePattern;
    u->MovePatternP2 = r->MovePatternP2;
    u->nNormalSkill = r->nNormalSkill;
    u->nSkill = r->nSkill;
    // The row may come without this list, so it is tested before being dereferenced; without it
    // the new struct keeps its default AddUnitSkills.
    if (r->AddUnitSkills) u->AddUnitSkills = *r->AddUnitSkills;
    u->MoveJump = r->MoveJump;
    u->AttackJump = r->AttackJump;
    return u;
}

std::shared_ptr<const B::UnitStatData> ClientBattleTables::GetUnitStatData(int32_t statId) const {
    const auto r = UnitDataBase::GetUnitStatData(statId);
    if (!r) return nullptr;
    auto s = std::make_shared<B::UnitStatData>();
    s->ID = r->ID;
    s->apBase = r->apBase;
    s->hpBase = r->hpBase;
    s->apUp = r->apUp;
    s->hpUp = r->hpUp;
    return s;
}

// The row is found by id and grade together, but neither is copied into the result, so the caller
// has to remember which pair it asked for.
std::shared_ptr<const B::UnitElevateData> ClientBattleTables::GetUnitElevateData(int32_t elevateId,
                                                                                 int32_t grade) const {
    const auto r = UnitDataBase::GetUnitElevateData(elevateId, grade);
    if (!r) return nullptr;
    auto e = std::make_shared<B::UnitElevateData>();
    e->apIncrease = r->apIncrease;
    e->hpIncrease = r->hpIncrease;
    e->staticAp = r->staticAp;
    e->staticHp = r->staticHp;
    return e;
}

std::shared_ptr<const B::PVPStatRevisionData> ClientBattleTables::GetPVPStatRevisionData(int32_t level) const {
    const auto r = UnitDataBase::GetPVPStatRevisionData(level);
    // The rules' struct is constructed straight from the row, which is why no field list appears
    // here. The test must come first, since *r is valid only when a row was found.
    return r ? std::make_shared<B::PVPStatRevisionData>(*r) : nullptr;
}

// Null means either that the skill database has no instance or that it has no such skill; the
// caller cannot tell which.
std::shared_ptr<const B::SkillData> ClientBattleTables::GetSkillData(int32_t skillId) const {
    if (!SkillDataBase::HasInstance()) return nullptr;
    const auto r = SkillDataBase::I().GetSkillData(skillId);
    if (!r) return nullptr;
    auto s = std::make_shared<B::SkillData>();
    s->ID = r->ID;
    s->SkillAP = r->SkillAP;
    s->Category = r->Category;
    s->NameID = r->NameID;
    s->DescID = r->DescID;
    s->SelectType = As<S::SelectType>(r->SelectType);
    s->ActionType = As<S::ActionType>(r->ActionType);
    s->ActionValue = r->ActionValue;
    s->ActionTypeRT = As<S::ActionType>(r->ActionTypeRT);
    s->ActionValueRT = r->ActionValueRT;
    s->SkillAbStateGroupID = r->SkillAbStateGroupID;
    s->SkillAbStateGroupIDRT = r->SkillAbStateGroupIDRT;
    s->AISkillType = r->AISkillType;
    s->AISkillTimingCon = r->AISkillTimingCon;
    s->AISkillTimingConValue = r->AISkillTimingConValue;
    s->AISkillTimingOrder = r->AISkillTimingOrder;
    // Folded to exactly 1 or 0, so the rules receive a plain flag.
    s->checkAddOption = r->checkAddOption ? 1 : 0;
    return s;
}

// An empty vector stands for a missing database as well as for a group without rows, so callers
// can loop over the result without a check. The steps keep the order in which the database lists
// them.
std::vector<B::SkillAbStateGroupData> ClientBattleTables::GetSkillAbstateGroupDatas(int32_t groupId, int32_t level,
                                                                                    int32_t grade) const {
    std::vector<B::SkillAbStateGroupData> out;
    if (!SkillDataBase::HasInstance()) return out;
    if (const auto rows = SkillDataBase::I().GetSkillAbstateGroupDatas(groupId, level, grade))
        for (const auto& r : *rows) out.push_back(GroupStep(r));
    return out;
}

std::shared_ptr<const B::SkillAbStateData> ClientBattleTables::GetSkillAbStateData(int32_t abStateId) const {
    if (!SkillDataBase::HasInstance()) return nullptr;
    return AbState(SkillDataBase::I().GetSkillAbStateData(abStateId));
}

std::shared_ptr<const B::SkillStatData> ClientBattleTables::GetSkillStatData(int32_t statId) const {
    if (!SkillDataBase::HasInstance()) return nullptr;
    const auto r = SkillDataBase::I().GetSkillStatData(statId);
    return r ? std::make_shared<B::SkillStatData>(*r) : nullptr;
}

std::shared_ptr<const B::PVPSkillRevisionData> ClientBattleTables::GetPVPSkillRevisionData(S::SkillType type) const {
    const auto r = SkillDataBase::GetPVPSkillRevisionData(type);
    return r ? std::make_shared<B::PVPSkillRevisionData>(*r) : nullptr;
}

// No level or grade enters this lookup, and it yields a single step by value, with nullopt for no
// database or no row.
std::optional<B::SkillAbStateGroupData> ClientBattleTables::GetSkillAbStateGroupDataByAbID(int32_t abStateId) const {
    if (!SkillDataBase::HasInstance()) return std::nullopt;
    const auto r = SkillDataBase::I().GetSkillAbStateGroupDataByAbID(abStateId);
    if (!r) return std::nullopt;
    return GroupStep(*r);
}

// Despite its name this yields a SkillAbStateData, found by a group id instead of its own id, so
// AbState does the conversion and not GroupStep.
std::shared_ptr<const B::SkillAbStateData> ClientBattleTables::GetSkillAbstateGroupDataByAddoptionAbstateGroup(
    int32_t groupId) const {
    if (!SkillDataBase::HasInstance()) return nullptr;
    return AbState(SkillDataBase::I().GetSkillAbstateGroupDataByAddoptionAbstateGroup(groupId));
}

std::shared_ptr<const B::GuildWarSkillGroupData> ClientBattleTables::GetGuildWarSkillGroupData(int32_t id) const {
    if (!GuildDataBase::HasInstance()) return nullptr;
    // The row is picked by a predicate on its id column. The lambda holds id by reference, so it
    // must not be kept beyond this call.
    const auto r = table_rows::FirstRow<::GuildWarSkillGroupData>(
        GuildDataBase::I(), [&](const ::GuildWarSkillGroupData& row) { return row.id == id; });
    if (!r) return nullptr;
    auto g = std::make_shared<B::GuildWarSkillGroupData>();
    g->id = r->id;
    g->type = static_cast<B::SkillGroupType>(r->type);
    g->typeId = static_cast<B::SkillGroupTypeId>(r->typeId);
    g->value = r->value;
    g->skillId = r->skillId;
    return g;
}

}  // namespace BattleScene
