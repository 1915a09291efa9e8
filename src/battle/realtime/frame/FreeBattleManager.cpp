// The frame of a real-time battle: set-up on the first frame, the start after the mode's delay,
// the per-frame loop with the battle clock, the pause and the unit-skill highlight window.
#include <algorithm>
#include <cstdio>
#include <string>

#include "battle/realtime/frame/RtBattle.h"
#include "diagnostics/Debug.h"

namespace FreeBattle {

namespace {
RtHud& NullHudOfBattle() {
    static RtHud none;
    return none;
}
RtEffects& NoEffects() {
    static RtEffects none;
    return none;
}
}  // namespace

FreeBattleManager::FreeBattleManager(RtDescriptor d, RtConfig c, const RtContent& ct, RtEndRequests& e, RtHud* h,
                                     RtTranscript* transcript)
    : descriptor(std::move(d)),
      config(std::move(c)),
      content(ct),
      ends(e),
      hud(h ? *h : NullHudOfBattle()),
      rng(descriptor.seed),
      FCharMgr(*this),
      FSkillMgr(*this),
      transcript_(transcript) {
    FEffectMgr = &NoEffects();
    getTimeScale = [this] { return ownTimeScale_; };
    setTimeScale = [this](float v) { ownTimeScale_ = v; };
}

FreeBattleManager::~FreeBattleManager() = default;

void FreeBattleManager::Log(const std::string& line) {
    if (keepLog) logLines.push_back(line);
    Debug::Log(line, DLogType::Log);
}

int32_t FreeBattleManager::GetOriginID(OriginIDType type) {
    return OriginID[type]++;
}

Vec3 FreeBattleManager::GetUnitPosition(bool myTeam, int32_t pos) const {
    const std::vector<Vec3>& list = myTeam ? descriptor.myPos : descriptor.enemyPos;
    if (list.empty()) return Vec3{};
    if (pos >= 1 && static_cast<size_t>(pos) <= list.size()) return list[static_cast<size_t>(pos - 1)];
    // A slot past the map's start positions takes them round again (the map's centre for none).
    const size_t n = list.size();
    return list[static_cast<size_t>(std::max(pos - 1, 0)) % n];
}

void FreeBattleManager::InitFreeBattle() {
    initialised = true;
    IsGameStart = false;
    RaidTotalDamage = 0;
    OriginID.clear();
    for (OriginIDType t : {OriginIDType::Unit, OriginIDType::AbState, OriginIDType::AbStateGroup, OriginIDType::Skill})
        OriginID[t] = 0;
    ParticleSpeed = config.particleSpeed;
    // Without the battle time the battle would time out on its first frame: 100 s instead.
    if (config.battleTime <= 0) {
        Log("FreeBattle : no RTBattle_battleTime, the battle clock starts at 100 s");
        LeftTotalTime = 100;
    } else {
        LeftTotalTime = config.battleTime;
    }
    if (descriptor.towerTutorial)
        FCharMgr.CreateTempInitDelayDetail(LeftTotalTime);
    else
        FCharMgr.CreateTempInit();
    FSkillMgr.TempInit();
    hud.InitializeUnitTimeUI(*this, LeftTotalTime);

    if (descriptor.towerTutorial) {
        // The battle waits for the guide; it starts after the third stage.
        hud.SetVisible(false);
        hud.OpenGuide(0);
        return;
    }
    float delay = 2.5f;
    switch (descriptor.mode) {
        case ::GameMode::GuildRaid:
            hud.ShowRaidEnter(descriptor.guildRaidEnterDirection);
            delay = 7.0f;
            break;
        case ::GameMode::WorldRaid:
            // The intro plays until the skip button or its end; the raid's camera flight is the
            // stage's and does not end it here. Skipped on the formation, it does not play.
            hud.SetVisible(true);
            FWorldMgr.SetFog(descriptor.worldRaid.isDay);
            if (descriptor.worldRaid.skipIntro) {
                FWorldMgr.SkipRaidCutScene();
                delay = kWorldRaidIntroSkipped;
            } else {
                FWorldMgr.StartRaidCutScene();
                delay = kWorldRaidIntro;
            }
            break;
        default: {
            // The teams face to face; the mayhem arena adds each side's waiting units.
            const bool mayhem = descriptor.mode == ::GameMode::MayHemArena;
            std::vector<const qoDB::FreeBattle_UnitInfo*> mine, theirs;
            for (CBody* b : FCharMgr.MyTeamCharacterList) mine.push_back(b->info.get());
            for (CBody* b : FCharMgr.OtherTeamCharacterList) theirs.push_back(b->info.get());
            if (mayhem) {
                for (const auto& u : FCharMgr.MyCandidateList) mine.push_back(u.get());
                for (const auto& u : FCharMgr.OtherCandidateList) theirs.push_back(u.get());
            }
            hud.ShowStartBanner(mine, theirs, mayhem);
            break;
        }
    }
    Record("init mode=" + std::to_string(static_cast<int>(descriptor.mode)) + " time=" + std::to_string(LeftTotalTime) +
           " delay=" + std::to_string(delay));
    scheduler.Schedule("BattleStart", delay, [this] { BattleStart(); }, this);
}

void FreeBattleManager::BattleStart() {
    // The banner (or the raid's entry) has had its time: the battle takes the screen.
    hud.HideRaidEnter();
    hud.HideStartBanner();
    hud.SetVisible(true);
    if (descriptor.mode == ::GameMode::WorldRaid) {
        FWorldMgr.StartWorldRaid();
        hud.StartWorldRaid();
    }
    Pause = false;
    IsGameStart = true;
    Record("start t=" + std::to_string(scheduler.Now()));
    for (CBody* u : FCharMgr.GetTotalActiveUnit()) FSkillMgr.UseBuffSkill(1, u, 0);
}

void FreeBattleManager::Tuto_One() {
    scheduler.Schedule("AnimEndDeatail", kTowerStartClip + 0.2f, [this] { hud.OpenGuide(1); }, this);
}

void FreeBattleManager::Tuto_Two() {
    scheduler.Schedule("InitFreeBattleDelay", 0.2f, [this] { hud.OpenGuide(2); }, this);
}

void FreeBattleManager::Tuto_BattleStart() {
    if (IsGameStart) return;
    BattleStart();
}

void FreeBattleManager::Update(float dt) {
    if (!initialised) InitFreeBattle();
    if (!Pause) {
        if (IsSlowMode) {
            slowcheckTime += dt;
            if (slowcheckTime >= slowTotalTime) SetSlow(false);
        }
        if (FCharMgr.IsGameEnd()) {
            Pause = true;
            FCharMgr.cUpdate(dt);
            FSkillMgr.sUpdate(dt);
            StepAreaTriggers(dt);
            hud.UpdateState(dt);
            hud.UnitSkillEffectOff();
        } else {
            FCharMgr.cUpdate(dt);
            FSkillMgr.sUpdate(dt);
            StepAreaTriggers(dt);
            hud.UpdateState(dt);
            LeftTotalTime -= dt;
            PlayTotalTime += dt;
            if (LeftTotalTime <= 0) FCharMgr.TimeOverGameEnd();
        }
    }
    scheduler.Advance(dt);
}

namespace {
// "Fx_X of unit 6 (x 8.0) on unit 2 (x -3.5)": an effect's flight, for the log.
std::string FlightText(const std::string& name, const CBody& user, const CBody& target) {
    const auto x = [](float v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
        return std::string(buf);
    };
    return name + " of unit " + std::to_string(user.OriginID()) + " (x " + x(user.pos.x) + ") on unit " +
           std::to_string(target.OriginID()) + " (x " + x(target.pos.x) + ")";
}
}  // namespace

void FreeBattleManager::EffectPlayed(const std::string& name, CBody* user, CBody* target, const RtRequest& use,
                                     float life, bool objectMade) {
    if (!user) return;
    const Vec3 at = target ? target->pos : user->pos;
    if (!objectMade) FEffectMgr->EffectOn(name, at, life);
    const std::optional<RtEffectParts> parts = content.EffectParts(name);
    if (!parts) return;
    if (parts->wallTrigger && target && target != user && descriptor.mode == ::GameMode::WorldRaid && FWorldMgr.wallUp)
        FWorldMgr.EffectHit(user->pos, at, FlightText(name, *user, *target));
    if (!parts->hasTrigger) return;
    auto trigger = std::make_unique<TriggerType>(name, *parts);
    trigger->SetUp(use, user, at, parts->triggerType);
    areaTriggers.push_back(std::move(trigger));
}

void FreeBattleManager::EffectLanded(const std::string& name, const CBody* user, const std::vector<CBody*>& targets) {
    if (!user || descriptor.mode != ::GameMode::WorldRaid || !FWorldMgr.wallUp) return;
    const std::optional<RtEffectParts> parts = content.EffectParts(name);
    if (!parts || !parts->wallTrigger) return;
    for (const CBody* t : targets)
        if (t != user) FWorldMgr.EffectHit(user->pos, t->pos, FlightText(name, *user, *t));
}

void FreeBattleManager::StepAreaTriggers(float dt) {
    if (descriptor.mode == ::GameMode::WorldRaid) FWorldMgr.StepWallTrigger();
    for (auto it = areaTriggers.begin(); it != areaTriggers.end();) {
        TriggerType& t = **it;
        const int32_t ticks = t.nCount;
        const size_t caught = t.HitObjs.size();
        const bool alive = t.FixedStep(dt, FCharMgr.OtherTeamCharacterList);
        if (t.nCount != ticks || t.HitObjs.size() != caught)
            Record("area trigger " + t.effectName + " tick " + std::to_string(t.nCount) + " caught " +
                   std::to_string(t.HitObjs.size()));
        if (alive) {
            ++it;
            continue;
        }
        Record("area trigger " + t.effectName + " gone after " + std::to_string(t.nCount) + " ticks");
        it = areaTriggers.erase(it);
    }
}

void FreeBattleManager::SetPause(bool isPause) {
    Pause = !IsGameStart || isPause;
    if (isPause) {
        // Only the first of several pauses saves the scale: a second would save the reduced one and
        // leave the battle frozen after the resume. The hold before the start is no such pause: a
        // pause then still saves the speed the player chose.
        if (!screenPaused_) pauseTime = getTimeScale();
        screenPaused_ = true;
        setTimeScale(config.pauseTimeScale < 0 ? 0.001f : config.pauseTimeScale);
    } else {
        screenPaused_ = false;
        setTimeScale(pauseTime);
    }
}

void FreeBattleManager::SetSlow(bool isSlow) {
    if (isSlow) {
        IsSlowMode = true;
        slowcheckTime = 0;
    } else {
        IsSlowMode = false;
        hud.UnitSkillEffectOff();
    }
}

}  // namespace FreeBattle
