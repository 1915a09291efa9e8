// The record of one unit, the stat accumulators, and the unit-link (knights bond) records.
//
// Unitinfo is a reference record: the player state's list and the screens share one object per
// unit; a copy made by the copy constructor shares the equipment-object map and the skill list
// with its source, as the game's copies do. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "base/DotNetDictionary.h"
#include "enums/BattleClientEnums.h"
#include "enums/UnitEnums.h"
#include "data/BattleMode.h"
#include "data/RecordFields.h"

namespace CommonModel {
class SkillCommonData;
}

namespace qoDB {

class EquipmentItem;
class Skill;
class BattlePowerExtraInfo;

class Unitinfo {
public:
    using EquipSlots = base::DotNetDictionary<EUtil::EquipmentType, int64_t>;
    using EquipObjects = base::DotNetDictionary<EUtil::EquipmentType, std::shared_ptr<EquipmentItem>>;
    using SkillList = std::vector<std::shared_ptr<Skill>>;

    Unitinfo();
    // A copy: shares the source's equipment objects and skill list; slot ids, obtain marks and
    // powers start fresh.
    Unitinfo(const Unitinfo& other);
    Unitinfo& operator=(const Unitinfo&) = delete;

    // The player's own unit from a unit object of the login reply; none for absent data. The
    // worn item ids found are appended to wornItems (when given) unless already there.
    static std::shared_ptr<Unitinfo> GetUnitinfo(const JsonPtr& data, std::vector<int64_t>* wornItems);
    // The same, recording worn ids in the current player state's UnitEquipItems.
    static std::shared_ptr<Unitinfo> GetUnitinfo(const JsonPtr& data);
    // Another player's unit; `reverse` has no effect.
    static std::shared_ptr<Unitinfo> GetUnitInfo(const JsonPtr& data, bool reverse = false);

    // ---- fields, in the game's declaration order ----
    int64_t OwnerID = 0;
    int64_t pOwnerID = 0;
    int64_t ObjectID = 0;
    int32_t UnitID = 0;
    int32_t pUnitID = 0;
    int32_t Grade = 0;
    int32_t Level = 0;  // 0: known only by its pieces
    bool IsSync = false;
    int32_t syncLevel = 0;
    bool IsGetCheck = false;
    bool IsCompleteGet = false;
    bool EnableGet = false;
    int32_t powerPointA = -1;  // turn battle; -1: not computed
    int32_t powerPointB = -1;  // real-time battle
    int32_t calculationPowerPoint = -1;
    bool IsLeader = false;
    bool IsMonster = false;
    int32_t costumeID = 0;
    int32_t Pos = 0;
    bool IsHave = true;
    bool IsDie = false;
    int32_t piece = 0;
    int64_t EquipmentSetSkillId = 0;
    // The player's own unit: the unique id of the item in each slot, 0 for an empty slot.
    EquipSlots userEquipSlotID;
    // Another player's or a battle unit: the item objects by slot (shared with copies).
    std::shared_ptr<EquipObjects> UnitEquipmentItems;
    std::shared_ptr<SkillList> Skills;

    // ---- properties and operations ----
    int32_t SyncLevel() const { return IsSync ? syncLevel : Level; }
    void SyncLevel(int32_t value) { syncLevel = value; }
    int32_t Piece() const { return piece; }
    // Stores the pieces; an unowned unit re-evaluates whether it can be obtained.
    void Piece(int32_t value);

    // The cached battle power of the battle kind, computed on first use.
    int32_t PowerPoint(bool bMode, bool isMy, int32_t aiId, BattlePowerExtraInfo* extraInfo);
    void ResetBattlePower() {
        powerPointA = -1;
        powerPointB = -1;
    }
    void SetCalcPowerPoint(bool isBmode);
    int32_t GetCalcPowerPoint(bool isBmode, int32_t aiId) const;

    bool GetEnableGet() const { return EnableGet && Level < 1; }
    // EnableGet = the held pieces reach the grade-0 piece count of the unit's upgrade group. A
    // unit without its table rows logs the error and stays not obtainable.
    void SetEnableGet();
    // Sets IsCompleteGet when count reaches that piece count; never clears it.
    void SetCompleteGet(int32_t count);

    // The skill model of a skill of this unit, creating the skill record on first use; none
    // when the skill table has no such skill.
    std::shared_ptr<CommonModel::SkillCommonData> GetSkill(int32_t id);

    // Reads "slot1" ... "slot4"; RecordParseError when a slot is already set or unreadable.
    void SetEquipSlot(const SocketJSONObject& data, std::vector<int64_t>* wornItems);

    // The player's own unit's items through the slot ids (absent entries for ids without item).
    std::optional<std::vector<std::shared_ptr<EquipmentItem>>> GetMyEquipmentItems(
        BattleMode battleMode) const;
    std::vector<std::shared_ptr<EquipmentItem>> GetMyEquipmentItems(
        const std::vector<EUtil::EquipmentType>& types) const;
    std::shared_ptr<EquipmentItem> GetMyEquipmentItem(EUtil::EquipmentType type) const;
    // Another player's or a battle unit's item objects.
    std::vector<std::shared_ptr<EquipmentItem>> GetOtherUnitEquipmentItems(
        const std::vector<EUtil::EquipmentType>& types) const;
    std::shared_ptr<EquipmentItem> GetOtherUnitEquipmentItem(EUtil::EquipmentType type) const;
    void SetOtherUnitEquipmentItem(EUtil::EquipmentType type, std::shared_ptr<EquipmentItem> equipmentItem);

    void SetFairInfo() {}

private:
    // The grade-0 piece count of the unit's upgrade group; none (after the error log) without rows.
    std::optional<int32_t> GradeZeroPieceNum(const char* errorText) const;
};

// Attack and health of a stat computation (whole values held as floats).
class StatInfo {
public:
    StatInfo() = default;
    StatInfo(float _ap, float _hp) : ap(_ap), hp(_hp) {}

    float AP() const { return ap; }
    float HP() const { return hp; }
    void AddStat(float _addAp, float _addHp) {
        ap += _addAp;
        hp += _addHp;
    }
    void AddStat(const StatInfo& _stat) {
        ap += _stat.ap;
        hp += _stat.hp;
    }
    void AddAP(float v) { ap += v; }
    void AddHP(float v) { hp += v; }

    float ap = 0;
    float hp = 0;
};

// The real-time battle's stats: attack and health, five base stats and eleven bonus rates.
class StatInfoRT : public StatInfo {
public:
    StatInfoRT() = default;
    StatInfoRT(float _ap, float _hp, float _atkSpd, float _criRate, float _criDam, float _evasion)
        : StatInfo(_ap, _hp), atkSpd(_atkSpd), criRate(_criRate), criDam(_criDam), evasion(_evasion) {}

    float Penetration() const { return penetration; }
    float AtkSpd() const { return atkSpd; }
    float CriRate() const { return criRate; }
    float CriDam() const { return criDam; }
    float Evasion() const { return evasion; }
    float AttackSpeedUp() const { return attackSpeedUp; }
    float CriticalRateUp() const { return criticalRateUp; }
    float CriticalDamageUp() const { return criticalDamageUp; }
    float EvasionUp() const { return evasionUp; }
    float PenetrationUp() const { return penetrationUp; }
    float HitDamageDown() const { return hitDamageDown; }
    float CriDamageDown() const { return criDamageDown; }
    float BuffEffectUp() const { return buffEffectUp; }
    float DebuffEffectDown() const { return debuffEffectDown; }
    float MoveSpeedUp() const { return moveSpeedUp; }
    float RecoveryUp() const { return recoveryUp; }

    using StatInfo::AddStat;
    // ap, hp and the four base stats given; penetration and the rates are untouched.
    void AddStat(float _ap, float _hp, float _atkSpd, float _criRate, float _criDam, float _evasion);
    // Every one of the eighteen values.
    void AddStat(const StatInfoRT& _statRT);
    // The eleven rates, in this parameter order.
    void AddStat_EquipAddOption(float _atkSpdUp, float _criRateUp, float _criDamUp, float _hitDamDown,
                                float _criDamDown, float _buffEffectUp, float _debuffEffectDown,
                                float _evasionUp, float _penetraionUp, float _moveSpeedUp, float _recoveryUp);
    void AddAtkSpd(float v) { atkSpd += v; }
    void AddCriRate(float v) { criRate += v; }
    void AddCriDam(float v) { criDam += v; }
    void AddEvasion(float v) { evasion += v; }
    void AddAtkSpeedUp(float v) { attackSpeedUp += v; }
    void AddCriRateUp(float v) { criticalRateUp += v; }
    void AddCriDamUp(float v) { criticalDamageUp += v; }
    void AddEvasionUp(float v) { evasionUp += v; }
    void AddPenetrationUp(float v) { penetrationUp += v; }
    void AddHitDamDown(float v) { hitDamageDown += v; }
    void AddCriDamDown(float v) { criDamageDown += v; }
    void AddBuffEffectUp(float v) { buffEffectUp += v; }
    void AddDebuffEffectDown(float v) { debuffEffectDown += v; }
    void AddMoveSpeedUp(float v) { moveSpeedUp += v; }
    void AddRecoveryUp(float v) { recoveryUp += v; }

    float penetration = 0;
    float atkSpd = 0;
    float criRate = 0;
    float criDam = 0;
    float evasion = 0;
    float attackSpeedUp = 0;
    float criticalRateUp = 0;
    float criticalDamageUp = 0;
    float evasionUp = 0;
    float penetrationUp = 0;
    float hitDamageDown = 0;
    float criDamageDown = 0;
    float buffEffectUp = 0;
    float debuffEffectDown = 0;
    float moveSpeedUp = 0;
    float recoveryUp = 0;
};

class UnitStatInfo {
public:
    int64_t UserID = 0;
    int32_t UnitID = 0;
    int32_t MaxHP = 0;
    int32_t MaxAP = 0;
};

// One slot of a unit's link (knights bond) board.
class UserUnitLinkSlotData {
public:
    enum class SlotStatus : int32_t { EMPTY = 0, USE = 1, COOLTIME = 2, LOCK = 3, ACTIVE = 4, DEACTIVE = 5 };

    UserUnitLinkSlotData() = default;
    // All five keys required.
    explicit UserUnitLinkSlotData(const SocketJSONObject& data);

    int32_t Slot = 0;
    int32_t UnitID = 0;
    int32_t Level = 0;
    SlotStatus Status = SlotStatus::EMPTY;
    base::DateTime CoolTime;
};

class UnitLinkMsgData {
public:
    enum class MessageType : int32_t { NONE = 0, ORDER_SET = 1, ORDER_LEFT = 2 };
    explicit UnitLinkMsgData(const SocketJSONObject& data);

    MessageType Type = MessageType::NONE;
    int32_t targetID = 0;
};

// The player's unit-link board.
class KnightsBondData {
public:
    explicit KnightsBondData(const JsonPtr& data);

    bool IsSync = false;
    int32_t SyncLevel = 0;
    int32_t OrderSlotCount = 0;
    std::vector<std::shared_ptr<UserUnitLinkSlotData>> OrderUnits;
    int32_t SyncSlotCount = 0;
    std::vector<std::shared_ptr<UserUnitLinkSlotData>> SyncUnits;
    int32_t MaxSlotCount = 0;
    std::shared_ptr<UnitLinkMsgData> LinkMsg;
};

class UnitCharRanking {
public:
    explicit UnitCharRanking(const JsonPtr& data);

    int32_t unitId = 0;
    int32_t count = 0;
    int32_t rank = 0;
    double rate = 0;
};

class UnitCharRankingDetail {
public:
    enum class RankingOrder : int32_t { Recently = 0, Popular = 1 };

    class UnitFavoriteModeRankData {
    public:
        explicit UnitFavoriteModeRankData(const SocketJSONObject& data);
        EUtil::BattleSlotMode mode = EUtil::BattleSlotMode::Common;
        int32_t rank = 0;
        int32_t day = 0;
    };
    class UnitBoardData {
    public:
        explicit UnitBoardData(const SocketJSONObject& data);
        int32_t id = 0;
        int64_t userId = 0;
        int32_t userLevel = 0;
        std::string userName;
        std::string boardText;
        int32_t likeNum = 0;
        int32_t myLike = 0;
    };

    explicit UnitCharRankingDetail(const JsonPtr& data);

    int32_t unitId = 0;
    int32_t page = 0;
    RankingOrder order = RankingOrder::Recently;
    bool canWrite = false;
    double average = 0;
    int32_t myStar = 0;
    int32_t count = 0;
    std::optional<std::vector<UnitFavoriteModeRankData>> ranks;
    std::optional<std::vector<UnitBoardData>> posts;
};

}  // namespace qoDB
