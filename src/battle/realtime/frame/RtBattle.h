// The real-time battle (the auto battles of the infinity tower, guild raid, mayhem arena, world
// raid and colosseum attack) as plain objects: the frame FreeBattleManager with its clock, pause
// and origin ids; the roster FreeBattleCharManager with the spawning, the mayhem waves and the
// end of the battle; and the units (CBody with its stat, order and move parts).
//
// The battle touches the outside only through the interfaces at the top: the content (unit
// models, clip event times, attack effects), the HUD (does nothing headless) and the end
// requests of the modes. The scene component (FreeBattleScene) binds them to the engine, the
// tables and the server; the headless runner binds them to fixtures. All randomness comes from
// the battle's own seeded generator and all waits from its scheduler on the battle's scaled
// time, so a battle plays the same for the same seed and descriptor.
//
// Update order of one frame (FreeBattleManager::Update with the scaled frame time):
//   1. the frame loop (when not paused): the highlight window, then every unit of the player's
//      list then of the enemy's in list order (target, orders, states, unit skills, walk, clip
//      events, watchdogs), the mayhem waves, the skills (the player's cards, the enemy's cards,
//      the timed side buffs), the world-raid wall's trigger, the effects' area triggers in the
//      order they were made, the HUD, the battle clock and the time-out rule;
//   2. the named calls that have come due (start, attack damage fallbacks, skill effects that
//      have played, skill ends, death ends, the end request), in due-time order.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/client/InGameOption.h"
#include "battle/realtime/frame/RtCommon.h"
#include "battle/realtime/skills/FreeBattleSkillManager.h"
#include "battle/realtime/skills/RtAreaTrigger.h"
#include "battle/realtime/unit/CBodyParts.h"
#include "battle/realtime/unit/RtNavMesh.h"
#include "battle/realtime/unit/RtWaypointFollower.h"
#include "battle/rules/BattleEnums.h"
#include "state/RealTimeBattleRecords.h"

namespace qoDB {
class StageCompleteInfo;
}
class CharAnimEvent;
namespace engine {
class Transform;
}

namespace FreeBattle {

enum class CharState : int32_t {
    None = 0, Stand = 1, Move = 2, Hit = 3, HitBack = 4, HitBackEnd = 5, Stun = 6, StunEnd = 7,
    Attack = 8, Skill = 9, Group = 10, Die = 11, Victory = 12, CustomGo = 13, CantMoveStand = 14,
};
const char* CharStateName(CharState s);

enum class RTAttackType : int32_t { Miss = 0, Normal = 1, High = 2, Critical = 3 };
enum class OriginIDType : int32_t { Unit = 0, AbState = 1, AbStateGroup = 2, Skill = 3, Total = 4 };
enum class BattleResult : int32_t { None = 0, Win = 1, Lose = 2, Tie = 3 };
enum class AttackCheck : int32_t { NoCheck = 0, NotYetHit = 1, NotYetAttackEnd = 2 };

// One clip of a unit model: its length and the times of its hit and end events (negative: the
// clip has no such event), all at speed 1.
struct RtClip {
    float length = 1;
    float hitTime = -1;
    float endTime = -1;
};

// What the authored content gives the battle.
class RtContent {
public:
    virtual ~RtContent() = default;
    virtual bool HasModel(const std::string& modelPath) const = 0;
    virtual std::optional<RtClip> Clip(const std::string& modelPath, const std::string& key) const = 0;
    // The attack effect of that name: seconds it plays; none when it does not exist.
    virtual std::optional<float> AttackEffect(const std::string& name) const = 0;
    // When the attack effect of that name ends in a projectile: the seconds after its fire at
    // which that last part starts, when its player calls the attack's AttackOn. None: its last
    // part is no projectile (a real-time play then calls nothing and the attack's own delay
    // lands the hit), or there is no such effect.
    virtual std::optional<float> AttackEffectLastShot(const std::string& /*name*/) const { return std::nullopt; }
    // A skill step's effect of that name: seconds until it has played; none when it does not exist.
    virtual std::optional<float> SkillEffect(const std::string& name) const { return AttackEffect(name); }
    // What the effect of that name carries besides its timing (its wall trigger, its area
    // trigger); none: neither.
    virtual std::optional<RtEffectParts> EffectParts(const std::string& /*name*/) const { return std::nullopt; }
    // The real-time form of a skill at a level, grade and engrave step; none when it does not exist.
    virtual std::shared_ptr<CommonModel::SkillCommonData> Skill(int32_t /*id*/, int32_t /*level*/, int32_t /*grade*/,
                                                                int32_t /*engrave*/, ::GameMode /*mode*/) const {
        return nullptr;
    }
    virtual std::shared_ptr<CommonModel::AbStateGroupCommonData> Group(int32_t /*id*/, int32_t /*level*/,
                                                                       int32_t /*grade*/) const {
        return nullptr;
    }
    // The stock burn (28) or poison (29) group at level 1 and grade 1; none for another option.
    std::shared_ptr<CommonModel::AbStateGroupCommonData> GetSampleGroupRT(int32_t addOption) const;
    virtual std::optional<SkillData> SkillRow(int32_t /*id*/) const { return std::nullopt; }
    virtual std::optional<SkillData> SkillRowByGroup(int32_t /*groupId*/) const { return std::nullopt; }
    // The phases of a world boss's pattern skill, in table order.
    virtual std::vector<RtBossPhase> BossPhases(int32_t /*skillId*/) const { return {}; }
    // A unit's nature row: its personality (1 short, 2 long range) and race (1 human, 2 elf).
    virtual std::optional<std::pair<int32_t, int32_t>> UnitNature(int32_t /*unitId*/) const { return std::nullopt; }
    // The Value of the skill stat row (damage increase, cure decrease); none without the row.
    virtual std::optional<float> SkillStatValue(int32_t /*statId*/) const { return std::nullopt; }
};

class FreeBattleManager;
class CBody;

// A unit's object in the scene with its model, whose clips (named by the model path, "_" and the
// key) carry the hit and end events. The battle plays and steps the clip itself on its own frame
// time, so the events reach the model's CharAnimEvent, and through it the unit, at the same
// simulated times as a battle without a scene fires them. Headless units have none.
class RtUnitModel {
public:
    virtual ~RtUnitModel() = default;
    // The model's clip of that key (its length and its events' times); none: the model lacks it.
    virtual std::optional<RtClip> Clip(const std::string& key) const = 0;
    // Starts the clip of that key from its start at that speed; Stop leaves no clip playing.
    virtual void Play(const std::string& key, float speed) = 0;
    virtual void Stop() = 0;
    // Advances the playing clip by the battle's step; the events it passes are raised.
    virtual void Step(float dt) = 0;
    virtual void Place(const Vec3& pos, const Vec3& look) = 0;
    virtual void SetActive(bool on) = 0;
    virtual CharAnimEvent* AnimEvent() const = 0;
    // The unit's object (null once it is gone).
    virtual engine::Transform* Node() const = 0;
};

// One abnormal state on a unit as its row's icon strip shows it.
struct RtStateIcon {
    std::string icon;
    bool shield = false;  // a shield state counts its shield hits on its first icon
    int32_t shieldCount = 0;
};

// The battle's HUD; the base does nothing (a headless battle).
class RtHud {
public:
    virtual ~RtHud() = default;
    // Both teams exist: the HUD lays itself out for the mode and its units.
    virtual void InitializeUnitTimeUI(const FreeBattleManager& /*battle*/, float /*limitTime*/) {}
    // A unit's states changed (longest remaining first).
    virtual void SetAbState(int32_t /*unitOrigin*/, const std::vector<RtStateIcon>& /*states*/) {}
    // The tower tutorial's guide at its stage (0, 1 or 2); it answers through Tuto_One, Tuto_Two
    // and Tuto_BattleStart.
    virtual void OpenGuide(int32_t /*stage*/) {}
    // The guild boss's HP change (negative for damage) and its total damage taken; the passive
    // step it has climbed to.
    virtual void SetGuildBossHp(int64_t /*change*/, int64_t /*taken*/) {}
    virtual void SetGuildBossPassive(int32_t /*seq*/) {}
    virtual void SetVisible(bool) {}
    // The start banner with both teams: the units in the order given, or (`byRecords`, the mayhem
    // arena with its waiting units) the records sorted by their positions.
    virtual void ShowStartBanner(const std::vector<const qoDB::FreeBattle_UnitInfo*>& /*mine*/,
                                 const std::vector<const qoDB::FreeBattle_UnitInfo*>& /*theirs*/, bool /*byRecords*/) {}
    virtual void HideStartBanner() {}
    virtual void SetHp(int32_t /*originId*/, bool /*myTeam*/, int64_t /*before*/, int64_t /*after*/, int64_t /*startHp*/) {}
    virtual void UpdateState(float /*dt*/) {}
    virtual void UnitSkillEffectOff() {}
    virtual void SetMayhemSpawnProgress(bool /*myTeam*/, float /*ratio*/, float /*secondsLeft*/) {}
    // A side's wave marker moves on (once after set-up, then as each of its waves enters).
    virtual void SetMayhemSpawnFocus(bool /*myTeam*/) {}
    // The card hands and unit skills.
    virtual void StartGetCoolTime(bool /*myTeam*/, float /*seconds*/) {}
    virtual void GetSkillCard(int32_t /*cardOrigin*/, int32_t /*skillId*/, int32_t /*skillAP*/, bool /*myTeam*/) {}
    virtual void UseSkillCard(int32_t /*cardOrigin*/, bool /*myTeam*/) {}
    virtual void ResetUseCardCoolTime(int32_t /*cardOrigin*/, bool /*myTeam*/, float /*seconds*/) {}
    virtual void RemoveSkillCard(int32_t /*cardOrigin*/, bool /*myTeam*/) {}
    virtual void SetRestMark(int32_t /*unitOrigin*/, int32_t /*left*/, int32_t /*total*/) {}
    // The unit row's skill display `index` restarts its cool time (a passive state's check time).
    virtual void ResetCoolTime(int32_t /*unitOrigin*/, float /*seconds*/, int32_t /*index*/) {}
    virtual void UnitSkillEffectOn(int32_t /*unitId*/) {}
    virtual void ShowDamage(int32_t /*unitOrigin*/, int32_t /*value*/, bool /*isHeal*/, int32_t /*attackType*/) {}
    virtual void ShowFloatingText(int32_t /*unitOrigin*/, const std::string& /*key*/, bool /*up*/) {}
    // A unit was made: its icon over it (raid bosses show their HP on the raid panel instead);
    // its death hides it.
    virtual void AddUnitIcon(int32_t /*unitOrigin*/, bool /*myTeam*/, bool /*raidBoss*/, int64_t /*hp*/,
                             float /*totalHpLength*/) {}
    virtual void HideUnitIcon(int32_t /*unitOrigin*/) {}
    virtual void SetMayhemBuffs(int32_t /*groupId*/, int32_t /*seq*/, int32_t /*timing*/) {}
    virtual void BuffToast(int32_t /*abStateGroupId*/, const std::string& /*alarmKey*/) {}
    // The world boss: its bar (HP within the current bar before and after, one bar's size, the
    // whole HP and maximum, whether a bar broke), its groggy gauge and the usable gimmicks.
    virtual void SetWorldBossHp(int64_t /*before*/, int64_t /*hp*/, int64_t /*barHp*/, int64_t /*finalHp*/,
                                int64_t /*maxHp*/, bool /*isSwitch*/) {}
    virtual void SetWorldBossGroggyGauge(int32_t /*before*/, int32_t /*now*/, int32_t /*max*/, float /*time*/) {}
    virtual void SetWorldBossGroggyActive(bool /*on*/) {}
    virtual void SetGroggyValue(bool /*on*/, int32_t /*value*/) {}
    // The boss's pattern names the gimmicks the player may use now (none: no gimmick).
    virtual void UpdateGimmick(const std::vector<int32_t>* /*actives*/) {}
    // The intro ends (skipped or at the battle's start); a skip first passes the intro's camera
    // flight on to its last shot.
    virtual void StartWorldRaid() {}
    virtual void SkipRaidCutScene() {}
    // The guild raid's entry presentation of the stage's boss, from the set-up to the start.
    virtual void ShowRaidEnter(int32_t /*enterDirection*/) {}
    virtual void HideRaidEnter() {}
    // The player's relics in slot order, ready after the given wait; a relic fired restarts its
    // slot's clock; a relic used up is disabled.
    virtual void InitRelic(const std::vector<std::shared_ptr<RTSkill>>& /*relics*/, float /*waitTime*/) {}
    virtual void ResetRelicCoolTime(float /*seconds*/, int32_t /*index*/) {}
    virtual void DisableRelic(int32_t /*index*/) {}
};

// The end requests of the modes (the server requests of the game's socket).
class RtEndRequests {
public:
    using Result = std::shared_ptr<qoDB::StageCompleteInfo>;
    virtual ~RtEndRequests() = default;
    virtual void TowerBattleEnd(bool isWin, Result sCom, int32_t floor) = 0;
    virtual void AsyncpvpBattleEnd(bool isWin, int64_t userId, Result sCom, int32_t enemyType) = 0;
    virtual void MayhemBattleEnd(bool isWin, Result sCom) = 0;
    virtual void WorldRaidEnd(int32_t battleKey, int64_t damage, Result sCom) = 0;
    virtual void GuildRaidEnd(int32_t stageId, int64_t damage, const std::vector<int32_t>& unitIds,
                              int32_t battleKey) = 0;
};

// The configuration values the battle reads (a missing key is −1, as the table gives it).
struct RtConfig {
    float battleTime = -1;        // "RTBattle_battleTime"
    float particleSpeed = 1;      // "REALTIME_SKILL_RUNNING_SPEED"
    float pauseTimeScale = -1;    // "Pause_TimeScale_RT"
    float attackDelay = -1;       // "RTBATTLE_ATTACK_DELAY"
    std::vector<float> spawnTime;  // "MAYHEM_SPWAN_TIME"
    std::vector<int32_t> spawnUnit;  // "MAYHEM_SPWAN_UNIT"
    float spawnTimeAnnihilation = -1;  // "MAYHEM_SPWAN_TIME_ANNIHILATION"
    float unitSkillCoolTime = -1;      // MODE_B_UNIT_SKILL_GLOBAL_COOLTIME
    float spellGet = -1;               // RTBattle_spellGet
    float worldRaidInitialCool = -1;   // "WorldRaidInitialCool": the relic slots' first cool time
    float waypointSpeedTimes = -1;     // "WaypointFollowerCBodyStatMoveSpeedTimes"
    // The in-game option set (the guild boss's skill reads its speed and mode).
    BattleClient::InGameTimings inGameOption = BattleClient::TovInGameOption::Get();
    // The keyed values of the skills ("MODE_B_SKILL_GROUP_" and "MODE_B_SKILL_STAT_TYPE_RATIO_"
    // followed by a number): the lookup when set, else the map.
    std::map<std::string, float> values;
    std::function<float(const std::string&)> lookup;
    float Value(const std::string& key) const {
        if (lookup) return lookup(key);
        auto it = values.find(key);
        return it == values.end() ? -1.0f : it->second;
    }
};

// What a battle is played from: the mode, the unit records of both sides (in the order of the
// descriptor's sides, each in deck order, origin ids from 1), the mode's extras, the map.
// One instant-reward step of the guild raid: reached once the boss has taken accDamage.
struct RtRewardStep {
    int32_t seq = 0;
    int64_t accDamage = 0;
    int32_t rewardGroupId = 0;  // the step's reward (its first item is the step's icon)
};

// One passive step of the guild boss: reached once it has taken accDamage, it raises the boss.
struct RtPassiveStep {
    int32_t seq = 0;
    int64_t accDamage = 0;
    int32_t apUp = 0, hpUp = 0;
};

// One relic of the player (the world raid): its row and the skill it fires.
struct RtRelic {
    int32_t relicId = 0, skillId = 0;
    int32_t level = 1, grade = 1, engrave = 0;
    std::string descKey;
};

// One environment gimmick of the world-raid stage (the table's row).
struct RtEnvGimmick {
    int32_t id = 0;
    int32_t useCount = 0;
    int32_t abStateGroupId = 0;
    std::string nameKey, descKey, textureName;
};

// What the world raid's stage and boss read: the bar and groggy sizes of the boss level's base
// row, the day's groggy condition, the stage's fog and wall.
struct RtWorldRaidSetup {
    int64_t barHp = 0;          // HP of one bar; 0: one bar and no groggy gauge
    int32_t groggyGauge = 0;    // the full gauge for the day's condition
    int32_t groggyCondition = 0;
    bool isDay = true;
    Vec3 wallPos{0, 0, 0};
    float wallSizeZ = 12;
    // The wall's trigger reaches this far in front of it (over the spots its raiders are sent to).
    float wallTriggerDepth = 6;
    float wallTime = 10, cannonTime = 10;
    int32_t groggyAbStateGroupId = 0;  // the boss's groggy state
    int32_t stageId = 0, bossLevel = 0;
    int32_t barsLeft = 0;  // the base row's bars less the season's broken ones
    // The player chose on the formation to skip the intro: the battle starts after a short wait.
    bool skipIntro = false;
    std::vector<RtEnvGimmick> gimmicks;  // in table order
    std::vector<int32_t> bossSkills;     // the boss's skills as its AI row lists them
    RtWaypointPaths wayPaths;            // the paths the wall's pushed-back units walk
};

struct RtDescriptor {
    ::GameMode mode = ::GameMode::InfinityTower;
    std::vector<std::shared_ptr<qoDB::FreeBattle_UnitInfo>> units;
    int32_t towerRowId = 0;     // the descriptor's tower row ID (the floor the end request names)
    int32_t towerFloor = 0;     // the floor the HUD shows
    bool towerTutorial = false;  // the tower's first floor for a player still to be taught
    std::string myName, enemyName;  // the two players' nicknames
    int32_t battleKey = 0;
    int32_t guildRaidStageId = 0;
    int32_t guildRaidEnterDirection = 0;  // the stage's entry presentation (its boss index)
    std::vector<RtRewardStep> guildRewardSteps;  // the stage's instant-reward steps
    std::vector<RtPassiveStep> guildPassiveSteps;  // the boss's passive steps
    std::vector<int32_t> guildBossSkills;          // the stage's boss skills, for their icons
    int64_t enemyUserId = 0;
    int32_t enemyType = 0;
    std::vector<Vec3> myPos, enemyPos;  // start slot Pos uses element Pos − 1
    RtNavMesh mesh;
    uint64_t seed = 1;
    std::vector<RtCard> myCards, enemyCards;  // the skill decks, in deck order
    std::vector<RtRelic> relics;               // the player's relics, in list order
    std::vector<SkillBuffData> buffs;         // the mayhem arena's side buffs
    // The raid boss's pattern sets (the world boss plays one drawn at random).
    std::vector<std::vector<RtPatternRow>> bossPatterns;
    RtWorldRaidSetup worldRaid;
};

// The battle events a unit feeds to its skill counters and state conditions.
enum class EventKind : int32_t { Go = 2, Hit = 3, Attack = 7, Dead = 9, SkillGroup = 13 };

class FreeBattleManager;
class FreeBattleCharManager;
class CBody;

// Per-unit battle totals, read by the statistics panel and the raid parts.
struct TotalData {
    int64_t AttackDamage = 0;
    std::vector<int32_t> takenDamages;
    std::vector<int32_t> takenHeals;
    int32_t SkillNum = 0;
    void SetTakenDam(int32_t v) {
        if (v >= 1) takenDamages.push_back(v);
    }
    void SetTakenHeal(int32_t v) { takenHeals.push_back(v); }
    int64_t TakenDamage() const;
    int32_t TakenHeal() const;
};

class CBodyStat {
public:
    void Initialize(CBody* body, qoDB::FreeBattle_UnitStat* stat);
    int64_t HP() const { return current_ ? current_->HP : 0; }
    int64_t MaxHP() const { return current_ ? current_->MaxHP : 0; }
    int64_t StartHP() const { return startStat.HP; }
    int32_t AP() const { return current_ ? current_->AP : 0; }
    int32_t StartAP() const { return startStat.AP; }
    float MoveSpeed() const { return current_ ? current_->MoveSpeed + current_->MoveSpeedUp : 0; }
    float Penetration() const { return current_ ? current_->Penetration + current_->PenetrationUp : 0; }
    float Evasion() const { return current_ ? current_->Evasion + current_->EvasionUp : 0; }
    float AttackRange() const { return current_ ? current_->attackRange : 0; }
    float AttackFollowRange() const { return current_ ? current_->attackFollowRange : 0; }
    float AttackSpeed() const;
    // The start block's attack speed with the current speed-up.
    float StartAttackSpeed() const;
    float AttackDelaySpeed() const;
    bool IsDie() const { return current_ && current_->HP < 1; }
    float addAttackSpeed = 0;
    // The damage (negative) or heal after the unit's states and stats; never a heal from a
    // damage. A shield takes the damage and loses a count; a hit wakes a sleeper.
    int32_t GetDamage(int32_t damage, bool isHeal, bool sampleGroupActive);
    // The rolls of a normal attack: this unit dodging an attacker of that penetration, and this
    // unit striking critically (each draws only when its rate can win).
    bool IsEvasion(float penetration) const;
    bool IsCritical() const;
    // The damage of a critical strike of that base (never below 0).
    float GetCriticalDamage(float damage) const;
    // The current AP from the start AP and the attack-power states (percent ones compound in
    // list order).
    void SetAP();
    // Applies an HP change; the change that was applied.
    int64_t SetHP(int64_t change);

    qoDB::FreeBattle_UnitStat startStat;
    qoDB::FreeBattle_UnitStat* current_ = nullptr;

    // The world boss's bars and groggy gauge.
    void InitWorldBoss();
    // A hit's contribution to the gauge by the day's condition (value negative for damage).
    void SetGroggyByDamage(int64_t value, const CBody* attacker, bool normalAttack);
    void SetGroggyByBuff(int32_t buffKind, const CBody* unit, int32_t value);
    // A skill's share of the gauge, with no attacker.
    void SetGroggyBySkill(int32_t value) { SetWorldBossGroggyGauge(value, nullptr); }
    void SetWorldBossGroggyGauge(int64_t value, const CBody* attacker);
    void SetWorldBossGroggyReduce(int32_t value, float time);
    int64_t BossHPValue = 0, BossHPStepValue = 0;
    int32_t GroggyGauge = 0, CurrentGroggyGauge = 0, GroggyCondition = 0;
    bool IsGroggy = false;
    // The guild boss's passive step (index into the descriptor's steps, by seq).
    int32_t bossStatIndex = 0;
    void GuildRaidAddAP(int32_t amount);
    void GuildRaidAddHP(int32_t amount);

private:
    CBody* body_ = nullptr;
};

enum class OrderType : int32_t {
    Stand, Move, Attack, CantMoveStand, Skill, SkillGroup, Stun, StunEnd, HitBack, CustomGo, ForceGoArrival,
    ForceGo, ForceGoEnd,
    // Kinds nothing queues (death, victory and defeat act at once); a queued one is an error.
    None, Hit, Dead, Victory, Lose
};
const char* OrderTypeName(OrderType t);

struct RtOrder {
    RtOrder() = default;
    explicit RtOrder(OrderType t, float d = 0, int32_t clip = 0) : type(t), delay(d), clipIndex(clip) {}
    OrderType type = OrderType::Stand;
    float delay = 0;
    float accrue = 0;  // the frame times of the passes it has waited through
    int32_t clipIndex = 0;
    bool groggy = true;              // Stun: play "groggy" (false: stop the clip, a freeze)
    std::shared_ptr<RTSkill> skill;  // Skill
    CBody* user = nullptr;           // Skill
    CBody* target = nullptr;         // Skill, SkillGroup
    RtRequest group;                 // SkillGroup
    float distance = 0, duration = 0;  // HitBack
    std::optional<Vec3> vector;        // HitBack: direction; ForceGo: destination; ForceGoArrival: spot
    std::shared_ptr<GoOrderInfo> go;   // CustomGo
};

class CBody {
public:
    CBody(FreeBattleManager& mgr, std::shared_ptr<qoDB::FreeBattle_UnitInfo> info);

    // Builds the parts; false when the model is missing (the unit is then not added).
    bool Initialize();
    void UpdateAsset(float dt);

    // ---- targets ----
    void FindNewTarget(bool autoMove);
    void TargetReset();
    void SetCharTarget(float dt);
    void UpdateAutoMoveAttack();
    // Towards the target, or the stand of a unit that may not move.
    void UpdateAutoMove();
    // The target stands within the attack range (plus its own radius) on the ground.
    bool IsAttackAndSkill() const;
    bool IsPlaneSqrDistance(const Vec3& p, float distance) const;
    float Distance(const CBody& other) const { return Length(pos - other.pos); }
    float GetPathRemainingDistance() const;

    // ---- attack cycle ----
    void Attack(CBody* target);
    void AttackOn();
    void SetHitCount(CBody* attacker);
    void OnHit();
    void OnAttackEnd();
    // Moves the attack watchdog to the stage, its timer from 0.
    void SetAttackCheck(AttackCheck check);
    void MoveFinishOrder();
    // The animation events' unit handlers (the model's CharAnimEvent calls them; without a model
    // the unit calls them itself).
    void DebuffCantMoveOrder();
    void OnStun();
    void OnStunFinish();
    void OnHitBackFinish();
    // A knock-back that has come to rest: stunned while the state holds, else its finish.
    void EndHitBack();

    // ---- orders ----
    void AttackOrder(float delay);
    void MoveOrder();
    void StandOrder();
    // The stand of a unit that cannot move (its automatic move while rooted).
    void CantMoveStandOrder();
    void SkillOrder(CBody* user, CBody* target, const std::shared_ptr<RTSkill>& skill);
    void SkillGroupOrder(CBody* target, const RtRequest& group);
    void SkillGroupOrderUnit(CBody* target, const RtRequest& group);
    void StunOrder(bool groggy);
    void StunEndOrder();
    void HitBackOrder(float distance, std::optional<Vec3> direction, float duration);
    void CustomGoModelOrder(const std::shared_ptr<GoOrderInfo>& go);
    // Drops the pending orders; without clearAll the pending passive skill-group uses stay.
    void ClearInputOrderAll(bool clearAll);
    bool IsContainOrder(OrderType type) const;
    // Drops the pending skill and skill-group orders.
    void ClearPreOrder();
    void DieOrder();
    void WinOrder();
    void LoseOrder();
    // Ends the movement under way by the unit's state: a walk reports its arrival, a charge ends
    // where it is and the unit stands, a knock-back ends (stunned when a hit-back state holds
    // it); then the walk stops.
    void ResetMove();
    // The navigation walk stops where it is (no ending of its own).
    void StopMove();

    // ---- skills and states ----
    void AddAbstateResult(const std::shared_ptr<CommonModel::AbStateCommonData>& ab, int32_t value, CBody* select,
                          int32_t team, const RtRequest& request);
    void OnEvent(EventKind e, CBody* other);
    // The skill's firing ended: back to the automatic attack 0.5 s later (SkillEndProcess; an
    // earlier pending end is replaced), at once when the unit is not shown.
    void OnSkillFireEnd();
    void SkillEndProcess();
    void SkillEnd();
    // The skill clip's event: its pending unit-skill group is released.
    void OnSkillEnd();
    Vec3 LookPos() const { return pos + look; }

    void CheckAndDoDieProc();
    bool IsDie() const { return stat.IsDie(); }
    int32_t OriginID() const { return info->OriginID; }
    bool IsBoss() const { return info->IsGuildBoss || info->IsWorldBoss; }
    const std::string& Name() const { return name; }
    // Plays the clip of the key (at customSpeed when above 0); a non-empty queueAni follows it
    // once it has played out. A new clip drops the follow-up.
    void Animate(const std::string& key, const std::string& queueAni = {}, float customSpeed = -1);
    // The world boss's playback: every clip cross-faded at its own speed, no follow-up.
    void SetAniBlend(const std::string& key);
    // Seconds the clip of the key lasts at speed 1 (0 when the unit lacks it).
    float GetAnimateTime(const std::string& key) const;
    // Faces the unit into the field, towards the other side's start slots.
    void SetTeamRotation(bool isMyTeam);

    FreeBattleManager& mgr;
    std::shared_ptr<qoDB::FreeBattle_UnitInfo> info;
    // The unit's object in the scene (none headless) and its animation-event receiver.
    std::unique_ptr<RtUnitModel> model;
    CharAnimEvent* AnimEvent() const { return model ? model->AnimEvent() : nullptr; }
    CBodyStat stat;
    CBodyBuff buff;
    CBodySkill skill;
    CBodyPattern pattern;
    TotalData Total;
    bool IsMyTeam = false;
    bool active = true;  // shown; a dead unit is hidden 2 s after its death
    std::string name;
    Vec3 pos;
    Vec3 look{0, 0, 1};
    float agentRadius = 0.25f;
    float stoppingDistance = 0;
    CharState state = CharState::Stand;
    CBody* AttackTarget = nullptr;
    // The opponents the weapon's trigger touched during the current attack (one per position);
    // emptied when an attack, skill or skill-group order runs. Nothing in the battle reads it.
    std::vector<CBody*> RangeUnit;
    void AddRangeAttackUnit(CBody* unit);
    int32_t NextAttackClipIndex = 0;
    bool IsForceMove = false;
    bool IsForceMoveEnd = true;  // the forced move has arrived or ended (none yet)
    Vec3 forceMoveTo;
    // Queues a walk to a set point whatever its target (the world raid's wall); a unit with a
    // waypoint follower walks the stage's path instead. While the forced move is in force, the
    // order pass after any other order has fired fires it again.
    void ForceMoveOrder(const Vec3& to);
    // The forced walk reached its end: the unit stands there (next pass of its orders), and
    // keeps that pose while the forced move lasts.
    void ForceMoveArrivalOrder();
    // Ends the forced move: the unit is free to seek and walk again.
    void ForceMoveEndOrder();
    // A fired forced move: it becomes the one in force and the walk starts.
    void FireForceGo(const RtOrder& o);
    std::unique_ptr<RtWaypointFollower> follower;
    bool forceArrived = false;
    // The forced orders in force and the last order fired.
    std::optional<RtOrder> forceMoveOrder, forceMoveArrivalOrder, currentFOrder;
    bool forceRefusedLogged = false;
    bool IsAttackStop = false;  // the development console's; the battle neither sets nor reads it
    AttackCheck attackCheckType = AttackCheck::NoCheck;
    // The attack watchdog waits for the clip's hit, from now.
    void AttackCheckStart() { SetAttackCheck(AttackCheck::NotYetHit); }
    float attackCheckStartTime = 0, standCheckStartTime = 0, groupCheckStartTime = 0, deltaAttackTargetTime = 0;
    float postDelay = 0;
    bool attackOn = false;
    std::vector<RtOrder> orders;
    // The walk: the agent is enabled while moving towards its target.
    bool moving = false;
    std::vector<Vec3> path;
    // The clip playing: its key, timing, speed and the time into it.
    std::string clipKey;
    std::optional<RtClip> clip;
    float clipSpeed = 1, clipTime = 0;
    bool hitRaised = false, endRaised = false;
    bool modelClip = false;  // the clip is the model's: its events come from the model
    // The clip queued after the one playing, and whether it is what plays now: a follow-up
    // (the idle after a skill) raises no events and keeps the name of the clip it follows.
    std::string queuedKey;
    bool followUp = false;
    uint64_t attackSerial = 0;
    bool dying = false;
    bool skillClip = false;  // the clip releases the pending unit-skill group
    // A knock-back or a charge: a slide from one point to another over a time.
    bool sliding = false;
    Vec3 slideFrom, slideTo;
    float slideTime = 0, slideElapsed = 0, chargeVelocity = 0;
    // The charge in progress.
    std::shared_ptr<GoOrderInfo> GoOrder;
    // The slides: a knock-back (no direction, or one without ground components: the forward
    // axis) and a charge; a walk straight to a point.
    void SetHitBackTransform(std::optional<Vec3> direction, float distance, float duration);
    void SetGoTransform(const std::shared_ptr<GoOrderInfo>& go);
    void SetMoveTargetPoint(const Vec3& point);

private:
    // The unit's order pass: the forced-move upkeep, then every due order fired in queue order.
    void RunOrderPass(float dt);
    void RunOrder(const RtOrder& o);
    void StepMove(float dt);
    void StepClip(float dt);
    void RaiseClipEvents(float dt);
    void PlayQueued();
    void StartClip(const std::string& key, float speed);
    // The model's clip of the key, else the content's; own says whether it is the model's.
    std::optional<RtClip> FindClip(const std::string& key, bool& own) const;
    void StopClip();
    void StepSlide(float dt);
    void ReleaseSkillClip();
    void CheckAttackState(float dt);
    void CheckStandState(float dt);
    std::string AttackEffectName() const;
};

struct GameEndData {
    BattleResult GameResult = BattleResult::None;
    int32_t GameEndType = 2;  // UnitCount
    int32_t MedalCount = 0;
    bool IsAlreadyGameEnd = false;
};

// The zoom camera as the battle sees it: the unit it follows.
struct ZoomCameraTarget {
    CBody* target = nullptr;
};

class FreeBattleCharManager {
public:
    explicit FreeBattleCharManager(FreeBattleManager& mgr) : mgr_(mgr) {}
    void CreateTempInit();
    void CreateTempInitDelayDetail(float totalTime);
    // The mayhem arena's creation of a unit: on the field, or hidden until its wave.
    CBody* CreateCandidateCharacter(const std::shared_ptr<qoDB::FreeBattle_UnitInfo>& info);
    // Takes the waiting unit of that origin id out of the candidates (the last one first).
    CBody* GetCandidateCharacter(int32_t originID);
    void cUpdate(float dt);
    void SpwanMyUnits() { SpawnWave(true); }
    void SpwanEnemyUnits() { SpawnWave(false); }
    // The tower tutorial's entry: a spawn effect at every unit of both teams, then its sound.
    void SetLoadEffect();
    static constexpr const char* kSpawnEffect = "VFX_Bmode_Spawn";
    static constexpr const char* kEntrySound = "SE_Tower_CharEnter";
    void DieCharacter(CBody* dead);
    CBody* FindUnit(bool isMyTeam, const CBody* unit) const;
    std::vector<CBody*> GetTotalActiveUnit() const;
    std::vector<CBody*> GetTotalDieUnit(bool isMy) const;
    CBody* GetCBody(int32_t originID, bool myTeam) const;
    // Every body made: the player's team, the enemy team, then the waiting candidates.
    std::vector<CBody*> GetTotalEnterUnit() const;
    CBody* GetAliveCBody(bool myTeam) const;
    CBody* GetOtherUnit(int32_t n) const;
    // Refills the list with the team's living units within dist of the origin on the ground
    // (the team walked from its end); the count.
    int32_t FindUnits(bool isMyTeam, const CBody& origin, float dist, std::vector<CBody*>& list) const;

    // ---- end of battle ----
    void CheckGameEnd();
    void TimeOverGameEnd();
    void DoGameEnd(std::optional<GameEndData> endData);
    void SetUnitEndAni();
    void GameEndProc();
    void GameAbort();
    bool IsGameEnd() const { return gameEndData.has_value(); }
    bool IsSendGameEnd() const { return sendEnd; }

    std::vector<std::unique_ptr<CBody>> bodies;  // every body made, owner
    std::vector<CBody*> MyTeamCharacterList, OtherTeamCharacterList;
    std::vector<std::shared_ptr<qoDB::FreeBattle_UnitInfo>> MyCandidateList, OtherCandidateList;
    std::vector<CBody*> CandidateCharacterList;
    std::optional<GameEndData> gameEndData;
    bool sendEnd = false;

    float SPAWN_TIME_ANNIHILATION_UNIT = 1;
    float SPAWN_TIME_MAYHEM_UNIT = 10, SPAWN_TIME_MAYHEM_UNIT_ENEMY = 10;
    int32_t SPAWN_AMOUNT_MAYHEM_UNIT = 1, SPAWN_AMOUNT_MAYHEM_UNIT_ENEMY = 1;
    int32_t spwanMyTimeIndex = 0, spwanEnemyTimeIndex = 0, spwanMyCountIndex = 0, spwanEnemyCountIndex = 0;
    float nowMySpwanTime = 0, nowOtherSpwanTime = 0;
    // The health one step of a unit's bar stands for: the largest HP of the player's side ÷ 10.
    float totalHpLength = 0;

private:
    CBody* CreateCharacter(const std::shared_ptr<qoDB::FreeBattle_UnitInfo>& info);
    void SetCharTeam(CBody* body);
    void SpawnWave(bool my);
    void SpawnEffectAt(const CBody& body);
    std::shared_ptr<qoDB::StageCompleteInfo> CompletionRecord() const;
    void SendEndRequest(bool isWin, const std::shared_ptr<qoDB::StageCompleteInfo>& sCom);
    FreeBattleManager& mgr_;
};

// The world-raid stage: its fog, intro, wall and cannon.
class FreeBattleWorldRaidManager {
public:
    explicit FreeBattleWorldRaidManager(FreeBattleManager& mgr) : mgr_(mgr) {}
    void SetFog(bool isDay);
    void StartRaidCutScene();
    void SkipRaidCutScene();
    void StartWorldRaid();
    void BigWallOn();
    void BigWallOff();
    bool InWallTrigger(const CBody& u) const;
    void BigWallDestory();
    // The walls broken and the raiders come into a wall's trigger in this run (the roads report them).
    static int32_t& WallsBroken();
    static int32_t& WallEntries();
    // The wall's trigger, each step while the wall stands: a unit of the player's that comes into
    // it is handed to the skills (BigWallEnter) once until it leaves.
    void StepWallTrigger();
    std::vector<const CBody*> inWallTrigger;
    // An effect's particles flew from one point to another: a flight through the standing wall
    // breaks it. `by` names the effect and its ends for the log.
    void EffectHit(const Vec3& from, const Vec3& to, const std::string& by = {});
    void CannonOn(int32_t abStateGroupId);
    // The cannon stands for that many seconds, then goes (CannonOff).
    void CannonCreate(float time);
    void CannonOff();

    bool fogDay = false, fogNight = false;
    bool cutSceneShown = false, cutSceneLast = false;
    bool wallUp = false, wallDestroyed = false, cannonUp = false;
    int32_t wallDestroyPlays = 0;
    int32_t wallSerial = 0, cannonSerial = 0;

private:
    FreeBattleManager& mgr_;
};

// The battle's effect container: the scene makes the effects' objects; a headless battle shows
// nothing. The battle's timing never waits on it.
class RtEffects {
public:
    virtual ~RtEffects() = default;
    // An effect starts at a spot and shows for `life` seconds.
    virtual void EffectOn(const std::string& /*name*/, const Vec3& /*at*/, float /*life*/) {}
    // A state's effect shows on its unit while the state lasts (keyed by the state's origin id).
    virtual void StateEffectOn(int32_t /*stateId*/, int32_t /*unitOriginId*/, const std::string& /*name*/,
                               const Vec3& /*at*/) {}
    virtual void StateEffectOff(int32_t /*stateId*/) {}
    // A fallen unit's death effect on its object; it goes with the body 2 s later unless the body
    // stays where it fell (`stays`).
    virtual void DieEffectOn(const CBody& /*unit*/, bool /*stays*/) {}
    // A sound effect of that name plays once.
    virtual void SoundOn(const std::string& /*name*/) {}
    // A unit's normal attack (attack) or unit skill: its action effects are loaded once ahead of
    // their first use and let go.
    virtual void WarmUpActions(const CommonModel::SkillCommonData& /*skill*/, bool /*attack*/) {}
    // How a skill step's effect went: nothing made; made and shown for `life` seconds with no
    // player of its own (the battle times the step); or played by its effect player, which
    // applies the step's rows and moves the skill on.
    enum class StepPlay { NotMade, Shown, Played };
    virtual StepPlay PlaySkillStep(FreeBattleManager& /*battle*/, const RtPlan& /*plan*/, const Vec3& /*at*/,
                                   float /*life*/) {
        return StepPlay::NotMade;
    }
};

class FreeBattleManager {
public:
    FreeBattleManager(RtDescriptor descriptor, RtConfig config, const RtContent& content, RtEndRequests& ends,
                      RtHud* hud = nullptr, RtTranscript* transcript = nullptr);
    ~FreeBattleManager();
    FreeBattleManager(const FreeBattleManager&) = delete;
    FreeBattleManager& operator=(const FreeBattleManager&) = delete;

    void InitFreeBattle();
    void BattleStart();
    // The tower tutorial's steps, each after its guide stage.
    void Tuto_One();
    void Tuto_Two();
    void Tuto_BattleStart();
    // The opening camera flight of the tutorial (no clip of it here: a set time).
    static constexpr float kTowerStartClip = 1.5f;
    // One frame on the scaled frame time (see the update order above).
    void Update(float dt);
    void SetPause(bool isPause);
    bool ScreenPaused() const { return screenPaused_; }
    void SetSlow(bool isSlow);
    void SetLeftTime(float t) { LeftTotalTime = t; }
    void SetRaidTotalDamage(int64_t damage) { RaidTotalDamage += damage; }
    // The world raid's skip button: the intro jumps to its end and the battle starts 3 s later.
    void SkipWorldRaidStart();
    // The world-raid intro's wait before the battle starts by itself.
    static constexpr float kWorldRaidIntro = 15.0f;
    // The wait before the start once the intro is skipped (on the formation or by its button).
    static constexpr float kWorldRaidIntroSkipped = 3.0f;
    int32_t GetOriginID(OriginIDType type);
    // An effect of that name began to play for a unit (on a target, for a group use) for `life`
    // seconds: its object in the effect container, its area trigger, and the flight of a
    // wall-breaking effect to a target other than its user.
    void EffectPlayed(const std::string& name, CBody* user, CBody* target, const RtRequest& use, float life,
                      bool objectMade = false);
    // A skill step's effect of that name landed on these units: its flights from the user.
    void EffectLanded(const std::string& name, const CBody* user, const std::vector<CBody*>& targets);
    // The area triggers of the effects still playing, in the order they were made.
    std::vector<std::unique_ptr<TriggerType>> areaTriggers;
    Vec3 GetUnitPosition(bool myTeam, int32_t pos) const;

    // Makes a unit's object in the scene; null when its model cannot be loaded (the unit is then
    // not added). Unset headless: the content says which models exist.
    std::function<std::unique_ptr<RtUnitModel>(CBody&)> makeUnitModel;

    // The engine's time scale (the scene binds it; headless keeps its own).
    std::function<float()> getTimeScale;
    std::function<void(float)> setTimeScale;

    void Log(const std::string& line);
    void Record(const std::string& line) {
        if (transcript_) transcript_->Add(line);
    }
    bool Recording() const { return transcript_ != nullptr; }

    RtDescriptor descriptor;
    RtConfig config;
    const RtContent& content;
    RtEndRequests& ends;
    RtHud& hud;
    RtRandom rng;
    RtScheduler scheduler;
    FreeBattleCharManager FCharMgr;
    FreeBattleSkillManager FSkillMgr;
    FreeBattleWorldRaidManager FWorldMgr{*this};
    ZoomCameraTarget zoomCamera;
    // The scene's effect container (FreeBattleEffectManager); never null.
    RtEffects* FEffectMgr = nullptr;

    bool Pause = true;
    bool IsSlowMode = false;
    bool IsGameStart = false;
    bool initialised = false;
    float slowTotalTime = 0.8f, slowcheckTime = 0;
    int64_t RaidTotalDamage = 0;
    // The raid boss's pattern skills ordered, its after-skill sequences begun and the groggy
    // poses they reached (the roads report them).
    int32_t bossPatternSkills = 0, bossSkillSequences = 0, bossGroggyPoses = 0;
    float LeftTotalTime = 100, PlayTotalTime = 0;
    float pauseTime = 1;
    float ParticleSpeed = 1;
    std::map<OriginIDType, int32_t> OriginID;
    bool keepLog = false;  // tests read the battle's log lines
    std::vector<std::string> logLines;

private:
    float ownTimeScale_ = 1;
    bool screenPaused_ = false;  // between SetPause(true) and SetPause(false)
    void StepAreaTriggers(float dt);
    RtTranscript* transcript_ = nullptr;
};

}  // namespace FreeBattle
