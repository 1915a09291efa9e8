// The roster of a real-time battle: creating both teams, the per-frame unit update, the mayhem
// waves, deaths, the nearest-unit search and the end of the battle with its end request.
#include <algorithm>
#include <limits>

#include "battle/realtime/frame/RtBattle.h"
#include "enums/BattleClientEnums.h"
#include "state/StageClearRecords.h"

namespace FreeBattle {

namespace {

bool IsMayhem(const FreeBattleManager& m) {
    return m.descriptor.mode == ::GameMode::MayHemArena;
}

// An entry of a schedule list; a list shorter than the waves played keeps its last entry.
template <typename T>
T ScheduleEntry(const std::vector<T>& list, int32_t index, T fallback) {
    // With the list {10, 8, 5}, index 1 gives 8 and index 7 gives 5. A negative index gives the
    // first entry, and an empty list the fallback.
    if (list.empty()) return fallback;
    const size_t i = std::min(static_cast<size_t>(std::max(index, 0)), list.size() - 1);
    return list[i];
}

}  // namespace

// Builds one unit, places it and gives it a HUD icon, but puts it in no team list: the caller does
// that or keeps it as a candidate. The caller also checks that info is not null.
CBody* FreeBattleCharManager::CreateCharacter(const std::shared_ptr<qoDB::FreeBattle_UnitInfo>& info) {
    // Written into the descriptor's own record before the body is built from it, so the value
    // given there is replaced.
    info->Stat.AttackDelaySpeed = 0.3f;
    auto body = std::make_unique<CBody>(mgr_, info);
    if (!body->Initialize()) return nullptr;  // no model: the unit is not added
    body->pos = mgr_.GetUnitPosition(info->MyTeam, info->Pos);
    // The slot position is moved onto the walkable mesh if a point lies within 5 units; otherwise
    // the unit stands at the raw position.
    if (auto on = mgr_.descriptor.mesh.SamplePosition(body->pos, 5.0f)) body->pos = *on;
    body->stoppingDistance = body->stat.AttackRange();
    const bool raidBoss = (mgr_.descriptor.mode == ::GameMode::GuildRaid && info->IsGuildBoss) ||
                          (mgr_.descriptor.mode == ::GameMode::WorldRaid && info->IsWorldBoss);
    // Needs totalHpLength, so CreateTempInit computes that before it creates the first unit.
    mgr_.hud.AddUnitIcon(body->OriginID(), info->MyTeam, raidBoss, body->stat.HP(), totalHpLength);
    // bodies owns the units and the other lists hold plain pointers. Moving the unique_ptr, or
    // growing the vector, does not move the unit itself, so those pointers hold as long as the
    // entry stays here.
    bodies.push_back(std::move(body));
    return bodies.back().get();
}

// Puts a body on the field. It must not be called twice for one body, since a second entry would
// be updated and counted twice.
void FreeBattleCharManager::SetCharTeam(CBody* body) {
    body->active = true;
    (body->IsMyTeam ? MyTeamCharacterList : OtherTeamCharacterList).push_back(body);
}

// The order matters: wave settings and the HP reference first, then the units that read them, then
// the settings for the next wave, and the effect warm-up last. FEffectMgr has to be set by then.
void FreeBattleCharManager::CreateTempInit() {
    const RtConfig& c = mgr_.config;
    SPAWN_TIME_MAYHEM_UNIT = SPAWN_TIME_MAYHEM_UNIT_ENEMY = ScheduleEntry(c.spawnTime, 0, 10.0f);
    SPAWN_AMOUNT_MAYHEM_UNIT = SPAWN_AMOUNT_MAYHEM_UNIT_ENEMY = ScheduleEntry(c.spawnUnit, 0, 1);
    // A negative value in the config keeps the member's default.
    if (c.spawnTimeAnnihilation >= 0) SPAWN_TIME_ANNIHILATION_UNIT = c.spawnTimeAnnihilation;
    int64_t referenceHp = 0;
    for (const auto& info : mgr_.descriptor.units)
        if (info && info->MyTeam) referenceHp = std::max<int64_t>(referenceHp, info->Stat.HP);
    // The strongest unit of the own team sets the scale for both sides' icons: a highest HP of
    // 5000 gives 500.
    totalHpLength = static_cast<float>(referenceHp) / 10.0f;

    for (const auto& info : mgr_.descriptor.units) {
        if (!info) continue;
        if (IsMayhem(mgr_)) {
            CreateCandidateCharacter(info);
        } else if (CBody* body = CreateCharacter(info)) {
            SetCharTeam(body);
        }
    }
    if (IsMayhem(mgr_)) {
        spwanMyCountIndex = spwanEnemyCountIndex = 1;
        // Moved on after the units are made, because the first entry decided how many of them
        // started on the field. With {3, 2}, three per side start and the next wave brings two.
        SPAWN_AMOUNT_MAYHEM_UNIT = SPAWN_AMOUNT_MAYHEM_UNIT_ENEMY = ScheduleEntry(c.spawnUnit, 1, 1);
        // SpawnWave takes from the back, so after the reversal the candidates enter in the
        // descriptor's order.
        std::reverse(MyCandidateList.begin(), MyCandidateList.end());
        std::reverse(OtherCandidateList.begin(), OtherCandidateList.end());
        mgr_.hud.SetMayhemSpawnFocus(true);
        mgr_.hud.SetMayhemSpawnFocus(false);
        mgr_.hud.SetMayhemSpawnProgress(true, 0, SPAWN_TIME_MAYHEM_UNIT);
        mgr_.hud.SetMayhemSpawnProgress(false, 0, SPAWN_TIME_MAYHEM_UNIT_ENEMY);
    }
    // Every unit's attack and unit-skill effects, loaded once so their first use does not wait.
    for (const auto& info : mgr_.descriptor.units) {
        if (!info) continue;
        if (info->Attack) mgr_.FEffectMgr->WarmUpActions(*info->Attack, true);
        if (info->MetaData.nSkill <= 0) continue;
        if (auto skill = mgr_.content.Skill(info->MetaData.nSkill, 0, 0, 0, mgr_.descriptor.mode))
            mgr_.FEffectMgr->WarmUpActions(*skill, false);
    }
}

// A side already at its field amount keeps the unit hidden as a candidate for a later wave.
CBody* FreeBattleCharManager::CreateCandidateCharacter(const std::shared_ptr<qoDB::FreeBattle_UnitInfo>& info) {
    const auto& side = info->MyTeam ? MyTeamCharacterList : OtherTeamCharacterList;
    const int32_t amount = info->MyTeam ? SPAWN_AMOUNT_MAYHEM_UNIT : SPAWN_AMOUNT_MAYHEM_UNIT_ENEMY;
    // Created even if it has to wait, so a later wave just has to switch it on. The side's size is
    // read afterwards through a reference and counts the units entered so far: with an amount of
    // 3, the fourth unit becomes a candidate.
    CBody* body = CreateCharacter(info);
    if (!body) return nullptr;
    if (static_cast<int32_t>(side.size()) >= amount) {
        body->active = false;
        // A waiting unit is kept twice, its body here and its record in the side's own list.
        // SpawnWave joins the two by OriginID, so both entries have to be made.
        CandidateCharacterList.push_back(body);
        (info->MyTeam ? MyCandidateList : OtherCandidateList).push_back(info);
    } else {
        SetCharTeam(body);
    }
    return body;
}

// Takes the body out of the waiting list, so the caller has to put it on the field or it is in no
// list. Both sides wait in the same list, so an OriginID must not occur on both.
CBody* FreeBattleCharManager::GetCandidateCharacter(int32_t originID) {
    for (size_t j = CandidateCharacterList.size(); j-- > 0;) {
        CBody* body = CandidateCharacterList[j];
        if (body->OriginID() != originID) continue;
        CandidateCharacterList.erase(CandidateCharacterList.begin() + static_cast<std::ptrdiff_t>(j));
        return body;
    }
    return nullptr;
}

// The tower tutorial's creation: the units show in their entry effect half a second later.
void FreeBattleCharManager::CreateTempInitDelayDetail(float totalTime) {
    // The units are created now; just the entry effect and its sound wait. totalTime goes into the
    // record and has no effect on the delay.
    CreateTempInit();
    mgr_.Record("init tutorial time=" + std::to_string(totalTime));
    mgr_.scheduler.Schedule("CreateTempInitDelay", 0.5, [this] { SetLoadEffect(); }, &mgr_);
}

void FreeBattleCharManager::SpawnEffectAt(const CBody& body) {
    // An effect with no time of its own in the content shows for two seconds.
    const float life = mgr_.content.SkillEffect(kSpawnEffect).value_or(2.0f);
    mgr_.FEffectMgr->EffectOn(kSpawnEffect, body.pos, life);
}

// Covers the units on the field; candidates get the same effect from SpawnWave when they enter.
void FreeBattleCharManager::SetLoadEffect() {
    for (CBody* body : MyTeamCharacterList) SpawnEffectAt(*body);
    for (CBody* body : OtherTeamCharacterList) SpawnEffectAt(*body);
    mgr_.FEffectMgr->SoundOn(kEntrySound);
}

void FreeBattleCharManager::cUpdate(float dt) {
    // A unit list may grow while it is walked (a wave entering from a death): walk by index.
    for (size_t i = 0; i < MyTeamCharacterList.size(); ++i) MyTeamCharacterList[i]->UpdateAsset(dt);
    for (size_t i = 0; i < OtherTeamCharacterList.size(); ++i) OtherTeamCharacterList[i]->UpdateAsset(dt);
    if (!IsMayhem(mgr_)) return;
    nowMySpwanTime += dt;
    nowOtherSpwanTime += dt;
    // The HUD takes the share of the wait that has passed and the seconds left: 4 s into a wait of
    // 10 sends 0.4 and 6.
    mgr_.hud.SetMayhemSpawnProgress(true, nowMySpwanTime / SPAWN_TIME_MAYHEM_UNIT, SPAWN_TIME_MAYHEM_UNIT - nowMySpwanTime);
    mgr_.hud.SetMayhemSpawnProgress(false, nowOtherSpwanTime / SPAWN_TIME_MAYHEM_UNIT_ENEMY,
                                    SPAWN_TIME_MAYHEM_UNIT_ENEMY - nowOtherSpwanTime);
    // The sides are timed apart, so both can bring in a wave in the same frame. SpawnWave sets the
    // timer back as units enter.
    if (nowMySpwanTime > SPAWN_TIME_MAYHEM_UNIT && !MyCandidateList.empty()) SpwanMyUnits();
    if (nowOtherSpwanTime > SPAWN_TIME_MAYHEM_UNIT_ENEMY && !OtherCandidateList.empty()) SpwanEnemyUnits();
}

// Brings in up to the side's amount of waiting units and moves its schedule on after a full wave.
// With amount 2 and the reversed list {C, B, A}, A and B enter and the schedule advances; C then
// enters alone at index 0 and the schedule stays.
void FreeBattleCharManager::SpawnWave(bool my) {
    auto& list = my ? MyCandidateList : OtherCandidateList;
    const int32_t amount = my ? SPAWN_AMOUNT_MAYHEM_UNIT : SPAWN_AMOUNT_MAYHEM_UNIT_ENEMY;
    int32_t entered = 0;
    // Walking from the back keeps the lower indices valid when the entry at k is erased.
    for (size_t k = list.size(); k-- > 0 && entered < amount;) {
        const int32_t origin = list[k]->OriginID;
        CBody* body = GetCandidateCharacter(origin);
        // A record whose body is not waiting is passed over and stays in the list; it does not
        // count towards the wave.
        if (!body) continue;
        // The body joins its team before the effect and the entry buff, so the buff finds it on
        // the field.
        SetCharTeam(body);
        SpawnEffectAt(*body);
        mgr_.FSkillMgr.UseBuffSkill(1, body, 0);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
        (my ? nowMySpwanTime : nowOtherSpwanTime) = 0;
        ++entered;
        // The HUD is told once per wave, at its first unit.
        if (entered == 1) mgr_.hud.SetMayhemSpawnFocus(my);
        mgr_.Record("spawn " + std::to_string(origin) + " t=" + std::to_string(mgr_.PlayTotalTime));
        if (k == 0) return;  // the walk passed the first record: the schedule stays
    }
    // A wave that could not be filled leaves time and amount as they were.
    if (entered < amount) return;
    if (my) {
        ++spwanMyTimeIndex;
        ++spwanMyCountIndex;
        // The current value is the fallback, so an empty schedule changes nothing. With entries,
        // this also replaces the annihilation time that CheckGameEnd may have set.
        SPAWN_TIME_MAYHEM_UNIT = ScheduleEntry(mgr_.config.spawnTime, spwanMyTimeIndex, SPAWN_TIME_MAYHEM_UNIT);
        SPAWN_AMOUNT_MAYHEM_UNIT = ScheduleEntry(mgr_.config.spawnUnit, spwanMyCountIndex, SPAWN_AMOUNT_MAYHEM_UNIT);
    } else {
        ++spwanEnemyTimeIndex;
        ++spwanEnemyCountIndex;
        SPAWN_TIME_MAYHEM_UNIT_ENEMY =
            ScheduleEntry(mgr_.config.spawnTime, spwanEnemyTimeIndex, SPAWN_TIME_MAYHEM_UNIT_ENEMY);
        SPAWN_AMOUNT_MAYHEM_UNIT_ENEMY =
            ScheduleEntry(mgr_.config.spawnUnit, spwanEnemyCountIndex, SPAWN_AMOUNT_MAYHEM_UNIT_ENEMY);
    }
}

void FreeBattleCharManager::DieCharacter(CBody* dead) {
    // Every unit hears of the death, the fallen and those fallen before included: a state that
    // answers a death may sit on any of them.
    for (auto* list : {&MyTeamCharacterList, &OtherTeamCharacterList}) {
        // Walked by index because the event can bring new units into the list, which would
        // invalidate iterators.
        for (size_t i = 0; i < list->size(); ++i) {
            CBody* u = (*list)[i];
            u->OnEvent(EventKind::Dead, dead);
            // Units aiming at the fallen drop it and stop walking, after their own reaction to the
            // event has run.
            if (u->AttackTarget == dead) {
                u->TargetReset();
                u->ResetMove();
            }
        }
    }
    // The body is hidden 2 s later; the world boss stays where it fell.
    const bool staysVisible = mgr_.descriptor.mode == ::GameMode::WorldRaid && dead->info->IsWorldBoss;
    if (mgr_.FEffectMgr) mgr_.FEffectMgr->DieEffectOn(*dead, staysVisible);
    // Hiding does not take the unit out of its team list, where CheckGameEnd still has to count it
    // among the dead.
    if (!staysVisible) mgr_.scheduler.Schedule("Die", 2.0, [dead] { dead->active = false; }, dead);
}

// isMyTeam names the team that is searched, not the side of the given unit, which is itself left
// out. With none alive, or none nearer than the starting distance, the result is null.
CBody* FreeBattleCharManager::FindUnit(bool isMyTeam, const CBody* unit) const {
    const auto& list = isMyTeam ? MyTeamCharacterList : OtherTeamCharacterList;
    CBody* best = nullptr;
    float bestDist = 10000000.0f;
    for (size_t i = list.size(); i-- > 0;) {
        CBody* c = list[i];
        if (c == unit || !c || c->IsDie()) continue;
        // Drops distant units without a square root: with a best distance of 5, a squared distance
        // of 36 is already out.
        if (PlaneSqr(c->pos, unit->pos) > bestDist * bestDist) continue;
        const float d = Length(c->pos - unit->pos);
        // The comparison is strict and the walk goes backwards, so of two units equally far away
        // the later entry wins.
        if (d < bestDist) {
            bestDist = d;
            best = c;
        }
    }
    return best;
}

std::vector<CBody*> FreeBattleCharManager::GetTotalActiveUnit() const {
    std::vector<CBody*> out;
    for (CBody* u : MyTeamCharacterList)
        if (!u->IsDie()) out.push_back(u);
    for (CBody* u : OtherTeamCharacterList)
        if (!u->IsDie()) out.push_back(u);
    return out;
}

std::vector<CBody*> FreeBattleCharManager::GetTotalDieUnit(bool isMy) const {
    std::vector<CBody*> out;
    for (CBody* u : isMy ? MyTeamCharacterList : OtherTeamCharacterList)
        if (u->IsDie()) out.push_back(u);
    return out;
}

// Counts the whole roster: the fallen, and the candidates that have not entered yet, are included.
std::vector<CBody*> FreeBattleCharManager::GetTotalEnterUnit() const {
    std::vector<CBody*> out = MyTeamCharacterList;
    out.insert(out.end(), OtherTeamCharacterList.begin(), OtherTeamCharacterList.end());
    out.insert(out.end(), CandidateCharacterList.begin(), CandidateCharacterList.end());
    return out;
}

CBody* FreeBattleCharManager::GetAliveCBody(bool myTeam) const {
    for (CBody* u : myTeam ? MyTeamCharacterList : OtherTeamCharacterList)
        if (u && !u->IsDie()) return u;
    return nullptr;
}

// An index outside the enemy team gives none.
CBody* FreeBattleCharManager::GetOtherUnit(int32_t n) const {
    if (n < 0 || static_cast<size_t>(n) >= OtherTeamCharacterList.size()) return nullptr;
    return OtherTeamCharacterList[static_cast<size_t>(n)];
}

// The caller's list is emptied first and filled from the back of the team. Unlike FindUnit, this
// does not leave out the origin unit when its own team is searched.
int32_t FreeBattleCharManager::FindUnits(bool isMyTeam, const CBody& origin, float dist, std::vector<CBody*>& list) const {
    list.clear();
    const auto& team = isMyTeam ? MyTeamCharacterList : OtherTeamCharacterList;
    for (size_t i = team.size(); i-- > 0;)
        if (CBody* u = team[i]; u && !u->IsDie() && u->IsPlaneSqrDistance(origin.pos, dist)) list.push_back(u);
    return static_cast<int32_t>(list.size());
}

// Finds fallen units as well, but not candidates still waiting.
CBody* FreeBattleCharManager::GetCBody(int32_t originID, bool myTeam) const {
    for (CBody* u : myTeam ? MyTeamCharacterList : OtherTeamCharacterList)
        if (u->OriginID() == originID) return u;
    return nullptr;
}

// ---- end of battle ------------------------------------------------------------------------------

void FreeBattleCharManager::CheckGameEnd() {
    if (IsGameEnd()) return;
    const int32_t myDead = static_cast<int32_t>(GetTotalDieUnit(true).size());
    const int32_t enemyDead = static_cast<int32_t>(GetTotalDieUnit(false).size());
    // A side with nobody on the field counts as wiped, as 0 equals 0.
    bool myWiped = myDead == static_cast<int32_t>(MyTeamCharacterList.size());
    bool enemyWiped = enemyDead == static_cast<int32_t>(OtherTeamCharacterList.size());
    bool endNow = false;
    if (IsMayhem(mgr_)) {
        // A wiped side with units still waiting has not lost. If its timer is already past the
        // annihilation time, the timer restarts with that time as the new wait: 6 s into a wait of
        // 10 with an annihilation time of 3, it goes back to 0 and waits 3.
        if (myWiped && !MyCandidateList.empty()) {
            myWiped = false;
            if (nowMySpwanTime > SPAWN_TIME_ANNIHILATION_UNIT) {
                nowMySpwanTime = 0;
                SPAWN_TIME_MAYHEM_UNIT = SPAWN_TIME_ANNIHILATION_UNIT;
            }
        }
        if (enemyWiped) {
            if (OtherCandidateList.empty()) {
                endNow = true;
            } else {
                enemyWiped = false;
                if (nowOtherSpwanTime > SPAWN_TIME_ANNIHILATION_UNIT) {
                    nowOtherSpwanTime = 0;
                    SPAWN_TIME_MAYHEM_UNIT_ENEMY = SPAWN_TIME_ANNIHILATION_UNIT;
                }
            }
        }
    }
    if (endNow || enemyWiped || myWiped) {
        GameEndData end;
        // The own side is tested first, so both sides falling together is a defeat. The medals are
        // the enemies fallen in either case.
        end.GameResult = myWiped ? BattleResult::Lose : BattleResult::Win;
        end.MedalCount = enemyDead;
        // The zoom camera sees the cleared target at its next update and returns to its pose.
        mgr_.zoomCamera.target = nullptr;
        DoGameEnd(end);
        return;
    }
    // The camera picks a unit when either side has exactly 2 or 4 dead, and each call at such a
    // count picks again.
    const auto focusCount = [](int32_t n) { return n == 2 || n == 4; };
    if (!focusCount(enemyDead) && !focusCount(myDead)) return;
    std::vector<CBody*> living;
    // Looks at the side with more losses, and at the enemy when they are equal: 2 own dead against
    // 1 picks one of the own survivors.
    for (CBody* u : myDead > enemyDead ? MyTeamCharacterList : OtherTeamCharacterList)
        if (!u->IsDie()) living.push_back(u);
    if (living.empty()) return;
    CBody* pick = living[static_cast<size_t>(mgr_.rng.Range(0, static_cast<int32_t>(living.size())))];
    mgr_.zoomCamera.target = pick;
    mgr_.Record("camera " + std::to_string(pick->OriginID()));
}

void FreeBattleCharManager::TimeOverGameEnd() {
    if (IsGameEnd()) return;
    GameEndData end;
    const int32_t enemyDead = static_cast<int32_t>(GetTotalDieUnit(false).size());
    // An empty team counts as wiped, since all_of is true for an empty list.
    const auto wiped = [](const std::vector<CBody*>& list) {
        return std::all_of(list.begin(), list.end(), [](CBody* u) { return u->IsDie(); });
    };
    switch (mgr_.descriptor.mode) {
        case ::GameMode::GuildRaid:
            end.GameResult = BattleResult::Win;
            break;
        case ::GameMode::WorldRaid: {
            const bool mine = wiped(MyTeamCharacterList), theirs = wiped(OtherTeamCharacterList);
            // Running out of time with enemies still standing is a defeat; a win needs the enemy
            // team wiped and an own unit alive.
            end.GameResult = mine && theirs ? BattleResult::Tie : (theirs ? BattleResult::Win : BattleResult::Lose);
            break;
        }
        default: {
            // Compares shares of HP and not amounts: 300 of 1000 is 0.3 and beats 500 of 2000,
            // which is 0.25. The fallen still add their maximum to the sum, while candidates
            // waiting off the field are not counted.
            const auto ratio = [](const std::vector<CBody*>& list) -> std::optional<float> {
                float hp = 0, max = 0;
                for (CBody* u : list) {
                    hp += static_cast<float>(u->stat.HP());
                    max += static_cast<float>(u->stat.MaxHP());
                }
                // A team without units or maximum HP has no share; this avoids dividing by zero,
                // and the result becomes a defeat.
                if (max == 0) return std::nullopt;
                return hp / max;
            };
            const std::optional<float> mine = ratio(MyTeamCharacterList), theirs = ratio(OtherTeamCharacterList);
            if (!mine || !theirs)
                end.GameResult = BattleResult::Lose;
            else
                end.GameResult = *mine > *theirs ? BattleResult::Win
                                                 : (*mine < *theirs ? BattleResult::Lose : BattleResult::Tie);
            end.MedalCount = enemyDead;
            break;
        }
    }
    DoGameEnd(end);
}

// Called with nothing, it uses the result stored earlier, and does nothing if there is none. The
// result has to be stored before SetUnitEndAni, which reads it.
void FreeBattleCharManager::DoGameEnd(std::optional<GameEndData> endData) {
    if (endData) gameEndData = endData;
    if (!gameEndData) return;
    mgr_.Record("end result=" + std::to_string(static_cast<int>(gameEndData->GameResult)) +
                " medals=" + std::to_string(gameEndData->MedalCount) + " t=" + std::to_string(mgr_.PlayTotalTime));
    SetUnitEndAni();
    const double delay = mgr_.descriptor.mode == ::GameMode::WorldRaid ? 5.0 : 3.0;
    // The wait leaves time for the end animations; the request goes out from GameEndProc.
    mgr_.scheduler.Schedule("GameEndProc", delay, [this] { GameEndProc(); }, this);
}

// On a tie neither condition holds, so the living of both teams get the losing order.
void FreeBattleCharManager::SetUnitEndAni() {
    const BattleResult r = gameEndData ? gameEndData->GameResult : BattleResult::Lose;
    for (CBody* u : MyTeamCharacterList)
        if (!u->IsDie()) r == BattleResult::Win ? u->WinOrder() : u->LoseOrder();
    for (CBody* u : OtherTeamCharacterList)
        if (!u->IsDie()) r == BattleResult::Lose ? u->WinOrder() : u->LoseOrder();
}

// Needs gameEndData set, as it is read without a check; both callers store it beforehand.
std::shared_ptr<qoDB::StageCompleteInfo> FreeBattleCharManager::CompletionRecord() const {
    auto s = std::make_shared<qoDB::StageCompleteInfo>();
    s->GameEndType = EUtil::GameEndType::UnitCount;
    s->MyScore = s->EnemyScore = gameEndData->MedalCount;
    // Converted by number, so the two enums have to keep equal values for the same result.
    s->GameDecisionType = static_cast<EUtil::GameResult>(static_cast<int32_t>(gameEndData->GameResult));
    s->eBeforeGameMode = mgr_.descriptor.mode;
    return s;
}

void FreeBattleCharManager::SendEndRequest(bool isWin, const std::shared_ptr<qoDB::StageCompleteInfo>& sCom) {
    const RtDescriptor& d = mgr_.descriptor;
    switch (d.mode) {
        case ::GameMode::GuildRaid: {
            std::vector<int32_t> ids;
            // The fallen are listed too, since they stay in the team list.
            for (CBody* u : MyTeamCharacterList) ids.push_back(u->info->UnitID);
            mgr_.Record("request guildRaid:end damage=" + std::to_string(mgr_.RaidTotalDamage));
            mgr_.ends.GuildRaidEnd(d.guildRaidStageId, mgr_.RaidTotalDamage, ids, d.battleKey);
            break;
        }
        case ::GameMode::WorldRaid:
            mgr_.Record("request worldRaid:end damage=" + std::to_string(mgr_.RaidTotalDamage));
            mgr_.ends.WorldRaidEnd(d.battleKey, mgr_.RaidTotalDamage, sCom);
            break;
        case ::GameMode::AsyncPvpAttack:
            mgr_.Record(std::string("request colosseum:endRe win=") + (isWin ? "1" : "0"));
            mgr_.ends.AsyncpvpBattleEnd(isWin, d.enemyUserId, sCom, d.enemyType);
            break;
        case ::GameMode::MayHemArena:
            mgr_.Record(std::string("request mayhemArena:battleEnd win=") + (isWin ? "1" : "0"));
            mgr_.ends.MayhemBattleEnd(isWin, sCom);
            break;
        // Modes without a case of their own are reported as tower battles.
        default:
            mgr_.Record(std::string("request towerBattle:end win=") + (isWin ? "1" : "0") +
                        " floor=" + std::to_string(d.towerRowId));
            mgr_.ends.TowerBattleEnd(isWin, sCom, d.towerRowId);
            break;
    }
}

// sendEnd is shared with GameAbort and lets one request out per battle. It is set before sending,
// so a call made during the request already finds it.
void FreeBattleCharManager::GameEndProc() {
    if (sendEnd) {
        mgr_.Log("Already GameEndProc End");
        return;
    }
    sendEnd = true;
    SendEndRequest(gameEndData->GameResult == BattleResult::Win, CompletionRecord());
}

void FreeBattleCharManager::GameAbort() {
    if (sendEnd) {
        mgr_.Log("Already GameAbort End");
        return;
    }
    sendEnd = true;
    GameEndData end;
    end.GameResult = BattleResult::Lose;
    // Replaces a result already stored, before the animations and the completion record read it.
    // If an end was already scheduled, its GameEndProc later finds sendEnd set and just logs.
    gameEndData = end;
    mgr_.Record("abort");
    SetUnitEndAni();
    SendEndRequest(false, CompletionRecord());
}

}  // namespace FreeBattle
