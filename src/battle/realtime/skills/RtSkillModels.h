// The runtime records of the real-time battle's skills: a skill in a hand or on a unit
// (RTSkill), one fired group (RTSkillGroup inside a UseSkillRTGroupUnitTargetData_4 request),
// the split of a fired request into presentation steps (SkillTotalGroupEffectDataRT_1 with its
// steps and row copies), one abnormal state living on a unit with its clock (RTAbState) and the
// description of a charge (GoOrderInfo). They wrap the common skill models of the tables and are
// shared by reference between the skill manager, the units and their orders.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/realtime/frame/RtCommon.h"
#include "data/SkillCommonData.h"
#include "enums/BattleClientEnums.h"

namespace FreeBattle {

class CBody;
class FreeBattleManager;

// The team indexes of the two sides.
inline constexpr int32_t MyTeamIndex = 1;
inline constexpr int32_t EnemyTeamIndex = 2;

// Skill action types (what loads a unit skill) the battle reads.
namespace RtAction {
inline constexpr int32_t Always = 0, Wait = 8, Move = 10, Attack = 12, Attacked = 18, SkillCardUse = 20,
                         Passive = 100, Stat = 101, RT_Attack = 102, RT_Attack2 = 103, RT_Attack3 = 104,
                         RelicCoolTime = 110, RelicCount = 111;
}

class RTSkill {
public:
    RTSkill(FreeBattleManager& mgr, std::shared_ptr<CommonModel::SkillCommonData> data);

    const CommonModel::SkillCommonData& Data() const { return *data; }
    int32_t OriginID() const { return originID; }
    int32_t SkillID() const { return data->SkillID(); }
    int32_t ActionType() const { return data->ActionType(); }
    int32_t ActionValue() const { return data->ActionValue(); }
    int32_t SkillAP() const { return data->SkillAP(); }
    int32_t SelectType() const { return data->SelectType(); }
    int32_t Category() const { return data->Data().Category; }
    int32_t LeftActionValue() const;
    bool IsAddActionType() const;
    // Every skill of the real-time battle plays at once (no delayed or position-change form).
    EUtil::RTSkillType RTSkillType() const { return EUtil::RTSkillType::Direct; }
    void AddActionValue(int32_t checkSkillState, int32_t value);
    // The counter is full: it restarts and the skill fires.
    bool UpdateActive();

    std::shared_ptr<CommonModel::SkillCommonData> data;
    int32_t originID = 0;
    float ActiveWaitTime = 0;
    int32_t nowActionValue = 0;
    int32_t RTUnitSkillType = 0;  // 1: ordered by a boss pattern
};

class RTSkillGroup {
public:
    RTSkillGroup(FreeBattleManager& mgr, std::shared_ptr<CommonModel::AbStateGroupCommonData> data,
                 int32_t useSkillTeamIndex);
    int32_t OriginID() const { return originID; }
    bool ContainSeq(int32_t seq) const;
    std::optional<SkillAbStateGroupData> GetSeqData(int32_t seq) const;
    // The state of the last row with the seq.
    std::shared_ptr<CommonModel::AbStateCommonData> GetAbData(int32_t seq) const;

    std::shared_ptr<CommonModel::AbStateGroupCommonData> data;
    int32_t originID = 0;
    int32_t SkillID = 0;
    int32_t UseSkillTeamIndex = MyTeamIndex;
};

struct UseSkillRTGroupTargetAdditionalData_4 {
    Vec3 LookEffectPos;
    float EffectTime = 1;
    std::vector<CBody*> ScopeUnit;
};

struct UseSkillRTGroupUnitTargetData_4 {
    std::shared_ptr<RTSkillGroup> GroupData;
    CBody* UseUnit = nullptr;
    int32_t UseSkillTeamIndex = MyTeamIndex;
    CBody* TargetUnit = nullptr;
    std::shared_ptr<UseSkillRTGroupTargetAdditionalData_4> Add;
    bool BossActiveSkill = false;
    bool IsPassiveState = false;
    std::shared_ptr<CommonModel::AbStateCommonData> passiveUsedData;
    Vec3 LookEffectPos() const { return Add ? Add->LookEffectPos : Vec3{}; }
    // The passive state that fired the request.
    void SetUsePassiveGroupData(std::shared_ptr<CommonModel::AbStateCommonData> stateData) {
        passiveUsedData = std::move(stateData);
    }
};
using RtRequest = std::shared_ptr<UseSkillRTGroupUnitTargetData_4>;

struct GroupEffectTargetDetailRT_3 {
    SkillAbStateGroupData Data;
    RtRequest GroupData;
    int32_t ID = 0;
    std::vector<CBody*> targetUnits;
    std::vector<CBody*> FinalTargetUnits;
    int32_t targetUnitActive = 0;
    std::shared_ptr<UseSkillRTGroupTargetAdditionalData_4> Add() const { return GroupData ? GroupData->Add : nullptr; }
};

struct GroupEffectDataRT_2 {
    std::string ActionName;
    RtRequest GroupData;
    std::vector<std::shared_ptr<GroupEffectTargetDetailRT_3>> Details;
    std::shared_ptr<GroupEffectTargetDetailRT_3> GetDeatilInfo(int32_t seq) const;
};

class SkillTotalGroupEffectDataRT_1 {
public:
    // Consecutive rows of one effect name form one step; a row without a name rides on the step
    // before it; a multi-hit row gives one row copy per hit.
    explicit SkillTotalGroupEffectDataRT_1(const RtRequest& request);
    GroupEffectDataRT_2* CurData();

    std::vector<GroupEffectDataRT_2> Datas;
    int32_t CurIndex = -1;
    int32_t UseTeamIndex = MyTeamIndex;
};
using RtPlan = std::shared_ptr<SkillTotalGroupEffectDataRT_1>;

class RTAbState {
public:
    RTAbState(FreeBattleManager& mgr, std::shared_ptr<CommonModel::AbStateCommonData> data, int32_t useSkillTeamIndex,
              CBody* targetUnit, CBody* useUnit, int32_t skillValue);

    const CommonModel::AbStateCommonData& Data() const { return *data; }
    int32_t OriginID() const { return originID; }
    int32_t AddOption() const { return static_cast<int32_t>(data->data.AddOption); }
    int32_t Group() const { return static_cast<int32_t>(data->data.Group); }
    int32_t BuffType() const { return data->data.BuffType; }
    bool IsDurationAddGroup() const { return Group() == 1; }
    bool IsValueAddGroup() const { return Group() == 10; }
    bool IsSheildCountCheckGroup() const { return Group() == 5; }
    bool IsRemoveRecover() const;
    int32_t Value() const;
    void SetValue(int32_t v) { skillValue = v; }
    int32_t DurationValue() const { return static_cast<int32_t>(totalDurationSec); }
    float LeftDuration() const { return totalDurationSec - currentSec; }
    void AddDuration(float s) { totalDurationSec += s; }

    // One frame of the state's clock; may remove the state from its unit (then returns false).
    bool TimeUpdate(float dt);
    void ActiveCycle();
    void ActiveCycle(int32_t addoption);
    void SetPassiveCoolTime(int32_t addoption);

    FreeBattleManager& mgr;
    std::shared_ptr<CommonModel::AbStateCommonData> data;
    int32_t originID = 0;
    float currentSec = 0, currentActiveSec = 0, totalDurationSec = 0, passiveDurationSec = 0, durationCycleSec = 0;
    float passiveDurationCheckSec = 5;
    CBody* targetUnit = nullptr;
    CBody* useUnit = nullptr;
    int32_t useSkillTeamIndex = MyTeamIndex;
    bool isPassiveState = false;
    bool isActivePassive = false;
    int32_t shieldCount = 0;
    int32_t skillValue = 0;
};

struct GoOrderInfo {
    float Distance = 0;
    Vec3 toVector;
    float Time = 0;
    CBody* target = nullptr;
    bool GodirectTarget = false;
    bool MoveEnd = false;
};

}  // namespace FreeBattle
