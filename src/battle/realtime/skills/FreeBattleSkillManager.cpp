/*
 * Draws, fires and resolves the skills of a two-sided battle: cards, unit skills, relics and
 * buffs. sUpdate advances the timers, and a skill that fires becomes a request naming a select
 * unit, a team, a row group and sometimes a using unit. UseSkillGroup turns a request into a plan
 * whose steps NextUseSkillGroup walks by CurIndex, while unit skills hand their request to the
 * using unit's own skill object. For a row, SkillGroupActive chooses targets and works out values,
 * and DoAbState turns a state into stat changes and add-option effects. TempInit or Init has to
 * run first, because they fill the per-side hands, pools and queues that the rest reads.
 */
#include "battle/realtime/skills/FreeBattleSkillManager.h"

#include <algorithm>
#include <cmath>

#include "base/CSharpMath.h"
#include "battle/realtime/frame/RtBattle.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/SkillModels.h"
#include "battle/rules/SkillValues.h"

namespace FreeBattle {

namespace {

namespace GC = BattleCommon::GameLogic_Common;
using Stat = BattleCommon::Skill::SkillTypeStat;

// Drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2. Values past either end of
// int32_t are clamped first, because casting an out-of-range double is undefined behaviour.
int32_t TruncSkill(double v) {
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int32_t>(v);
}

// Null counts as not alive, so a caller may read the unit once this has returned true.
bool SkillIsAlive(const CBody* u) {
    return u && !u->IsDie();
}

// The add-options a boss carrying BossImmune ignores (and attack-power lowerings).
bool BossIgnores(const CommonModel::AbStateCommonData& ab) {
    const int32_t a = static_cast<int32_t>(ab.data.AddOption);
    if (a == 25 || a == 27 || a == 28 || a == 29 || a == 30 || a == 39 || a == 109) return true;
    return GC::GetSkillTypeStat(ab.statType) == Stat::AP && ab.statValue < 0;
}

// AddAbstateResult asks this to decide whether to fire the group attached to a state instead of
// giving the state to the unit.
bool IsTrapAddOption(int32_t a) {
    return a >= 9 && a <= 13;
}

}  // namespace

// ---- set-up and the per-frame sources -----------------------------------------------------------

void FreeBattleSkillManager::TempInit() {
    BuffInfos.clear();
    RelicInfos.clear();
    std::vector<std::shared_ptr<RTSkill>> mine, theirs;
    const RtDescriptor& d = mgr_.descriptor;
    if (d.mode == ::GameMode::MayHemArena) {
        for (const SkillBuffData& b : d.buffs) {
            UseBuffInfo info;
            info.buffData = b;
            info.remainBuffCount = b.buffCount;
            // The countdown starts full: with a timing value of 10, a timed buff first comes due
            // after ten seconds of updates, not on the first frame.
            info.buffCoolTime = static_cast<float>(b.buffTimingConValue);
            BuffInfos.push_back(info);
        }
    } else {
        const auto make = [&](const std::vector<RtCard>& deck, std::vector<std::shared_ptr<RTSkill>>& out) {
            for (const RtCard& c : deck) {
                auto data = mgr_.content.Skill(c.SkillID, c.Level, c.Grade, c.Engrave, d.mode);
                // A card whose skill the content does not know is logged and left out, so the pool
                // can be shorter than the deck.
                if (!data) {
                    mgr_.Log("FreeBattleSkillManager : no skill " + std::to_string(c.SkillID) + " for the deck");
                    continue;
                }
                out.push_back(std::make_shared<RTSkill>(mgr_, std::move(data)));
            }
        };
        make(d.myCards, mine);
        make(d.enemyCards, theirs);
    }
    Init(std::move(mine), std::move(theirs));
    // InitRelic has to follow Init, which may replace skillGetWaitTime with the configured draw
    // wait. InitRelic subtracts that wait from each relic's starting time.
    if (d.mode != ::GameMode::MayHemArena) InitRelic();
}

void FreeBattleSkillManager::InitRelic() {
    const RtDescriptor& d = mgr_.descriptor;
    for (const RtRelic& r : d.relics) {
        auto data = mgr_.content.Skill(r.skillId, r.level, r.grade, r.engrave, d.mode);
        if (!data) {
            mgr_.Log("FreeBattleSkillManager : no skill " + std::to_string(r.skillId) + " for relic " +
                     std::to_string(r.relicId));
            continue;
        }
        // With 30 left and a draw wait of 10, the elapsed time starts at 20 and ten seconds of
        // CheckRelic bring it to the required 30. A count relic gets the same start: with 3 uses
        // it begins at -7 and reaches its one-second minimum eight seconds later.
        auto relic = std::make_shared<RTSkill>(mgr_, std::move(data));
        // A cool-time relic is first ready once the draw wait has passed.
        relic->ActiveWaitTime = static_cast<float>(relic->LeftActionValue()) - skillGetWaitTime;
        RelicInfos.push_back(std::move(relic));
    }
    // This tests the descriptor's list, not RelicInfos, so the HUD is still set up, with no
    // entries, when none of the listed relics could be loaded.
    if (d.relics.empty()) return;
    mgr_.hud.InitRelic(RelicInfos, RelicInitialCool());
}

// Zero is a usable configured value; only a negative one falls back to the draw wait. The result
// goes to the HUD when the relics are set up.
float FreeBattleSkillManager::RelicInitialCool() const {
    return mgr_.config.worldRaidInitialCool >= 0 ? mgr_.config.worldRaidInitialCool : skillGetWaitTime;
}

// Only counts elapsed time. A ready relic stays ready until UseRelicSkill is called for it.
void FreeBattleSkillManager::CheckRelic(float dt) {
    for (const auto& r : RelicInfos) r->ActiveWaitTime += dt;
}

// Returns true only when the relic fired. Each false return comes before any change, so a refused
// call costs neither waiting time nor a use. If two relics share a skill ID, the first one in the
// list answers.
bool FreeBattleSkillManager::UseRelicSkill(int32_t skillID) {
    auto it = std::find_if(RelicInfos.begin(), RelicInfos.end(), [&](const auto& r) { return r->SkillID() == skillID; });
    if (it == RelicInfos.end()) return false;
    const std::shared_ptr<RTSkill> relic = *it;
    // The HUD was given RelicInfos in this same order, so the position in the list identifies the
    // relic there. Reordering the list after InitRelic would address the wrong entry.
    const int32_t index = static_cast<int32_t>(it - RelicInfos.begin());
    const bool coolTime = relic->ActionType() == RtAction::RelicCoolTime;
    const bool count = relic->ActionType() == RtAction::RelicCount;
    // A cool-time relic needs its whole wait to have passed. A count relic needs a use left and at
    // least one second since the last use.
    const bool usable = (coolTime && relic->ActiveWaitTime >= static_cast<float>(relic->LeftActionValue())) ||
                        (count && relic->LeftActionValue() >= 1 && relic->ActiveWaitTime >= 1.0f);
    if (!usable) return false;
    // Each unit is tested against its own team index. Select types 2 and 13 therefore accept the
    // living units of this list, types 1 and 3 accept none, and type 0 accepts them all.
    std::vector<CBody*> candidates;
    for (CBody* u : mgr_.FCharMgr.MyTeamCharacterList)
        if (IsSelectTypeValid(relic->SelectType(), u, u->info->TeamIndex)) candidates.push_back(u);
    if (candidates.empty()) return false;
    Shuffle(candidates);
    CBody* select = candidates.front();
    mgr_.Record("relic " + std::to_string(skillID) + " on " + std::to_string(select->OriginID()) +
                " t=" + std::to_string(mgr_.PlayTotalTime));
    UseSkill(relic, select, select->info->TeamIndex);
    if (coolTime) {
        relic->ActiveWaitTime = 0;
        mgr_.hud.ResetRelicCoolTime(static_cast<float>(relic->LeftActionValue()), index);
        return true;
    }
    // One use is spent, capped at the relic's total. While uses remain the wait restarts, so the
    // next use is at least a second away; with none left the HUD entry is disabled and the wait is
    // left alone.
    relic->nowActionValue = std::min(relic->nowActionValue + 1, relic->ActionValue());
    if (relic->LeftActionValue() < 1)
        mgr_.hud.DisableRelic(index);
    else
        relic->ActiveWaitTime = 0;
    return true;
}

// Starts both sides afresh with empty hands and empty unit-skill queues, and takes over the passed
// lists as the draw pools. Both team entries are created here so that later lookups by team index
// find them.
void FreeBattleSkillManager::Init(std::vector<std::shared_ptr<RTSkill>> mySkills,
                                  std::vector<std::shared_ptr<RTSkill>> enemySkills) {
    UserCardSkillInfos.clear();
    UserCardSkillInfos.emplace(MyTeamIndex, UserCardSkillInfo(MyTeamIndex));
    UserCardSkillInfos.emplace(EnemyTeamIndex, UserCardSkillInfo(EnemyTeamIndex));
    UserCardSkillInfos[MyTeamIndex].skillPool = std::move(mySkills);
    UserCardSkillInfos[EnemyTeamIndex].skillPool = std::move(enemySkills);
    UserUnitSkillInfos.clear();
    const float cool = mgr_.config.unitSkillCoolTime;
    UserUnitSkillInfos.emplace(MyTeamIndex, UserUnitSkillInfo(MyTeamIndex, cool));
    UserUnitSkillInfos.emplace(EnemyTeamIndex, UserUnitSkillInfo(EnemyTeamIndex, cool));
    // A configured wait of zero or less keeps the value already in skillGetWaitTime. This must
    // come before the HUD calls, which show that wait.
    if (mgr_.config.spellGet > 0) skillGetWaitTime = mgr_.config.spellGet;
    mgr_.hud.StartGetCoolTime(true, skillGetWaitTime);
    mgr_.hud.StartGetCoolTime(false, skillGetWaitTime);
}

// Both sides take random numbers from the same mgr_.rng, so changing the order of these calls
// changes which units and cards get picked for the same seed.
void FreeBattleSkillManager::sUpdate(float dt) {
    CheckSkill(MyTeamIndex, dt);
    CheckSkill(EnemyTeamIndex, dt);
    CheckBuff(dt);
    CheckRelic(dt);
}

// The timed buffs' pass.
void FreeBattleSkillManager::CheckBuff(float dt) {
    UseBuffSkill(3, nullptr, dt);
}

// One frame of a side: draw a card if it is time, age and fire the hand, then release at most one
// queued unit skill.
void FreeBattleSkillManager::CheckSkill(int32_t team, float dt) {
    auto it = UserCardSkillInfos.find(team);
    if (it == UserCardSkillInfos.end()) return;
    UserCardSkillInfo& side = it->second;
    // The timer keeps growing while the hand is full, so a slot freed after the wait has passed is
    // refilled on the next update. The comparison is strict: at exactly the wait, the draw comes
    // one update later.
    if (IsGetSkill(team) && side.checkGetSkillTime > skillGetWaitTime) {
        side.checkGetSkillTime = 0;
        AddSeqEquipSkills(team, 1);
    }
    side.checkGetSkillTime += dt;
    // A card that leaves the hand lets the next one into its place, unvisited this frame.
    for (size_t i = 0; i < side.equipSkills.size(); ++i) {
        // The local copy is needed. UseCardSkill takes a reference and erases the card from the
        // hand, so a reference into the vector would by then name a different card or none.
        std::shared_ptr<RTSkill> card = side.equipSkills[i];
        card->ActiveWaitTime += dt;
        // A card that is due but finds no select unit stays in the hand and is tried again on each
        // update.
        if (card->ActiveWaitTime >= static_cast<float>(card->SkillAP() - 1)) UseCardSkill(card, team);
    }
    auto u = UserUnitSkillInfos.find(team);
    if (u == UserUnitSkillInfos.end()) return;
    UserUnitSkillInfo& units = u->second;
    // The queue empties one skill per cool time. With a cool time of 2 and three waiting skills,
    // they fire after 2, 4 and 6 seconds, unless a new request restarts the timer. The timer stops
    // once the last one has been taken.
    if (units.CheckUseSkillTime > 0) {
        units.CheckUseSkillTime -= dt;
        if (units.CheckUseSkillTime <= 0 && !units.UseSkillQueue.empty()) {
            // Copied because pop_front destroys the queue's entry before the skill is fired.
            UseUnitSkillInfo next = units.UseSkillQueue.front();
            units.UseSkillQueue.pop_front();
            if (!units.UseSkillQueue.empty()) units.CheckUseSkillTime = units.CoolTime;
            UseUnitSkill(next);
        }
    }
}

// A hand has room while it holds fewer than three cards. An unknown team has no room.
bool FreeBattleSkillManager::IsGetSkill(int32_t team) const {
    auto it = UserCardSkillInfos.find(team);
    return it != UserCardSkillInfos.end() && it->second.equipSkills.size() < 3;
}

// Unlike the overload above, this does not look at room: it tells whether a skill may be drawn,
// which means a positive ID that is not in the hand yet.
bool FreeBattleSkillManager::IsGetSkill(int32_t team, int32_t skillId) const {
    auto it = UserCardSkillInfos.find(team);
    if (skillId <= 0 || it == UserCardSkillInfos.end()) return false;
    const auto& hand = it->second.equipSkills;
    return std::none_of(hand.begin(), hand.end(), [skillId](const auto& s) { return s->SkillID() == skillId; });
}

// Goes round the pool, starting after the card drawn last and skipping skills already in the hand.
// With five cards, last index 3 and card 4 in the hand, the search starts at 4, skips it and
// returns card 0. LastGetIndex moves only on success; null means the pool is empty or nothing in
// it can be drawn.
std::shared_ptr<RTSkill> FreeBattleSkillManager::GetSeqSkill(int32_t team) {
    UserCardSkillInfo& side = UserCardSkillInfos[team];
    const int32_t n = static_cast<int32_t>(side.skillPool.size());
    if (n == 0) return nullptr;
    int32_t start = side.LastGetIndex + 1;
    if (start >= n) start = 0;
    for (int32_t k = 0; k < n; ++k) {
        const int32_t i = (start + k) % n;
        if (IsGetSkill(team, side.skillPool[static_cast<size_t>(i)]->SkillID())) {
            side.LastGetIndex = i;
            return side.skillPool[static_cast<size_t>(i)];
        }
    }
    return nullptr;
}

// Pool and hand share the same RTSkill object, so the wait left from its previous stay in the hand
// has to be cleared.
void FreeBattleSkillManager::AddEquipSkill(int32_t team, const std::shared_ptr<RTSkill>& skill) {
    skill->ActiveWaitTime = 0;
    UserCardSkillInfos[team].equipSkills.push_back(skill);
}

// Stops early when the hand is full or no card can be drawn, so fewer than count cards may arrive.
// restartTimer concerns the HUD's draw timer; checkGetSkillTime is not touched here.
void FreeBattleSkillManager::AddSeqEquipSkills(int32_t team, int32_t count, bool restartTimer) {
    for (int32_t i = 0; i < count; ++i) {
        if (!IsGetSkill(team)) return;
        std::shared_ptr<RTSkill> card = GetSeqSkill(team);
        if (!card) return;
        TakeCard(team, card, restartTimer);
    }
}

// The random draw checks no room in the hand.
void FreeBattleSkillManager::AddRandomEquipSkills(int32_t team, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        std::shared_ptr<RTSkill> card = GetRandomSkill(team);
        if (!card) return;
        TakeCard(team, card, true);
    }
}

// Gathers the pool cards whose skill is not in the hand and picks one of them evenly. Null means
// there was none. LastGetIndex stays as it is, so random draws do not shift the sequence of
// GetSeqSkill.
std::shared_ptr<RTSkill> FreeBattleSkillManager::GetRandomSkill(int32_t team) {
    std::vector<std::shared_ptr<RTSkill>> free;
    for (const auto& s : UserCardSkillInfos[team].skillPool)
        if (IsGetSkill(team, s->SkillID())) free.push_back(s);
    if (free.empty()) return nullptr;
    return free[static_cast<size_t>(mgr_.rng.Range(0, static_cast<int32_t>(free.size())))];
}

void FreeBattleSkillManager::TakeCard(int32_t team, const std::shared_ptr<RTSkill>& card, bool restartTimer) {
    // AddEquipSkill sets the wait to 0, so the -1 below has to come after it. A card of SkillAP 4
    // then runs from -1 to its threshold of 3, which makes four seconds.
    AddEquipSkill(team, card);
    mgr_.hud.GetSkillCard(card->OriginID(), card->SkillID(), card->SkillAP(), team == MyTeamIndex);
    if (restartTimer) mgr_.hud.StartGetCoolTime(team == MyTeamIndex, skillGetWaitTime);
    // A drawn card waits its SkillAP seconds before it fires.
    card->ActiveWaitTime = -1;
    mgr_.Record("draw team=" + std::to_string(team) + " skill=" + std::to_string(card->SkillID()) +
                " t=" + std::to_string(mgr_.PlayTotalTime));
}

// Compares pointers, not skill IDs, and leaves the pool untouched, so the card can be drawn again
// afterwards.
void FreeBattleSkillManager::RemoveSkill(const std::shared_ptr<RTSkill>& skill, int32_t team) {
    auto& hand = UserCardSkillInfos[team].equipSkills;
    hand.erase(std::remove(hand.begin(), hand.end(), skill), hand.end());
}

void FreeBattleSkillManager::UseCardSkill(const std::shared_ptr<RTSkill>& skill, int32_t team) {
    // Looking for select units comes before any side effect. With no candidate the call leaves the
    // counters, the HUD and the hand unchanged, and the card remains due.
    std::vector<CBody*> candidates;
    for (CBody* u : mgr_.FCharMgr.GetTotalActiveUnit())
        if (IsSelectTypeValid(skill->SelectType(), u, team)) candidates.push_back(u);
    if (candidates.empty()) return;
    // Units of the firing side count the card toward their own skills and receive the event. Units
    // of the other side get their states of condition 52 triggered instead.
    for (CBody* u : mgr_.FCharMgr.GetTotalActiveUnit()) {
        if (u->info->TeamIndex == team) {
            u->skill.AddActionValue(RtAction::SkillCardUse, 1);
            u->OnEvent(EventKind::SkillGroup, u);
        } else {
            u->buff.ActiveAbStateCondition(52);
        }
    }
    mgr_.hud.UseSkillCard(skill->OriginID(), team == MyTeamIndex);
    // Cards due within the next second (the used one, one due later this frame, one waiting for
    // a select unit) are set back to 1 s elapsed, so cards of a side fire at least a second apart.
    for (const auto& card : UserCardSkillInfos[team].equipSkills) {
        // With SkillAP 5 the threshold is 4. A card at 3.5 has 0.5 seconds left and goes back to
        // 1, leaving three seconds; a card at 3.0 has exactly one second left and is not touched.
        if (static_cast<float>(card->SkillAP() - 1) - card->ActiveWaitTime < 1) {
            card->ActiveWaitTime = 1;
            mgr_.hud.ResetUseCardCoolTime(card->OriginID(), team == MyTeamIndex, 2);
        }
    }
    Shuffle(candidates);
    // Removal waits until the loop over the hand is done, since erasing inside it would invalidate
    // the iteration. It comes before UseSkill so that card draws caused by this skill find the
    // slot free.
    RemoveSkill(skill, team);
    mgr_.Record("card team=" + std::to_string(team) + " skill=" + std::to_string(skill->SkillID()) + " on " +
                std::to_string(candidates.front()->OriginID()) + " t=" + std::to_string(mgr_.PlayTotalTime));
    UseSkill(skill, candidates.front(), team);
}

// Fires a skill that no unit casts. As UseUnit stays unset, SkillEnd has nobody to notify and
// GetSkillTargetUnits treats each unit as in range.
void FreeBattleSkillManager::UseSkill(const std::shared_ptr<RTSkill>& skill, CBody* target, int32_t team) {
    auto req = std::make_shared<UseSkillRTGroupUnitTargetData_4>();
    req->TargetUnit = target;
    req->GroupData = std::make_shared<RTSkillGroup>(mgr_, skill->Data().GroupData(), team);
    req->GroupData->SkillID = skill->SkillID();
    req->UseSkillTeamIndex = team;
    UseSkillGroup(req);
}

// The development console's unit skill: fired at once, of no unit-skill kind.
void FreeBattleSkillManager::UseUnitSkillDirect(CBody* useUnit, const std::shared_ptr<RTSkill>& skill, CBody* target) {
    // Builds the info by hand to reach the overload that fires without queue or spacing. With type
    // 0, an enemy user does not start the slow motion that type 1 brings.
    UseUnitSkill(UseUnitSkillInfo{useUnit, skill, target, 0});
}

void FreeBattleSkillManager::UseUnitSkill(CBody* useUnit, const std::shared_ptr<RTSkill>& skill, CBody* target) {
    UseUnitSkillInfo info{useUnit, skill, target, skill->RTUnitSkillType};
    // Passives take no part in the spacing. A request without a unit goes the same way, since its
    // team cannot be read, and the called overload drops it.
    if (skill->ActionType() == RtAction::Passive || !useUnit) {
        UseUnitSkill(info);
        return;
    }
    UserUnitSkillInfo& side = UserUnitSkillInfos[useUnit->info->TeamIndex];
    // Every request restarts the spacing; with a positive cool time a unit skill always waits.
    side.CheckUseSkillTime = side.CoolTime;
    // A boss never queues, so its skill fires now, though it has restarted the spacing for its
    // side. Other units wait for CheckSkill to take them from the queue unless ActiveUnitSkill()
    // holds.
    if (!side.ActiveUnitSkill() && !useUnit->IsBoss()) {
        side.UseSkillQueue.push_back(info);
        return;
    }
    UseUnitSkill(info);
}

void FreeBattleSkillManager::UseUnitSkill(const UseUnitSkillInfo& info) {
    // Queued skills may come due after the result is decided, so the end of the game is checked
    // when firing and not only when asking.
    if (mgr_.FCharMgr.IsGameEnd()) return;
    CBody* user = info.UseUnit;
    if (!user || !info.Skill) return;
    const bool passive = info.Skill->ActionType() == RtAction::Passive;
    auto req = std::make_shared<UseSkillRTGroupUnitTargetData_4>();
    // The user is also the select unit, so enemy, own team and self in the target rows are
    // measured from the user.
    req->TargetUnit = user;
    req->UseUnit = user;
    req->GroupData = std::make_shared<RTSkillGroup>(mgr_, info.Skill->Data().GroupData(), user->info->TeamIndex);
    req->GroupData->SkillID = info.Skill->SkillID();
    req->UseSkillTeamIndex = user->info->TeamIndex;
    req->Add = std::make_shared<UseSkillRTGroupTargetAdditionalData_4>();
    // The look position is stored at the start of the cast. Add option 502 later pushes along it,
    // even if the user has turned by then.
    req->Add->LookEffectPos = user->LookPos();
    req->IsPassiveState = passive;
    // A passive is activated on the spot, with no clip, slow motion or record.
    if (passive) {
        user->skill.AddUseSkillGroup(req);
        user->skill.ActiveUnitSkillGroup();
        return;
    }
    std::string key = "skill";
    if (user->IsMyTeam) {
        // An own unit that is hit back or stunned loses the cast. The request is dropped, not
        // queued again; the other side is not held to this test.
        if (user->state == CharState::HitBack || user->state == CharState::Stun) return;
        if (info.Skill->Category() == 2) {
            if (!user->IsDie()) mgr_.hud.UnitSkillEffectOn(user->info->UnitID);
            mgr_.SetSlow(true);
        }
    } else {
        // The other side has separate clips for its three attack actions, and whatever else it
        // does uses the skill clip. The key also decides below whether the guild boss sequence
        // applies.
        const int32_t a = info.Skill->ActionType();
        key = a == RtAction::RT_Attack ? "attack" : a == RtAction::RT_Attack2 ? "attack2"
                                                   : a == RtAction::RT_Attack3 ? "attack3" : "skill";
        if (info.Type == 1) mgr_.SetSlow(true);
    }
    mgr_.Record("unitskill " + std::to_string(user->OriginID()) + " skill=" + std::to_string(info.Skill->SkillID()) +
                " t=" + std::to_string(mgr_.PlayTotalTime));
    const bool bossSkill = !user->IsMyTeam && key == "skill" && user->info->IsGuildBoss;
    // The boss sequence plays its own clips, so the plain one is used only when that sequence does
    // not apply or refuses the configured mode by returning false.
    if (!bossSkill || !GuildBossSkill(user)) user->Animate(key, "idle");  // the clip, then idle
    user->skillClip = true;
    mgr_.hud.SetRestMark(user->OriginID(), info.Skill->LeftActionValue(), info.Skill->ActionValue());
    user->skill.AddUseSkillGroup(req);
}

// Plays the guild boss's skill clip and holds its pattern until the after-skill step. False means
// the mode is unknown and nothing was changed, so the caller can still play the ordinary clip.
bool FreeBattleSkillManager::GuildBossSkill(CBody* boss) {
    const BattleClient::InGameTimings& option = mgr_.config.inGameOption;
    // A configured speed of 0 is read as 1, because the wait below divides by it.
    const float speed = option.BRaidBossAniSlowTime == 0 ? 1.0f : option.BRaidBossAniSlowTime;
    const auto mode = static_cast<int32_t>(option.BRaidTestSkillMode);
    float wait = 0;
    // Mode 0 waits a fixed 5 seconds. Modes 1 and 2 follow the clip: 3 seconds at speed 1.5 last 2
    // seconds, and the wait ends 0.2 earlier, at 1.8.
    if (mode == 0)
        wait = 5;
    else if (mode == 1 || mode == 2)
        wait = boss->GetAnimateTime("skill") / speed - 0.2f;
    else
        return false;
    ++mgr_.bossSkillSequences;
    mgr_.Record("boss skill " + std::to_string(boss->OriginID()) + " mode=" + std::to_string(mode) +
                " wait=" + std::to_string(wait) + " t=" + std::to_string(mgr_.PlayTotalTime));
    boss->Animate("skill", {}, speed);
    // The pattern waits for the boss's after-skill pose.
    boss->pattern.CustomStop = true;
    boss->Animate("skill", "idle");
    boss->skill.AfterActionSkill(wait, mode);
    return true;
}

// Fires the buffs of one timing condition. Condition 1 uses the passed target, while 2 and 3 need
// uses left and pick a random unit. dt matters for condition 3 alone, whose countdown stops once
// the uses are spent.
void FreeBattleSkillManager::UseBuffSkill(int32_t condition, CBody* target, float dt) {
    for (UseBuffInfo& b : BuffInfos) {
        if (b.buffData.buffTimingCon != condition) continue;
        switch (condition) {
            case 1:
                UseBuffSkill(b, target);
                break;
            case 3:
                if (b.remainBuffCount <= 0) break;
                b.buffCoolTime -= dt;
                // The countdown is refilled inside the call, and only if the buff fired. Without a
                // candidate it stays at or below zero, so the buff tries again on the next update.
                if (b.buffCoolTime <= 0) UseBuffSkill(b, nullptr);
                break;
            case 2:
                if (b.remainBuffCount > 0) UseBuffSkill(b, nullptr);
                break;
            default:
                break;
        }
    }
}

void FreeBattleSkillManager::UseBuffSkill(UseBuffInfo& b, CBody* target) {
    // This value serves as the firing team and, when no target is given, also as the select type.
    // A value of 2 picks among living units of team 2; a value of 1 picks among living units whose
    // team is not 1.
    const int32_t team = b.buffData.buffUseUnit;
    if (!target) {
        std::vector<CBody*> candidates;
        for (CBody* u : mgr_.FCharMgr.GetTotalActiveUnit())
            if (IsSelectTypeValid(team, u, team)) candidates.push_back(u);
        if (candidates.empty()) return;
        Shuffle(candidates);
        target = candidates.front();
    }
    auto group = mgr_.content.Group(b.buffData.buffSkillAbStateGroupId, 1, 0);
    auto req = std::make_shared<UseSkillRTGroupUnitTargetData_4>();
    req->TargetUnit = target;
    req->GroupData = std::make_shared<RTSkillGroup>(mgr_, group, team);
    req->UseSkillTeamIndex = team;
    mgr_.Record("buff group=" + std::to_string(b.buffData.groupId) + " on " + std::to_string(target->OriginID()) +
                " t=" + std::to_string(mgr_.PlayTotalTime));
    UseSkillGroup(req);
    // A use is spent and the countdown refilled only here, past the early return for a missing
    // candidate.
    b.remainBuffCount -= 1;
    b.buffCoolTime = static_cast<float>(b.buffData.buffTimingConValue);
    mgr_.hud.SetMayhemBuffs(b.buffData.groupId, b.buffData.seq, b.buffData.buffTimingConValue);
    if (b.buffData.buffTimingConValue >= 1) mgr_.hud.BuffToast(b.buffData.buffSkillAbStateGroupId, b.buffData.buffAlarmDescId);
}

// Cached by skill ID alone: the level, grade and engrave of the first successful call hold for
// later ones. Callers share one RTSkill object, including its timers and counters. A failed lookup
// is not cached and is tried again next time.
std::shared_ptr<RTSkill> FreeBattleSkillManager::GetBossSkillInfo(int32_t skillID, int32_t level, int32_t grade,
                                                                  int32_t engrave) {
    auto it = BossSkillInfos.find(skillID);
    if (it != BossSkillInfos.end()) return it->second;
    auto data = mgr_.content.Skill(skillID, level, grade, engrave, mgr_.descriptor.mode);
    if (!data) return nullptr;
    auto skill = std::make_shared<RTSkill>(mgr_, std::move(data));
    BossSkillInfos[skillID] = skill;
    return skill;
}

// ---- targeting ----------------------------------------------------------------------------------

void FreeBattleSkillManager::Shuffle(std::vector<CBody*>& list) {
    // Swaps each place from the back with a random one at or before it, which makes every order
    // equally likely given an even random source. The test reads i before lowering it, so three
    // entries visit 2 and 1, and a list of none or one uses up no random number.
    for (size_t i = list.size(); i-- > 1;) {
        const auto j = static_cast<size_t>(mgr_.rng.Range(0, static_cast<int32_t>(i) + 1));
        std::swap(list[i], list[j]);
    }
}

// Decides which units may become a skill's select unit, relative to the given team. Type 0 accepts
// whatever it is passed, even a dead unit; an unlisted type accepts nothing, so such a card never
// finds a target.
bool FreeBattleSkillManager::IsSelectTypeValid(int32_t selectType, const CBody* unit, int32_t team) const {
    switch (selectType) {
        case 0:
            return true;
        case 1:
        case 3:
            return SkillIsAlive(unit) && unit->info->TeamIndex != team;
        case 2:
        case 13:
            return SkillIsAlive(unit) && unit->info->TeamIndex == team;
        default:
            return false;
    }
}

// The sides are the select unit's, not the firing side's.
bool FreeBattleSkillManager::IsTargetEnemy(int32_t targetType, const CBody* check, const CBody* select) const {
    return (targetType & 1) && check && select && check != select && !check->IsDie() &&
           check->info->TeamIndex != select->info->TeamIndex;
}

bool FreeBattleSkillManager::IsTargetMyTeam(int32_t targetType, const CBody* check, const CBody* select) const {
    return (targetType & 2) && check && select && check != select && !check->IsDie() &&
           check->info->TeamIndex == select->info->TeamIndex;
}

// There is no life test here, unlike the other two. SkillGroupActive turns away a dead select unit
// before it chooses targets.
bool FreeBattleSkillManager::IsTargetSelf(int32_t targetType, const CBody* check, const CBody* select) const {
    return (targetType & 8) && check && check == select;
}

// The target type is a set of bits: 1 for enemies, 2 for teammates, 8 for the select unit itself.
// A type of 10 means the whole team including the select unit, while 2 alone leaves that unit out.
bool FreeBattleSkillManager::IsTargetBlock(int32_t targetType, const CBody* check, const CBody* select) const {
    return IsTargetEnemy(targetType, check, select) || IsTargetMyTeam(targetType, check, select) ||
           IsTargetSelf(targetType, check, select);
}

std::vector<CBody*> FreeBattleSkillManager::GetTargetAIConditionJobTypeUnits(const SkillAbStateGroupData& row,
                                                                             std::vector<CBody*>& targets) {
    // Condition 100 takes up to TargetAIValue units of each job from 1 to 5, so a value of 1 gives
    // at most five units, grouped in job order.
    if (row.TargetAICon == 100) {
        std::vector<CBody*> list;
        for (int32_t job = 1; job <= 5; ++job) {
            auto part = GetJobTypeUnits(job, row.TargetAIValue, targets);
            list.insert(list.end(), part.begin(), part.end());
        }
        return list;
    }
    // The job is the condition minus 100: 103 takes up to TargetAIValue units of job 3.
    if (row.TargetAICon >= 101 && row.TargetAICon <= 105) return GetJobTypeUnits(row.TargetAICon - 100, row.TargetAIValue, targets);
    // This shuffle is what makes the later choices random: picking the first match, or keeping the
    // earlier of two equal units, would otherwise always favour the same place in the unit list.
    Shuffle(targets);
    return targets;
}

std::vector<CBody*> FreeBattleSkillManager::GetAbstateConditionTargetUnits(const SkillAbStateGroupData& row,
                                                                           const std::vector<CBody*>* targets) {
    std::vector<CBody*> out;
    if (!targets) return out;
    for (CBody* c : *targets)
        if (CheckAbstateCondition(static_cast<int32_t>(row.AddAbStateCon), row.AddAbStateConValue, c)) out.push_back(c);
    return out;
}

// Shuffles the caller's list in place, so which units of the job are taken is random. A count of
// zero or less gives an empty result.
std::vector<CBody*> FreeBattleSkillManager::GetJobTypeUnits(int32_t job, int32_t count, std::vector<CBody*>& targets) {
    Shuffle(targets);
    std::vector<CBody*> out;
    for (CBody* u : targets) {
        if (static_cast<int32_t>(out.size()) >= count) break;
        if (u->info->MetaData.JobType == job) out.push_back(u);
    }
    return out;
}

// Narrows the candidates in stages: by side, by job condition, by the row's TargetAI, and last by
// its ability-state condition. The candidates are the passed list, or the active units when there
// is none.
std::vector<CBody*> FreeBattleSkillManager::GetSkillTargetUnits(const SkillAbStateGroupData& row, CBody* useUnit,
                                                                CBody* selectUnit, const std::vector<CBody*>* targets,
                                                                SkillTotalGroupEffectDataRT_1* totalData) {
    const std::vector<CBody*> candidates = targets ? *targets : mgr_.FCharMgr.GetTotalActiveUnit();
    const int32_t ai = row.TargetAI;
    std::vector<CBody*> pool;
    // For the TargetAI values that PreTarget accepts, the side filter is skipped and all
    // candidates go on to the choice.
    if (PreTarget(ai)) {
        pool = candidates;
    } else {
        for (CBody* c : candidates)
            if (IsTargetBlock(row.TargetType, c, selectUnit)) pool.push_back(c);
    }
    std::vector<CBody*> list = GetTargetAIConditionJobTypeUnits(row, pool);
    // Reach is the user's attack range plus the candidate's own radius, so a large body can be hit
    // at its edge. Without a using unit everything is in range.
    const auto inRange = [useUnit](const CBody* c) {
        return !useUnit || useUnit->IsPlaneSqrDistance(c->pos, useUnit->stat.AttackRange() + c->agentRadius);
    };
    // The first unit of the list (in range when asked) that the comparison prefers.
    const auto best = [&](bool ranged, auto better) -> std::vector<CBody*> {
        // A later unit replaces the pick only when it is strictly better, so ties go to the
        // earlier one in the shuffled list. With nobody eligible the result is empty.
        CBody* pick = nullptr;
        for (CBody* c : list) {
            if (ranged && !inRange(c)) continue;
            if (!pick || better(c, pick)) pick = c;
        }
        return pick ? std::vector<CBody*>{pick} : std::vector<CBody*>{};
    };
    // HP is compared as an amount, not as a share of the maximum: 300 of 1000 counts as lower than
    // 400 of 400.
    const auto lowHp = [](const CBody* a, const CBody* b) { return a->stat.HP() < b->stat.HP(); };
    const auto highHp = [](const CBody* a, const CBody* b) { return a->stat.HP() > b->stat.HP(); };
    const auto highAp = [](const CBody* a, const CBody* b) { return a->stat.AP() > b->stat.AP(); };
    const auto lowAp = [](const CBody* a, const CBody* b) { return a->stat.AP() < b->stat.AP(); };
    std::vector<CBody*> result;
    switch (ai) {
        // The list is already shuffled, so the first unit in range is a random one.
        case 1:
        case 7:
            for (CBody* c : list)
                if (inRange(c)) {
                    result.push_back(c);
                    break;
                }
            break;
        case 2:
            for (CBody* c : list)
                if (inRange(c)) result.push_back(c);
            break;
        case 3:
            result = best(true, lowHp);
            break;
        case 4:
            // Condition 1 picks without repeats, condition 0 may pick a unit several times. With
            // two units and a value of 3, the first gives both units and the second gives three
            // entries, which SkillGroupActive reduces to one or two distinct units.
            if (row.TargetAICon == 1) {
                Shuffle(list);
                for (CBody* c : list) {
                    if (static_cast<int32_t>(result.size()) >= row.TargetAIValue) break;
                    result.push_back(c);
                }
            } else if (row.TargetAICon == 0) {
                for (int32_t i = 0; i < row.TargetAIValue && !list.empty(); ++i) {
                    Shuffle(list);
                    result.push_back(list.front());
                }
            }
            break;
        case 6:
        case 12:
            result = list;
            break;
        case 8:
            result = best(false, lowHp);
            break;
        case 9:
            result = best(true, highHp);
            break;
        case 10:
            result = best(false, highHp);
            break;
        case 11:
            if (selectUnit)
                result = best(false, [selectUnit](const CBody* a, const CBody* b) {
                    return a->Distance(*selectUnit) > b->Distance(*selectUnit);
                });
            break;
        case 13: {
            // The stable sort keeps the shuffled order among units of equal AP, so ties for the
            // last place are settled at random.
            std::vector<CBody*> sorted = list;
            std::stable_sort(sorted.begin(), sorted.end(), highAp);
            for (CBody* c : sorted) {
                if (static_cast<int32_t>(result.size()) >= row.TargetAIValue) break;
                result.push_back(c);
            }
            break;
        }
        case 14: {
            // CurIndex equal to the number of steps is allowed, as a finished plan stands one past
            // its last step. The loop below clamps it to the last step before reading.
            if (!totalData || totalData->CurIndex < 0 ||
                totalData->CurIndex > static_cast<int32_t>(totalData->Datas.size()))
                break;
            // The first step holding a remembered row ends the walk, even when that row hit nobody.
            bool found = false;
            for (int32_t s = std::min(totalData->CurIndex, static_cast<int32_t>(totalData->Datas.size()) - 1);
                 s >= 0 && !found; --s) {
                const auto& details = totalData->Datas[static_cast<size_t>(s)].Details;
                for (size_t i = 0; i < details.size(); ++i) {
                    // A step without this row is passed over, and the walk goes on to the step
                    // before it.
                    if (details[i]->Data.Seq != row.Seq) continue;
                    // Searches only the rows ahead of this one, nearest first: from place 2 it
                    // tests 1, then 0. A row with condition 2 has had its chosen targets stored by
                    // SkillGroupActive, and this row reuses them.
                    for (size_t k = i; k-- > 0;) {
                        if (details[k]->Data.TargetAICon == 2) {
                            result = details[k]->FinalTargetUnits;
                            found = true;
                            break;
                        }
                    }
                    break;
                }
            }
            break;
        }
        case 15: {
            // Takes the scope units kept with the first detail of the current step.
            // SkillGroupActive uses this set as the units to leave out when it is handed a list.
            GroupEffectDataRT_2* step = totalData ? totalData->CurData() : nullptr;
            if (step && !step->Details.empty()) {
                if (auto add = step->Details.front()->Add()) result = add->ScopeUnit;
            }
            break;
        }
        case 17:
            if (selectUnit)
                result = best(false, [selectUnit](const CBody* a, const CBody* b) {
                    return a->Distance(*selectUnit) < b->Distance(*selectUnit);
                });
            break;
        case 18:
            result = best(true, highAp);
            break;
        case 19:
            result = best(true, lowAp);
            break;
        case 20:
            result = best(false, lowAp);
            break;
        case 21:
            for (CBody* c : list)
                if (selectUnit && c == selectUnit->AttackTarget) result.push_back(c);
            break;
        case 24:
            // Prefers the most HP lost, not the lowest HP: 400 of 1000 has lost 600 and beats 100
            // of 500, which has lost 400.
            result = best(true, [](const CBody* a, const CBody* b) {
                return a->stat.MaxHP() - a->stat.HP() > b->stat.MaxHP() - b->stat.HP();
            });
            break;
        default:
            break;
    }
    // The condition is applied after the choice, so a chosen unit that fails it is not replaced by
    // the next best.
    return GetAbstateConditionTargetUnits(row, &result);
}

bool FreeBattleSkillManager::CheckAbstateCondition(int32_t con, int32_t value, const CBody* unit) {
    if (!unit) return false;
    const auto alive = mgr_.FCharMgr.GetTotalActiveUnit();
    // Counts active units on the same side as the tested unit, or on the other side. The tested
    // unit counts among its own if it is active.
    const auto count = [&](bool same) {
        return static_cast<int32_t>(std::count_if(alive.begin(), alive.end(), [&](const CBody* u) {
            return (u->info->TeamIndex == unit->info->TeamIndex) == same;
        }));
    };
    const float hp = static_cast<float>(unit->stat.HP()), maxHp = static_cast<float>(unit->stat.MaxHP());
    switch (con) {
        case -1:
        case 0:
        case 4:
        case 9:
        case 14:
        case 15:
            return true;
        case 1:
            // A chance in percent, rolled anew for each unit tested. A value of 0 or less never
            // passes, and 100 or more always does.
            return mgr_.rng.Range(1, 100) <= value;
        case 2:
            return unit->info->MetaData.JobType == value;
        case 3:
            return unit->buff.GetSameGroupAbState(value) != nullptr;
        case 5:
            return count(true) >= value;
        case 6:
            return count(true) <= value;
        case 7:
            return count(false) >= value;
        case 8:
            return count(false) <= value;
        case 10:
            // The value is a percentage of maximum HP: 30 with a maximum of 1000 puts the line at
            // about 300, so 250 HP passes here and 350 passes condition 11.
            return static_cast<float>(value) * 0.01f * maxHp >= hp;
        case 11:
            return static_cast<float>(value) * 0.01f * maxHp <= hp;
        case 12:
            // Strictly more than the value, so 0 asks for at least one buff.
            return unit->buff.GetBuffTypeCount(true) > value;
        case 13:
            return unit->buff.GetBuffTypeCount(false) > value;
        case 16:
            // Both time tests are strict. With a value of 60, this one passes after 60 seconds and
            // condition 17 before it; at exactly 60 neither does.
            return static_cast<float>(value) < mgr_.PlayTotalTime;
        case 17:
            return mgr_.PlayTotalTime < static_cast<float>(value);
        default:
            return false;
    }
}

// ---- firing a request ---------------------------------------------------------------------------

RtRequest FreeBattleSkillManager::MakeRequest(const std::shared_ptr<CommonModel::AbStateGroupCommonData>& group,
                                              int32_t team, CBody* target, CBody* user) {
    // Add is left empty. Add options 501 and 502 refuse a request without it, so a caller that
    // needs them must fill it in.
    auto req = std::make_shared<UseSkillRTGroupUnitTargetData_4>();
    req->GroupData = std::make_shared<RTSkillGroup>(mgr_, group, team);
    req->UseSkillTeamIndex = team;
    req->TargetUnit = target;
    req->UseUnit = user;
    return req;
}

// Passive requests and requests without a using unit end silently.
void FreeBattleSkillManager::SkillEnd(const RtRequest& request) {
    if (request && request->UseUnit && !request->IsPassiveState) request->UseUnit->OnSkillFireEnd();
}

void FreeBattleSkillManager::UseSkillGroup(const RtRequest& request) {
    if (!request) return;
    // The user is told here before the plan starts and again when the plan ends, so OnSkillFireEnd
    // has to bear being called twice for one request.
    SkillEnd(request);
    auto plan = std::make_shared<SkillTotalGroupEffectDataRT_1>(request);
    if (plan->Datas.empty()) {
        // A group without rows has no step to end it: the firing ends here.
        SkillEnd(request);
        return;
    }
    NextUseSkillGroup(plan);
}

// Fires the wall's group at the entering unit in the enemy team's name, with the unit as both user
// and select unit.
void FreeBattleSkillManager::BigWallEnter(CBody* unit) {
    if (!unit) return;
    auto group = mgr_.content.Group(kBigWallGroup, 1, 0);
    if (!group || !group->Data() || group->Data()->empty()) {
        mgr_.Log("BigWallEnter : no ability-state group " + std::to_string(kBigWallGroup));
    } else {
        auto req = std::make_shared<UseSkillRTGroupUnitTargetData_4>();
        req->GroupData = std::make_shared<RTSkillGroup>(mgr_, group, EnemyTeamIndex);
        req->UseSkillTeamIndex = EnemyTeamIndex;
        req->TargetUnit = unit;
        req->UseUnit = unit;
        UseSkillGroup(req);
    }
    // Stands outside the branch above, so the unit loses this state even when the wall's group is
    // missing.
    unit->buff.DeleteAddoption(static_cast<int32_t>(BattleCommon::Skill::AddOption::DovodiBreath));
    mgr_.Record("world raid wall entered by " + std::to_string(unit->OriginID()));
}

void FreeBattleSkillManager::BigWallExit() {
    using BattleCommon::Skill::AddOption;
    for (CBody* u : mgr_.FCharMgr.MyTeamCharacterList) {
        u->buff.DeleteAddoption(static_cast<int32_t>(AddOption::DovodiBreath));
        u->buff.DeleteAddoption(static_cast<int32_t>(AddOption::DovodiBreathImmune));
    }
    mgr_.Record("world raid wall left");
}

void FreeBattleSkillManager::NextUseSkillGroup(const RtPlan& plan) {
    // The index moves before the step is read, so this same call both starts a new plan and
    // continues a running one.
    plan->CurIndex += 1;
    if (plan->CurData()) {
        UseSkillGroupDetail(plan);
        return;
    }
    // Past the last step, the user is notified through that step's request. An empty plan has none
    // and stops quietly.
    if (!plan->Datas.empty()) SkillEnd(plan->Datas.back().GroupData);
}

// Every detail of the current step applied at once, then the plan moves on.
void FreeBattleSkillManager::ApplyStepDetails(const RtPlan& plan) {
    GroupEffectDataRT_2* s = plan->CurData();
    if (!s) return;
    // Works on a copy of the list, which keeps the details alive and the loop valid if applying a
    // row changes the step.
    const std::vector<std::shared_ptr<GroupEffectTargetDetailRT_3>> details = s->Details;
    for (const auto& d : details) SkillGroupActive(d->GroupData, d->Data.Seq, nullptr, plan.get());
    NextUseSkillGroup(plan);
}

void FreeBattleSkillManager::UseSkillGroupDetail(const RtPlan& plan) {
    // No null test is needed for the call from NextUseSkillGroup, which has just seen that the
    // current step exists.
    GroupEffectDataRT_2* step = plan->CurData();
    // A step without an effect applies at once and moves on within the same call, so three such
    // steps in a row all land in one frame.
    if (step->ActionName.empty()) return ApplyStepDetails(plan);
    // The effect stands at the select unit; a request fired with no using unit (a trap's group, a
    // state's counter) shows its effect there too.
    std::optional<Vec3> at;
    if (step->GroupData && (step->GroupData->TargetUnit || step->GroupData->UseUnit))
        at = (step->GroupData->TargetUnit ? step->GroupData->TargetUnit : step->GroupData->UseUnit)->pos;
    ShowSkillEffect(plan, at, true);
}

// soundPlay changes nothing: the effect carries its own sound.
void FreeBattleSkillManager::ShowSkillEffect(const RtPlan& plan, std::optional<Vec3> targetPos, bool soundPlay) {
    (void)soundPlay;
    GroupEffectDataRT_2* step = plan->CurData();
    if (!step) return;
    const std::optional<float> length = mgr_.content.SkillEffect(step->ActionName);
    if (!length) {
        // A missing effect loses no skill: its rows apply at once.
        ApplyStepDetails(plan);
        return;
    }
    const float speed = mgr_.ParticleSpeed > 0 ? mgr_.ParticleSpeed : 1.0f;
    // A higher particle speed shortens the step: a 3-second effect at speed 2 lasts 1.5 seconds.
    const float life = *length / speed;
    RtEffects::StepPlay play = RtEffects::StepPlay::NotMade;
    if (targetPos) play = mgr_.FEffectMgr->PlaySkillStep(mgr_, plan, *targetPos, life);
    if (step->GroupData)
        mgr_.EffectPlayed(step->ActionName, step->GroupData->UseUnit, step->GroupData->TargetUnit, step->GroupData,
                          life, play != RtEffects::StepPlay::NotMade);
    // A played effect applies the rows at its own times and moves the skill on when it ends.
    if (play == RtEffects::StepPlay::Played) return;
    // A step whose effect was not played still takes its full time; its rows land together at the
    // end. The callback holds the plan by shared pointer, so the plan survives until then.
    mgr_.scheduler.Schedule("SkillEffect", life, [this, plan] { ApplyStepDetails(plan); }, this);
}

// Applies one row of a request. Without a given list the row's own targeting chooses the units;
// with one, the list is only filtered, and range or best-unit choices do not apply.
void FreeBattleSkillManager::SkillGroupActive(const RtRequest& request, int32_t seq, const std::vector<CBody*>* given,
                                              SkillTotalGroupEffectDataRT_1* plan) {
    // A select unit that has died since the request was made cancels the row. The plan is not
    // stopped by this: ApplyStepDetails still goes on to the next step.
    if (!request || !request->TargetUnit || request->TargetUnit->IsDie() || !request->GroupData) return;
    const std::optional<SkillAbStateGroupData> row = request->GroupData->GetSeqData(seq);
    const auto ab = request->GroupData->GetAbData(seq);
    if (!row || !ab) {
        mgr_.Log("SeqIsNull, seq : " + std::to_string(seq) + " skillID :  " + std::to_string(request->GroupData->SkillID));
        SkillEnd(request);
        return;
    }
    std::vector<CBody*> targets;
    if (!given) {
        targets = GetSkillTargetUnits(*row, request->UseUnit, request->TargetUnit, nullptr, plan);
        // Condition 2 marks a row whose targets are remembered, so that a later row with TargetAI
        // 14 can strike the same units.
        if (row->TargetAICon == 2 && plan) {
            if (GroupEffectDataRT_2* step = plan->CurData())
                if (auto detail = step->GetDeatilInfo(seq)) detail->FinalTargetUnits = targets;
        }
    } else if (row->TargetAI == 15) {
        // Here the scope is what to leave out: given A, B and C with B in scope, the row lands on
        // A and C.
        const auto scope = GetSkillTargetUnits(*row, request->UseUnit, request->TargetUnit, given, plan);
        for (CBody* u : *given)
            if (std::find(scope.begin(), scope.end(), u) == scope.end()) targets.push_back(u);
    } else {
        for (CBody* u : *given)
            if (IsTargetBlock(row->TargetType, u, request->TargetUnit)) targets.push_back(u);
    }
    // Of two equal entries the later one stays.
    std::vector<CBody*> unique;
    // Several entries for one unit become a single hit: A, B, A ends as B, A.
    for (size_t i = 0; i < targets.size(); ++i)
        if (std::find(targets.begin() + static_cast<std::ptrdiff_t>(i) + 1, targets.end(), targets[i]) == targets.end())
            unique.push_back(targets[i]);
    if (unique.empty()) return;
    // The step's effect reaches the units it lands on.
    if (plan && plan->CurData() && !plan->CurData()->ActionName.empty())
        mgr_.EffectLanded(plan->CurData()->ActionName, request->UseUnit, unique);
    // The value depends on the HP and AP of the using unit, or of the select unit when nobody
    // casts.
    const CBody* select = request->UseUnit ? request->UseUnit : request->TargetUnit;
    const bool share = row->DamageType == 2;
    BattleCommon::AbStateCommonData valueData;
    valueData.statType = ab->statType;
    valueData.statValue = ab->statValue;
    for (CBody* t : unique) {
        int32_t value = GC::GetSkillValue_RT(t->stat.HP(), t->stat.MaxHP(), t->stat.AP(), t->stat.StartAP(), valueData,
                                             ab->data.Duration, 0, select->stat.HP(), select->stat.MaxHP(),
                                             select->stat.AP(), select->stat.StartAP(), 0);
        // Shared damage is split evenly in whole numbers: 1000 over three targets gives 333 each
        // and the remainder is lost. The early return for an empty list rules out a division by
        // zero.
        if (share) value /= static_cast<int32_t>(unique.size());
        // The flag is written on the ability state itself, where DoAbState reads it when the value
        // is applied.
        ab->SampleGroupActive = GC::IsSampleRTGroupID(row->GroupID);
        AddAbstateResult(ab, t, request->TargetUnit, value, request->UseSkillTeamIndex, request);
        // The passive's cool time starts only when the row reached a unit; the early returns above
        // leave it ready.
        if (request->IsPassiveState && request->passiveUsedData && request->UseUnit)
            request->UseUnit->buff.SetPassiveCoolTime(static_cast<int32_t>(request->passiveUsedData->data.AddOption));
    }
}

void FreeBattleSkillManager::SkillGroupActiveUnScope(const RtRequest& request, int32_t seq,
                                                     const std::vector<CBody*>& targets,
                                                     SkillTotalGroupEffectDataRT_1* plan) {
    // Collects the units of the own list that the effect did not reach and applies the row to
    // them.
    std::vector<CBody*> away;
    for (CBody* u : mgr_.FCharMgr.MyTeamCharacterList)
        if (u && std::find(targets.begin(), targets.end(), u) == targets.end()) away.push_back(u);
    // The pointer is never null, so an empty list hits nobody instead of making SkillGroupActive
    // choose targets itself.
    SkillGroupActive(request, seq, &away, plan);
}

void FreeBattleSkillManager::AddAbstateResult(const std::shared_ptr<CommonModel::AbStateCommonData>& ab,
                                              CBody* target, CBody* select, int32_t value, int32_t team,
                                              const RtRequest& request) {
    if (!target || target->IsDie()) return;
    // A trap option gives the unit no state. Its attached group is fired with the unit as select
    // unit and no user; without such a group nothing happens.
    if (IsTrapAddOption(static_cast<int32_t>(ab->data.AddOption))) {
        if (ab->addOptionAbStateGroup)
            target->SkillGroupOrder(target, MakeRequest(ab->addOptionAbStateGroup, team, target, nullptr));
        return;
    }
    target->AddAbstateResult(ab, value, select, team, request);
}

int32_t FreeBattleSkillManager::DoAbState(const std::shared_ptr<CommonModel::AbStateCommonData>& ab, int32_t value,
                                          CBody* unit, CBody* select, const RtRequest& request, int32_t team) {
    if (!unit) return 0;
    // The value goes in before the add option, so moves, pushes and follow-up groups act on the
    // unit as the value left it. Only the value's result is returned.
    const int32_t r = DoSkillValue(*ab, unit, select, value, static_cast<int32_t>(ab->statType), false,
                                   ab->data.BuffType, ab->SampleGroupActive, team);
    DoSkillAddoption(ab, unit, select, request);
    return r;
}

// Scales a value by configuration, buffs and debuffs and applies it by kind. HP changes are
// written here, while an AP change is only returned. The result can differ from the input, so a
// caller should go by what comes back.
int32_t FreeBattleSkillManager::DoSkillValue(const CommonModel::AbStateCommonData& data, CBody* target, CBody* select,
                                             int32_t value, int32_t skillType, bool removeAb, int32_t buffType,
                                             bool sampleGroupActive, int32_t team) {
    if (mgr_.FCharMgr.IsGameEnd() || !target) return 0;
    const Stat kind = GC::GetSkillTypeStat(static_cast<BattleCommon::Skill::SkillType>(skillType));
    // Each skill type can have its own ratio in the configuration. A negative one counts as 1,
    // while 0 is kept and wipes out the value.
    float ratio = mgr_.config.Value("MODE_B_SKILL_STAT_TYPE_RATIO_" + std::to_string(skillType));
    if (ratio < 0) ratio = 1;
    // The immunity is read only where AP and type 1001 are lowered below; HP losses pass it by.
    const bool immune = target->buff.ContainsAbState(7000) && BossIgnores(data);
    // Type 1001 works in thousandths and ignores the passed value: a statValue of 0.25 becomes
    // 250, and the attack-speed line below multiplies by 0.001 to get back to 0.25.
    if (skillType == 1001) value = TruncSkill(static_cast<double>(data.statValue) * 1000.0);
    int32_t f = TruncSkill(static_cast<double>(ratio) * value);
    const float buffUp = target->stat.current_ ? target->stat.current_->BuffEffectUp : 0;
    const float debuffDown = target->stat.current_ ? target->stat.current_->DebuffEffectDown : 0;
    // A reduction of 0.25 turns -100 into -75. At 1 or more the effect is cancelled, never
    // reversed.
    const auto debuffFactor = [&](int32_t v) {
        const float k = 1 - debuffDown;
        return k <= 0 ? 0 : TruncSkill(static_cast<double>(k) * v);
    };
    // Type 0 is raised by the target's buff bonus: 200 with a bonus of 0.25 becomes 250. Type 1 is
    // weakened instead, and so are rows of a sample group whose type is not 0.
    if (buffType == 0) {
        if (kind == Stat::HPUp || kind == Stat::AP) f = TruncSkill((1.0 + buffUp) * f);
    } else if (buffType == 1 || sampleGroupActive) {
        if (kind == Stat::AP || skillType == 1001)
            f = immune ? 0 : debuffFactor(f);
        else if (kind == Stat::HPDown)
            f = debuffFactor(f);
    }
    switch (kind) {
        case Stat::HPDown: {
            // Stays 0 when the content has no row for the skill; a world boss is still credited
            // for such damage.
            int32_t category = 0;
            if (auto row = mgr_.content.SkillRow(data.data.SkillInfo)) category = row->Category;
            f = target->stat.GetDamage(f, false, sampleGroupActive);
            // Damage is negative here: -120 counts as 120 dealt, and a positive result counts as
            // none.
            const int32_t dealt = f <= 0 ? -f : 0;
            // Damage is credited to the select unit only on the firing team and never for hitting
            // itself. Category 2 counts for everyone; a world boss is credited for the others too,
            // except category 3.
            if (select && select->info->TeamIndex == team && select != target &&
                (category == 2 || (category != 3 && select->info->IsWorldBoss)))
                select->Total.AttackDamage += dealt;
            target->Total.SetTakenDam(-f);
            mgr_.Record("skill damage " + std::to_string(target->OriginID()) + " " + std::to_string(f));
            target->stat.SetHP(f);
            target->stat.SetGroggyByDamage(f, select, false);
            mgr_.hud.ShowDamage(target->OriginID(), f, false, 1);
            return f;
        }
        case Stat::HPUp: {
            f = target->stat.GetDamage(f, true, false);
            // The healing total takes the amount SetHP reports, while the HUD and the record show
            // the calculated one. Healing from the other side is not counted.
            const int64_t applied = target->stat.SetHP(f);
            mgr_.hud.ShowDamage(target->OriginID(), f, true, 1);
            if (select && select->IsMyTeam == target->IsMyTeam)
                target->Total.SetTakenHeal(static_cast<int32_t>(applied));
            mgr_.Record("skill heal " + std::to_string(target->OriginID()) + " " + std::to_string(f));
            return f;
        }
        // The loss is limited so that AP cannot fall below zero: with 100 AP, a change of -150
        // returns -100. Type 2 is returned without this limit.
        case Stat::AP:
            if (skillType == 2 || target->stat.AP() + f >= 0) return f;
            return -target->stat.AP();
        case Stat::SkillCard:
            // Draws card by card and stops adding when the hand is full, so a value of 3 with one
            // free place brings one card. The HUD's draw timer is not restarted.
            if (f >= 1) {
                for (int32_t i = 0; i < f; ++i) AddSeqEquipSkills(team, 1, false);
            } else if (f == 0) {
                mgr_.Log("SkillCard Value Zero");
                return 0;
            } else {
                // A negative value takes cards from the opposing hand: -2 removes two random ones,
                // or fewer if the hand runs empty.
                const int32_t other = team == MyTeamIndex ? EnemyTeamIndex : MyTeamIndex;
                auto& hand = UserCardSkillInfos[other].equipSkills;
                for (int32_t i = 0; i < -f && !hand.empty(); ++i) {
                    // Copied, not referenced, because RemoveSkill erases this very entry from the
                    // hand.
                    const auto pick = hand[static_cast<size_t>(mgr_.rng.Range(0, static_cast<int32_t>(hand.size())))];
                    mgr_.hud.RemoveSkillCard(pick->OriginID(), other == MyTeamIndex);
                    RemoveSkill(pick, other);
                }
            }
            return f;
        // Removing a type 1001 state subtracts what adding it put in, which balances only if f
        // comes out the same both times. For type 63, a gauge of 5000 and a value of 10 add 500;
        // the product is formed in 64 bits so that it does not overflow.
        case Stat::ETC:
            if (skillType == 1001) target->stat.addAttackSpeed += (removeAb ? -1.0f : 1.0f) * static_cast<float>(f) * 0.001f;
            // The world boss's groggy gauge grows by that share of its size.
            if (skillType == 63)
                target->stat.SetGroggyBySkill(static_cast<int32_t>(
                    base::RoundHalfEven(static_cast<double>(int64_t{target->stat.GroggyGauge} * f) * 0.01)));
            return f;
        default:
            return f;
    }
}

void FreeBattleSkillManager::DoSkillAddoption(const std::shared_ptr<CommonModel::AbStateCommonData>& ab, CBody* target,
                                              CBody* select, const RtRequest& request) {
    if (!target) return;
    const int32_t a = static_cast<int32_t>(ab->data.AddOption);
    // The state that protects against an option has the option's number plus 7000, so option 5 is
    // blocked by state 7005. Each case decides for itself what immunity means.
    const bool immune = target->buff.ContainsAbState(a + 7000);
    const RtDescriptor& d = mgr_.descriptor;
    // A moved unit drops its target and stops, otherwise it would carry on with the movement it
    // had chosen from its old place.
    const auto moveTo = [](CBody* u, const Vec3& p) {
        u->pos = p;
        u->TargetReset();
        u->StopMove();
    };
    switch (a) {
        case 1:
            if (!select) break;
            // Normally the two units swap places. An immune target stays where it is and only the
            // select unit moves, onto the target's position.
            if (!immune) {
                const Vec3 p = target->pos;
                target->pos = select->pos;
                select->pos = p;
                target->TargetReset();
                select->TargetReset();
            } else {
                select->pos = target->pos;
                select->TargetReset();
            }
            break;
        // Immunity turns the push back on the select unit. If there is none, the target is pushed
        // after all.
        case 2:
            (immune && select ? select : target)->HitBackOrder(ab->statValue, std::nullopt, ab->data.Duration);
            break;
        case 3:
        case 4:
            if (!immune) target->HitBackOrder(ab->statValue, std::nullopt, ab->data.Duration);
            break;
        case 5:
            if (!immune) moveTo(target, GetRandomPoint(d.mesh, Vec3{}, 4, target->pos, mgr_.rng));
            break;
        case 6:
        case 7: {
            if (immune) break;
            // Option 7 sends a unit to a slot of its own side and option 6 to one of the opposing
            // side, whichever side the unit belongs to.
            const bool own = a == 7;
            const auto& slots = (target->IsMyTeam == own) ? d.myPos : d.enemyPos;
            if (slots.empty()) break;
            // At most the first ten slots are used, fewer when the list is shorter.
            const size_t n = std::min<size_t>(slots.size(), 10);
            const Vec3 slot = slots[static_cast<size_t>(mgr_.rng.Range(0, static_cast<int32_t>(n)))];
            moveTo(target, GetNavPoint(d.mesh, slot, 1));
            break;
        }
        case 8: {
            if (immune || !select) break;
            // Looks for a point within the select unit's attack range and falls back to where the
            // target stands. A point more than 4 from the origin is discarded, and the target then
            // does not move.
            const Vec3 p = d.mesh.RandomPointNear(select->pos, select->stat.AttackRange(), mgr_.rng).value_or(target->pos);
            if (Length(p) <= 4) moveTo(target, p);
            break;
        }
        // Option 21 removes the states of buff type 0 and option 22 those of type 1, the same two
        // types that DoSkillValue strengthens and weakens.
        case 21:
            target->buff.DeleteBuffTypeAbstate(0);
            break;
        case 22:
            target->buff.DeleteBuffTypeAbstate(1);
            break;
        case 110:
        case 901:
            if (ab->addOptionAbStateGroup) {
                // The attached group runs for the target's own team with the target as both user
                // and select unit. Option 110 also stores the look position, so its rows may use
                // the options that need additional data.
                RtRequest req = MakeRequest(ab->addOptionAbStateGroup, target->info->TeamIndex, target, target);
                if (a == 110) {
                    req->Add = std::make_shared<UseSkillRTGroupTargetAdditionalData_4>();
                    req->Add->LookEffectPos = target->LookPos();
                }
                target->SkillGroupOrder(target, req);
            }
            break;
        case 111:
            if (select && select != target) {
                // The direction points from the target to the select unit, so this is a pull. It
                // is scaled to length 1, 3 and 4 becoming 0.6 and 0.8; two units on the same spot
                // keep a zero vector instead of dividing by zero.
                Vec3 v = select->pos - target->pos;
                const float len = Length(v);
                if (len > 0) v = v * (1 / len);
                target->HitBackOrder(ab->statValue, v, ab->data.Duration);
            }
            break;
        case 116:
            // The sign is flipped, so a positive stat value takes action value away: 3 becomes -3.
            target->skill.AddActionValue(-static_cast<int32_t>(ab->statValue));
            break;
        case 501: {
            if (!request || !request->Add) {
                mgr_.Log("Rush_Total : the request has no additional data; no charge");
                break;
            }
            if (!select) break;
            // The unit that charges is the select unit, heading for the target. The travel time
            // comes from the request's effect time, which is why a request without additional data
            // is refused above.
            auto go = std::make_shared<GoOrderInfo>();
            go->Distance = select->Distance(*target);
            Vec3 v = target->pos - select->pos;
            const float len = Length(v);
            go->toVector = len > 0 ? v * (1 / len) : Vec3{};
            go->Time = request->Add->EffectTime;
            go->target = target;
            go->GodirectTarget = true;
            select->CustomGoModelOrder(go);
            break;
        }
        case 502:
            if (!request || !request->Add) {
                mgr_.Log("Push_LookDistance : the request has no additional data; no push");
                break;
            }
            // Pushes toward the look position stored when the cast began, measured from the select
            // unit, or from the target when there is none. The vector is passed at its full
            // length, unlike option 111.
            target->HitBackOrder(ab->statValue, request->Add->LookEffectPos - (select ? select->pos : target->pos),
                                 ab->data.Duration);
            break;
        // Has no effect of its own: it raises the hit event on the target, as a blow from the
        // select unit would be reported.
        case 1000:
            target->OnEvent(EventKind::Hit, select);
            break;
        default:
            break;
    }
}

}  // namespace FreeBattle
