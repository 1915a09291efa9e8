// A unit's own skills: built from its record, loaded by its battle events, fired as skill
// orders when full, and the pending groups its skill clip releases.
#include "battle/realtime/frame/RtBattle.h"

namespace FreeBattle {

// Builds the skill list, main skill first, then the added ones, and uses the passives at once. Ids
// without skill data are left out.
void CBodySkill::Initialize(CBody* body) {
    cBody = body;
    skills.clear();
    FreeBattleManager& m = body->mgr;
    const qoDB::FreeBattle_UnitInfo& info = *body->info;
    const auto add = [&](int32_t id) {
        auto data = m.content.Skill(id, info.Grade, 0, 0, m.descriptor.mode);
        if (!data) return;
        const int32_t type = data->ActionType();
        if (type != RtAction::Passive && type != RtAction::Stat && data->ActionValue() < 1) {
            // A counter that is full from the start would fire the skill on every frame.
            m.Log("CBodySkill : skill " + std::to_string(id) + " of " + body->Name() +
                  " has no real-time action value; not used");
            return;
        }
        skills.push_back(std::make_shared<RTSkill>(m, std::move(data)));
    };
    // A nonzero exclusive skill replaces the record's own: with ExclusiveSkillId 0 and nSkill 120
    // the main skill is 120.
    const int32_t main = info.ExclusiveSkillId != 0 ? info.ExclusiveSkillId : info.MetaData.nSkill;
    if (main > 0) add(main);
    if (info.MetaData.AddUnitSkills)
        for (int32_t id : *info.MetaData.AddUnitSkills)
            if (id > 0) add(id);
    // Works on a copy, so a passive that leads to a change of skills cannot invalidate the loop.
    const std::vector<std::shared_ptr<RTSkill>> list = skills;
    for (const auto& s : list)
        if (s->ActionType() == RtAction::Passive) m.FSkillMgr.UseUnitSkill(body, s, body);
}

void CBodySkill::UpdateState(float dt) {
    if (!cBody || cBody->IsDie() || skills.empty()) return;
    for (const auto& s : skills) {
        if (s->ActionType() == RtAction::Passive) return;
        if (s->ActionType() == RtAction::Wait) {
            s->ActiveWaitTime += dt;
            // A wait skill gains one point per second of gathered time, and the rest is dropped:
            // 0.98 plus a frame of 0.04 gives one point and restarts from 0.
            if (s->ActiveWaitTime >= 1) {
                AddActionValue(RtAction::Wait, 1);
                s->ActiveWaitTime = 0;
            }
        }
        // Tested after the wait time is counted, so the skill at hand still charges during a stun
        // or knock-back but cannot be ordered.
        if (cBody->state == CharState::HitBack || cBody->state == CharState::Stun) return;
        if (s->UpdateActive()) cBody->SkillOrder(cBody, cBody, s);
    }
}

// Offers a battle event to the counters; each skill gets the event's type along with the amount.
void CBodySkill::AddActionValue(int32_t actionType, int32_t n) {
    if (!cBody || cBody->IsDie() || skills.empty()) return;
    for (const auto& s : skills) {
        if (s->ActionType() == RtAction::Passive || s->ActionType() == RtAction::Stat) return;
        s->AddActionValue(actionType, n);
        cBody->mgr.hud.SetRestMark(cBody->OriginID(), s->LeftActionValue(), s->ActionValue());
    }
}

// Charges the counters whatever their action type, capped at the full value: 8 plus 5 on a skill
// that needs 10 gives 10.
void CBodySkill::AddActionValue(int32_t n) {
    if (!cBody || cBody->IsDie() || skills.empty()) return;
    for (const auto& s : skills) {
        if (s->ActionType() == RtAction::Passive || s->ActionType() == RtAction::Stat) return;
        s->nowActionValue = std::min(s->nowActionValue + n, s->ActionValue());
        cBody->mgr.hud.SetRestMark(cBody->OriginID(), s->LeftActionValue(), s->ActionValue());
    }
}

// Releases one pending group per call, the last one pushed first. A boss's hit event calls it
// through CharAnimEvent::OnHit.
void CBodySkill::ActiveUnitSkillGroup() {
    if (useUnitSkillGroupStack.empty() || !cBody) return;
    RtRequest group = useUnitSkillGroupStack.back();
    // Removed before the order is given, so an order that comes back here cannot release the same
    // group twice.
    useUnitSkillGroupStack.pop_back();
    cBody->SkillGroupOrderUnit(cBody, group);
}

// Times the boss's pose after a skill and the moment its pattern goes on. Mode 0 does both after
// waitTIme; mode 1 forces idle first and does both at the later step; mode 2 poses first and lets
// the pattern go on later. Other modes schedule nothing, so CustomStop keeps its value.
void CBodySkill::AfterActionSkill(float waitTIme, int32_t mode) {
    if (!cBody || mode < 0 || mode > 2) return;
    CBody* boss = cBody;
    RtScheduler& clock = boss->mgr.scheduler;
    // The two waits add up to 5: a waitTIme of 2 leaves 3 for the second step. From 5 upwards the
    // second wait is 0.
    const float afterWaitTIme = std::max(0.0f, 5 - waitTIme);
    // This is the pose and its records only; it does not set the pattern's isGroggy.
    const auto groggy = [boss] {
        ++boss->mgr.bossGroggyPoses;
        boss->mgr.Record("boss groggy " + std::to_string(boss->OriginID()) + " t=" + std::to_string(boss->mgr.PlayTotalTime));
        boss->Animate("groggy");
    };
    const auto release = [boss] { boss->pattern.CustomStop = false; };
    // Each step is a named call on the battle's clock, as the unit's other timed steps are.
    clock.Schedule("AfterActionSkill", waitTIme, [this, boss, mode, afterWaitTIme, groggy, release] {
        if (mode == 0) {
            release();
            groggy();
            return;
        }
        if (mode == 1) {
            boss->Animate("forceidle");
            // The second step reuses the name and key of the first, so one cancel by that name
            // reaches whichever is pending.
            boss->mgr.scheduler.Schedule("AfterActionSkill", afterWaitTIme, [groggy, release] {
                release();
                groggy();
            }, this);
            return;
        }
        groggy();
        boss->mgr.scheduler.Schedule("AfterActionSkill", afterWaitTIme, release, this);
    }, this);
}

}  // namespace FreeBattle
