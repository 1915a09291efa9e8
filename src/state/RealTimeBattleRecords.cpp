/*
 * Turns the start data of a battle's units and monsters into real-time combat stats and unit
 * objects, and writes the half-turn action summary as JSON. FreeBattle_UnitInfo::Create drives the
 * work: it loads the unit's rows, has FreeBattle_UnitStat::Create compute the numbers, then puts
 * in the world boss's values and the accessory-set bonus. For the own side the stat step asks
 * EquipStatRT for equipment found by unit id, for the other side it reads the totals carried in
 * the start data, and then it applies the game mode's revision. A missing unit, monster or stat
 * row is logged and gives an empty result.
 */
#include "state/RealTimeBattleRecords.h"

#include <string>

#include "base/CSharpMath.h"
#include "base/CsFormat.h"
#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "data/CostumeDataBase.h"
#include "data/EquipmentDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/SkillCommonData.h"
#include "diagnostics/Debug.h"
#include "state/BattleBeginInfo.h"
#include "state/EquipmentItem.h"
#include "state/EquipmentTexts.h"
#include "state/RPro.h"
#include "state/UnitStat.h"

namespace qoDB {

namespace {

using ET = EUtil::EquipmentType;
using AddType = EUtil::EquipAddStatType;

int32_t Trunc(float value) {
    return base::CastToInt32(static_cast<double>(value));
}

::GameMode RunningMode() {
    // Without tables or a running battle the mode is None, for which SetRTStatRevision changes
    // nothing.
    qoTables* lt = RPro::LT();
    return lt && lt->BattleBeginInfo ? lt->BattleBeginInfo->GameMode : ::GameMode::None;
}

// A null item and an id without a row both come back as nullopt, so callers need only one test.
std::optional<EquipmentData> RowOf(const EquipmentItem* item) {
    if (!item) return std::nullopt;
    return EquipmentDataBase::I().GetEquipmentData(item->EquipmentID);
}

// The real-time stat row of a unit or monster: a monster's comes whole from its "Monster" row.
std::optional<UnitStatRTData> StatRTRow(int32_t unitId, bool isMonster) {
    if (isMonster) {
        auto monster = MonsterDataBase::I().GetAIUnitStatData(unitId);
        if (!monster) return std::nullopt;
        return monster->UnitStatRTData;
    }
    return UnitDataBase::GetUnitStatRTDataByUnitID(unitId, false);
}

// Removes "Sp_" wherever it stands, not just at the front. The search restarts from the beginning
// after each cut, so a match formed by the cut goes too: "SSp_p_Body" becomes "Sp_Body", then
// "Body".
std::string WithoutSpPrefix(std::string name) {
    for (size_t at = name.find("Sp_"); at != std::string::npos; at = name.find("Sp_")) name.erase(at, 3);
    return name;
}

}  // namespace

// ---- real-time equipment stats ---------------------------------------------------------------------

StatInfoRT EquipStatRT::GetEquipItemStatFromEquipItemRT(const EquipmentItem* item) {
    // The values are the row's own, in hundredths; GetEquipItemStatRT scales them by 0.01. An item
    // without a row leaves the defaults.
    StatInfoRT stat;
    if (auto row = RowOf(item)) {
        stat.ap = row->apRT;
        stat.hp = row->hpRT;
    }
    return stat;
}

// prevAP and prevHP are the totals that the AP_PER and HP_PER options are a share of; the caller
// must pass the same pair for each item if options are not to build on one another. AP and HP come
// back with their fraction, and callers cut it.
StatInfoRT EquipStatRT::GetEquipAddOptionStatRT(const EquipmentItem* item, float prevAP, float prevHP) {
    StatInfoRT stat;
    if (!item || item->option.empty()) return stat;
    auto row = RowOf(item);
    if (!row) return stat;
    // Each kind's options are summed first (a code without its option row is logged and
    // skipped) and each sum applied once, kinds in the order first met.
    for (const EquipmentTexts::OptionSum& sum : EquipmentTexts::SumOptions(*item, false)) {
        const float v = sum.value;
        switch (sum.type) {
            case AddType::AP_PER:
                stat.ap += v * prevAP;
                break;
            case AddType::EQUIP_AP_PER:
                // A share of the item's own AP, not of the unit's. The scaled row value is floored
                // before the multiplication: with GetAP() at 12345 and a sum of 0.5, the base is
                // 123 and the option adds 61.5.
                stat.ap += v * static_cast<float>(UnitStat::FloorToInt(row->GetAP() * 0.01f));
                break;
            case AddType::HP_PER:
                stat.hp += v * prevHP;
                break;
            case AddType::EQUIP_HP_PER:
                stat.hp += v * static_cast<float>(UnitStat::FloorToInt(row->GetHP() * 0.01f));
                break;
            case AddType::ATTACK_SPD:
                stat.attackSpeedUp += v;
                break;
            case AddType::CRI_RATE:
                stat.criticalRateUp += v;
                break;
            case AddType::CRI_DAM:
                stat.criticalDamageUp += v;
                break;
            case AddType::EVASION:
                stat.evasionUp += v;
                break;
            case AddType::PENETRATION_UP:
                stat.penetrationUp += v;
                break;
            case AddType::HIT_DAM_DOWN:
                stat.hitDamageDown += v;
                break;
            case AddType::CRI_DAM_DOWN:
                stat.criDamageDown += v;
                break;
            case AddType::BUFF_EFFECT_UP:
                stat.buffEffectUp += v;
                break;
            case AddType::DEBUFF_EFFECT_DOWN:
                stat.debuffEffectDown += v;
                break;
            case AddType::MOVE_SPEED_UP:
                stat.moveSpeedUp += v;
                break;
            case AddType::RECOVERY_UP:
                stat.recoveryUp += v;
                break;
            default:
                break;
        }
    }
    return stat;
}

// Adds onto what e already holds, so a second call for the same item counts its options twice.
// With rt false the turn-battle options are used and only PlusAP and PlusHP change.
void EquipStatRT::AddOptionStats(const EquipmentItem& item, bool rt, float prevAP, float prevHP,
                                 BattleCommon::EquipmentInfo& e) {
    if (!rt) {
        const StatInfo o = UnitStat::GetEquipAddOptionStat(&item, prevAP, prevHP);
        e.PlusAP = base::WrapAdd(e.PlusAP, Trunc(o.ap));
        e.PlusHP = base::WrapAdd(e.PlusHP, Trunc(o.hp));
        return;
    }
    const StatInfoRT o = GetEquipAddOptionStatRT(&item, prevAP, prevHP);
    // The fraction is cut before the addition, so e stays a whole number: two calls with 12.75 add
    // 24, not 25. WrapAdd stands in for + because signed overflow is undefined in C++.
    e.PlusAP = base::WrapAdd(e.PlusAP, Trunc(o.ap));
    e.PlusHP = base::WrapAdd(e.PlusHP, Trunc(o.hp));
    e.PlusAtkSpd += o.atkSpd;
    e.PlusCriRate += o.criRate;
    e.PlusCriDam += o.criDam;
    e.PlusEvasion += o.evasion;
    e.PlusPenetration += o.penetration;
    e.PlusCriticalRateUp += o.criticalRateUp;
    e.PlusCriticalDamageUp += o.criticalDamageUp;
    e.PlusEvasionUp += o.evasionUp;
    e.PlusPenetrationUp += o.penetrationUp;
    e.PlusHitDamageDown += o.hitDamageDown;
    e.PlusCriDamageDown += o.criDamageDown;
    e.PlusBuffEffectUp += o.buffEffectUp;
    e.PlusDebuffEffectDown += o.debuffEffectDown;
    e.PlusMoveSpeedUp += o.moveSpeedUp;
    e.PlusRecoveryUp += o.recoveryUp;
}

// Returns only what the equipment adds; the unit's base stat serves here as the basis for
// percentages and is left out of the result, so FreeBattle_UnitStat::Create adds it itself.
StatInfoRT EquipStatRT::GetEquipItemStatRT(int32_t unitId) {
    const auto w = UnitStat::GetUnitEquipment(ET::Attack, unitId);
    const auto d = UnitStat::GetUnitEquipment(ET::Defense, unitId);
    const auto a1 = UnitStat::GetUnitEquipment(ET::Accessory1, unitId);
    const auto a2 = UnitStat::GetUnitEquipment(ET::Accessory2, unitId);
    StatInfoRT bonus;
    for (const auto* item : {w.get(), d.get()}) {
        if (!item) continue;
        const StatInfoRT s = GetEquipItemStatFromEquipItemRT(item);
        // Floored per item, not on the sum: apRT of 12345 and 6789 give 123 + 67 = 190, while
        // flooring the total would give 191.
        bonus.AddStat(static_cast<float>(UnitStat::FloorToInt(s.ap * 0.01f)),
                      static_cast<float>(UnitStat::FloorToInt(s.hp * 0.01f)));
    }
    StatInfo base;
    // A unit without info, or without a stat row, leaves the base at its defaults, and the
    // percentages then rest on the equipment alone. The level is raised to at least 1 for the
    // lookup.
    if (auto unit = UnitStat::GetUnitInfo_(unitId))
        base = UnitStat::GetStatValueRT(unitId, false, std::max(unit->SyncLevel(), 1), unit->Grade, -1)
                   .value_or(StatInfo());
    // Fixed here, before accessories and options are added, so that options do not compound. With
    // base 1000 and bonus 200, two items with a 25% AP option add 300 each, whatever their order.
    const float prevAP = bonus.ap + base.ap;
    const float prevHP = bonus.hp + base.hp;
    // The own side's accessories give their turn-battle rates here too, as the server counts them.
    for (const auto* item : {a1.get(), a2.get()})
        if (item) bonus.AddStat(UnitStat::GetEquipItemStatAcceRate(item, false, prevAP, prevHP));
    for (const auto* item : {w.get(), d.get(), a1.get(), a2.get()}) {
        if (!item) continue;
        StatInfoRT o = GetEquipAddOptionStatRT(item, prevAP, prevHP);
        // AP and HP are floored for each item before they are summed; the rates keep their
        // fractions.
        o.ap = static_cast<float>(UnitStat::FloorToInt(o.ap));
        o.hp = static_cast<float>(UnitStat::FloorToInt(o.hp));
        bonus.AddStat(o);
    }
    return bonus;
}

// Scales hp and ap in place by the row for this mode, side and job. Both stay as they are when the
// mode has no revision or the row is missing. Monsters are revised only in InfinityTower, where
// their kind does not depend on myTeam.
void EquipStatRT::SetRTStatRevision(::GameMode mode, bool myTeam, EUtil::UnitJobType job, bool isMonster,
                                    int64_t& hp, int32_t& ap) {
    using RT = EUtil::RevType;
    std::optional<RT> kind;
    switch (mode) {
        case ::GameMode::AsyncPvpAttack:
            if (!isMonster) kind = myTeam ? RT::Colloseum_My : RT::Colloseum_Enemy;
            break;
        case ::GameMode::InfinityTower:
            kind = isMonster ? RT::Tower_EnemyMonster : (myTeam ? RT::Tower_My : RT::Tower_Enemy);
            break;
        case ::GameMode::GuildRaid:
            if (!isMonster) kind = myTeam ? RT::GuildRaid_My : RT::GuildRaid_Enemy;
            break;
        case ::GameMode::MayHemArena:
            if (!isMonster) kind = myTeam ? RT::Mayhem_My : RT::Mayhem_Enemy;
            break;
        case ::GameMode::WorldRaid:
            if (!isMonster) kind = myTeam ? RT::WorldRaid_My : RT::WorldRaid_Enemy;
            break;
        default:
            break;
    }
    if (!kind) return;
    auto row = UnitDataBase::I().GetRTStatRevisionDatas(*kind, job);
    if (!row) return;
    auto revise = [](int32_t rev, double value) -> int64_t {
        // The revision is in ten-thousandths, so 10000 keeps the value and 8500 leaves 85% of it.
        // A positive value never drops below 1: 3 at 1000 gives 0.3, which becomes 0 and is lifted
        // to 1. Zero stays zero.
        int64_t v = base::CastToInt64(static_cast<double>(rev) / 10000.0 * value);
        if (value > 0 && v < 1) v = 1;
        return v;
    };
    hp = revise(row->HpRev, static_cast<double>(hp));
    // The result is computed in 64 bits and then clamped, since a revision above 10000 can leave
    // the 32-bit range: 2000000000 at 15000 gives 3000000000, stored as 2147483647.
    ap = base::ClampToInt32(revise(row->ApRev, static_cast<double>(ap)));
}

// ---- real-time unit stats ---------------------------------------------------------------------------

std::optional<FreeBattle_UnitStat> FreeBattle_UnitStat::Create(const BattleCommon::BattleUnitStartInfo& unit,
                                                               bool myTeam, EUtil::UnitJobType job,
                                                               int32_t aiid) {
    // This local shares its name with the namespace base. The base::WrapAdd calls below still
    // compile because a name before :: is looked up only among namespaces, types and templates.
    auto base = UnitStat::GetStatValueRT(unit.UnitID, unit.IsMonster, unit.Level, unit.Grade, aiid);
    if (!base) {
        Debug::LogError("[FreeBattle_UnitStat] no real-time stat, unitId : " + std::to_string(unit.UnitID));
        return std::nullopt;
    }
    FreeBattle_UnitStat s;
    StatInfoRT bonus;
    // The own side's equipment is looked up afresh by unit id, and the equipment held in unit is
    // not read. The other side has only those carried totals, so a change to how equipment counts
    // has to be made on both paths.
    if (myTeam) {
        bonus.AddStat(EquipStatRT::GetEquipItemStatRT(unit.UnitID));
        // Base and bonus are truncated separately: 1000.75 + 200.75 gives 1200, not 1201. The sum
        // is made in 64 bits, so it cannot overflow.
        s.HP = static_cast<int64_t>(Trunc(base->hp)) + Trunc(bonus.hp);
        s.AP = base::WrapAdd(Trunc(base->ap), Trunc(bonus.ap));
    } else {
        s.HP = Trunc(base->hp);
        s.AP = Trunc(base->ap);
        for (const auto* e : {unit.AttackEquip.get(), unit.DefenceEquip.get(), unit.Acce1Equip.get(),
                              unit.Acce2Equip.get()}) {
            if (!e) continue;
            s.HP += e->PlusHP;
            s.AP = base::WrapAdd(s.AP, e->PlusAP);
            bonus.AddAtkSpd(e->PlusAtkSpd);
            bonus.AddCriRate(e->PlusCriRate);
            bonus.AddCriDam(e->PlusCriDam);
            bonus.AddEvasion(e->PlusEvasion);
            bonus.AddPenetrationUp(e->PlusPenetration);
            bonus.AddHitDamDown(e->PlusHitDamageDown);
            bonus.AddMoveSpeedUp(e->PlusMoveSpeedUp);
        }
    }
    // Must follow the equipment, so that the revision covers base and bonus together, and precede
    // the MaxHP copy, so that the unit starts at full revised HP. The rates set below are not
    // revised.
    EquipStatRT::SetRTStatRevision(RunningMode(), myTeam, job, unit.IsMonster, s.HP, s.AP);
    s.MaxHP = s.HP;
    // This row is found by id and monster flag alone, so speeds, ranges and base rates do not vary
    // with level or grade. A bonus with a counterpart in the row is added to it; the others are
    // stored as they are.
    auto row = StatRTRow(unit.UnitID, unit.IsMonster);
    if (!row) {
        Debug::LogError("[FreeBattle_UnitStat] no real-time stat row, unitId : " +
                        std::to_string(unit.UnitID));
        return std::nullopt;
    }
    s.MoveSpeed = row->MoveSpeed;
    s.AttackDelaySpeed = row->AttackDelaySpeed;
    s.attackRange = row->AttackRange;
    s.attackFollowRange = row->AttackFollowRange;
    s.AttackSpeed = row->AttackSpeed + bonus.atkSpd;
    s.CritialRate = row->CriticalRate + bonus.criRate;
    s.CriticalDamage = row->CriticalDamage + bonus.criDam;
    s.Evasion = row->Evasion + bonus.evasion;
    s.Penetration = row->Penetration + bonus.penetration;
    s.RecoveryUp = bonus.recoveryUp;
    s.CriticalDamageUp = bonus.criticalDamageUp;
    s.CriticalDamageDown = bonus.criDamageDown;
    s.AttackSpeedUp = bonus.attackSpeedUp;
    s.CriticalRateUp = bonus.criticalRateUp;
    s.BuffEffectUp = bonus.buffEffectUp;
    s.DebuffEffectDown = bonus.debuffEffectDown;
    s.PenetrationUp = bonus.penetrationUp;
    s.MoveSpeedUp = bonus.moveSpeedUp;
    s.EvasionUp = bonus.evasionUp;
    s.HitDamageDown = bonus.hitDamageDown;
    return s;
}

void FreeBattle_UnitStat::SetExtra(const BattleCommon::BattleUnitStartExtraInfo* extra) {
    // GetHp receives the HP computed so far. MaxHP then follows HP even when extra is null.
    if (extra) HP = extra->GetHp(HP);
    MaxHP = HP;
}

// ---- real-time units ----------------------------------------------------------------------------------

std::function<std::optional<WorldBossStat>()>& FreeBattle_UnitInfo::WorldBossSource() {
    // Shared by the whole program and empty until a caller assigns through the returned reference.
    // It has to be set before a raid boss is created, or Create fails.
    static std::function<std::optional<WorldBossStat>()> source;
    return source;
}

// Returns null, with a log line, as soon as a needed row is missing, so a caller never gets a
// half-filled unit. The steps build on one another: MetaData supplies the model, job and attack
// skill, and the computed stat must exist before the boss and set steps change it.
std::shared_ptr<FreeBattle_UnitInfo> FreeBattle_UnitInfo::Create(
    int32_t originID, const BattleCommon::BattleUnitStartInfo& unit, bool myTeam, int32_t teamIndex,
    bool isGuildBoss, bool isRaidBoss, int32_t aiId) {
    auto fail = [&](const std::string& what) -> std::shared_ptr<FreeBattle_UnitInfo> {
        Debug::LogError("[FreeBattle_UnitInfo] " + what + ", unitId : " + std::to_string(unit.UnitID));
        return nullptr;
    };
    auto info = std::make_shared<FreeBattle_UnitInfo>();
    info->OriginID = originID;
    info->UnitID = unit.UnitID;
    info->CostumeID = unit.CostumeID;
    info->Level = unit.Level;
    info->Grade = unit.Grade;
    info->IsMonster = unit.IsMonster;
    info->Pos = unit.Pos;
    info->MyTeam = myTeam;
    info->TeamIndex = teamIndex;
    info->IsGuildBoss = isGuildBoss;
    info->IsWorldBoss = isRaidBoss;

    if (unit.IsMonster) {
        auto monster = MonsterDataBase::I().GetAIUnitStatData(unit.UnitID);
        if (!monster) return fail("no monster row");
        info->MetaData = monster->UnitData;
    } else {
        auto meta = UnitDataBase::GetUnitMetaData(unit.UnitID);
        if (!meta) return fail("no unit row");
        info->MetaData = *meta;
        // A missing nature row is no failure; IsMale just keeps its default.
        if (auto nature = UnitDataBase::GetUnitNatureData(unit.UnitID))
            info->IsMale = nature->natureSex == "1";
    }

    // An id below 1 means no costume, and the unit's own mesh is used. A costume id without a row
    // fails the unit and does not fall back to that mesh.
    if (info->CostumeID >= 1) {
        auto costume = CostumeDataBase::I().GetCostumeData(info->CostumeID);
        if (!costume) return fail("no costume row " + std::to_string(info->CostumeID));
        info->ModelPath = WithoutSpPrefix(costume->MeshName);
    } else {
        info->ModelPath = WithoutSpPrefix(info->MetaData.MeshName);
    }

    const auto job = static_cast<EUtil::UnitJobType>(info->MetaData.JobType);
    auto stat = FreeBattle_UnitStat::Create(unit, myTeam, job, aiId);
    if (!stat) return fail("no stat");
    info->Stat = *stat;

    if (isRaidBoss) {
        const auto& source = WorldBossSource();
        // The source is tested first because calling an empty std::function throws. An unset
        // source and one that returns nothing end in the same failure.
        auto boss = source ? source() : std::nullopt;
        if (!boss) return fail("no world-raid base row");
        // Replaces the AP and HP computed above, revision included, while the speeds and rates
        // stay. HP counts the steps still left and MaxHP all of them: hpStep 5, seasonHpStep 2 and
        // hpValue 1000 give 3000 of 5000.
        info->Stat.AP = boss->atkPower;
        info->Stat.HP =
            base::WrapMul<int64_t>(base::WrapSub<int64_t>(boss->hpStep, boss->seasonHpStep), boss->hpValue);
        info->Stat.MaxHP = base::WrapMul<int64_t>(boss->hpStep, boss->hpValue);
    }

    if (unit.Acce1Equip && unit.Acce2Equip) {
        auto first = EquipmentDataBase::I().GetEquipmentData(unit.Acce1Equip->EquipmentID);
        auto second = EquipmentDataBase::I().GetEquipmentData(unit.Acce2Equip->EquipmentID);
        if (!first || !second) return fail("no accessory row");
        // The set counts only when both accessories are bound to this very unit. The set row is
        // then taken from the first accessory alone.
        if (first->UnitCondition == unit.UnitID && second->UnitCondition == unit.UnitID) {
            auto set = EquipmentDataBase::I().GetEquipmentSetSkillData(first->SetSkillInfoID);
            if (!set) return fail("no set-skill row " + std::to_string(first->SetSkillInfoID));
            // Set values are in hundredths and the integer division drops the rest: 1250 adds 12,
            // and anything from 0 to 99 adds nothing. This runs after the boss step, which would
            // otherwise overwrite it.
            info->Stat.AP = base::WrapAdd(info->Stat.AP, set->AP / 100);
            info->Stat.HP += set->HP / 100;
            info->ExclusiveSkillId = set->SetSkillID;
        }
    }

    info->Attack =
        CommonModel::SkillCommonData::Create(info->MetaData.nNormalSkill, 0, 0, 0, BattleMode::Real);
    return info;
}

// ---- the turn-end summary -------------------------------------------------------------------------------

SocketJSONObject::Ptr InGameClientAction::ToJson() const {
    // Serves both sides, so their entries have the same shape. An empty list still gives an empty
    // array, and the key is then present in the message.
    auto actions = [](const std::vector<InGameClientActionSub>& list) {
        auto array = std::make_shared<SocketJSONObject>(SocketJSONObject::Type::ARRAY);
        for (const auto& a : list) {
            auto o = std::make_shared<SocketJSONObject>(SocketJSONObject::Type::OBJECT);
            // The enum is sent as its number, so reordering or inserting values in it changes what
            // the receiver reads.
            o->AddField("actionType", static_cast<int32_t>(a.actionType));
            o->AddField("useId", a.useID);
            o->AddField("useValue", a.useValue);
            o->AddField("target", a.target);
            array->Add(o);
        }
        return array;
    };
    auto o = std::make_shared<SocketJSONObject>(SocketJSONObject::Type::OBJECT);
    // The keys are part of the message format and differ from the field names; a field can be
    // renamed freely, a key cannot.
    o->AddField("no", curHalfTurn);
    o->AddField("stmyCnt", myStartActionCount);
    o->AddField("stenCnt", enemyStartActionCount);
    o->AddField("myCnt", myRemainActionCount);
    o->AddField("enCnt", enemyRemainActionCount);
    o->AddField("myAction", actions(myActions));
    o->AddField("enAction", actions(enemyActions));
    return o;
}

}  // namespace qoDB
