/*
 * Keeps the running state behind real-time skills: the counters that load a unit skill, lookups in
 * a fired group, the split of a request into presentation steps, and the clocks of states on
 * units. A timed state counts towards its total duration and then removes itself from its unit,
 * while a passive one does not expire by this clock and waits out a cool time between firings.
 * When a state fires it builds a fresh request and queues it on the carrying unit, so the effect
 * comes when that unit runs its orders.
 */
#include "battle/realtime/skills/RtSkillModels.h"

#include <algorithm>
#include <cmath>

#include "battle/realtime/frame/RtBattle.h"
#include "battle/rules/GameLogic_Common.h"
#include "diagnostics/Debug.h"

namespace FreeBattle {

// Add-options 28 and 29 take a shared sample group; for others the result is null.
std::shared_ptr<CommonModel::AbStateGroupCommonData> RtContent::GetSampleGroupRT(int32_t addOption) const {
    using BattleCommon::GameLogic_Common::BurnEffectRTGroupID;
    using BattleCommon::GameLogic_Common::PoisonEffectRTGroupID;
    if (addOption == 28) return Group(BurnEffectRTGroupID, 1, 1);
    if (addOption == 29) return Group(PoisonEffectRTGroupID, 1, 1);
    return nullptr;
}

// ---- RTSkill ------------------------------------------------------------------------------------

RTSkill::RTSkill(FreeBattleManager& mgr, std::shared_ptr<CommonModel::SkillCommonData> d) : data(std::move(d)) {
    originID = mgr.GetOriginID(OriginIDType::Skill);
}

int32_t RTSkill::LeftActionValue() const {
    return std::max(0, ActionValue() - nowActionValue);
}

// Passive and stat skills take no count, so AddActionValue ignores them and UpdateActive never
// fires them.
bool RTSkill::IsAddActionType() const {
    return ActionType() != RtAction::Passive && ActionType() != RtAction::Stat;
}

// Counts only the action the skill waits for and stops at the full value: 4 of 5 plus 3 gives 5,
// and the surplus is lost.
void RTSkill::AddActionValue(int32_t checkSkillState, int32_t value) {
    if (checkSkillState != ActionType() || !IsAddActionType()) return;
    nowActionValue = std::min(nowActionValue + value, ActionValue());
}

// True consumes the full counter, so a caller that gets it has to fire the skill.
bool RTSkill::UpdateActive() {
    if (!IsAddActionType() || LeftActionValue() > 0) return false;
    nowActionValue = 0;
    return true;
}

// ---- RTSkillGroup -------------------------------------------------------------------------------

RTSkillGroup::RTSkillGroup(FreeBattleManager& mgr, std::shared_ptr<CommonModel::AbStateGroupCommonData> d,
                           int32_t useSkillTeamIndex)
    : data(std::move(d)), UseSkillTeamIndex(useSkillTeamIndex) {
    originID = mgr.GetOriginID(OriginIDType::AbStateGroup);
    // The group is still made without data; the lookups below then find nothing.
    if (!data) Debug::LogError("[RTSkillGRoup] data is null");
}

bool RTSkillGroup::ContainSeq(int32_t seq) const {
    if (!data || !data->Data()) return false;
    return std::any_of(data->Data()->begin(), data->Data()->end(), [seq](const auto& r) { return r.Seq == seq; });
}

// Returns a copy of the first row with the seq, while GetAbData goes by the last one.
std::optional<SkillAbStateGroupData> RTSkillGroup::GetSeqData(int32_t seq) const {
    if (!data || !data->Data()) return std::nullopt;
    for (const auto& r : *data->Data())
        if (r.Seq == seq) return r;
    return std::nullopt;
}

std::shared_ptr<CommonModel::AbStateCommonData> RTSkillGroup::GetAbData(int32_t seq) const {
    if (!data || !data->Data()) return nullptr;
    int32_t abId = 0;
    for (const auto& r : *data->Data())
        if (r.Seq == seq) abId = r.AddAbState;
    for (const auto& ab : data->AbStateData())
        if (ab && ab->data.ID == abId) return ab;
    return nullptr;
}

// ---- the presentation plan ----------------------------------------------------------------------

std::shared_ptr<GroupEffectTargetDetailRT_3> GroupEffectDataRT_2::GetDeatilInfo(int32_t seq) const {
    // The copies of a multi-hit row share one seq, so this finds the first of them.
    for (const auto& d : Details)
        if (d->Data.Seq == seq) return d;
    return nullptr;
}

// Rows named A, unnamed, B with two hits, then A give three steps: A with IDs 10 and 11, B with 12
// and 13, and a new A with 14. Only the latest step is compared, so a name that comes back later
// opens a step of its own.
SkillTotalGroupEffectDataRT_1::SkillTotalGroupEffectDataRT_1(const RtRequest& request) {
    int32_t id = 10;
    const auto* rows = request && request->GroupData && request->GroupData->data ? &request->GroupData->data->Data()
                                                                                 : nullptr;
    if (rows && *rows) {
        for (const SkillAbStateGroupData& row : **rows) {
            // A multi-hit row with a count of 0 adds no copy at all.
            const int32_t copies = row.DamageType == 3 ? row.DamageCount : 1;
            for (int32_t c = 0; c < copies; ++c) {
                auto detail = std::make_shared<GroupEffectTargetDetailRT_3>();
                detail->Data = row;
                detail->GroupData = request;
                detail->ID = id++;
                if (row.UseActionName.empty()) {
                    // With no step before it, an unnamed first row opens a step with an empty
                    // name.
                    if (Datas.empty()) Datas.push_back(GroupEffectDataRT_2{"", request, {}});
                } else if (Datas.empty() || Datas.back().ActionName != row.UseActionName) {
                    Datas.push_back(GroupEffectDataRT_2{row.UseActionName, request, {}});
                }
                Datas.back().Details.push_back(std::move(detail));
            }
        }
    }
    // Before the first step: CurData gives null until the index is moved on.
    CurIndex = -1;
    UseTeamIndex = request ? request->UseSkillTeamIndex : MyTeamIndex;
}

GroupEffectDataRT_2* SkillTotalGroupEffectDataRT_1::CurData() {
    if (CurIndex < 0 || CurIndex >= static_cast<int32_t>(Datas.size())) return nullptr;
    return &Datas[static_cast<size_t>(CurIndex)];
}

// ---- RTAbState ----------------------------------------------------------------------------------

RTAbState::RTAbState(FreeBattleManager& m, std::shared_ptr<CommonModel::AbStateCommonData> d, int32_t team,
                     CBody* target, CBody* user, int32_t value)
    : mgr(m), data(std::move(d)), targetUnit(target), useUnit(user), useSkillTeamIndex(team), skillValue(value) {
    originID = mgr.GetOriginID(OriginIDType::AbState);
    const SkillAbStateData& row = data->data;
    if (auto skill = mgr.content.SkillRow(row.SkillInfo)) passiveDurationCheckSec = static_cast<float>(skill->ActionValueRT);
    // A negative factor counts as 1. Duration 10 with factor 0.5 gives 5 s; a carrier's
    // BuffEffectUp of 0.2 makes a buff last 6 s, and a DebuffEffectDown of 0.5 cuts a debuff to
    // 2.5 s.
    float k = mgr.config.Value("MODE_B_SKILL_GROUP_" + std::to_string(static_cast<int32_t>(row.Group)));
    if (k < 0) k = 1;
    totalDurationSec = row.Duration * k;
    if (target && target->stat.current_) {
        if (row.BuffType == 0) totalDurationSec *= 1 + target->stat.current_->BuffEffectUp;
        if (row.BuffType == 1) totalDurationSec *= 1 - target->stat.current_->DebuffEffectDown;
    }
    // A reduction above 1 would turn the time negative; with 0 the state ends at its first update.
    if (totalDurationSec < 0) totalDurationSec = 0;
    // The cycle takes the configured factor but not the carrier's buff and debuff stats, so a
    // longer buff fires more cycles.
    durationCycleSec = k * row.DurationCycle;
    shieldCount = row.DurationCount;
    isPassiveState = BattleCommon::GameLogic_Common::IsPassiveState(row.AddOption, static_cast<BattleCommon::Skill::BuffType>(row.BuffType));
    // The carrying unit's row shows when the passive next checks.
    if (isPassiveState && passiveDurationCheckSec > 0 && targetUnit)
        mgr.hud.ResetCoolTime(targetUnit->OriginID(), passiveDurationCheckSec, 0);
}

bool RTAbState::IsRemoveRecover() const {
    const int32_t a = AddOption();
    return a == 39 || a == 41 || a == 104;
}

// States of the duration group report their whole seconds as a negative number, 6.8 s as -6.
int32_t RTAbState::Value() const {
    if (IsDurationAddGroup()) return -static_cast<int32_t>(totalDurationSec);
    return skillValue;
}

bool RTAbState::TimeUpdate(float dt) {
    if (isPassiveState) {
        passiveDurationSec += dt;
        // Option 31 fires by itself once its time is reached. isActivePassive then holds it back
        // until SetPassiveCoolTime clears it.
        if (AddOption() == 31 && passiveDurationSec >= passiveDurationCheckSec && !isActivePassive) {
            isActivePassive = true;
            ActiveCycle();
        }
        return true;
    }
    currentSec += dt;
    currentActiveSec += dt;
    // At most one cycle per frame, and the clock restarts at 0 without carrying the excess over.
    // This stands before the end check, so a cycle due in the last frame still fires.
    if (durationCycleSec > 0 && durationCycleSec <= currentActiveSec) ActiveCycle();
    bool alive = true;
    if (currentSec >= totalDurationSec) {
        // Members are read again after this removal, so the object has to stay alive until the
        // call returns.
        if (targetUnit) targetUnit->buff.RemoveAbstate(originID);
        alive = false;
    }
    // The world boss's groggy state drains its gauge evenly over the state's whole seconds, a
    // little every frame (its removal above drains the rest at once).
    if (AddOption() == 8000 && targetUnit) {
        // A gauge of 1000 over 10.5 s counts as 10 whole seconds: 100 per second, or 5 in a 0.05 s
        // frame. Less than one whole second gives 0 instead of a division by zero.
        const auto seconds = static_cast<int32_t>(totalDurationSec);
        const int32_t perSecond = seconds > 0 ? targetUnit->stat.GroggyGauge / seconds : 0;
        targetUnit->stat.SetWorldBossGroggyReduce(static_cast<int32_t>(static_cast<float>(perSecond) * dt), dt);
    }
    return alive;
}

void RTAbState::ActiveCycle() {
    // Reset before the group check, so a state without a group logs once per cycle and not every
    // frame.
    currentActiveSec = 0;
    const int32_t a = AddOption();
    std::shared_ptr<CommonModel::AbStateGroupCommonData> group =
        a == 28 || a == 29 ? mgr.content.GetSampleGroupRT(a) : data->addOptionAbStateGroup;
    if (!group) {
        mgr.Log("AbGroup is null, abid : " + std::to_string(data->data.ID));
        return;
    }
    if (!targetUnit) return;
    auto req = std::make_shared<UseSkillRTGroupUnitTargetData_4>();
    req->GroupData = std::make_shared<RTSkillGroup>(mgr, group, useSkillTeamIndex);
    req->TargetUnit = targetUnit;
    req->UseSkillTeamIndex = useSkillTeamIndex;
    // A passive acts in its carrier's name; a timed state's request carries no user.
    req->UseUnit = isPassiveState ? targetUnit : nullptr;
    req->IsPassiveState = isPassiveState;
    if (isPassiveState && a != 28 && a != 29) req->SetUsePassiveGroupData(data);
    // Queued, not applied. ClearInputOrderAll(false) keeps orders whose request is passive, so a
    // passive's effect outlives a stun's clearing while a timed state's is dropped.
    targetUnit->SkillGroupOrder(targetUnit, req);
}

// Fires on a battle condition. A passive still cooling down stays silent, and the cool time is not
// restarted here but by SetPassiveCoolTime.
void RTAbState::ActiveCycle(int32_t addoption) {
    if (addoption != AddOption()) return;
    if (isPassiveState && passiveDurationSec < passiveDurationCheckSec) return;
    ActiveCycle();
}

void RTAbState::SetPassiveCoolTime(int32_t addoption) {
    if (addoption != AddOption()) return;
    // A cool time still running is left alone, so repeated calls cannot push the next firing back.
    if (isPassiveState && passiveDurationCheckSec > passiveDurationSec) return;
    isActivePassive = false;
    passiveDurationSec = 0;
    // The carrying unit's row counts the cool time down again.
    if (passiveDurationCheckSec > 0 && targetUnit) mgr.hud.ResetCoolTime(targetUnit->OriginID(), passiveDurationCheckSec, 0);
}

}  // namespace FreeBattle
