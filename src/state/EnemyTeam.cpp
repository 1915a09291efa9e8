/*
 * Turns a line-up row of the monster table into battle start records or into deck records. A
 * StageInfoConvert call finds the row. The battle path then goes through ConvertLineUp, which
 * builds units first, then cards, then equipment, because EquipUnit reads the id, level and grade
 * of a unit record before filling in its equipment. The deck path stops after units and cards. No
 * state is kept between calls: tables are read through their singletons and results are appended
 * to the caller's lists.
 */
#include "state/EnemyTeam.h"

#include <string>

#include "base/CSharpMath.h"
#include "enums/UnitEnums.h"
#include "data/EquipmentDataBase.h"
#include "data/MonsterDataBase.h"
#include "diagnostics/Debug.h"
#include "state/BattleStartRecords.h"
#include "state/EquipmentItem.h"
#include "state/RealTimeBattleRecords.h"
#include "state/Skill.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/UserDeckSlot.h"
#include "state/qoTables.h"

namespace qoDB {

namespace {

using ET = EUtil::EquipmentType;
using BattleCommon::EquipmentInfo;

// Both skill-set builders probe places 1 to 8 inclusive, so a card stored at a higher place is not
// read.
constexpr int32_t kMaxSkillPlace = 8;

// Accessory bonuses are converted here, while attack and defence items go through
// UnitStat::FloorToInt.
int32_t Trunc(float value) {
    return base::CastToInt32(static_cast<double>(value));
}

// Returns void so that EquipUnit can log and leave in one return statement. Its calls come before
// any equipment pointer of the unit is assigned, which is what makes the message true.
void LogSkip(const char* what, int32_t unitId) {
    Debug::LogError(std::string("[SetAiMonsterEquipmentSet] ") + what +
                    ", unitId : " + std::to_string(unitId) + "; the unit keeps no equipment");
}

// A null record or a missing table row counts as not exclusive, so callers need no check of their
// own.
bool IsExclusive(const EquipmentInfo* info) {
    if (!info) return false;
    auto row = EquipmentDataBase::I().GetEquipmentData(info->EquipmentID);
    return row && row->UnitCondition != 0;
}

// The slot's new record with its id and base bonus.
std::shared_ptr<EquipmentInfo> NewEquip(const EquipmentItem& item) {
    // The Plus fields are filled later by the body and accessory steps of EquipUnit.
    auto e = std::make_shared<EquipmentInfo>();
    e->EquipmentID = item.EquipmentID;
    e->OriginID = 0;  // monster equipment has no item of the player's
    return e;
}

// Works in a fixed order: table checks, attack and defence, accessories, added options, then
// assignment to the unit. Results stay in locals until the checks have passed, so an early return
// leaves the unit's equipment pointers as they were.
void EquipUnit(BattleCommon::BattleUnitStartInfo& u, int32_t setId, bool rt, int32_t aiId) {
    auto monster = MonsterDataBase::I().GetAIUnitStatData(u.UnitID);
    if (!monster) return LogSkip("no monster row", u.UnitID);
    const auto job = static_cast<EUtil::UnitJobType>(monster->UnitData.JobType);
    auto set = MonsterDataBase::I().GetMonsterEquipmentSetData(setId, job);
    // A job without a row in this set is an accepted case and leaves without a log line, unlike
    // the missing rows around it.
    if (!set) return;

    // Each of the four may be null for an empty slot. The null is carried through to the unit's
    // matching pointer.
    const auto a = set->GetEquipmentItemFromType(ET::Attack);
    const auto d = set->GetEquipmentItemFromType(ET::Defense);
    const auto c1 = set->GetEquipmentItemFromType(ET::Accessory1);
    const auto c2 = set->GetEquipmentItemFromType(ET::Accessory2);
    // Every item of the set must have its row, or the bonuses would be half made.
    for (const auto* item : {a.get(), d.get(), c1.get(), c2.get()})
        if (item && !EquipmentDataBase::I().GetEquipmentData(item->EquipmentID))
            return LogSkip(("no equipment row " + std::to_string(item->EquipmentID)).c_str(), u.UnitID);

    // The unit's own modAp and modHp are not passed in, so accessory rates are worked out on stats
    // without those multipliers.
    std::optional<StatInfo> base =
        rt ? UnitStat::GetStatValueRT(u.UnitID, u.IsMonster, u.Level, u.Grade, aiId)
           : UnitStat::GetStatValue(u.UnitID, u.IsMonster, u.Level, u.Grade, aiId, 1.0f, 1.0f);
    if (!base) return LogSkip("no base stat", u.UnitID);

    // Running sum of the attack and defence bonuses only; accessories read it through prevAP and
    // prevHP but add nothing to it.
    StatInfo acc;
    std::shared_ptr<EquipmentInfo> attack, defence, acce1, acce2;
    // Makes the record of an attack or defence item. Item stats come in hundredths and are rounded
    // down: an ap of 1250 becomes PlusAP 12. The speed, critical and evasion fields are set only
    // under the real-time rules.
    auto body = [&](const std::shared_ptr<EquipmentItem>& item) -> std::shared_ptr<EquipmentInfo> {
        if (!item) return nullptr;
        auto e = NewEquip(*item);
        if (rt) {
            const StatInfoRT st = EquipStatRT::GetEquipItemStatFromEquipItemRT(item.get());
            e->PlusAP = UnitStat::FloorToInt(st.ap * 0.01f);
            e->PlusHP = UnitStat::FloorToInt(st.hp * 0.01f);
            e->PlusAtkSpd = st.atkSpd;
            e->PlusCriRate = st.criRate;
            e->PlusCriDam = st.criDam;
            e->PlusEvasion = st.evasion;
        } else {
            const StatInfo st = UnitStat::GetEquipItemStatFromEquipItem(item.get());
            e->PlusAP = UnitStat::FloorToInt(st.ap * 0.01f);
            e->PlusHP = UnitStat::FloorToInt(st.hp * 0.01f);
        }
        // The rounded values are summed, not the raw ones: two items of 1250 add 12 + 12 = 24, not
        // 25.
        acc.AddStat(static_cast<float>(e->PlusAP), static_cast<float>(e->PlusHP));
        return e;
    };
    attack = body(a);
    defence = body(d);

    // Must stand after both body calls and before the accessories, whose rates apply to unit plus
    // weapon and armour. With a base ap of 200 and items worth 12 and 3, prevAP is 215.
    const float prevAP = acc.ap + base->ap;
    const float prevHP = acc.hp + base->hp;
    // Turns an accessory's rate into flat bonuses on prevAP and prevHP. Both accessories see the
    // same totals, so neither raises the other and their order does not matter.
    auto accessory = [&](const std::shared_ptr<EquipmentItem>& item) -> std::shared_ptr<EquipmentInfo> {
        if (!item) return nullptr;
        auto e = NewEquip(*item);
        const StatInfo r = UnitStat::GetEquipItemStatAcceRate(item.get(), rt, prevAP, prevHP);
        e->PlusAP = Trunc(r.ap);
        e->PlusHP = Trunc(r.hp);
        return e;
    };
    acce1 = accessory(c1);
    acce2 = accessory(c2);

    // Added options (monster items carry none today, so this adds 0 with the present data).
    struct SlotRef {
        // Plain pointers without ownership; the shared pointers declared above outlive the loop.
        const EquipmentItem* item;
        EquipmentInfo* e;
    };
    const SlotRef slots[] = {
        {a.get(), attack.get()}, {d.get(), defence.get()}, {c1.get(), acce1.get()}, {c2.get(), acce2.get()}};
    for (const auto& [item, e] : slots) {
        // Item and record are null together, since body and accessory return null just for a null
        // item.
        if (!item || !e) continue;
        // Runs after the base bonuses are in the record. It gets the same prevAP and prevHP for
        // each slot, so one slot's options do not enlarge the next one's.
        EquipStatRT::AddOptionStats(*item, rt, prevAP, prevHP, *e);
    }

    // Overwrites all four pointers, so an empty slot also clears whatever the unit held there.
    u.AttackEquip = attack;
    u.DefenceEquip = defence;
    u.Acce1Equip = acce1;
    u.Acce2Equip = acce2;

    // The set bonus: the two accessories in the real-time battle, weapon and armour otherwise.
    EquipmentInfo* first = rt ? acce1.get() : attack.get();
    EquipmentInfo* second = rt ? acce2.get() : defence.get();
    // Both pieces must be present and exclusive; a single one gives no bonus.
    if (!first || !second || !IsExclusive(first) || !IsExclusive(second)) return;
    // The set skill is taken from the first piece's row: the first accessory in real time, the
    // weapon otherwise.
    auto row = EquipmentDataBase::I().GetEquipmentData(first->EquipmentID);
    auto skill = row ? EquipmentDataBase::I().GetEquipmentSetSkillData(row->SetSkillInfoID) : std::nullopt;
    // A missing row and a missing skill end here alike. The four items assigned above stay on the
    // unit; only the bonus is left out.
    if (!skill) {
        Debug::LogError("[SetAiMonsterEquipmentSet] no set skill " +
                        std::to_string(row ? row->SetSkillInfoID : 0) +
                        ", unitId : " + std::to_string(u.UnitID) + "; no exclusive bonus");
        return;
    }
    u.ExclusiveEquipStat =
        std::make_shared<BattleCommon::ExclusiveEquipStatInfo>(skill->AP, skill->HP, skill->SetSkillID);
}

// Builds a line-up's side; the equipment goes only on the units this call appends.
void ConvertLineUp(const AIMonsterData& row, const EnemyTeam::SlotInfos& infos, EnemyTeam::StartUnits* Units,
                   EnemyTeam::StartCards* skills, bool isMonster, ::GameMode mode, float modAp, float modHp,
                   int32_t aiId) {
    // With a null Units the records are still built and equipped, then dropped, while cards go
    // straight to the caller's list.
    EnemyTeam::StartUnits added;
    EnemyTeam::SetAiMonsterSet(isMonster, &added, infos, modAp, modHp);
    EnemyTeam::SetAiMonsterSkillSet(row.SkillSetId, skills);
    EnemyTeam::SetAiMonsterEquipmentSet(row.MonsterEquipmentSetId, added, mode, aiId);
    // Copies the shared pointers, so the caller receives the very records that were equipped.
    if (Units) Units->insert(Units->end(), added.begin(), added.end());
}

}  // namespace

// ---- battle records --------------------------------------------------------------------------------

void EnemyTeam::StageInfoConvertSlot(int32_t StageID, StartUnits* Units, StartCards* skills, bool isMonster,
                                     ::GameMode mode) {
    auto row = MonsterDataBase::I().GetAIUnitData(StageID);
    if (!row) {
        Debug::LogError("[StageInfoConvertSlot] stage " + std::to_string(StageID) +
                        " has no line-up; no enemy is built");
        return;
    }
    auto infos = MonsterDataBase::I().GetAiMonsterUnitSlotInfos(StageID);
    // Without slot infos no unit is built, but the skill set's cards are still appended.
    ConvertLineUp(*row, infos ? *infos : SlotInfos{}, Units, skills, isMonster, mode, 1.0f, 1.0f, StageID);
}

void EnemyTeam::StageInfoConvertAiUserSlot(int32_t aiuserID, StartUnits* Units, StartCards* skills,
                                           bool isMonster, ::GameMode mode) {
    auto row = MonsterDataBase::I().GetAIUnitData(aiuserID);
    if (!row) {
        Debug::LogError("[StageInfoConvertAiUserSlot] AI user " + std::to_string(aiuserID) +
                        " has no line-up; no unit is built");
        return;
    }
    // The row's multipliers are only stored on the units here.
    ConvertLineUp(*row, MonsterDataBase::I().GetAiUserUnitSlotInfos(aiuserID), Units, skills, isMonster, mode,
                  row->modAp, row->modHp, 0);
}

void EnemyTeam::SetAiMonsterSet(bool isMonster, StartUnits* Units, const SlotInfos& infos, float _modAp,
                                float _modHp) {
    if (!Units) return;
    for (const auto& info : infos) {
        // Null entries are dropped, so the list may be shorter than infos. The place comes from
        // info->Pos, not from the index.
        if (!info) continue;
        auto u = std::make_shared<BattleCommon::BattleUnitStartInfo>();
        u->UnitID = info->ID;
        u->IsMonster = isMonster;
        // Battle units take ShowLevel(), whereas the deck records keep Level and the sync fields
        // apart.
        u->Level = info->ShowLevel();
        u->Grade = info->Grade;
        u->Pos = info->Pos;
        u->modAp = _modAp;
        u->modHp = _modHp;
        Units->push_back(std::move(u));
    }
}

void EnemyTeam::SetAiMonsterSkillSet(int32_t skillSetID, StartCards* skills) {
    // Serves as the existence check for the set and supplies the ID used for each place below.
    auto first = MonsterDataBase::I().GetAISkillSetData(skillSetID);
    if (!first) return;
    for (int32_t seq = 1; seq <= kMaxSkillPlace; ++seq) {
        auto card = MonsterDataBase::I().GetAISkillSetDataSeq(first->ID, seq);
        // An empty place is skipped without moving later cards up: skills at places 1 and 3 get
        // Index 0 and 2.
        if (!card || card->Skill <= 0 || !skills) continue;
        auto c = std::make_shared<BattleCommon::BattleSkillCardStartInfo>();
        c->SkillID = card->Skill;
        c->Level = card->SkillLevel;
        c->Grade = 0;
        // The table's SkillGrade goes into Engrave, while Grade stays 0.
        c->Engrave = card->SkillGrade;
        c->Index = seq - 1;
        skills->push_back(std::move(c));
    }
}

void EnemyTeam::SetAiMonsterEquipmentSet(int32_t monsterEquipmentSetId, const StartUnits& startUnits,
                                         ::GameMode mode, int32_t _aiId) {
    // Decided once per call, so all units of the list follow the same rules.
    const bool rt = GameModeRules::IsBMode(mode);
    for (size_t i = 0; i < startUnits.size(); ++i)
        if (startUnits[i]) EquipUnit(*startUnits[i], monsterEquipmentSetId, rt, _aiId);
}

// ---- deck records ------------------------------------------------------------------------------------

void EnemyTeam::StageInfoConvertSlot(int32_t StageID, std::vector<std::shared_ptr<Slot>>* slots,
                                     std::vector<std::shared_ptr<Unitinfo>>* Units,
                                     std::vector<std::shared_ptr<Skill>>* skills, bool isMonster) {
    auto row = MonsterDataBase::I().GetAIUnitData(StageID);
    if (!row) {
        Debug::LogError("[StageInfoConvertSlot] stage " + std::to_string(StageID) +
                        " has no line-up; no deck is built");
        return;
    }
    // Deck records get no equipment, so the row is needed here only for its skill set.
    auto infos = MonsterDataBase::I().GetAiMonsterUnitSlotInfos(StageID);
    SetAiMonsterSet(isMonster, slots, Units, infos ? *infos : SlotInfos{}, 1.0f, 1.0f);
    SetAiMonsterSkillSet(row->SkillSetId, slots, skills);
}

// The two multipliers are accepted but unused, because Unitinfo is filled without them.
void EnemyTeam::SetAiMonsterSet(bool isMonster, std::vector<std::shared_ptr<Slot>>* slots,
                                std::vector<std::shared_ptr<Unitinfo>>* Units, const SlotInfos& infos, float,
                                float) {
    for (const auto& info : infos) {
        if (!info) continue;
        if (Units) {
            auto u = std::make_shared<Unitinfo>();
            // ObjectID repeats the unit's ID, and the slot made below carries the same number,
            // which ties the two together.
            u->ObjectID = info->ID;
            u->UnitID = info->ID;
            u->Level = info->Level;
            u->Grade = info->Grade;
            u->IsSync = info->IsSync;
            u->syncLevel = info->SyncLevel();
            u->IsLeader = false;
            u->IsMonster = isMonster;
            Units->push_back(std::move(u));
        }
        if (slots) slots->push_back(std::make_shared<Slot>(1, info->Pos, info->ID));
    }
}

void EnemyTeam::SetAiMonsterSkillSet(int32_t skillSetID, std::vector<std::shared_ptr<Slot>>* slots,
                                     std::vector<std::shared_ptr<Skill>>* skills) {
    auto first = MonsterDataBase::I().GetAISkillSetData(skillSetID);
    if (!first) return;
    for (int32_t seq = 1; seq <= kMaxSkillPlace; ++seq) {
        auto card = MonsterDataBase::I().GetAISkillSetDataSeq(first->ID, seq);
        // Only a missing row is skipped; a row whose Skill is 0 still makes a record and a slot.
        if (!card) continue;
        if (skills) {
            auto s = std::make_shared<Skill>(card->Skill, card->SkillLevel, 0, card->SkillGrade);
            s->ObjectID = card->Skill;
            skills->push_back(std::move(s));
        }
        // The place is stored from 1 here, not from 0 as in the battle card's Index.
        if (slots) slots->push_back(std::make_shared<Slot>(101, seq, card->Skill));
    }
}

void EnemyTeam::MakeLeader(qoTables& tables, int32_t NewLeaderID, int32_t NewLeaderLevel,
                           int32_t NewDeckIndex) {
    // An existing leader is left untouched, even if the level or deck index passed in differs.
    // Null entries are ignored.
    for (const auto& leader : tables.Leaders)
        if (leader && leader->LeaderID == NewLeaderID) return;
    auto leader = std::make_shared<Leader>();
    // The level argument is stored as Grade.
    leader->Grade = NewLeaderLevel;
    leader->LeaderID = NewLeaderID;
    leader->DeckIndex = NewDeckIndex;
    leader->ObjectID = 0;
    tables.Leaders.push_back(std::move(leader));
}

}  // namespace qoDB
