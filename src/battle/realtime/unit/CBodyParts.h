// Two parts of a real-time unit: its abnormal-state list (CBodyBuff: stacking, opposite groups,
// immunities, what adding and removing a state change on the unit, the questions movement,
// attack and damage ask) and its unit skills (CBodySkill: the skill list, the event counters, the
// stack of pending unit-skill groups released at the skill clip's event).
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/realtime/skills/RtSkillModels.h"

namespace FreeBattle {

class CBody;

class CBodyBuff {
public:
    void Initialize(CBody* body) { cBody = body; }
    void AddMyAbState(const std::shared_ptr<RTAbState>& ab);
    void RemoveAbstate(int32_t originID);
    void RemoveAbstateByAddOption(int32_t addOption);
    void ReduceAbStateCount(int32_t addOption, int32_t count);
    void DeleteBuffTypeAbstate(int32_t buffType);
    void DeleteAddoption(int32_t addOption) { RemoveAbstateByAddOption(addOption); }
    void UpdateState(float dt);
    void ActiveAbStateCondition(int32_t addOption);
    void SetPassiveCoolTime(int32_t addOption);
    bool ContainsAbState(int32_t addOption) const;
    std::shared_ptr<RTAbState> GetAbState(int32_t addOption) const;
    std::shared_ptr<RTAbState> GetSameGroupAbState(int32_t group) const;
    bool IsCharm() const;
    bool IsCantMove() const;
    bool IsCantAttack() const;
    bool IsHitBack() const;
    bool IsCantUseUnitSkill() const;
    int32_t CountReduceDamagaState() const;
    std::vector<std::shared_ptr<RTAbState>> GetAddAPAbStates() const;
    // With true the states of kind Buff or Debuff, with false those of kind Debuff.
    int32_t GetBuffTypeCount(bool isBuff) const;
    // The display copy: most time left first.
    std::vector<std::shared_ptr<RTAbState>> UIStates() const;

    CBody* cBody = nullptr;
    std::vector<std::shared_ptr<RTAbState>> abstates;

private:
    void CheckCharmState(bool added);
    void CheckStunState();
    void AfterChange();
};

class CBodySkill {
public:
    // Builds the skill list from the unit's record and fires its passive skills.
    void Initialize(CBody* body);
    void UpdateState(float dt);
    void AddActionValue(int32_t actionType, int32_t n);
    void AddActionValue(int32_t n);
    void AddUseSkillGroup(const RtRequest& group) { useUnitSkillGroupStack.push_back(group); }
    // Releases the most recently pushed pending group as a skill-group order.
    void ActiveUnitSkillGroup();
    void ClearUseSkillGroup() { useUnitSkillGroupStack.clear(); }

    CBody* cBody = nullptr;
    std::vector<std::shared_ptr<RTSkill>> skills;
    std::vector<RtRequest> useUnitSkillGroupStack;
};

}  // namespace FreeBattle
