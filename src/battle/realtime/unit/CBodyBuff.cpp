// A unit's abnormal states: applying one (same-group stacking, opposite groups, immunities, the
// immediate part through the skill manager), adding and removing records, and what the states
// mean to movement, attack, damage and attack power.
#include <algorithm>

#include "battle/realtime/frame/RtBattle.h"

namespace FreeBattle {

namespace {

bool BuffIsCharm(int32_t a) {
    return a == 39;
}
// Option 109 is the one that stops movement but leaves attacking allowed; the other three are also
// in BuffForbidsAttacking.
bool BuffForbidsMoving(int32_t a) {
    return a == 30 || a == 25 || a == 27 || a == 109;
}
bool BuffForbidsAttacking(int32_t a) {
    return a == 30 || a == 25 || a == 27;
}
bool BuffPushes(int32_t a) {
    return a == 2 || a == 3 || a == 4 || a == 111 || a == 502;
}
bool BuffReducesDamage(int32_t a) {
    return a == 27 || a == 26 || a == 117;
}
// Tells which states option 7000 blocks in AddMyAbState: the listed options, or a negative value
// on stat types 2, 18 and 21, the same types GetAddAPAbStates collects. A value of -10 on type 2
// is in the class, +10 is not.
bool BuffBossImmuneClass(const RTAbState& s) {
    const int32_t a = s.AddOption();
    if (a == 27 || a == 30 || a == 25 || a == 109 || a == 28 || a == 29 || a == 39) return true;
    const int32_t t = static_cast<int32_t>(s.Data().statType);
    return (t == 2 || t == 18 || t == 21) && s.Data().statValue < 0;
}
// A row with a cycle is left to its own clock, so its effect is not applied at the moment it
// lands.
bool BuffActsAtOnce(const SkillAbStateData& row) {
    return static_cast<int32_t>(row.AddOption) != 37 && row.DurationCycle <= 0;
}
// Options 9 to 13 are kept even with Duration 0; any other row needs a positive Duration to get a
// record in the list.
bool BuffLasts(const SkillAbStateData& row) {
    const int32_t a = static_cast<int32_t>(row.AddOption);
    return row.Duration > 0 || (a >= 9 && a <= 13);
}

}  // namespace

// ---- applying a state ---------------------------------------------------------------------------

void CBody::AddAbstateResult(const std::shared_ptr<CommonModel::AbStateCommonData>& ab, int32_t value, CBody* select,
                             int32_t team, const RtRequest& request) {
    // Works in a fixed order: settle with a state of the same group, clear the opposite group,
    // apply the immediate part, then store a record. The flag add governs just the last step, so a
    // row merged into an older state still has its immediate part applied.
    if (!ab) return;
    const SkillAbStateData& row = ab->data;
    const int32_t group = static_cast<int32_t>(row.Group);
    bool add = true;
    if (group >= 1) {
        if (std::shared_ptr<RTAbState> old = buff.GetSameGroupAbState(group)) {
            if (old->IsDurationAddGroup()) {
                // The running state takes over the new time, and no second record is made.
                old->AddDuration(row.Duration);
                add = false;
            } else if (old->IsValueAddGroup()) {
                old->SetValue(old->Value() - static_cast<int32_t>(ab->statValue));
                add = false;
            } else if (old->IsSheildCountCheckGroup()) {
                // The shield with more hits wins: 3 left against a new 5 is replaced, while 5 left
                // against 5 keeps the old one.
                if (old->shieldCount < row.DurationCount)
                    buff.RemoveAbstate(old->OriginID());
                else
                    add = false;
            } else if (old->LeftDuration() <= row.Duration || row.Duration == 0) {
                // For other groups the longer time wins, with ties going to the new state: 4 left
                // against 6 is replaced, 8 left against 6 stays. A new Duration of 0 replaces
                // whatever time is left.
                buff.RemoveAbstate(old->OriginID());
            } else {
                add = false;
            }
        }
    }
    // Opposite groups put each other out, whether or not the new state is kept.
    static const std::pair<int32_t, int32_t> opposite[] = {{1, 2}, {2, 1}, {3, 4}, {4, 3}};
    for (const auto& [mine, other] : opposite)
        if (group == mine)
            if (auto o = buff.GetSameGroupAbState(other)) buff.RemoveAbstate(o->OriginID());
    const int32_t a = static_cast<int32_t>(row.AddOption);
    // Checked after the group handling, so states removed above stay removed even when the new one
    // goes no further.
    if ((buff.ContainsAbState(7901) && a == 901) || row.StartTurn > 0) return;
    // The result overwrites value before the record is built, so the record holds what DoAbState
    // returned and not the raw input. This call has to stay ahead of AddMyAbState.
    if (BuffActsAtOnce(row)) value = mgr.FSkillMgr.DoAbState(ab, value, this, select, request, team);
    if (BuffLasts(row) && add) buff.AddMyAbState(std::make_shared<RTAbState>(mgr, ab, team, this, select, value));
}

// ---- the list -----------------------------------------------------------------------------------

void CBodyBuff::AddMyAbState(const std::shared_ptr<RTAbState>& ab) {
    const int32_t a = ab->AddOption();
    // Immunity to a single option is held as 7000 plus that option, so 7027 blocks option 27 and
    // 7039 blocks 39. Both this and the wider 7000 class apply to BuffType 1 alone.
    if (ab->BuffType() == 1 &&
        ((ContainsAbState(7000) && BuffBossImmuneClass(*ab)) || ContainsAbState(7000 + a))) {
        cBody->mgr.hud.ShowFloatingText(cBody->OriginID(), "Txt_SkillApplyDesc_Immune", false);
        return;
    }
    // A BuffType 1 state with option 901 was already refused above with a text, since 7000 + 901
    // is 7901. This line adds option 28 and the other buff types, and refuses without a text.
    if ((a == 901 || a == 28) && ContainsAbState(7901)) return;
    // Appending keeps the list in order of arrival, which GetAbState and GetSameGroupAbState rely
    // on to find the newest. The checks below read the list, so they must follow this line.
    abstates.push_back(ab);
    // The state's own effect shows on the unit until the state goes.
    if (!ab->Data().data.AbActionName.empty())
        cBody->mgr.FEffectMgr->StateEffectOn(ab->OriginID(), cBody->OriginID(), ab->Data().data.AbActionName, cBody->pos);
    SetAbStateUI();
    if (ab->BuffType() == 0 && !ab->Data().data.ApplyDescRT.empty())
        cBody->mgr.hud.ShowFloatingText(cBody->OriginID(), ab->Data().data.ApplyDescRT, true);
    else if (ab->BuffType() == 1 && !ab->Data().data.ApplyDescRT.empty())
        cBody->mgr.hud.ShowFloatingText(cBody->OriginID(), ab->Data().data.ApplyDescRT, false);
    cBody->mgr.Record("state+ " + std::to_string(cBody->OriginID()) + " ab=" + std::to_string(ab->Data().data.ID) +
                      " t=" + std::to_string(cBody->mgr.PlayTotalTime));
    // Any unit's new state may count towards the world boss's groggy gauge, before the unit's
    // own charm and stun checks.
    if (cBody->mgr.descriptor.mode == ::GameMode::WorldRaid)
        for (CBody* boss : cBody->mgr.FCharMgr.OtherTeamCharacterList)
            if (boss->info->IsWorldBoss) boss->stat.SetGroggyByBuff(ab->BuffType(), cBody, 100);
    if (BuffIsCharm(a)) CheckCharmState(true);
    CheckStunState();
    cBody->stat.SetAP();
}

// Undoes the state's value if it is recoverable, erases the record, then lets the unit react to
// the shorter list. An unknown ID changes no record but still refreshes stun, attack power and
// icons.
void CBodyBuff::RemoveAbstate(int32_t originID) {
    auto it = std::find_if(abstates.begin(), abstates.end(), [originID](const auto& s) { return s->OriginID() == originID; });
    if (it == abstates.end()) {
        AfterChange();
        return;
    }
    // This copy of the pointer keeps the state alive after the erase, as its data is still read
    // for the effect and the log.
    std::shared_ptr<RTAbState> s = *it;
    // The stored value goes back negated: a state that gave +50 is undone with -50.
    if (s->IsRemoveRecover())
        cBody->mgr.FSkillMgr.DoSkillValue(s->Data(), cBody, nullptr, -s->Value(), static_cast<int32_t>(s->Data().statType),
                                          true, s->BuffType(), s->Data().SampleGroupActive, cBody->info->TeamIndex);
    const bool charm = BuffIsCharm(s->AddOption());
    const bool groggyEnds = s->AddOption() == 8000 && cBody->info->IsWorldBoss;
    abstates.erase(it);
    if (!s->Data().data.AbActionName.empty()) cBody->mgr.FEffectMgr->StateEffectOff(s->OriginID());
    if (groggyEnds) cBody->stat.SetWorldBossGroggyReduce(cBody->stat.GroggyGauge, 0);
    cBody->mgr.Record("state- " + std::to_string(cBody->OriginID()) + " ab=" + std::to_string(s->Data().data.ID) +
                      " t=" + std::to_string(cBody->mgr.PlayTotalTime));
    // Needs the record already erased, because the charm check counts what is left in the list.
    if (charm) CheckCharmState(false);
    AfterChange();
}

// Shared by both exits of RemoveAbstate. AddMyAbState makes the same three calls itself, since its
// charm check has to come before the stun check.
void CBodyBuff::AfterChange() {
    CheckStunState();
    cBody->stat.SetAP();
    SetAbStateUI();
}

// The unit's states as its icons show them, longest remaining first.
void CBodyBuff::SetAbStateUI() {
    std::vector<RtStateIcon> icons;
    for (const auto& s : UIStates())
        icons.push_back(RtStateIcon{s->Data().data.Icon, s->AddOption() == 24, s->shieldCount});
    cBody->mgr.hud.SetAbState(cBody->OriginID(), icons);
}

void CBodyBuff::RemoveAbstateByAddOption(int32_t addOption) {
    // IDs are gathered first because RemoveAbstate erases from abstates, which would break a loop
    // running over it.
    std::vector<int32_t> ids;
    for (const auto& s : abstates)
        if (s->AddOption() == addOption) ids.push_back(s->OriginID());
    for (int32_t id : ids) RemoveAbstate(id);
}

void CBodyBuff::ReduceAbStateCount(int32_t addOption, int32_t count) {
    std::shared_ptr<RTAbState> s = GetAbState(addOption);
    if (!s) return;
    const int32_t before = s->shieldCount;
    s->shieldCount -= count;
    // Acts on the newest state with this option: 3 hits less 1 leaves 2 and redraws the icon, 1
    // less 1 removes the state.
    if (before == count)
        RemoveAbstate(s->OriginID());
    else
        SetAbStateUI();  // the shield's icon shows the hits it has left
}

void CBodyBuff::DeleteBuffTypeAbstate(int32_t buffType) {
    std::vector<int32_t> ids;
    for (const auto& s : abstates)
        if (s->BuffType() == buffType) ids.push_back(s->OriginID());
    for (int32_t id : ids) RemoveAbstate(id);
}

void CBodyBuff::UpdateState(float dt) {
    // A state's clock may remove it (or others, through its cycle): walk a copy.
    const std::vector<std::shared_ptr<RTAbState>> now = abstates;
    // The search skips states removed earlier in this pass; ones added during it get their first
    // tick on the next call.
    for (const auto& s : now)
        if (std::find(abstates.begin(), abstates.end(), s) != abstates.end()) s->TimeUpdate(dt);
}

void CBodyBuff::ActiveAbStateCondition(int32_t addOption) {
    // A copy again, so the loop stays valid if a cycle adds or removes states.
    const std::vector<std::shared_ptr<RTAbState>> now = abstates;
    for (const auto& s : now) s->ActiveCycle(addOption);
}

void CBodyBuff::SetPassiveCoolTime(int32_t addOption) {
    // Walks the live list, so the state's SetPassiveCoolTime must not add or remove states.
    for (const auto& s : abstates) s->SetPassiveCoolTime(addOption);
}

bool CBodyBuff::ContainsAbState(int32_t addOption) const {
    return std::any_of(abstates.begin(), abstates.end(), [addOption](const auto& s) { return s->AddOption() == addOption; });
}

std::shared_ptr<RTAbState> CBodyBuff::GetAbState(int32_t addOption) const {
    // Searched from the back, so with several matches the newest is returned.
    for (auto it = abstates.rbegin(); it != abstates.rend(); ++it)
        if ((*it)->AddOption() == addOption) return *it;
    return nullptr;
}

std::shared_ptr<RTAbState> CBodyBuff::GetSameGroupAbState(int32_t group) const {
    // Group 0 means ungrouped; without this test, unrelated ungrouped states would match each
    // other.
    if (group == 0) return nullptr;
    for (auto it = abstates.rbegin(); it != abstates.rend(); ++it)
        if ((*it)->Group() == group) return *it;
    return nullptr;
}

bool CBodyBuff::IsCharm() const {
    return std::any_of(abstates.begin(), abstates.end(), [](const auto& s) { return BuffIsCharm(s->AddOption()); });
}
bool CBodyBuff::IsCantMove() const {
    return std::any_of(abstates.begin(), abstates.end(), [](const auto& s) { return BuffForbidsMoving(s->AddOption()); });
}
bool CBodyBuff::IsCantAttack() const {
    return std::any_of(abstates.begin(), abstates.end(), [](const auto& s) { return BuffForbidsAttacking(s->AddOption()); });
}
bool CBodyBuff::IsHitBack() const {
    return std::any_of(abstates.begin(), abstates.end(), [](const auto& s) { return BuffPushes(s->AddOption()); });
}
bool CBodyBuff::IsCantUseUnitSkill() const {
    return std::any_of(abstates.begin(), abstates.end(), [](const auto& s) {
        // Judged by group, not by option as in the checks above. Group 2 is also what a group 1
        // state puts out in AddAbstateResult.
        const int32_t g = s->Group();
        return g == 2 || g == 8 || g == 9 || g == 11;
    });
}

int32_t CBodyBuff::CountReduceDamagaState() const {
    return static_cast<int32_t>(
        std::count_if(abstates.begin(), abstates.end(), [](const auto& s) { return BuffReducesDamage(s->AddOption()); }));
}

std::vector<std::shared_ptr<RTAbState>> CBodyBuff::GetAddAPAbStates() const {
    std::vector<std::shared_ptr<RTAbState>> out;
    for (const auto& s : abstates) {
        const int32_t t = static_cast<int32_t>(s->Data().statType);
        // Both raising and lowering states are returned, in order of arrival.
        if (t == 2 || t == 18 || t == 21) out.push_back(s);
    }
    return out;
}

int32_t CBodyBuff::GetBuffTypeCount(bool isBuff) const {
    return static_cast<int32_t>(std::count_if(abstates.begin(), abstates.end(), [isBuff](const auto& s) {
        // For states of types 0, 0 and 1, true gives 3 and false gives 1.
        return isBuff ? (s->BuffType() == 0 || s->BuffType() == 1) : s->BuffType() == 1;
    }));
}

std::vector<std::shared_ptr<RTAbState>> CBodyBuff::UIStates() const {
    std::vector<std::shared_ptr<RTAbState>> out = abstates;
    // Sorts a copy, as the order of abstates itself matters to the newest-first searches; the
    // stable sort keeps equal times in order of arrival.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->LeftDuration() > b->LeftDuration(); });
    return out;
}

void CBodyBuff::CheckCharmState(bool added) {
    const auto n = std::count_if(abstates.begin(), abstates.end(), [](const auto& s) { return BuffIsCharm(s->AddOption()); });
    // Targets are reset when the first charm lands and when the last one goes; a second charm
    // makes n 2 and changes nothing. The list must already be updated when this is called.
    if ((added && n == 1) || (!added && n == 0)) cBody->TargetReset();
}

// Boils the whole list down to one order for the unit. It is run again after each add or remove,
// so one state ending does not free a unit that another still holds.
void CBodyBuff::CheckStunState() {
    bool any = false, frozen = false, pushed = false;
    for (const auto& s : abstates) {
        const int32_t a = s->AddOption();
        // Tested first because 27 is also in both forbidding sets and would otherwise be taken for
        // an ordinary hold.
        if (a == 27) {
            frozen = any = true;
        } else if (BuffForbidsMoving(a) || BuffForbidsAttacking(a)) {
            any = true;
        } else if (BuffPushes(a)) {
            pushed = any = true;
        } else if (cBody->info->IsWorldBoss && a == 8000) {
            // Option 8000 holds a world boss; on other units it is ignored here.
            any = true;
        }
    }
    if (any) {
        // A unit already in Stun gets the true form, even when frozen; the false form is for a
        // freeze that finds it in another state.
        if (cBody->state == CharState::Stun)
            cBody->StunOrder(true);
        else if (frozen)
            cBody->StunOrder(false);
        else if (pushed) {
            // A hit-back order already present is left to run, not overridden by a stun. This
            // branch is also taken when a push and an ordinary hold are both in the list.
            if (!cBody->IsContainOrder(OrderType::HitBack)) cBody->StunOrder(true);
        } else {
            cBody->StunOrder(true);
        }
    } else if (cBody->state == CharState::Stun || cBody->state == CharState::CantMoveStand) {
        // Reached with no holding state left, and just from the two held poses, so a unit doing
        // something else is not interrupted.
        cBody->StunEndOrder();
    }
}

}  // namespace FreeBattle
