// The records that feed the two battle engines: a unit of a battle descriptor turned into a unit
// of the real-time battle (FreeBattle_UnitInfo with its FreeBattle_UnitStat), the action summary
// of one half-turn of a turn battle (InGameClientAction) for the turn-end request, one step of a
// raid boss's skill pattern, and the declared shapes of the real-time battle's skills and
// states. Also the real-time equipment stat operations both battle set-ups share (EquipStatRT).
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "battle/rules/GameStartInfo.h"
#include "enums/BattleClientEnums.h"
#include "enums/UnitEnums.h"
#include "data/UnitDataBase.h"
#include "state/Unitinfo.h"

namespace CommonModel {
class SkillCommonData;
}

namespace qoDB {

class EquipmentItem;

// The real-time equipment stats (CFunc's operations of the same names).
struct EquipStatRT {
    // The row's apRT and hpRT (hundredths), other fields 0; zero for no item or no row.
    static StatInfoRT GetEquipItemStatFromEquipItemRT(const EquipmentItem* item);
    // The item's added options on the running attack and health, with the real-time rates.
    static StatInfoRT GetEquipAddOptionStatRT(const EquipmentItem* item, float prevAP, float prevHP);
    // Adds the item's added options to its start record: with the real-time rates and every
    // real-time field for a real-time battle (rt), attack and health with the turn battle's
    // otherwise. Both battle set-ups (own side and AI teams) use it.
    static void AddOptionStats(const EquipmentItem& item, bool rt, float prevAP, float prevHP,
                               BattleCommon::EquipmentInfo& e);
    // The bonus of the four items the player's unit wears, on its real-time base stats.
    static StatInfoRT GetEquipItemStatRT(int32_t unitId);
    // CFunc.SetRTStatRevision: the mode's revision of HP and AP for the job, when a row exists.
    static void SetRTStatRevision(::GameMode mode, bool myTeam, EUtil::UnitJobType job, bool isMonster,
                                  int64_t& hp, int32_t& ap);
};

class FreeBattle_UnitStat {
public:
    FreeBattle_UnitStat() = default;
    FreeBattle_UnitStat(const FreeBattle_UnitStat&) = default;
    FreeBattle_UnitStat& operator=(const FreeBattle_UnitStat&) = default;
    // The unit's real-time combat values; none (after an error line) when the unit has no
    // real-time stat row.
    static std::optional<FreeBattle_UnitStat> Create(const BattleCommon::BattleUnitStartInfo& unit,
                                                     bool myTeam, EUtil::UnitJobType job, int32_t aiid);
    // HP becomes the extra's share of it (halves to even), and MaxHP the same.
    void SetExtra(const BattleCommon::BattleUnitStartExtraInfo* extra);

    int64_t HP = 0;
    int64_t MaxHP = 0;
    int32_t AP = 0;
    float MoveSpeed = 0, AttackSpeed = 0, AttackDelaySpeed = 0, attackRange = 0, attackFollowRange = 0;
    float CritialRate = 0, CriticalDamage = 0, Evasion = 0, Penetration = 0;
    float RecoveryUp = 0, SkillTimeDown = 0, CriticalDamageDown = 0, AttackSpeedUp = 0, CriticalDamageUp = 0;
    float CriticalRateUp = 0, BuffEffectUp = 0, DebuffEffectDown = 0, PenetrationUp = 0, MoveSpeedUp = 0;
    float EvasionUp = 0, HitDamageDown = 0;
};

// What the world boss of the running battle reads: the base row of the season's boss level and
// the season's HP step (the world-raid table and season record own them).
struct WorldBossStat {
    int32_t atkPower = 0;
    int64_t hpStep = 0;  // the base row's
    int64_t hpValue = 0;
    int64_t seasonHpStep = 0;
};

class FreeBattle_UnitInfo {
public:
    // The running world raid's boss stats; unset or none: the raid boss cannot be built.
    static std::function<std::optional<WorldBossStat>()>& WorldBossSource();

    // The real-time unit of a descriptor unit; none (after an error line) when a row it needs
    // is missing (meta, costume, real-time stat, world-raid base or exclusive equipment rows).
    static std::shared_ptr<FreeBattle_UnitInfo> Create(int32_t originID,
                                                       const BattleCommon::BattleUnitStartInfo& unit,
                                                       bool myTeam, int32_t teamIndex, bool isGuildBoss,
                                                       bool isRaidBoss, int32_t aiId);

    int32_t OriginID = 0;
    int32_t UnitID = 0;
    int32_t CostumeID = 0;
    bool IsMonster = false;
    int32_t Pos = 0;
    bool MyTeam = false;
    int32_t TeamIndex = 0;
    std::string ModelPath;
    int32_t Level = 0;
    int32_t Grade = 0;
    UnitMetaData MetaData;
    FreeBattle_UnitStat Stat;
    std::shared_ptr<CommonModel::SkillCommonData> Attack;
    bool IsGuildBoss = false;
    bool IsWorldBoss = false;
    int32_t ExclusiveSkillId = 0;
    bool IsMale = false;
};

class InGameClientActionSub {
public:
    BattleCommon::ActionType actionType{};
    int32_t useID = 0;
    int32_t target = 0;
    int32_t useValue = 0;
};

class InGameClientAction {
public:
    // The turn-end request's object: "no", "stmyCnt", "stenCnt", "myCnt", "enCnt", "myAction",
    // "enAction" (arrays of {"actionType", "useId", "useValue", "target"}).
    SocketJSONObject::Ptr ToJson() const;

    int32_t curHalfTurn = 0;
    int32_t myStartActionCount = 0;
    int32_t enemyStartActionCount = 0;
    int32_t myRemainActionCount = 0;
    int32_t enemyRemainActionCount = 0;
    std::vector<InGameClientActionSub> myActions;
    std::vector<InGameClientActionSub> enemyActions;
};

class RaidPatternOrder {
public:
    int32_t SkillID = 0;
    int32_t Sec = 0;
};

class FreeBattle_SkillInfo {
public:
    int32_t OriginID = 0;
    EUtil::FreeBattle_SkillType SkillType = EUtil::FreeBattle_SkillType::Attack;
    std::string ActionName;
    EUtil::FreeBattle_SkillShootType SkillShootType = EUtil::FreeBattle_SkillShootType::None;
    EUtil::FreeBattle_ColliderType ColliderType = EUtil::FreeBattle_ColliderType::Target;
    float ColliderRange = 0;
};

class FreeBattle_UnitAbState {
public:
    int32_t OriginID = 0;
    std::string AbstateName;
    float Duration = 0;
    float StartDuration = 0;
};

}  // namespace qoDB
