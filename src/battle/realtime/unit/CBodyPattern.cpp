// A raid boss's pattern: which row runs, when its steps start, and the world boss's phase chain.
#include "battle/realtime/frame/RtBattle.h"

namespace FreeBattle {

// Resets the pattern and picks one set of rows: a world raid draws a set with the battle's random
// source, a guild raid takes set 0. With no sets, or in another mode, rows stays empty. A current
// of -1 means that no row has started yet.
void CBodyPattern::Initialize(CBody* body, const std::vector<std::vector<RtPatternRow>>& sets) {
    cBody = body;
    rows.clear();
    current = -1;
    groggyCount.clear();
    isGroggy = isAfterGroggy = false;
    const ::GameMode mode = body->mgr.descriptor.mode;
    if (sets.empty() || (mode != ::GameMode::GuildRaid && mode != ::GameMode::WorldRaid)) return;
    const size_t pick = mode == ::GameMode::WorldRaid
                            ? static_cast<size_t>(body->mgr.rng.Range(0, static_cast<int32_t>(sets.size())))
                            : 0;
    rows = sets[pick];
    if (rows.empty()) body->mgr.Log("CBodyPattern : the boss's pattern set has no rows; the boss has no pattern");
}

// Condition 3 holds once PlayTotalTime reaches PatternValue, condition 2 while the boss's HP
// percentage is at or below it. Condition 1 and other numbers always hold, which makes such rows
// the fallback.
bool CBodyPattern::Holds(const RtPatternRow& row) const {
    switch (row.PatternCon) {
        case 3:
            return cBody->mgr.PlayTotalTime >= static_cast<float>(row.PatternValue);
        case 2: {
            const int64_t max = cBody->stat.MaxHP();
            if (max <= 0) return false;
            // The cast drops the fraction, so a row can hold slightly above its threshold: 509 of
            // 1000 HP gives 50.9, cut to 50, which passes a value of 50.
            const auto ratio = static_cast<int32_t>(static_cast<double>(cBody->stat.HP()) / static_cast<double>(max) * 100.0);
            return ratio <= row.PatternValue;
        }
        default:
            return true;
    }
}

// The step clock stands still while CustomStop or isGroggy is set, so time spent in a phase chain
// or a groggy spell does not count towards the step's wait.
void CBodyPattern::UpdateState(float dt) {
    if (!Active() || CustomStop || isGroggy || cBody->IsDie()) return;
    if (current < 0) {
        StartRow(0);
        return;
    }
    CurrentTime += dt;
    if (IsWaitEnd()) SetNextPattern();
}

bool CBodyPattern::IsWaitEnd() const {
    if (current < 0) return false;
    const RtPatternRow& row = rows[static_cast<size_t>(current)];
    // Sec is the wait from the current step's start until the next choice. A row without steps
    // waits 0, so the next counted update moves on from it.
    const int32_t sec = row.Order.empty() ? 0 : row.Order[static_cast<size_t>(CurrentOrderIndex)].Sec;
    return CurrentTime >= static_cast<float>(sec);
}

bool CBodyPattern::IsSamePatternCon(const RtPatternRow& row, int32_t condition, int32_t value) {
    return row.PatternCon == condition && row.PatternValue == value;
}

void CBodyPattern::StartRow(int32_t index) {
    // Must be read before current changes, because StartStep compares the condition of the row
    // being left with the new row's. 0 means that no row came before.
    prevCondition = current >= 0 ? rows[static_cast<size_t>(current)].PatternCon : 0;
    current = index;
    CurrentOrderIndex = 0;
    StartStep();
}

// Starts the step at CurrentOrderIndex. A guild raid turns it into a skill order; a world raid
// loads the step's phases and runs them as a start, loop and end chain on the scheduler.
void CBodyPattern::StartStep() {
    CurrentTime = 0;
    const RtPatternRow& row = rows[static_cast<size_t>(current)];
    if (row.Order.empty()) return;
    const RtPatternStep& step = row.Order[static_cast<size_t>(CurrentOrderIndex)];
    FreeBattleManager& m = cBody->mgr;
    m.Record("pattern " + std::to_string(cBody->OriginID()) + " row=" + std::to_string(row.Seq) +
             " skill=" + std::to_string(step.SkillID) + " t=" + std::to_string(m.PlayTotalTime));
    if (m.descriptor.mode == ::GameMode::GuildRaid) {
        auto skill = m.FSkillMgr.GetBossSkillInfo(step.SkillID, cBody->info->Grade, 0, 0);
        if (!skill) return;
        // Type 1 marks the change from a condition 1 row to a row of another condition, on the new
        // row's first step. With prevCondition 1 and PatternCon 2, step 0 gets 1 and step 1 gets
        // 0.
        skill->RTUnitSkillType = CurrentOrderIndex == 0 && prevCondition == 1 && row.PatternCon != 1 ? 1 : 0;
        ++m.bossPatternSkills;
        cBody->SkillOrder(cBody, cBody, skill);
        return;
    }
    phases = m.content.BossPhases(step.SkillID);
    // A call left over from an earlier chain would advance the new one, so it is cancelled first.
    // CustomStop then holds the step clock until EndChain or StartGroggy clears it.
    StopPattern();
    CustomStop = true;
    const RtBossPhase* start = LastPhase(1);
    if (!start || start->AniName.empty())
        FinishStartAni();
    else
        RunPhase(*start, "FinishStartAni");
}

// Chooses what follows a finished wait. Take rows with Seq 1, 2, 3 and conditions 1, 1 and 2
// (value 50): at 80% HP the first row plays out, then the second, then the first again; at 40% the
// third starts after the current step's wait, even with steps left. Rows are scanned in stored
// order, so the first match wins, not the lowest Seq.
void CBodyPattern::SetNextPattern() {
    if (!Active() || current < 0) return;
    const RtPatternRow cur = rows[static_cast<size_t>(current)];
    const auto later = [&](const RtPatternRow& r) { return r.Seq > cur.Seq; };
    // A later row of another kind of condition interrupts as soon as it holds.
    for (size_t i = 0; i < rows.size(); ++i) {
        const RtPatternRow& r = rows[i];
        if (later(r) && r.PatternCon != 1 && !IsSamePatternCon(r, cur.PatternCon, cur.PatternValue) &&
            Holds(r)) {
            StartRow(static_cast<int32_t>(i));
            return;
        }
    }
    if (CurrentOrderIndex + 1 < static_cast<int32_t>(cur.Order.size())) {
        ++CurrentOrderIndex;
        // The row's condition is tested again before each further step. If the boss has healed
        // above a condition 2 threshold, the pattern returns to row 0.
        if (Holds(cur))
            StartStep();
        else
            StartRow(0);
        return;
    }
    // The first loop has already taken later rows of conditions other than 1 that differ from the
    // current one, so this one can only find a condition 1 row after a row of another kind.
    for (size_t i = 0; i < rows.size(); ++i)
        if (later(rows[i]) && rows[i].PatternCon != cur.PatternCon && Holds(rows[i])) {
            StartRow(static_cast<int32_t>(i));
            return;
        }
    for (size_t i = 0; i < rows.size(); ++i)
        if (later(rows[i]) && rows[i].PatternCon == cur.PatternCon && Holds(rows[i])) {
            StartRow(static_cast<int32_t>(i));
            return;
        }
    StartRow(0);
}

// With several phases of one type the last one wins. The pointer leads into phases and is good
// until StartStep replaces that list.
const RtBossPhase* CBodyPattern::LastPhase(int32_t aniType) const {
    const RtBossPhase* found = nullptr;
    for (const RtBossPhase& p : phases)
        if (p.AniType == aniType) found = &p;
    return found;
}

// Plays one phase and schedules the Finish method that starts the next. The call is filed under
// endName and this pattern, which is how StopPattern finds it.
void CBodyPattern::RunPhase(const RtBossPhase& phase, const char* endName) {
    FreeBattleManager& m = cBody->mgr;
    GroggyStopNow = phase.GroggyStop == 1;
    RaidPatternAniType = phase.AniType;
    cBody->Animate(phase.AniName);
    FirePhaseGroup(phase);
    float wait = 0;
    // The loop phase (type 2) lasts for its configured AniTime, the other types for the length of
    // their clip.
    if (phase.AniType == 2) {
        wait = phase.AniTime;
    } else if (auto clip = m.content.Clip(cBody->info->ModelPath, phase.AniName)) {
        wait = clip->length;
    } else {
        // Without the clip the phase would never end: it ends at once.
        m.Log("CBodyPattern : the boss has no clip " + phase.AniName + "; its phase ends at once");
    }
    const std::string name = endName;
    void (CBodyPattern::*end)() = name == "FinishStartAni"  ? &CBodyPattern::FinishStartAni
                                  : name == "FinishLoopAni" ? &CBodyPattern::FinishLoopAni
                                                            : &CBodyPattern::FinishEndAni;
    m.scheduler.Schedule(name, wait, [this, end] { (this->*end)(); }, this);
}

void CBodyPattern::FinishStartAni() {
    // After the game's end the chain stops here with CustomStop still set, so UpdateState starts
    // no further step.
    if (cBody->mgr.FCharMgr.IsGameEnd()) return;
    const RtBossPhase* loop = LastPhase(2);
    if (!loop || loop->AniName.empty())
        FinishLoopAni();
    else
        RunPhase(*loop, "FinishLoopAni");
}

void CBodyPattern::FinishLoopAni() {
    if (cBody->mgr.FCharMgr.IsGameEnd()) return;
    const RtBossPhase* end = LastPhase(3);
    if (!end || end->AniName.empty()) {
        RaidPatternAniType = 0;
        // An end phase without an animation still fires its group.
        if (end) FirePhaseGroup(*end);
        (void)EndChain();
        return;
    }
    RunPhase(*end, "FinishEndAni");
}

void CBodyPattern::FinishEndAni() {
    if (cBody->mgr.FCharMgr.IsGameEnd()) return;
    if (!EndChain()) cBody->Animate("idle");
}

// Closes a chain. It returns true when a groggy spell that was waiting has taken over, so that
// FinishEndAni does not put the idle pose over the groggy one.
bool CBodyPattern::EndChain() {
    if (isGroggy && isAfterGroggy) {
        StartGroggy();
        return true;
    }
    CustomStop = false;
    GroggyStopNow = true;
    return false;
}

// Enters or leaves the groggy state. Leaving also drops a spell that still waits for its chain's
// end. While one waits, isGroggy already blocks UpdateState, but the chain goes on because the
// scheduler drives it.
void CBodyPattern::SetGroggy(bool groggy) {
    if (!cBody) return;
    isGroggy = groggy;
    if (!groggy) {
        isAfterGroggy = false;
        return;
    }
    if (GroggyStopNow) {
        StartGroggy();
        return;
    }
    // The phase in progress plays to its chain's end first.
    isAfterGroggy = true;
    cBody->mgr.hud.SetWorldBossGroggyActive(false);
}

void CBodyPattern::StartGroggy() {
    FreeBattleManager& m = cBody->mgr;
    StopPattern();
    isAfterGroggy = false;
    CustomStop = false;
    GroggyStopNow = true;
    cBody->Animate("groggy");
    // The count before this spell is its zero-based level: the second spell finds one entry, asks
    // for level 1 and is recorded as phase 2.
    const int32_t level = static_cast<int32_t>(groggyCount.size());
    groggyCount.push_back(1);
    m.Record("world boss groggy phase " + std::to_string(level + 1) + " t=" + std::to_string(m.PlayTotalTime));
    auto group = m.content.Group(m.descriptor.worldRaid.groggyAbStateGroupId, level, 1);
    if (!group || !group->Data() || group->Data()->empty()) {
        // Without its state the groggy time still ends, after the state's usual length.
        m.Log("CBodyPattern : no groggy state group " + std::to_string(m.descriptor.worldRaid.groggyAbStateGroupId) +
              "; the groggy time ends after 10 s");
        CBody* boss = cBody;
        // StopPattern does not cancel this name, so a later stop of the phase chain cannot leave
        // the boss groggy.
        m.scheduler.Schedule("GroggyEnd", 10.0, [boss] { boss->stat.SetWorldBossGroggyReduce(boss->stat.GroggyGauge, 0); },
                             this);
        m.hud.SetWorldBossGroggyActive(true);
        return;
    }
    // The player's side lays the groggy state on the boss: no user, so no skill of the boss's ends
    // and nothing of its own follows the groggy pose.
    m.FSkillMgr.UseSkillGroup(m.FSkillMgr.MakeRequest(group, MyTeamIndex, cBody, nullptr));
    // Reads the flag instead of passing true, so the HUD stays right if using the group has
    // already ended the state.
    m.hud.SetWorldBossGroggyActive(isGroggy);
    for (const auto& ab : group->AbStateData())
        if (ab && ab->AddOption() == BattleCommon::Skill::AddOption::DamageIncrease) {
            m.hud.SetGroggyValue(true, static_cast<int32_t>(ab->StatValue()));
            break;
        }
}

// Fires the phase's group if its effects find at least one target besides the boss; otherwise the
// no-target group, or the same group when none is set. A phase without a group leaves the gimmicks
// as they are.
void CBodyPattern::FirePhaseGroup(const RtBossPhase& phase) {
    if (phase.AbStateGroupID == 0) return;
    FreeBattleManager& m = cBody->mgr;
    FreeBattleSkillManager& s = m.FSkillMgr;
    const RtRequest req = s.MakeRequest(m.content.Group(phase.AbStateGroupID, 1, 0), EnemyTeamIndex, cBody, cBody);
    SkillTotalGroupEffectDataRT_1 plan(req);
    plan.CurIndex += 1;
    for (const GroupEffectDataRT_2& step : plan.Datas)
        for (const auto& detail : step.Details) {
            const auto targets = s.GetSkillTargetUnits(detail->Data, cBody, cBody, nullptr, &plan);
            for (CBody* t : targets)
                if (t != cBody) {
                    s.UseSkillGroup(req);
                    ShowPhaseGimmicks(phase);
                    return;
                }
        }
    if (phase.NoTargetAbStateGroupID > 0)
        s.UseSkillGroup(s.MakeRequest(m.content.Group(phase.NoTargetAbStateGroupID, 1, 0), EnemyTeamIndex, cBody, cBody));
    else
        s.UseSkillGroup(req);
    ShowPhaseGimmicks(phase);
}

// A phase that fires its group names the stage gimmicks the player may use from then on; a phase
// without a list closes them.
void CBodyPattern::ShowPhaseGimmicks(const RtBossPhase& phase) {
    cBody->mgr.hud.UpdateGimmick(phase.EnvGimmickActive ? &*phase.EnvGimmickActive : nullptr);
}

void CBodyPattern::StopPattern() {
    FreeBattleManager& m = cBody->mgr;
    for (const char* name : {"FinishStartAni", "FinishLoopAni", "FinishEndAni"}) m.scheduler.Cancel(name, this);
}

}  // namespace FreeBattle
