// The real-time battle's scene (the scene type FreeBattleZone: colosseum attack 10, infinity
// tower 11, guild raid 23, mayhem arena 84, world raid 96). The stage manager sets it up once the
// scene is loaded: the object "FreeBattleManager" carrying FreeBattleSceneRoot, which builds the
// battle from the stored battle descriptor on the arena map (start slots and walkable mesh),
// drives it every frame on the engine's scaled time, and sends the mode's end request through
// the game socket. The HUD is "UI_FreeBattle" (hud/), made with the battle.
// Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "battle/hud/RealTimePause.h"
#include "battle/realtime/frame/RtBattle.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "battle/realtime/frame/BattleStaticsSource.h"

class ShellFreeBattle;
class SocketManager;
class StageFlow;

namespace FreeBattle {

class FreeBattleEffectManager;

// The stand-in content of the client's battle scenes: every unit model exists, its attack clips
// fire their hit and end events at set shares of their length, its skill clip its release event,
// and every attack effect exists.
class RtStandInContent : public RtContent {
public:
    bool HasModel(const std::string& modelPath) const override { return !modelPath.empty(); }
    std::optional<RtClip> Clip(const std::string& modelPath, const std::string& key) const override;
    std::optional<float> AttackEffect(const std::string& name) const override;
    // The sample attacks that end in a shot land their blows as it starts.
    std::optional<float> AttackEffectLastShot(const std::string& name) const override;
    // Skill steps' effects play for a set time; skills, groups and rows come from the tables.
    std::optional<float> SkillEffect(const std::string& name) const override;
    // Every effect's particles break the world-raid wall they fly through; the field effects
    // ("Fx_Field_") carry an area trigger.
    std::optional<RtEffectParts> EffectParts(const std::string& name) const override;
    std::shared_ptr<CommonModel::SkillCommonData> Skill(int32_t id, int32_t level, int32_t grade, int32_t engrave,
                                                        ::GameMode mode) const override;
    std::shared_ptr<CommonModel::AbStateGroupCommonData> Group(int32_t id, int32_t level, int32_t grade) const override;
    std::optional<SkillData> SkillRow(int32_t id) const override;
    std::optional<SkillData> SkillRowByGroup(int32_t groupId) const override;
    std::optional<float> SkillStatValue(int32_t statId) const override;
    std::vector<RtBossPhase> BossPhases(int32_t skillId) const override;
    std::optional<std::pair<int32_t, int32_t>> UnitNature(int32_t unitId) const override;
};

// The end requests through the game socket.
class SocketEndRequests : public RtEndRequests {
public:
    void TowerBattleEnd(bool isWin, Result sCom, int32_t floor) override;
    void AsyncpvpBattleEnd(bool isWin, int64_t userId, Result sCom, int32_t enemyType) override;
    void MayhemBattleEnd(bool isWin, Result sCom) override;
    void WorldRaidEnd(int32_t battleKey, int64_t damage, Result sCom) override;
    void GuildRaidEnd(int32_t stageId, int64_t damage, const std::vector<int32_t>& unitIds, int32_t battleKey) override;

private:
    static SocketManager* Socket();
};

// "guildRaid:end" with the damage dealt to the boss (FreeBattleGuildRaidEnd.cpp).
void SendGuildRaidEnd(SocketManager& m, int32_t stageId, int64_t damage, const std::vector<int32_t>& unitIds,
                      int32_t battleKey);

// The arena every real-time battle map is played on in the client: a walkable 24 × 12 field and
// five start slots a side.
RtNavMesh StandardArena();
std::vector<Vec3> StandardSlots(bool myTeam);
// The world raid's paths on that arena: the lanes the wall's pushed-back units walk.
RtWaypointPaths StandardWallPaths(const Vec3& wall);

// A unit's object in the scene, made in code as the turn battle's unit models are: the object
// "{model path}_Asset (Team{n})" with its capsule, under `parent`, and its model (named by the
// model path) with an animation whose clips carry the content's hit and end events at their
// times, and the animation-event receiver. Null when the content has no such model.
// The size a unit's model stands at: in the tower and the raids a monster or guild boss takes
// the size of its monster row; none (unscaled) otherwise or without a row of a size above 0.
std::optional<float> RtModelSize(::GameMode mode, const qoDB::FreeBattle_UnitInfo& info);
std::unique_ptr<RtUnitModel> MakeUnitObject(CBody& body, const RtContent& content, engine::Transform* parent);

class FreeBattleSceneRoot : public engine::MonoBehaviour, public BattleClient::RealTimePause {
public:
    static constexpr std::string_view kObjectName = "FreeBattleManager";
    static FreeBattleSceneRoot* Current();

    // Builds the battle from the stored descriptor; false (logged) when there is none or no
    // unit of it could be made.
    bool StartBattle();
    void Update() override;
    void OnDestroy() override;
    FreeBattleManager* Battle() { return battle_.get(); }
    // The pause panel's questions, on the battle once it is made.
    void SetPause(bool pause) override;
    bool ScreenPaused() const override;
    bool EndSent() const override;
    void GiveUp() override;
    // Battles that reached their end request since start-up, or since the count was started again.
    static int32_t SentBattles();
    static void RestartSentCount();

    // The battle's effects go to this container while its object lives.
    void BindEffects(FreeBattleEffectManager* fx);

    // The end reply was refused: once no message box is open, back to the lobby.
    void OnEndRefused();

    // The seed of the next battle (the scene draws one from the clock when unset).
    static std::optional<uint64_t>& NextSeed();

private:
    RtStandInContent content_;
    std::unique_ptr<RtEndRequests> ends_;
    std::unique_ptr<RtHud> hud_;
    std::unique_ptr<RtEffects> effects_;  // the effect container, while its object lives
    std::unique_ptr<FreeBattleManager> battle_;
    bool endRefused_ = false;
    engine::Routine LeaveAfterNotice();
};

// The statistics panel's unit lists of a battle, from each unit's totals: the teams in list
// order, then the waiting mayhem units of each side.
BattleStaticsSource::Lists StaticsListsOf(const FreeBattleManager& battle);

// ---- the stage manager's scene step ----
// Sets up the loaded real-time battle scene; without a battle the player goes back to the lobby.
void SetUpFreeBattle(StageFlow& stage);
// Registers the scene flow's and the reconnection's questions about the running battle.
void RegisterFreeBattleScene();
// The development console's hook on the running battle (FreeBattleShell.cpp).
void RegisterFreeBattleShell();
// The development console's view of one battle, as the hook gives it for the running one.
std::unique_ptr<ShellFreeBattle> MakeFreeBattleShell(FreeBattleManager& battle);

}  // namespace FreeBattle

// The running real-time battle's skill manager and effect container; none outside one.
namespace CFunc {
FreeBattle::FreeBattleSkillManager* GetFsMgr();
FreeBattle::RtEffects* GetFeMgr();
}  // namespace CFunc

