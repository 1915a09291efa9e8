// One fighter of the real-time battle: target choice, the stand / walk / attack decision, the
// attack cycle between its clip's hit and end events (with the 1.5 s watchdogs for clips that
// have none), the order queue, the walk over the map's mesh, hit resolution and death.
#include <algorithm>
#include <limits>
#include <climits>
#include <cmath>

#include "battle/realtime/frame/RtBattle.h"
#include "battle/realtime/unit/CBodyObject.h"
#include "data/SkillCommonData.h"
#include "diagnostics/Debug.h"
#include "battle/realtime/unit/CharAnimEvent.h"

namespace FreeBattle {

namespace {
// Seconds an attack waits for its clip's hit before CheckAttackState raises it. The end has a
// limit of its own, counted from the hit.
constexpr float kAttackHitCheck = 1.5f;
constexpr float kAttackEndCheck = 1.5f;
// How long a unit may stay in Stand or Group before it decides again what to do.
constexpr float kUnitCheck = 1.5f;
// Ground distance around a unit: within it a walking unit looks for a target again from time to
// time, and beyond it an attacking unit lets its target go.
constexpr float kKeepTargetDistance = 20.0f;

// Cuts towards zero, so -3.9 gives -3, and clamps first because casting a double outside the int
// range is undefined in C++.
int32_t TruncToInt(double v) {
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int32_t>(v);
}
}  // namespace

const char* CharStateName(CharState s) {
    // Indexed by the enum's number, so the names must stand in the order of CharState; a new state
    // needs its name at the same place. A number past the table reads "Max".
    static const char* const names[] = {"None",   "Stand", "Move",  "Hit",     "HitBack",  "HitBackEnd",
                                        "Stun",   "StunEnd", "Attack", "Skill", "Group",    "Die",
                                        "Victory", "CustomGo", "CantMoveStand"};
    const auto i = static_cast<size_t>(s);
    return i < sizeof(names) / sizeof(names[0]) ? names[i] : "Max";
}

const char* OrderTypeName(OrderType t) {
    // The same rule holds here for OrderType.
    static const char* const names[] = {"Stand",  "Go",     "Attack",   "CantMoveStand", "Skill",
                                        "SkillGroup", "Stun", "StunEnd", "HitBack", "CustomGo",
                                        "ForceGoArrival", "ForceGo", "ForceGoEnd", "None", "Hit",
                                        "Dead", "Victory", "Lose"};
    const auto i = static_cast<size_t>(t);
    return i < sizeof(names) / sizeof(names[0]) ? names[i] : "Max";
}

int64_t TotalData::TakenDamage() const {
    int64_t sum = 0;
    for (int32_t v : takenDamages) sum += v;
    return sum;
}

// Summed in 64 bits and clamped to the int range, while TakenDamage returns its full sum.
int32_t TotalData::TakenHeal() const {
    int64_t sum = 0;
    for (int32_t v : takenHeals) sum += v;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// ---- stats --------------------------------------------------------------------------------------

void CBodyStat::Initialize(CBody* body, qoDB::FreeBattle_UnitStat* stat) {
    // current_ points to the live row, startStat is a copy of it. Later computations start from
    // the copy, so changes to the live row do not pile up in it.
    body_ = body;
    current_ = stat;
    if (stat) startStat = *stat;
}

// Speed 1.0 with a raise of 0.2 and addAttackSpeed 0.5 gives 1.8; results stay between 0.5 and 2.
float CBodyStat::AttackSpeed() const {
    if (!current_) return 0;
    return std::clamp((current_->AttackSpeed + current_->AttackSpeedUp) * (1 + addAttackSpeed), 0.5f, 2.0f);
}

float CBodyStat::StartAttackSpeed() const {
    return current_ ? startStat.AttackSpeed + current_->AttackSpeedUp : 0;
}

// Faster attacks shorten the pause: 1.2 s at addAttackSpeed 0.5 becomes 0.8 s. A factor of 0 or
// less leaves the pause undivided.
float CBodyStat::AttackDelaySpeed() const {
    if (!current_) return 0;
    const float k = 1 + addAttackSpeed;
    return std::max(0.0f, k > 0 ? current_->AttackDelaySpeed / k : current_->AttackDelaySpeed);
}

// Evasion 0.3 against penetration 0.1 evades on a roll up to 0.2. The roll comes last in the
// condition, so no random number is drawn without a chance; an extra draw would shift the rolls
// that follow.
bool CBodyStat::IsEvasion(float penetration) const {
    const float evasion = Evasion();
    return body_ && evasion != 0 && evasion > penetration && body_->mgr.rng.Range(0.0f, 1.0f) <= evasion - penetration;
}

// A base rate of 0 never crits and draws no number, whatever CriticalRateUp holds.
bool CBodyStat::IsCritical() const {
    return body_ && current_ && current_->CritialRate != 0 &&
           body_->mgr.rng.Range(0.0f, 1.0f) <= current_->CritialRate + current_->CriticalRateUp;
}

float CBodyStat::GetCriticalDamage(float damage) const {
    if (!current_) return 0;
    return std::max((current_->CriticalDamage + current_->CriticalDamageUp) * damage, 0.0f);
}

// Damage comes in negative and healing positive, and the result keeps that side of zero. A hit of
// -100 with state 300 at 20, state 26 and HitDamageDown 0.25 goes to -120, -60 and then -45. Since
// each step truncates, their order can change the result.
int32_t CBodyStat::GetDamage(int32_t damage, bool isHeal, bool sampleGroupActive) {
    CBodyBuff* states = body_ ? &body_->buff : nullptr;
    // The Value of the stat row of the unit's (last) state with the add-option.
    const auto stateValue = [&](int32_t addOption) -> std::optional<float> {
        if (!states) return std::nullopt;
        auto s = states->GetAbState(addOption);
        if (!s) return std::nullopt;
        return body_->mgr.content.SkillStatValue(s->Data().data.StatID).value_or(0.0f);
    };
    if (isHeal) {
        // The healing cut comes before the raise: 200 with state 112 at 50 and RecoveryUp 0.25
        // gives 100, then 125.
        if (auto cure = stateValue(112)) damage = TruncToInt((1.0 - *cure * 0.01) * damage);
        const float up = current_ ? current_->RecoveryUp : 0;
        return std::max(0, TruncToInt((1.0 + up) * damage));
    }
    if (states) {
        // State 24 spends one count to cancel the hit, but the code goes on: the hit still removes
        // state 30 and can still use up a count of 117.
        if (states->ContainsAbState(24)) {
            states->ReduceAbStateCount(24, 1);
            damage = 0;
        }
        if (states->ContainsAbState(30)) states->RemoveAbstateByAddOption(30);
        if (auto up = stateValue(300)) damage = TruncToInt((1.0 + *up * 0.01) * damage);
        // Hits from a sample group pass by the halving states and spend no count of 117.
        if (!sampleGroupActive && states->CountReduceDamagaState() > 0) {
            // A fixed order, whatever order the states came in: the defence positions halve first,
            // freeze takes its 0.7 of what is left, each step truncated in float as the server does.
            if (states->ContainsAbState(26)) damage = TruncToInt(static_cast<float>(damage) * 0.5f);
            if (states->ContainsAbState(117)) {
                states->ReduceAbStateCount(117, 1);
                damage = TruncToInt(static_cast<float>(damage) * 0.5f);
            }
            if (states->ContainsAbState(27)) damage = TruncToInt(static_cast<float>(damage) * 0.7f);
        }
    }
    const float down = current_ ? current_->HitDamageDown : 0;
    damage = TruncToInt((1.0 - down) * damage);
    // A HitDamageDown above 1 ends at 0 and cannot turn a hit into healing.
    return std::min(damage, 0);
}

// Starts from startStat on each call, so calling it again does not compound. States apply in list
// order and a percentage covers what was added before it: from 100, +20 then 50% gives 180, the
// other way round 170.
void CBodyStat::SetAP() {
    if (!current_ || !body_) return;
    int64_t ap = startStat.AP;
    for (const auto& s : body_->buff.GetAddAPAbStates()) {
        const int32_t t = static_cast<int32_t>(s->Data().statType);
        const int32_t v = s->Value();
        if (t == 2)
            ap = TruncToInt((static_cast<float>(v) / 100.0f + 1.0f) * static_cast<float>(ap));
        else
            ap += v;
    }
    current_->AP = static_cast<int32_t>(std::clamp<int64_t>(ap, 0, INT32_MAX));
}

// Takes a signed change and returns the part that applied. Only healing is cut: at 90 of 100 HP,
// +30 returns 10, while damage beyond the remaining HP is returned whole.
int64_t CBodyStat::SetHP(int64_t change) {
    if (!current_ || !body_) return 0;
    FreeBattleManager& m = body_->mgr;
    const int64_t before = current_->HP;
    int64_t applied = change;
    const bool raidBoss = (m.descriptor.mode == ::GameMode::GuildRaid && body_->info->IsGuildBoss) ||
                          (m.descriptor.mode == ::GameMode::WorldRaid && body_->info->IsWorldBoss);
    // Counted before the HP is clamped, so damage beyond the boss's last HP still enters the raid
    // total.
    if (raidBoss && change < 0) m.SetRaidTotalDamage(-change);
    if (m.descriptor.mode == ::GameMode::GuildRaid && body_->info->IsGuildBoss) {
        // The guild boss's HP never changes: its damage counts in the raid total only.
        m.hud.SetGuildBossHp(change, m.RaidTotalDamage);
        // It climbs its passive steps as the damage passes them (several at once); the first
        // step's own raises are never applied.
        const auto& steps = m.descriptor.guildPassiveSteps;
        bool climbed = false;
        // With limits 100 and 300 on the first two of at least three steps, a total of 350 climbs
        // from index 0 to 2 in one call. The last step has nothing above it and ends the loop.
        while (bossStatIndex + 1 < static_cast<int32_t>(steps.size()) &&
               m.RaidTotalDamage > steps[static_cast<size_t>(bossStatIndex)].accDamage) {
            ++bossStatIndex;
            GuildRaidAddAP(steps[static_cast<size_t>(bossStatIndex)].apUp);
            GuildRaidAddHP(steps[static_cast<size_t>(bossStatIndex)].hpUp);
            climbed = true;
        }
        if (climbed) {
            m.Record("guild boss step " + std::to_string(steps[static_cast<size_t>(bossStatIndex)].seq) +
                     " t=" + std::to_string(m.PlayTotalTime));
            m.hud.SetGuildBossPassive(steps[static_cast<size_t>(bossStatIndex)].seq);
        }
    } else {
        const int64_t start = startStat.HP;
        // The ceiling is startStat.HP, not the live row's MaxHP.
        int64_t hp = before + change;
        if (hp > start) applied = start - before;
        current_->HP = std::clamp<int64_t>(hp, 0, std::max<int64_t>(start, 0));
        m.hud.SetHp(body_->OriginID(), body_->IsMyTeam, before, current_->HP, start);
        if (raidBoss && BossHPValue > 0) {
            // The stacked bars: a damage past the current bar's rest switches to the bar below.
            const int64_t oldStep = BossHPStepValue;
            // Moves by the HP really lost. With bars of 1000, going from 2300 to 1900 HP takes the
            // bar from 300 to -100, so it becomes 1900 % 1000 = 900 and the display switches bars.
            BossHPStepValue += current_->HP - before;
            bool isSwitch = false;
            if (BossHPStepValue < 0) {
                BossHPStepValue = current_->HP % BossHPValue;
                isSwitch = true;
            }
            m.hud.SetWorldBossHp(oldStep, BossHPStepValue, BossHPValue, current_->HP, start, isSwitch);
        }
    }
    // Last, so the displays have the new HP before the death is handled.
    body_->CheckAndDoDieProc();
    return applied;
}

void CBodyStat::GuildRaidAddAP(int32_t amount) {
    if (!body_ || !body_->info->IsGuildBoss || body_->mgr.descriptor.mode != ::GameMode::GuildRaid) return;
    // Raises the start value and recomputes, so percentage states cover the raise as well.
    startStat.AP = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(startStat.AP) + amount, 0, INT32_MAX));
    SetAP();
}

void CBodyStat::GuildRaidAddHP(int32_t amount) {
    if (!body_ || !current_ || !body_->info->IsGuildBoss || body_->mgr.descriptor.mode != ::GameMode::GuildRaid) return;
    // Written directly: this runs inside SetHP, and going through it again would report the raise
    // as a change of the boss's HP.
    current_->HP += amount;
    current_->MaxHP += amount;
}

// ---- the unit -----------------------------------------------------------------------------------

engine::Transform* NodeOf(const CBody* unit) {
    return unit && unit->model ? unit->model->Node() : nullptr;
}

// Climbs from any node of a model to the object that carries the unit's link, so a child part
// finds its unit too. Null when no parent has one.
CBody* UnitOf(engine::Transform* node) {
    for (engine::Transform* t = node; t; t = t->parent())
        if (auto* link = t->gameObject()->GetComponent<CBodyObject>()) return link->body;
    return nullptr;
}

CBody::CBody(FreeBattleManager& m, std::shared_ptr<qoDB::FreeBattle_UnitInfo> i) : mgr(m), info(std::move(i)) {}

// Sets the unit up in dependent order: the model first, since a unit without one is refused, then
// stats and states, then the first clip and the skills. On false the unit is only partly set up
// and must not be stepped.
bool CBody::Initialize() {
    name = info->ModelPath + "_Asset (Team" + std::to_string(info->TeamIndex) + ")";
    // The world raid's agents are sized before the object is made: its capsule takes their radius.
    if (mgr.descriptor.mode == ::GameMode::WorldRaid) agentRadius = info->IsWorldBoss ? 2.5f : 0.15f;
    if (mgr.makeUnitModel) model = mgr.makeUnitModel(*this);
    // With a model factory the made model decides; without one, as in a run without a scene, it is
    // enough that the content knows the model.
    if (mgr.makeUnitModel ? !model : !mgr.content.HasModel(info->ModelPath)) {
        mgr.Log("CBody Initialize : no model " + info->ModelPath);
        return false;
    }
    IsMyTeam = info->MyTeam;
    stat.Initialize(this, &info->Stat);
    stat.InitWorldBoss();
    buff.Initialize(this);
    // A configured delay of 0 is valid; only a negative one falls back to 0.3 s.
    postDelay = mgr.config.attackDelay >= 0 ? mgr.config.attackDelay : 0.3f;
    SetTeamRotation(IsMyTeam);
    Animate("idle");
    skill.Initialize(this);
    if (IsBoss()) pattern.Initialize(this, mgr.descriptor.bossPatterns);
    if (mgr.descriptor.mode == ::GameMode::WorldRaid && !IsBoss() && !mgr.descriptor.worldRaid.wayPaths.empty()) {
        follower = std::make_unique<RtWaypointFollower>();
        if (mgr.config.waypointSpeedTimes <= 0)
            mgr.Log("CBody : no waypoint speed factor; the paths are walked at the unit's speed");
        // If the paths cannot be taken the follower is dropped; code that tests for it then uses
        // the straight forced walk.
        if (!follower->InitWayPoint(mgr.descriptor.worldRaid.wayPaths, mgr.config.waypointSpeedTimes)) follower.reset();
    }
    return true;
}

// Own slots centred on (0,0,-5) and the others on (0,0,5) give the facing (0,0,1). If a side has
// no slots, or both centres coincide, the facing is +z for the own team and -z for the other.
void CBody::SetTeamRotation(bool isMyTeam) {
    // Into the field: from the own side's start slots towards the other side's, on the ground.
    // A unit that never takes a target (a raid boss) keeps this facing.
    const auto centre = [](const std::vector<Vec3>& slots) {
        Vec3 c{0, 0, 0};
        for (const Vec3& v : slots) c = c + v;
        return slots.empty() ? c : c * (1.0f / static_cast<float>(slots.size()));
    };
    const auto& own = isMyTeam ? mgr.descriptor.myPos : mgr.descriptor.enemyPos;
    const auto& other = isMyTeam ? mgr.descriptor.enemyPos : mgr.descriptor.myPos;
    Vec3 d = centre(other) - centre(own);
    d.y = 0;
    const float len = Length(d);
    if (own.empty() || other.empty() || len <= 0) {
        look = isMyTeam ? Vec3{0, 0, 1} : Vec3{0, 0, -1};
        return;
    }
    look = d * (1 / len);
}

// One frame in fixed order: target, orders, states, skills, pattern, movement, watchdogs, clip.
// States, skills and orders can kill the unit or end its battle, so the checks between them keep a
// dead or winning unit from going on.
void CBody::UpdateAsset(float dt) {
    if (IsDie() || !active) return;
    if (!IsBoss() && !IsForceMove) SetCharTarget(dt);
    // Once the battle has ended the queue stands still: nothing is added, accrued or fired.
    if (!mgr.FCharMgr.IsGameEnd()) RunOrderPass(dt);
    if (IsDie() || state == CharState::Victory) return;
    buff.UpdateState(dt);
    if (IsDie()) return;
    skill.UpdateState(dt);
    if (IsBoss()) pattern.UpdateState(dt);
    if (IsDie() || state == CharState::Victory) return;
    StepSlide(dt);
    StepMove(dt);
    CheckAttackState(dt);
    CheckStandState(dt);
    // A unit held in place re-aims at the nearest opponent every frame.
    if (state == CharState::CantMoveStand && !IsDie()) {
        // A model's event receiver gets the call if there is one, otherwise the unit acts itself.
        // The same choice recurs wherever AnimEvent is asked.
        if (CharAnimEvent* e = AnimEvent())
            e->DebuffCantMoveOrder();
        else
            DebuffCantMoveOrder();
    }
    StepClip(dt);
}

// Orders queued while others run wait for the next pass, because the due ones are taken out of the
// queue before the first is run.
void CBody::RunOrderPass(float dt) {
    // Forced-move upkeep: while the forced move lasts, the pass after any other order fired
    // fires the forced order again (a stun holds it until the stun ends).
    if (IsForceMove && state != CharState::Stun) {
        const OrderType last = currentFOrder ? currentFOrder->type : OrderType::None;
        if (IsForceMoveEnd) {
            if (forceMoveArrivalOrder) {
                const auto& spot = forceMoveArrivalOrder->vector;
                const bool standsThere = spot && spot->x == pos.x && spot->y == pos.y && spot->z == pos.z;
                // An arrival order that fired last and whose spot the unit still stands on is not
                // queued again; otherwise its dazed clip would restart every frame.
                if (!(last == OrderType::ForceGoArrival && (!spot || standsThere))) orders.push_back(*forceMoveArrivalOrder);
            }
        } else if (forceMoveOrder && last != OrderType::ForceGo) {
            orders.push_back(*forceMoveOrder);
        }
    }
    // Every order whose delay has passed runs, in queue order. A delayed order accrues the
    // frame times of the passes it waits through and is due once they reach its delay.
    std::vector<RtOrder> due;
    for (auto it = orders.begin(); it != orders.end();) {
        bool isDue = it->delay <= 0;
        if (!isDue) {
            // The frame time counts before the test: with 0.25 s frames a delay of 0.5 runs on the
            // second pass.
            it->accrue += dt;
            isDue = it->accrue >= it->delay;
        }
        if (isDue) {
            due.push_back(*it);
            it = orders.erase(it);
        } else {
            ++it;
        }
    }
    for (const RtOrder& o : due) {
        // An earlier order may have ended the unit or the battle. The due orders left have already
        // been erased from the queue, so they are dropped.
        if (IsDie() || state == CharState::Victory || mgr.FCharMgr.IsGameEnd()) break;
        currentFOrder = o;
        RunOrder(o);
    }
}

// Both flags together choose the side: the first argument is false for an uncharmed unit of the
// own team and true once it is charmed. If nobody is found the old target stays.
void CBody::FindNewTarget(bool autoMove) {
    // A charmed unit looks among its own side.
    CBody* found = mgr.FCharMgr.FindUnit(!IsMyTeam != buff.IsCharm(), this);
    if (!found) {
        mgr.Log("Not Found NewTarget");
        return;
    }
    // A new target starts the three attack clips from the first again.
    NextAttackClipIndex = 0;
    AttackTarget = found;
    if (autoMove) MoveOrder();
}

void CBody::TargetReset() {
    AttackTarget = nullptr;
    NextAttackClipIndex = 0;
}

// Turns the unit to its target on the ground and decides whether to keep it. Within range, a unit
// that has walked for more than a second asks for a target again; out of range, only an attacking
// unit gives its target up.
void CBody::SetCharTarget(float dt) {
    if (AttackTarget) {
        const Vec3 d = AttackTarget->pos - pos;
        // On the target's very spot the facing stays, as the division below would be by zero.
        if (d.x != 0 || d.z != 0) {
            const float len = std::sqrt(d.x * d.x + d.z * d.z);
            look = {d.x / len, 0, d.z / len};
        }
        if (IsPlaneSqrDistance(AttackTarget->pos, kKeepTargetDistance)) {
            if (state == CharState::Move) {
                deltaAttackTargetTime += dt;
                if (deltaAttackTargetTime > 1.0f) {
                    deltaAttackTargetTime = 0;
                    FindNewTarget(true);
                }
            } else {
                deltaAttackTargetTime = 0;
            }
        } else if (state == CharState::Attack) {
            TargetReset();
        }
    } else if (state != CharState::HitBack && state != CharState::Stun) {
        // A unit knocked back or stunned gets no new target until that state is over.
        FindNewTarget(true);
    }
}

// Compares squares, which avoids a root; a point exactly at the distance counts as inside.
bool CBody::IsPlaneSqrDistance(const Vec3& p, float distance) const {
    return PlaneSqr(pos, p) <= distance * distance;
}

// -1 means there is no walk. UpdateAutoMoveAttack compares it with the stopping distance, so for a
// unit that is not walking the attack range alone decides.
float CBody::GetPathRemainingDistance() const {
    if (!moving || path.size() < 2) return -1;
    float sum = 0;
    for (size_t i = 1; i < path.size(); ++i) sum += Length(path[i] - path[i - 1]);
    return sum;
}

// The common decision after an attack, a skill, a stun or a long stand: stand without a living
// target, attack when in range, otherwise walk. Each choice is queued and takes effect in a later
// order pass.
void CBody::UpdateAutoMoveAttack() {
    if (IsDie() || IsBoss() || IsForceMove) return;
    if (!AttackTarget || AttackTarget->IsDie()) {
        StandOrder();
        return;
    }
    const float d = GetPathRemainingDistance();
    if (d <= stoppingDistance && IsAttackAndSkill()) {
        mgr.Log("UpdateAutoMoveAttack AttackOrder :" + info->ModelPath + "|" + std::to_string(NextAttackClipIndex));
        AttackOrder(stat.AttackDelaySpeed());
        return;
    }
    UpdateAutoMove();
}

void CBody::UpdateAutoMove() {
    if (buff.IsCantMove()) {
        CantMoveStandOrder();
        return;
    }
    MoveOrder();
}

bool CBody::IsAttackAndSkill() const {
    // The target's radius widens the range: range 1.5 against a radius of 2.5 reaches 4 between
    // centres.
    return AttackTarget && IsPlaneSqrDistance(AttackTarget->pos, stat.AttackRange() + AttackTarget->agentRadius);
}

// ---- orders -------------------------------------------------------------------------------------

void CBody::AddRangeAttackUnit(CBody* unit) {
    if (!unit) return;
    // The list holds at most one unit for each info->Pos.
    for (const CBody* listed : RangeUnit)
        if (listed->info->Pos == unit->info->Pos) return;
    RangeUnit.push_back(unit);
}

void CBody::AttackOrder(float delay) {
    // A forced move has no attacks: it is not a refusal and says nothing.
    if (IsForceMove) return;
    if (state == CharState::HitBack || state == CharState::Stun) {
        mgr.Log("AttackOrder Fail!!! " + info->ModelPath + "@@" + CharStateName(state));
        return;
    }
    // The clip index is fixed when the order is queued and runs 0, 1, 2, 0, so orders queued in a
    // row carry different clips.
    orders.push_back(RtOrder{OrderType::Attack, delay, NextAttackClipIndex});
    NextAttackClipIndex = (NextAttackClipIndex + 1) % 3;
}

// Only a stun refuses a move; a unit being knocked back may queue one.
void CBody::MoveOrder() {
    if (state == CharState::Stun) {
        mgr.Log("MoveOrder Fail!!! " + info->ModelPath + "@@" + CharStateName(state));
        return;
    }
    orders.push_back(RtOrder{OrderType::Move, 0, 0});
}

void CBody::StandOrder() {
    orders.push_back(RtOrder{OrderType::Stand, 0, 0});
}

void CBody::CantMoveStandOrder() {
    orders.push_back(RtOrder{OrderType::CantMoveStand, 0, 0});
}

// Turns a fired order into a state, a clip and their side effects. Conditions are tested again
// here, because the target may have died or a state may have begun since the order was queued.
void CBody::RunOrder(const RtOrder& o) {
    switch (o.type) {
        case OrderType::Stand:
        case OrderType::CantMoveStand: {
            // A unit already in that state keeps its pose (a forced move's arrival stands dazed).
            const CharState to = o.type == OrderType::Stand ? CharState::Stand : CharState::CantMoveStand;
            StopMove();
            if (state != to) Animate("idle");
            state = to;
            break;
        }
        case OrderType::Move:
            if (buff.IsCantMove()) {
                if (CharAnimEvent* e = AnimEvent())
                    e->DebuffCantMoveOrder();
                else
                    DebuffCantMoveOrder();
                break;
            }
            if (!AttackTarget || AttackTarget->IsDie()) {
                if (state != CharState::Stand) StandOrder();
                break;
            }
            moving = true;
            path = mgr.descriptor.mesh.Path(pos, AttackTarget->pos);
            // The clip starts only on entering the state, so a repeated move order renews the path
            // without restarting the walk. The Go event is raised for each order all the same.
            if (state != CharState::Move) Animate("go");
            OnEvent(EventKind::Go, this);
            state = CharState::Move;
            break;
        case OrderType::Skill:
            RangeUnit.clear();
            state = CharState::Skill;
            mgr.FSkillMgr.UseUnitSkill(o.user, o.skill, o.target);
            break;
        case OrderType::SkillGroup:
            RangeUnit.clear();
            if (!o.group) {
                Debug::LogError("SkillGroup is null, name : " + name);
                break;
            }
            state = CharState::Group;
            mgr.FSkillMgr.UseSkillGroup(o.group);
            break;
        case OrderType::Stun: {
            // Read before the clip changes, since both branches below overwrite clipKey.
            const bool wasSkill = clipKey.find("skill") != std::string::npos;
            if (o.groggy) {
                Animate("groggy");
            } else {
                // A freeze: the unit stops in its pose.
                StopClip();
                clipKey.clear();
            }
            TargetReset();
            state = CharState::Stun;
            if (CharAnimEvent* e = AnimEvent())
                e->OnStun();
            else
                OnStun();
            sliding = false;
            if (wasSkill) skill.ClearUseSkillGroup();
            break;
        }
        case OrderType::StunEnd:
            state = CharState::StunEnd;
            // A walk on the wall's path that a stun broke starts again at once, from a waypoint
            // chosen anew.
            if (IsForceMove && follower && !IsForceMoveEnd && forceMoveOrder) {
                // A copy, so the order being run does not depend on forceMoveOrder staying set.
                const RtOrder again = *forceMoveOrder;
                currentFOrder = again;
                RunOrder(again);
                break;
            }
            if (CharAnimEvent* e = AnimEvent())
                e->OnStunFinish();
            else
                OnStunFinish();
            break;
        case OrderType::ForceGoArrival:
            forceArrived = true;
            IsForceMove = IsForceMoveEnd = true;
            forceMoveOrder.reset();
            // Kept so that RunOrderPass can bring the unit back to its place after another order
            // has run.
            forceMoveArrivalOrder = o;
            // A walk order still waiting would send the arrived unit off again.
            std::erase_if(orders, [](const RtOrder& p) { return p.type == OrderType::ForceGo; });
            StopMove();
            // Held at the wall: it faces its target at once and stands dazed until released.
            if (AttackTarget) {
                const Vec3 d = AttackTarget->pos - pos;
                if (const float len = Length(d); len > 0) look = d * (1 / len);
            }
            state = CharState::Stand;
            Animate("groggy");
            mgr.Record("waypoint arrival " + std::to_string(OriginID()) + " t=" + std::to_string(mgr.PlayTotalTime));
            break;
        case OrderType::HitBack: {
            TargetReset();
            Animate("damage");
            state = CharState::HitBack;
            SetHitBackTransform(o.vector, o.distance, o.duration);
            break;
        }
        case OrderType::CustomGo:
            if (!o.go) break;
            Animate("go");
            state = CharState::CustomGo;
            SetGoTransform(o.go);
            break;
        case OrderType::Attack: {
            RangeUnit.clear();
            // A unit that cannot attack when the order comes due stands instead, and
            // CheckStandState lets it decide again later.
            if (buff.IsCantAttack()) {
                StandOrder();
                break;
            }
            if (!AttackTarget || AttackTarget->IsDie()) {
                if (state != CharState::Stand) StandOrder();
                break;
            }
            StopMove();
            Animate(o.clipIndex == 1 ? "attack2" : o.clipIndex == 2 ? "attack3" : "attack");
            state = CharState::Attack;
            AttackCheckStart();
            break;
        }
        case OrderType::ForceGo:
            FireForceGo(o);
            break;
        case OrderType::ForceGoEnd:
            // Both stored orders go, so RunOrderPass stops renewing the forced move and the unit
            // chooses targets again.
            IsForceMove = false;
            IsForceMoveEnd = true;
            forceMoveOrder.reset();
            forceMoveArrivalOrder.reset();
            if (follower) {
                StopMove();
                follower->StopWayPoint(*this);
            }
            break;
        default:
            Debug::LogError(std::string("======= Error - CHAR ASSET ORDER UPDATE - OrderType : ") + OrderTypeName(o.type));
            break;
    }
}

// Ends whatever motion the state stands for and lets it finish in its own way. In other states,
// such as Die, only the path and the follower are stopped.
void CBody::ResetMove() {
    switch (state) {
        case CharState::Move:
            if (CharAnimEvent* e = AnimEvent())
                e->MoveFinishOrder();
            else
                MoveFinishOrder();
            break;
        case CharState::CustomGo:
            // The charge ends where it is; the charged unit is not pushed.
            if (GoOrder) GoOrder->MoveEnd = true;
            GoOrder.reset();
            sliding = false;
            StandOrder();
            break;
        case CharState::HitBack:
            EndHitBack();
            break;
        default:
            break;
    }
    StopMove();
}

void CBody::StopMove() {
    moving = false;
    path.clear();
    // The waypoint walk has a stop flag of its own, because clearing the path does not reach it.
    if (follower) follower->wapPointStop = true;
}

// One frame of one of three walks: along waypoints, straight to a forced point, or towards the
// target over the mesh.
void CBody::StepMove(float dt) {
    if (!moving || state != CharState::Move) return;
    if (IsForceMove && follower) {
        follower->Update(*this, dt);
        return;
    }
    if (IsForceMove) {
        // The forced walk goes straight to its point and holds there until released.
        const Vec3 to = forceMoveTo - pos;
        const float remaining = Length(to);
        // Capped at the way that is left, so the unit cannot overshoot: speed 3 over 0.1 s with
        // 0.2 to go moves 0.2.
        const float step = std::min(stat.MoveSpeed() * dt, remaining);
        if (remaining > 0) pos = pos + to * (step / remaining);
        if (Length(forceMoveTo - pos) <= 1e-3f) {
            StopMove();
            state = CharState::Stand;
            Animate("idle");
        }
        return;
    }
    if (!AttackTarget || AttackTarget->IsDie()) {
        StopMove();
        return;
    }
    // The agent re-paths towards its target as the target moves.
    path = mgr.descriptor.mesh.Path(pos, AttackTarget->pos);
    if (path.size() < 2) {
        StopMove();
        return;
    }
    const Vec3 to = path.back() - pos;
    const float remaining = Length(to);
    if (remaining > stoppingDistance && buff.IsCantMove() && !buff.IsCantAttack()) {
        // Held in place on the way: a new target without a step, and the walk ends here.
        if (CharAnimEvent* e = AnimEvent())
            e->DebuffCantMoveOrder();
        else
            DebuffCantMoveOrder();
        StopMove();
        return;
    }
    if (remaining > stoppingDistance) {
        // Stops short by the stopping distance: with 2.0 to go and a stop at 0.5, at most 1.5 is
        // walked.
        const float step = std::min(stat.MoveSpeed() * dt, remaining - stoppingDistance);
        if (remaining > 0) pos = pos + to * (step / remaining);
        path.front() = pos;
    }
    // The small slack absorbs rounding; without it a unit could stay a hair outside and never
    // finish its walk. Moving is ended first, so the finish finds a unit without a path.
    if (Length(path.back() - pos) <= stoppingDistance + 1e-4f) {
        StopMove();
        if (CharAnimEvent* e = AnimEvent())
            e->MoveFinishOrder();
        else
            MoveFinishOrder();
    }
}

// The attack is ordered without delay and without a range test, as the walk has just reached the
// target.
void CBody::MoveFinishOrder() {
    if (AttackTarget && !AttackTarget->IsDie())
        AttackOrder(0);
    else
        StandOrder();
}

void CBody::DebuffCantMoveOrder() {
    // No move order with the new target: the decision on the next line picks between attacking and
    // standing held.
    FindNewTarget(false);
    UpdateAutoMoveAttack();
}

void CBody::OnStun() {
    StopMove();
}

void CBody::OnStunFinish() {
    UpdateAutoMoveAttack();
}

void CBody::EndHitBack() {
    sliding = false;
    // While the state that knocked the unit back still holds, the slide goes over into a dazed
    // stun; otherwise the unit acts again.
    if (buff.IsHitBack()) {
        StunOrder(true);
    } else if (CharAnimEvent* e = AnimEvent()) {
        e->OnHitBackFinish();
    } else {
        OnHitBackFinish();
    }
}

void CBody::OnHitBackFinish() {
    // Must come before the decision, because AttackOrder refuses a unit still in HitBack.
    state = CharState::HitBackEnd;
    UpdateAutoMoveAttack();
}

void CBody::StepSlide(float dt) {
    if (!sliding) return;
    if (state == CharState::HitBack) {
        // Each step goes a share of the remaining way: fast at first, the whole rest from the
        // end of the duration on.
        slideElapsed += slideTime > 0 ? dt / slideTime : 1.0f;
        // With a duration of 1 s and 0.25 s frames the shares are 25%, 50%, 75% and 100% of the
        // rest, leaving 0.75, 0.375, about 0.094 and 0 of the way. A duration of 0 covers it in
        // one step.
        pos = pos + (slideTo - pos) * std::min(1.0f, slideElapsed);
        // Close enough on both ground axes ends the slide, which may be before the duration is
        // over.
        if (std::abs(slideTo.x - pos.x) > 0.01f || std::abs(slideTo.z - pos.z) > 0.01f) return;
        EndHitBack();
        return;
    }
    // Another order took the unit out of its charge, so the slide and the record are dropped.
    if (state != CharState::CustomGo || !GoOrder) {
        sliding = false;
        GoOrder.reset();
        return;
    }
    // The charge runs at the charged unit's current place; reaching it knocks that unit back.
    CBody* target = GoOrder->target && !GoOrder->target->IsDie() ? GoOrder->target : nullptr;
    // If the charged unit is dead or absent, the charge runs on to the point fixed at its start.
    const Vec3 goal = target ? target->pos : slideTo;
    const Vec3 to = goal - pos;
    const float remaining = Length(to);
    const float step = std::min(chargeVelocity * dt, remaining);
    const Vec3 next = remaining > 0 ? pos + to * (step / remaining) : pos;
    // A charge at a unit ends at the stopping distance from it, one at a point only on the point
    // itself.
    if (Length(goal - next) > (target ? stoppingDistance : 0.0f)) {
        pos = next;
        return;
    }
    pos = next;
    // A push over 2 units along the charge's direction for 2 s, queued on the charged unit and run
    // in its own order pass.
    if (target) target->HitBackOrder(2, GoOrder->toVector, 2);
    GoOrder->MoveEnd = true;
    GoOrder.reset();
    sliding = false;
    StandOrder();
}

void CBody::SkillOrder(CBody* user, CBody* target, const std::shared_ptr<RTSkill>& s) {
    // Category 3 skills get through even while the unit is knocked back or stunned.
    if (s->Category() != 3 && (state == CharState::HitBack || state == CharState::Stun)) {
        mgr.Log("SkillOrder Fail!!! " + info->ModelPath + "@@" + CharStateName(state));
        return;
    }
    RtOrder o{OrderType::Skill};
    o.skill = s;
    o.user = user;
    o.target = target;
    orders.push_back(std::move(o));
}

// Queues without a state test. RTAbState::ActiveCycle comes in here, so a state's effects are
// accepted in a stun too.
void CBody::SkillGroupOrder(CBody* target, const RtRequest& group) {
    RtOrder o{OrderType::SkillGroup};
    o.target = target;
    o.group = group;
    orders.push_back(std::move(o));
}

// The tested way in for unit skills, which also counts the use. A group that belongs to no skill
// row is let through.
void CBody::SkillGroupOrderUnit(CBody* target, const RtRequest& group) {
    const int32_t groupId = group && group->GroupData && group->GroupData->data ? group->GroupData->data->GroupID() : 0;
    const auto row = mgr.content.SkillRowByGroup(groupId);
    if (row && row->Category != 3 && (state == CharState::HitBack || state == CharState::Stun)) {
        mgr.Log("SkillGroupOrder Fail!!! " + info->ModelPath + "@@" + CharStateName(state));
        return;
    }
    Total.SkillNum += 1;
    SkillGroupOrder(target, group);
}

void CBody::StunOrder(bool groggy) {
    if (IsDie()) return;
    // Waiting orders are cleared before the new one is added; after it, the clearing would remove
    // the stun as well. Passive group orders stay and run ahead of it.
    ClearInputOrderAll(false);
    RtOrder o{OrderType::Stun};
    o.groggy = groggy;
    orders.push_back(std::move(o));
}

void CBody::StunEndOrder() {
    if (IsDie()) return;
    ClearInputOrderAll(false);
    orders.push_back(RtOrder{OrderType::StunEnd});
}

void CBody::HitBackOrder(float distance, std::optional<Vec3> direction, float duration) {
    if (IsDie()) return;
    ClearInputOrderAll(false);
    RtOrder o{OrderType::HitBack};
    o.distance = distance;
    o.vector = direction;
    o.duration = duration;
    orders.push_back(std::move(o));
}

void CBody::CustomGoModelOrder(const std::shared_ptr<GoOrderInfo>& go) {
    RtOrder o{OrderType::CustomGo};
    o.go = go;
    orders.push_back(std::move(o));
}

void CBody::SetHitBackTransform(std::optional<Vec3> direction, float distance, float duration) {
    StopMove();
    // The direction is taken as given (not normalised); none, or one without ground
    // components, is the unit's forward axis.
    Vec3 dir = direction ? *direction : look;
    // The length of the direction counts: (0,0,2) with distance 3 pushes 6 units.
    if (dir.x == 0 && dir.z == 0) dir = look;
    dir.y = 0;
    slideFrom = pos;
    // The end point is brought onto the mesh; if no point is found there the unit stays where it
    // is.
    slideTo = mgr.descriptor.mesh.SamplePosition(pos + dir * distance, 1000).value_or(pos);
    slideTime = duration;
    slideElapsed = 0;
    sliding = true;
    // A knock-back replaces a running charge.
    GoOrder.reset();
}

void CBody::SetGoTransform(const std::shared_ptr<GoOrderInfo>& go) {
    StopMove();
    slideFrom = pos;
    slideTo = mgr.descriptor.mesh.SamplePosition(pos + go->toVector * go->Distance, 1000).value_or(pos);
    slideTime = go->Time > 0 ? go->Time : 1.0f;
    slideElapsed = 0;
    sliding = true;
    GoOrder = go;
    // No charge time: the whole way in one step.
    const float way = go->GodirectTarget && go->target ? Length(go->target->pos - pos) : go->Distance;
    // Five times the average speed: 6 units in 2 s gives 15 per second, so the way takes about 0.4
    // s. StepSlide caps each step at the rest of the way, so the huge value without a time means
    // arrival in one step.
    chargeVelocity = go->Time > 0 ? 5.0f * way / go->Time : std::numeric_limits<float>::max();
    if (chargeVelocity <= 0) chargeVelocity = 5.0f;  // a charge always gets somewhere
}

void CBody::ClearPreOrder() {
    std::erase_if(orders, [](const RtOrder& o) { return o.type == OrderType::Skill || o.type == OrderType::SkillGroup; });
}

// With clearAll the queue is emptied and a forced move ends too. Without it, orders with a passive
// request survive and a forced move goes on, to be queued again by RunOrderPass.
void CBody::ClearInputOrderAll(bool clearAll) {
    if (clearAll) {
        forceMoveOrder.reset();
        IsForceMove = false;
        IsForceMoveEnd = true;
        orders.clear();
        return;
    }
    std::erase_if(orders, [](const RtOrder& o) { return !(o.group && o.group->IsPassiveState); });
}

bool CBody::IsContainOrder(OrderType type) const {
    return std::any_of(orders.begin(), orders.end(), [type](const RtOrder& o) { return o.type == type; });
}

// Feeds the skill counters and the states that wait for a condition. For Hit, this unit is the one
// struck and the other the attacker; for Attack it is the reverse, so one landed blow reports to
// both.
void CBody::OnEvent(EventKind e, CBody* other) {
    switch (e) {
        case EventKind::Go:
            skill.AddActionValue(RtAction::Move, 1);
            buff.ActiveAbStateCondition(49);
            break;
        case EventKind::Hit:
            skill.AddActionValue(RtAction::Attacked, 1);
            buff.ActiveAbStateCondition(44);
            if (other) other->buff.ActiveAbStateCondition(46);
            break;
        case EventKind::Attack:
            skill.AddActionValue(RtAction::Attack, 1);
            buff.ActiveAbStateCondition(43);
            if (other) buff.ActiveAbStateCondition(45);
            break;
        case EventKind::Dead:
            if (!other) break;
            buff.ActiveAbStateCondition(53);
            // 47 for the death of a unit of the same team, 48 for one of the other.
            buff.ActiveAbStateCondition(other->info->TeamIndex == info->TeamIndex ? 47 : 48);
            break;
        case EventKind::SkillGroup:
            buff.ActiveAbStateCondition(51);
            if (other) other->buff.ActiveAbStateCondition(51);
            break;
    }
}

void CBody::OnSkillFireEnd() {
    if (CharAnimEvent* e = AnimEvent())
        e->OnSkillFireEnd();
    else
        SkillEndProcess();
}

void CBody::SkillEndProcess() {
    // On the battle's own clock, so the end comes at the same simulated time with or without a scene.
    mgr.scheduler.Cancel("SkillEnd", this);
    if (!active) {
        SkillEnd();
        return;
    }
    mgr.scheduler.Schedule("SkillEnd", 0.5, [this] { SkillEnd(); }, this);
}

void CBody::SkillEnd() {
    if (IsDie() || state == CharState::Victory) return;
    NextAttackClipIndex = 0;
    UpdateAutoMoveAttack();
}

void CBody::OnSkillEnd() {
    // The clip's release is done: cutting the clip short later releases nothing more.
    hitRaised = endRaised = true;
    skill.ActiveUnitSkillGroup();
}

void CBody::ReleaseSkillClip() {
    // Animate and SetAniBlend call this before they replace a clip that has not raised its end, so
    // a skill cut short still takes effect.
    if (skillClip) skill.ActiveUnitSkillGroup();
}

// Stops the pattern and empties the queue first, so nothing planned runs for the dead unit, then
// tells the character manager.
void CBody::DieOrder() {
    if (pattern.Active()) pattern.StopPattern();
    mgr.hud.HideUnitIcon(OriginID());
    ClearInputOrderAll(true);
    sliding = false;
    Animate("dead");
    // Set before ResetMove, which would otherwise queue a stand or an attack through the old
    // state's finish.
    state = CharState::Die;
    TargetReset();
    ResetMove();
    mgr.Record("die " + std::to_string(OriginID()) + " t=" + std::to_string(mgr.PlayTotalTime));
    mgr.FCharMgr.DieCharacter(this);
    mgr.FSkillMgr.UseBuffSkill(2, nullptr, 0);
}

void CBody::WinOrder() {
    if (IsDie()) return;
    if (pattern.Active()) pattern.StopPattern();
    ClearInputOrderAll(true);
    TargetReset();
    // Runs under the old state, so orders may still be queued here. The Victory state set next
    // keeps them from running.
    ResetMove();
    state = CharState::Victory;
    Animate("victory");
}

// The state set has no value of its own for a lost battle: the loser's state is Victory too.
void CBody::LoseOrder() {
    if (IsDie()) return;
    if (pattern.Active()) pattern.StopPattern();
    ClearInputOrderAll(true);
    TargetReset();
    ResetMove();
    state = CharState::Victory;
    Animate("groggy");
}

void CBody::CheckAndDoDieProc() {
    // SetHP calls this after every change of HP; the flag lets the death run only once.
    if (!IsDie() || dying) return;
    dying = true;
    DieOrder();
    // After DieOrder, so the manager already knows of this death when it checks for the end.
    mgr.FCharMgr.CheckGameEnd();
}

// ---- the attack cycle ---------------------------------------------------------------------------

void CBody::Animate(const std::string& key, const std::string& queueAni, float customSpeed) {
    if (info->IsWorldBoss) {
        SetAniBlend(key);
        return;
    }
    // A skill clip cut short still releases its pending group.
    if (clip && !endRaised) ReleaseSkillClip();
    if (info->IsGuildBoss && key == "idle" && clipKey.find("skill") != std::string::npos) {
        // The boss holds its skill pose: only "forceidle" brings its idle back.
        StopClip();
        return;
    }
    const std::string k = key == "forceidle" ? "idle" : key;
    // Only attack clips follow the unit's attack speed; a positive customSpeed overrides either
    // value.
    float speed = k.find("attack") != std::string::npos ? stat.AttackSpeed() : 1.0f;
    if (customSpeed > 0) speed = customSpeed;
    StartClip(k, speed);
    // Set after StartClip, which clears the queued clip.
    queuedKey = queueAni;
}

void CBody::SetAniBlend(const std::string& key) {
    if (clip && !endRaised) ReleaseSkillClip();
    StartClip(key, 1.0f);
}

float CBody::GetAnimateTime(const std::string& key) const {
    bool own = false;
    const std::optional<RtClip> c = FindClip(key, own);
    return c ? c->length : 0.0f;
}

// The model's own clip goes before the content's timing. own tells which it was, and with it who
// raises the clip's events.
std::optional<RtClip> CBody::FindClip(const std::string& key, bool& own) const {
    std::optional<RtClip> c = model ? model->Clip(key) : std::nullopt;
    own = c.has_value();
    return own ? c : mgr.content.Clip(info->ModelPath, key);
}

void CBody::StartClip(const std::string& k, float speed) {
    skillClip = k.find("skill") != std::string::npos;
    clipKey = k;
    queuedKey.clear();
    followUp = false;
    // A clip of the model raises its own events through the model's receiver; a clip the model
    // lacks keeps the content's timing and the unit raises its events itself.
    clip = FindClip(k, modelClip);
    clipSpeed = speed;
    clipTime = 0;
    // Fresh flags let the new clip raise its hit and its end once each.
    hitRaised = endRaised = false;
    if (model) {
        if (modelClip)
            model->Play(k, clipSpeed);
        else
            model->Stop();
    }
}

void CBody::StopClip() {
    clip.reset();
    modelClip = false;
    queuedKey.clear();
    followUp = false;
    if (model) model->Stop();
}

// Needs a current clip, which StepClip tests before the call.
void CBody::PlayQueued() {
    // The follow-up starts where the clip ended, at its own speed; the unit keeps the name of the
    // clip it followed, and whether that clip still owes its pending group.
    const float over = clipSpeed > 0 ? (clipTime - clip->length) / clipSpeed : 0.0f;
    const std::string key = queuedKey;
    queuedKey.clear();
    followUp = true;
    clip = FindClip(key, modelClip);
    clipSpeed = 1;
    // Time past the end carries over in real seconds: 1.1 into a clip of 1.0 at speed 2 starts the
    // follow-up at 0.05.
    clipTime = std::max(over, 0.0f);
    if (!model) return;
    if (modelClip) {
        model->Play(key, clipSpeed);
        if (clipTime > 0) model->Step(clipTime);
    } else {
        model->Stop();
    }
}

void CBody::StepClip(float dt) {
    if (!clip) return;
    // Clip time, not battle time: at speed 2 an event at 0.6 comes after 0.3 s.
    clipTime += dt * clipSpeed;
    if (followUp) {
        // The follow-up is shown only: it neither hits nor releases a skill.
        if (modelClip) model->Step(dt);
        return;
    }
    RaiseClipEvents(dt);
    // An event may have started another clip, which dropped the follow-up.
    if (clip && !queuedKey.empty() && clipTime >= clip->length) PlayQueued();
}

void CBody::RaiseClipEvents(float dt) {
    // The model's animation steps by the same time: its events call OnHit and OnAttackEnd, and a
    // skill clip's OnSkillEnd. An attack clip played for a unit skill carries the attack's events,
    // not the skill's, so the battle releases that skill's group itself.
    const bool ownSkillClip = clipKey.find("skill") != std::string::npos;
    // The model raises events itself unless an attack clip stands in for a skill. Such a clip
    // falls through to the skill branch below, and the model is not stepped on that path.
    if (modelClip && (ownSkillClip || !skillClip)) {
        model->Step(dt);
        return;
    }
    if (skillClip) {
        // The skill clip releases its pending group at its event, or at its end without one.
        const float at = clip->hitTime >= 0 ? clip->hitTime : clip->length;
        // OnSkillEnd sets both flags, so the group is released once per clip.
        if (!hitRaised && clipTime >= at) OnSkillEnd();
        return;
    }
    // A negative time means the clip has no such event; the watchdogs in CheckAttackState then
    // supply it.
    if (!hitRaised && clip->hitTime >= 0 && clipTime >= clip->hitTime) {
        hitRaised = true;
        OnHit();
    }
    if (!endRaised && clip->endTime >= 0 && clipTime >= clip->endTime) {
        endRaised = true;
        OnAttackEnd();
    }
}

void CBody::CheckAttackState(float dt) {
    // An attack clip played for a skill group is watched as well as a plain attack.
    const bool attacking = state == CharState::Attack ||
                           (state == CharState::Group && clipKey.find("attack") != std::string::npos);
    if (!attacking || attackCheckType == AttackCheck::NoCheck) return;
    attackCheckStartTime += dt;
    if (attackCheckType == AttackCheck::NotYetHit && attackCheckStartTime >= kAttackHitCheck) {
        mgr.Log("Custom Attack Hit");
        OnHit();
    } else if (attackCheckType == AttackCheck::NotYetAttackEnd && attackCheckStartTime >= kAttackEndCheck) {
        mgr.Log("Custom Attack OnEnd");
        OnAttackEnd();
    }
}

// Keeps a unit from getting stuck: after 1.5 s in Stand or Group it decides anew. Any other state
// sets both timers back to 0.
void CBody::CheckStandState(float dt) {
    float* timer = nullptr;
    if (state == CharState::Group) {
        timer = &groupCheckStartTime;
    } else if (state == CharState::Stand) {
        timer = &standCheckStartTime;
    } else {
        groupCheckStartTime = standCheckStartTime = 0;
        return;
    }
    *timer += dt;
    if (*timer >= kUnitCheck) {
        *timer = 0;
        UpdateAutoMoveAttack();
    }
}

// The clip's event and the watchdog can both arrive; the first moves the check on, so the second
// finds nothing to do.
void CBody::OnHit() {
    if (IsBoss() || attackCheckType != AttackCheck::NotYetHit) return;
    SetAttackCheck(AttackCheck::NotYetAttackEnd);
    if (AttackTarget) Attack(AttackTarget);
}

void CBody::SetAttackCheck(AttackCheck check) {
    attackCheckType = check;
    attackCheckStartTime = 0;
}

// Accepted only after the hit, so an end that comes too early does not cut the attack off.
void CBody::OnAttackEnd() {
    if (IsBoss() || attackCheckType != AttackCheck::NotYetAttackEnd) return;
    attackCheckType = AttackCheck::NoCheck;
    UpdateAutoMoveAttack();
}

// The first row's effect name with "_1" added, so "slash" gives "slash_1". Empty means there is no
// attack group to play.
std::string CBody::AttackEffectName() const {
    if (!info->Attack || !info->Attack->GroupData()) return {};
    const auto& rows = info->Attack->GroupData()->Data();
    if (!rows || rows->empty()) return {};
    return rows->front().UseActionName + "_1";
}

// Shows the effect and schedules the blow; the damage comes later in AttackOn. Without an effect
// entry for the name nothing is scheduled.
void CBody::Attack(CBody* target) {
    (void)target;
    attackOn = false;
    const std::string effectName = AttackEffectName();
    if (effectName.empty()) {
        mgr.Log("Attack : " + name + " has no attack group; the attack deals no damage");
        return;
    }
    const std::optional<float> effect = mgr.content.AttackEffect(effectName);
    if (!effect) return;
    // A pending blow lands only while its number is still the latest, so a newer attack cancels
    // the older one.
    const uint64_t serial = ++attackSerial;
    const auto land = [this, serial] {
        if (serial == attackSerial && !IsDie()) AttackOn();
    };
    const float speed = mgr.ParticleSpeed > 0 ? mgr.ParticleSpeed : 1.0f;
    mgr.EffectPlayed(effectName, this, AttackTarget, nullptr, *effect / speed);
    // The effect's last part calls AttackOn only when it is a projectile, as it starts; the
    // attack's own delay lands the hit otherwise. Both run on the battle's clock, so a battle
    // plays the same with and without its scene.
    if (const std::optional<float> shot = mgr.content.AttackEffectLastShot(effectName))
        mgr.scheduler.Schedule("AttackEffectLastPart", std::max(*shot, 0.0f) / speed, land, this);
    // Scheduled even when a projectile is, so the earlier of the two lands the blow and attackOn
    // turns the other away. Unlike the projectile's time, this delay is not divided by the
    // particle speed.
    mgr.scheduler.Schedule("AttackOn", postDelay, land, this);
}

void CBody::AttackOn() {
    if (attackOn) return;
    attackOn = true;
    // Read when the blow lands: a changed target takes the hit, and a target reset in the meantime
    // means no damage.
    if (CBody* target = AttackTarget) {
        target->SetHitCount(this);
        // The blow may set off effects that kill the attacker, and a dead unit raises no attack
        // event.
        if (!IsDie()) OnEvent(EventKind::Attack, target);
    }
}

// Resolves one blow on this unit. Evasion is rolled first, so a miss draws no critical roll, and
// damage goes into GetDamage as a negative number and is counted as a positive one.
void CBody::SetHitCount(CBody* attacker) {
    if (mgr.FCharMgr.IsSendGameEnd() || mgr.FCharMgr.IsGameEnd()) return;
    if (!attacker || !attacker->AttackTarget || IsDie()) return;
    // Read before the hit event, which can fire states and so change the answer.
    const bool charmed = attacker->buff.IsCharm();
    OnEvent(EventKind::Hit, attacker);
    const int32_t ap = attacker->stat.AP();
    const float pen = attacker->stat.Penetration();
    int32_t damage = 0;
    RTAttackType type = RTAttackType::Normal;
    if (stat.IsEvasion(pen)) {
        type = RTAttackType::Miss;
    } else if (attacker->stat.IsCritical()) {
        const float down = stat.current_ ? stat.current_->CriticalDamageDown : 0;
        // AP 100 with a critical factor of 1.5 gives 150, and a CriticalDamageDown of 0.5 on this
        // unit brings it to 75 before GetDamage.
        const float raw = attacker->stat.GetCriticalDamage(static_cast<float>(ap)) * (1 - down);
        damage = std::abs(stat.GetDamage(-TruncToInt(raw), false, false));
        type = RTAttackType::Critical;
    } else {
        damage = std::abs(stat.GetDamage(-ap, false, false));
        // High marks a plain hit of at least one and a half times the attacker's starting AP, so
        // 150 for a start of 100.
        type = static_cast<float>(attacker->stat.StartAP()) * 1.5f <= static_cast<float>(damage) ? RTAttackType::High
                                                                                                 : RTAttackType::Normal;
    }
    if (mgr.Recording())
        mgr.Record("hit " + std::to_string(attacker->OriginID()) + ">" + std::to_string(OriginID()) + " " +
                   std::to_string(damage) + " " + std::to_string(static_cast<int>(type)) +
                   " t=" + std::to_string(mgr.PlayTotalTime));
    Total.SetTakenDam(damage);
    // Blows struck under charm fall on the attacker's own side and do not count as its damage
    // dealt.
    if (!charmed) attacker->Total.AttackDamage += damage;
    // May run this unit's whole death; the damage number and the groggy gauge are still handled
    // afterwards.
    stat.SetHP(-static_cast<int64_t>(damage));
    mgr.hud.ShowDamage(OriginID(), damage, false, static_cast<int32_t>(type));
    stat.SetGroggyByDamage(-static_cast<int64_t>(damage), attacker, true);
}

}  // namespace FreeBattle
