// Two parts of a real-time unit: its abnormal-state list (CBodyBuff: stacking, opposite groups,
// immunities, what adding and removing a state change on the unit, the questions movement,
// attack and damage ask) and its unit skills (CBodySkill: the skill list, the event counters, the
// stack of pending unit-skill groups released at the skill clip's event).
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/realtime/skills/RtSkillModels.h"

namespace FreeBattle {

class CBody;

// One step of a boss pattern row: a skill and the seconds to wait after it starts.
struct RtPatternStep {
    int32_t SkillID = 0;
    int32_t Sec = 0;
};
// A pattern row: its sequence, start condition (1 in sequence, 2 HP ratio, 3 play time) and steps.
struct RtPatternRow {
    int32_t Seq = 0;
    int32_t PatternCon = 1;
    int32_t PatternValue = 0;
    std::vector<RtPatternStep> Order;
};
// One phase of a world boss's step: its kind (1 start, 2 loop, 3 end), clip, loop time, groups.
struct RtBossPhase {
    int32_t AniType = 0;
    std::string AniName;
    float AniTime = 0;
    int32_t AbStateGroupID = 0, NoTargetAbStateGroupID = 0, GroggyStop = 0;
    std::optional<std::vector<int32_t>> EnvGimmickActive;  // the gimmicks usable once its group fires
};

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
    void SetAbStateUI();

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
    // A raid boss's pose after its pattern skill, on the battle's clock: after waitTIme its
    // groggy (mode 0), its idle then its groggy (mode 1) or its groggy (mode 2), the later step
    // max(0, 5 - waitTIme) after the first; the boss pattern stands still until then. Any other
    // mode does nothing.
    void AfterActionSkill(float waitTIme, int32_t mode);

    CBody* cBody = nullptr;
    std::vector<std::shared_ptr<RTSkill>> skills;
    std::vector<RtRequest> useUnitSkillGroupStack;
};

// A raid boss's pattern: rows of steps (a skill and a wait) started by their condition. The
// guild boss orders each step's skill as a unit skill; the world boss plays each step as a chain
// of phases (start, loop, end), firing each phase's group.
class CBodyPattern {
public:
    // Picks the boss's pattern set (uniformly, with the battle's generator, among the sets).
    void Initialize(CBody* body, const std::vector<std::vector<RtPatternRow>>& sets);
    void UpdateState(float dt);
    void StopPattern();
    // Moves on from the row in progress at once, as when its wait ends.
    void SetNextPattern();
    // The step in progress has waited its seconds.
    bool IsWaitEnd() const;
    static bool IsSamePatternCon(const RtPatternRow& row, int32_t condition, int32_t value);
    bool Active() const { return cBody != nullptr && !rows.empty(); }
    // The world boss's groggy gauge filled (true) or its groggy state ended (false): the groggy
    // phase starts at once unless the phase in progress may not be interrupted, then at the end
    // of its chain; the pattern stands still while the boss is groggy.
    void SetGroggy(bool groggy);
    bool IsGroggy() const { return isGroggy; }

    CBody* cBody = nullptr;
    std::vector<RtPatternRow> rows;
    int32_t current = -1;  // index of the row in progress
    int32_t CurrentOrderIndex = 0;
    float CurrentTime = 0;
    bool CustomStop = false;
    bool GroggyStopNow = true;
    int32_t prevCondition = 0;
    std::vector<RtBossPhase> phases;  // the step in progress (world raid)
    int32_t RaidPatternAniType = 0;   // its phase in progress: 0 none, 1 start, 2 loop, 3 end
    bool isGroggy = false, isAfterGroggy = false;
    std::vector<int32_t> groggyCount;  // one entry per groggy phase so far

private:
    bool Holds(const RtPatternRow& row) const;
    void StartRow(int32_t index);
    void StartStep();
    void RunPhase(const RtBossPhase& phase, const char* endName);
    void FinishStartAni();
    void FinishLoopAni();
    void FinishEndAni();
    // True when a deferred groggy phase started instead.
    bool EndChain();
    void StartGroggy();
    void FirePhaseGroup(const RtBossPhase& phase);
    void ShowPhaseGimmicks(const RtBossPhase& phase);
    const RtBossPhase* LastPhase(int32_t aniType) const;
};

}  // namespace FreeBattle
