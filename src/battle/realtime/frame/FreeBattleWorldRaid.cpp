// The world raid's own pieces: the stage (fog, intro, wall, cannon) and the world boss's stacked
// HP bars and groggy gauge.
#include <algorithm>
#include <cmath>

#include "battle/realtime/frame/RtBattle.h"
#include "battle/realtime/unit/CharAnimEvent.h"

namespace FreeBattle {

// ---- the stage ----------------------------------------------------------------------------------

void FreeBattleWorldRaidManager::SetFog(bool isDay) {
    fogDay = isDay;
    fogNight = !isDay;
}

void FreeBattleWorldRaidManager::StartRaidCutScene() {
    cutSceneShown = true;
    // Clearing this lets SkipRaidCutScene act once for this intro.
    cutSceneLast = false;
    mgr_.Record("world raid intro");
}

void FreeBattleWorldRaidManager::SkipRaidCutScene() {
    // Already on its last shot: nothing changes, the boss keeps its clip.
    if (cutSceneLast) return;
    cutSceneShown = true;
    cutSceneLast = true;
    mgr_.hud.SkipRaidCutScene();
    // front() on an empty list is undefined, hence the check.
    if (!mgr_.FCharMgr.OtherTeamCharacterList.empty()) mgr_.FCharMgr.OtherTeamCharacterList.front()->Animate("idle");
    mgr_.Record("world raid intro skipped");
}

void FreeBattleWorldRaidManager::StartWorldRaid() {
    // Left set once the fight begins, so a late SkipRaidCutScene returns at once instead of
    // putting the boss back to idle.
    cutSceneLast = true;
    cutSceneShown = false;
}

// Raises the wall, starts its timer and sends the living units of the player's team to its low-x
// side. BigWallOff undoes the forced move.
void FreeBattleWorldRaidManager::BigWallOn() {
    const RtWorldRaidSetup& w = mgr_.descriptor.worldRaid;
    wallUp = true;
    wallDestroyed = false;
    // The timer remembers its wall's number. A wall raised as 1 and hidden early moves the count
    // to 2, so its timer finds a mismatch and can't take down a later wall.
    const int32_t serial = ++wallSerial;
    mgr_.scheduler.Schedule("BigWallDisable", w.wallTime, [this, serial] {
        if (serial == wallSerial) BigWallOff();
    }, this);
    // The shelter band stops 0.5 short of each end: a wall at z 0 of size 6 gives -2.5 to 2.5.
    // Below size 1 the band turns inside out (high < low), and units keep their own z.
    const float low = w.wallPos.z - w.wallSizeZ / 2 + 0.5f, high = w.wallPos.z + w.wallSizeZ / 2 - 0.5f;
    for (CBody* u : mgr_.FCharMgr.MyTeamCharacterList) {
        if (u->IsDie()) continue;
        // Drawn from the battle's generator, as is z for units outside the band, so adding or
        // reordering a draw shifts later results for the same seed.
        const float r = mgr_.rng.Range(-5.0f, -2.5f);
        const bool inside = u->pos.z > low && u->pos.z < high;
        const float z = inside || high < low ? u->pos.z : mgr_.rng.Range(low, high);
        // ForceMoveOrder only queues the order, so the flags are set here to be in force before
        // FireForceGo runs and sets them again.
        u->IsForceMove = true;
        u->IsForceMoveEnd = false;
        u->ForceMoveOrder(Vec3{w.wallPos.x + r, u->pos.y, z});
    }
    mgr_.Record("world raid wall on t=" + std::to_string(mgr_.PlayTotalTime));
}

void FreeBattleWorldRaidManager::BigWallOff() {
    if (!wallUp) return;
    wallUp = false;
    // Makes the pending timer stale when the wall is hidden before its time.
    ++wallSerial;
    // The dead are released too, so no unit keeps a forced-move flag from this wall.
    for (CBody* u : mgr_.FCharMgr.MyTeamCharacterList) {
        u->TargetReset();
        u->ResetMove();
        u->ClearInputOrderAll(true);
        u->IsForceMove = false;
        u->IsForceMoveEnd = true;
        if (u->follower) u->follower->StopWayPoint(*u);
    }
    // Down by its time or hidden: the shelter it gave ends with it.
    mgr_.FSkillMgr.BigWallExit();
    mgr_.Record("world raid wall off t=" + std::to_string(mgr_.PlayTotalTime));
}

void FreeBattleWorldRaidManager::BigWallDestory() {
    // Broken once: its destruction plays once, and its timer still takes it down.
    if (!wallUp || wallDestroyed) return;
    // wallUp stays set: the units' release and BigWallExit still come through BigWallOff. This
    // flag also makes EffectHit ignore further flights.
    wallDestroyed = true;
    ++wallDestroyPlays;
    ++WallsBroken();
    mgr_.Record("world raid wall destroyed t=" + std::to_string(mgr_.PlayTotalTime));
}

// The zone lies on the low-x side, edges included: a wall at x 0 with depth 5 covers x from -5 to
// 0, over the wall's whole length. Height is not looked at.
bool FreeBattleWorldRaidManager::InWallTrigger(const CBody& u) const {
    const RtWorldRaidSetup& w = mgr_.descriptor.worldRaid;
    return u.pos.x <= w.wallPos.x && u.pos.x >= w.wallPos.x - w.wallTriggerDepth &&
           std::fabs(u.pos.z - w.wallPos.z) <= w.wallSizeZ / 2;
}

// Compares each unit with the list of those inside, so BigWallEnter is called once per entry and
// not once per step. A unit that leaves and returns enters again; a dead one counts as outside.
void FreeBattleWorldRaidManager::StepWallTrigger() {
    if (!wallUp) {
        // Forgetting the units lets the next wall count them as entering afresh.
        inWallTrigger.clear();
        return;
    }
    for (CBody* u : mgr_.FCharMgr.MyTeamCharacterList) {
        auto it = std::find(inWallTrigger.begin(), inWallTrigger.end(), u);
        const bool inside = !u->IsDie() && InWallTrigger(*u);
        if (inside && it == inWallTrigger.end()) {
            inWallTrigger.push_back(u);
            ++WallEntries();
            mgr_.FSkillMgr.BigWallEnter(u);
        } else if (!inside && it != inWallTrigger.end()) {
            // Leaving only updates the list; the skill manager is not told here.
            inWallTrigger.erase(it);
        }
    }
}

// The count is static, so it runs on across battles, and the reference lets a caller reset it.
int32_t& FreeBattleWorldRaidManager::WallEntries() {
    static int32_t entries = 0;
    return entries;
}

int32_t& FreeBattleWorldRaidManager::WallsBroken() {
    static int32_t broken = 0;
    return broken;
}

void FreeBattleWorldRaidManager::EffectHit(const Vec3& from, const Vec3& to, const std::string& by) {
    if (!wallUp || wallDestroyed) return;
    const RtWorldRaidSetup& w = mgr_.descriptor.worldRaid;
    // The wall stands across the field at its x: a flight from one side to the other passes it
    // where it crosses that x, and hits it when that point lies within the wall's length.
    const float a = from.x - w.wallPos.x, b = to.x - w.wallPos.x;
    // A start or end exactly at the wall's x counts as the high side. Passing this test means a
    // and b differ, so the division below can't be by zero.
    if ((a < 0) == (b < 0) || a == b) return;
    // The share of the flight at which it meets the wall. From x -4 to 6 with the wall at 0, t is
    // 0.4; if z goes from 0 to 5, it crosses at z 2, a hit when the half length is 3.
    const float t = a / (a - b);
    const float z = from.z + (to.z - from.z) * t;
    if (std::fabs(z - w.wallPos.z) > w.wallSizeZ / 2) return;
    if (!by.empty()) mgr_.Log("FreeBattle : the world raid wall is broken by " + by);
    BigWallDestory();
}

void FreeBattleWorldRaidManager::CannonCreate(float time) {
    cannonUp = true;
    // A second cannon makes the first one's timer stale: with a time of 5, cannons at 0 and 3 go
    // down at 8, not 5.
    const int32_t serial = ++cannonSerial;
    mgr_.scheduler.Schedule("CannonOff", time, [this, serial] {
        if (serial == cannonSerial) CannonOff();
    }, this);
}

void FreeBattleWorldRaidManager::CannonOn(int32_t abStateGroupId) {
    // The cannon goes up before the group is looked up, so it stands for its time even when the
    // group is missing.
    CannonCreate(mgr_.descriptor.worldRaid.cannonTime);
    for (CBody* boss : mgr_.FCharMgr.OtherTeamCharacterList) {
        if (!boss->info->IsWorldBoss || boss->IsDie()) continue;
        auto group = mgr_.content.Group(abStateGroupId, 1, 1);
        if (!group || !group->Data() || group->Data()->empty()) {
            mgr_.Log("CannonOn : no ability-state group " + std::to_string(abStateGroupId));
            return;
        }
        mgr_.FSkillMgr.UseSkillGroup(mgr_.FSkillMgr.MakeRequest(group, 1, boss, nullptr));
    }
    mgr_.Record("world raid cannon " + std::to_string(abStateGroupId));
}

void FreeBattleWorldRaidManager::CannonOff() {
    cannonUp = false;
}

void FreeBattleManager::SkipWorldRaidStart() {
    // A second press before the start gets past this test: the intro step then does nothing, but
    // the countdown begins again.
    if (descriptor.mode != ::GameMode::WorldRaid || IsGameStart) return;
    FWorldMgr.SkipRaidCutScene();
    // The start comes 3 s after the press, whatever was left of the intro.
    scheduler.Cancel("BattleStart", this);
    scheduler.Schedule("BattleStart", kWorldRaidIntroSkipped, [this] { BattleStart(); }, this);
}

void CBody::ForceMoveOrder(const Vec3& to) {
    // The wall sends the unit at once: what it was about to do is dropped. Its target stays, so
    // it faces it again on arrival.
    orders.clear();
    // Lets a refusal of this new order be recorded once.
    forceRefusedLogged = false;
    forceMoveTo = to;
    RtOrder o{OrderType::ForceGo};
    o.vector = to;
    orders.push_back(std::move(o));
}

// Starts the queued forced move. A held unit stands still instead; otherwise it walks by its
// waypoint follower if it has one, or straight to the point.
void CBody::FireForceGo(const RtOrder& o) {
    IsForceMove = true;
    IsForceMoveEnd = false;
    forceMoveOrder = o;
    // Arrival data of an earlier forced move must not carry over to this one.
    forceMoveArrivalOrder.reset();
    forceArrived = false;
    if (o.vector) forceMoveTo = *o.vector;
    if (buff.IsCantMove()) {
        // A held unit stays where it is, with the forced move still in force, and stands held,
        // re-aiming at the nearest opponent; a walk it was on ends here.
        if (!forceRefusedLogged)
            mgr.Record("forced move refused " + std::to_string(OriginID()) + ": the unit cannot move");
        forceRefusedLogged = true;
        StopMove();
        // A unit already standing held doesn't start that stand again if the order fires
        // repeatedly.
        if (state != CharState::CantMoveStand) CantMoveStandOrder();
        if (CharAnimEvent* e = AnimEvent())
            e->DebuffCantMoveOrder();
        else
            DebuffCantMoveOrder();
        return;
    }
    // Tested before the state changes below, so a unit already walking doesn't restart its clip.
    if (state != CharState::Move) Animate("go");
    OnEvent(EventKind::Go, this);
    state = CharState::Move;
    if (follower) {
        moving = true;
        // The follower leads from here, so points of an older path are dropped.
        path.clear();
        follower->StartWayPoint(*this);
        return;
    }
    SetMoveTargetPoint(forceMoveTo);
}

void CBody::SetMoveTargetPoint(const Vec3& point) {
    if (IsDie()) return;
    // Two points make a straight line; no route around obstacles is searched here.
    path = {pos, point};
    moving = true;
}

void CBody::ForceMoveArrivalOrder() {
    // Joins the queue without clearing it, unlike ForceMoveOrder.
    orders.push_back(RtOrder{OrderType::ForceGoArrival});
}

void CBody::ForceMoveEndOrder() {
    orders.push_back(RtOrder{OrderType::ForceGoEnd});
}

// ---- the world boss's bars and gauge ----------------------------------------------------------

void CBodyStat::InitWorldBoss() {
    if (!body_ || !body_->info->IsWorldBoss || body_->mgr.descriptor.mode != ::GameMode::WorldRaid) return;
    const RtWorldRaidSetup& w = body_->mgr.descriptor.worldRaid;
    CurrentGroggyGauge = 0;
    IsGroggy = false;
    if (w.barHp <= 0) {
        // Without a bar size the boss shows one bar and no gauge (HP modulo 0 has no answer).
        body_->mgr.Log("CBodyStat : the world boss has no bar size; one bar and no groggy gauge");
        // At least 1, so the bar size can't be zero as a divisor.
        BossHPValue = std::max<int64_t>(startStat.HP, 1);
        BossHPStepValue = startStat.HP;
        // A gauge of 0 turns groggy off: the fill methods return on it.
        GroggyGauge = 0;
        return;
    }
    BossHPValue = w.barHp;
    const int64_t rest = startStat.HP % w.barHp;
    // The rest is the HP in the first bar. HP 2500 with bars of 1000 starts at 500; HP 2000 leaves
    // 0, which means a full bar of 1000 and not an empty one.
    BossHPStepValue = rest == 0 ? w.barHp : rest;
    GroggyGauge = w.groggyGauge;
    GroggyCondition = w.groggyCondition;
}

// The boss's condition decides which hits fill the gauge and by how much. Conditions 4 and 5 fall
// through to the default here, as SetGroggyByBuff serves them.
void CBodyStat::SetGroggyByDamage(int64_t value, const CBody* attacker, bool normalAttack) {
    if (!body_ || !body_->info->IsWorldBoss || GroggyGauge <= 0) return;
    const auto nature = [&]() -> std::optional<std::pair<int32_t, int32_t>> {
        if (!attacker) return std::nullopt;
        return body_->mgr.content.UnitNature(attacker->info->UnitID);
    };
    switch (GroggyCondition) {
        case 1:
        case 2:
            if (auto n = nature(); n && n->first == GroggyCondition) SetWorldBossGroggyGauge(value, attacker);
            return;
        case 3:
            // A normal attack gives a flat 100, whatever its damage.
            if (normalAttack) SetWorldBossGroggyGauge(100, attacker);
            return;
        case 6:
            if (attacker && attacker->info->IsMale) SetWorldBossGroggyGauge(value, attacker);
            return;
        case 7:
            if (attacker && !attacker->info->IsMale) SetWorldBossGroggyGauge(value, attacker);
            return;
        case 8:
            SetWorldBossGroggyGauge(value, attacker);
            return;
        case 9:
        case 10:
            // Conditions 9 and 10 stand for 1 and 2 in the second nature value; conditions 1 and 2
            // above test the first.
            if (auto n = nature(); n && n->second == GroggyCondition - 8) SetWorldBossGroggyGauge(value, attacker);
            return;
        default:
            return;
    }
}

void CBodyStat::SetGroggyByBuff(int32_t buffKind, const CBody* unit, int32_t value) {
    if ((GroggyCondition == 5 && buffKind == 0) || (GroggyCondition == 4 && buffKind == 1))
        SetWorldBossGroggyGauge(value, unit);
}

void CBodyStat::SetWorldBossGroggyGauge(int64_t value, const CBody* attacker) {
    // While the boss is groggy nothing is added; filling resumes once SetWorldBossGroggyReduce has
    // emptied the gauge.
    if (!body_ || GroggyGauge <= 0 || IsGroggy) return;
    FreeBattleManager& m = body_->mgr;
    m.hud.SetGroggyValue(false, 0);
    m.hud.SetWorldBossGroggyActive(false);
    if (attacker) {
        if (auto s = const_cast<CBody*>(attacker)->buff.GetAbState(61)) {
            // The state's own value (grown with its level), not its stat row's.
            const float stat = s->Data().statValue;
            // With a gauge of 2000, a stat of 50 and a value of 200: type 63 adds 50% of the gauge
            // (1200), 62 adds 50 (250), 61 raises the value by 50% (300). Fractions are cut off.
            switch (static_cast<int32_t>(s->Data().statType)) {
                case 63:
                    value += static_cast<int64_t>(stat * static_cast<float>(GroggyGauge) * 0.01f);
                    break;
                case 62:
                    value += static_cast<int64_t>(stat);
                    break;
                case 61:
                    value = static_cast<int64_t>((stat * 0.01f + 1.0f) * static_cast<float>(value));
                    break;
                default:
                    break;
            }
        }
    }
    const int32_t before = CurrentGroggyGauge;
    // The size of the value counts, not its sign, and the sum is 64-bit so a huge hit can't wrap.
    // 900 plus -200 makes 1100, which a gauge of 1000 caps at 1000 and turns groggy.
    const int64_t filled = static_cast<int64_t>(CurrentGroggyGauge) + std::llabs(value);
    if (filled < GroggyGauge) {
        CurrentGroggyGauge = static_cast<int32_t>(filled);
        m.hud.SetWorldBossGroggyGauge(before, CurrentGroggyGauge, GroggyGauge, 0.5f);
        return;
    }
    CurrentGroggyGauge = GroggyGauge;
    IsGroggy = true;
    m.hud.SetWorldBossGroggyGauge(before, CurrentGroggyGauge, GroggyGauge, 0.5f);
    m.Record("world boss groggy t=" + std::to_string(m.PlayTotalTime));
    // The pattern's groggy phase holds the boss with its state; the state's removal drains the
    // gauge.
    body_->pattern.SetGroggy(true);
}

void CBodyStat::SetWorldBossGroggyReduce(int32_t value, float time) {
    if (!body_ || !IsGroggy) return;
    const int32_t before = CurrentGroggyGauge;
    // Drains by size and stops at 0: a full 1000 reduced by 300 at a time goes 700, 400, 100, 0.
    CurrentGroggyGauge = std::max(0, CurrentGroggyGauge - std::abs(value));
    body_->mgr.hud.SetWorldBossGroggyGauge(before, CurrentGroggyGauge, GroggyGauge, time);
    if (CurrentGroggyGauge == 0) {
        // Cleared together with the pattern's groggy phase, so the gauge can fill again from 0.
        IsGroggy = false;
        body_->mgr.hud.SetWorldBossGroggyActive(false);
        body_->pattern.SetGroggy(false);
    }
}

}  // namespace FreeBattle
