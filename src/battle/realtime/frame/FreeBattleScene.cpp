#include "battle/realtime/frame/FreeBattleScene.h"

#include "battle/realtime/frame/FreeBattleFieldView.h"
#include "battle/realtime/unit/CBodyAttachments.h"

#include "battle/realtime/frame/FreeBattleActions.h"
#include "battle/realtime/frame/FreeBattleCameras.h"
#include "battle/realtime/hud/FreeBattleHud.h"
#include "battle/realtime/cutscene/RaidCutScene.h"
#include "battle/realtime/frame/TowerTutorialRig.h"
#include "battle/realtime/frame/WorldRaidStageGimmicks.h"
#include "engine/Camera.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <random>

#include "sound/SoundManager.h"
#include "state/StageFlow.h"
#include "ui/widgets/sFade.h"
#include "core/CFunc.h"
#include "core/CFunc_ScreenFlags.h"
#include "battle/realtime/frame/CFunc_FreeBattle.h"
#include "data/CData.h"
#include "data/ConfigDataBase.h"
#include "data/CostumeDataBase.h"
#include "data/GuildDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "data/WorldRaidDataBase.h"
#include "diagnostics/Debug.h"
#include "battle/realtime/unit/CBodyObject.h"
#include "engine/CharacterController.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "battle/realtime/unit/CharAnimEvent.h"
#include "engine/Routine.h"
#include "net/ContentRequests.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UINetworkPopup.h"
#include "engine/Time.h"
#include "net/BattleContentRequests.h"
#include "net/SocketHooks.h"
#include "state/ArenaOpponents.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/RPro.h"
#include "state/RaidRankingRecords.h"
#include "state/StageClearRecords.h"
#include "state/qoTables.h"

namespace FreeBattle {

namespace {

FreeBattleSceneRoot*& CurrentRoot() {
    static FreeBattleSceneRoot* root = nullptr;
    return root;
}

int32_t& SentCount() {
    static int32_t n = 0;
    return n;
}

bool FreeBattleMessageOpen() {
    return UICommonPopup::GetActive() || UICommon2Popup::GetActive() || UINetworkPopup::GetActive();
}

// The road's record of the battle, written whatever the debug-log setting.
void SayFreeBattle(const std::string& line) {
    engine::EngineLog::Write(engine::LogType::Log, "real-time battle " + line);
}

float FreeBattleConfig(std::string_view key) {
    return ConfigDataBase::I().GetConfigData(key);
}

// A configuration list ("5|8|10"): its numbers in order; a single number is a list of one.
std::vector<float> FreeBattleConfigList(std::string_view key) {
    std::vector<float> out;
    const auto parts = ConfigDataBase::I().GetConfigDataList(key);
    if (!parts) {
        const float v = FreeBattleConfig(key);
        if (v >= 0) out.push_back(v);
        return out;
    }
    for (const std::string& part : *parts) {
        try {
            out.push_back(std::stof(part));
        } catch (...) {
            Debug::LogError("FreeBattle : " + std::string(key) + " holds \"" + part + "\", not a number");
        }
    }
    return out;
}

}  // namespace

void SocketEndRequests::TowerBattleEnd(bool isWin, Result sCom, int32_t floor) {
    if (SocketManager* m = Socket()) BattleContent::SendTowerBattleEnd(*m, isWin, std::move(sCom), floor);
}
void SocketEndRequests::AsyncpvpBattleEnd(bool isWin, int64_t userId, Result sCom, int32_t enemyType) {
    if (SocketManager* m = Socket()) BattleContent::SendAsyncpvpBattleEndRe(*m, isWin, userId, std::move(sCom), enemyType);
}
void SocketEndRequests::MayhemBattleEnd(bool isWin, Result sCom) {
    if (SocketManager* m = Socket()) BattleContent::SendMayhemBattleEnd(*m, isWin, std::move(sCom));
}
void SocketEndRequests::WorldRaidEnd(int32_t battleKey, int64_t damage, Result sCom) {
    if (SocketManager* m = Socket()) BattleContent::SendWorldRaidEnd(*m, battleKey, damage, std::move(sCom));
}
void SocketEndRequests::GuildRaidEnd(int32_t stageId, int64_t damage, const std::vector<int32_t>& unitIds,
                                     int32_t battleKey) {
    if (SocketManager* m = Socket()) SendGuildRaidEnd(*m, stageId, damage, unitIds, battleKey);
}
SocketManager* SocketEndRequests::Socket() {
    SocketManager* m = SocketManager::Current();
    if (!m) Debug::LogError("FreeBattle : no game socket for the end request");
    return m;
}

std::optional<RtClip> RtStandInContent::Clip(const std::string&, const std::string& key) const {
    // A melee blow lands the attack delay (0.4 s in the sample settings) after the hit; the clip
    // ends well after that, as authored swings do. A blow landing with the end would fill a skill
    // counter while the next attack is already queued, and that attack would cut the skill clip.
    if (key == "attack") return RtClip{0.9f, 0.2f, 0.8f};
    if (key == "attack2") return RtClip{1.0f, 0.25f, 0.9f};
    if (key == "attack3") return RtClip{1.2f, 0.3f, 1.1f};
    // A skill clip releases its group at its event, half-way.
    if (key == "skill") return RtClip{1.0f, 0.5f, -1};
    return RtClip{1.0f, -1, -1};
}

std::optional<float> RtStandInContent::AttackEffect(const std::string& name) const {
    if (name.empty()) return std::nullopt;
    return 0.2f;
}

std::optional<float> RtStandInContent::AttackEffectLastShot(const std::string& name) const {
    return SampleActionLastShot(name);
}

std::optional<float> RtStandInContent::SkillEffect(const std::string& name) const {
    if (name.empty()) return std::nullopt;
    return 0.6f;
}

std::optional<RtEffectParts> RtStandInContent::EffectParts(const std::string& name) const {
    if (name.empty()) return std::nullopt;
    RtEffectParts parts;
    parts.wallTrigger = true;
    if (name.rfind("Fx_Field_", 0) == 0) {
        parts.hasTrigger = true;
        parts.triggerType = FreeBattleTriggerType::Type1;
        parts.fTriggerTime = 0.1f;
        parts.fHitTime = 0.5f;
        parts.nHitCount = 3;
        parts.fDeleteTime = 2.0f;
    }
    return parts;
}

std::shared_ptr<CommonModel::SkillCommonData> RtStandInContent::Skill(int32_t id, int32_t level, int32_t grade,
                                                                      int32_t engrave, ::GameMode mode) const {
    if (id <= 0 || !SkillDataBase::I().GetSkillData(id)) return nullptr;
    return CommonModel::SkillCommonData::Create(id, level, grade, engrave, mode);
}

std::shared_ptr<CommonModel::AbStateGroupCommonData> RtStandInContent::Group(int32_t id, int32_t level,
                                                                             int32_t grade) const {
    if (id <= 0) return nullptr;
    return std::make_shared<CommonModel::AbStateGroupCommonData>(id, level, grade);
}

std::optional<SkillData> RtStandInContent::SkillRow(int32_t id) const {
    if (id <= 0) return std::nullopt;
    return SkillDataBase::I().GetSkillData(id);
}

std::optional<SkillData> RtStandInContent::SkillRowByGroup(int32_t groupId) const {
    if (groupId <= 0) return std::nullopt;
    return SkillDataBase::I().GetSkillDataByGroupIdRT(groupId);
}

std::vector<RtBossPhase> RtStandInContent::BossPhases(int32_t skillId) const {
    std::vector<RtBossPhase> out;
    for (const auto& r : WorldRaidDataBase::I().GetWorldRaidSkillData(skillId))
        out.push_back(RtBossPhase{static_cast<int32_t>(r.AniType), r.AniName, r.AniTime, r.AbStateGroupID,
                                  r.NoTargetAbStateGroupID, r.GroggyStop, r.EnvGimmickActive});
    return out;
}

std::optional<std::pair<int32_t, int32_t>> RtStandInContent::UnitNature(int32_t unitId) const {
    const auto row = UnitDataBase::GetUnitNatureData(unitId);
    if (!row) return std::nullopt;
    return std::make_pair(static_cast<int32_t>(row->naturePersonality), static_cast<int32_t>(row->natureRace));
}

std::optional<float> RtStandInContent::SkillStatValue(int32_t statId) const {
    if (statId <= 0) return std::nullopt;
    const auto row = SkillDataBase::I().GetSkillStatData(statId);
    if (!row) return std::nullopt;
    return row->Value;
}

RtNavMesh StandardArena() {
    RtNavMesh mesh;
    mesh.AddRect({-12, -6, 12, 6});
    return mesh;
}

std::vector<Vec3> StandardSlots(bool myTeam) {
    const float x = myTeam ? -8.0f : 8.0f;
    const float back = myTeam ? -10.0f : 10.0f;
    return {{x, 0, -3}, {x, 0, 0}, {x, 0, 3}, {back, 0, -1.5f}, {back, 0, 1.5f}};
}

namespace {

// A raid boss's pattern set from its table rows (the guild raid's and the world raid's rows have
// the same fields).
template <class Row>
std::vector<RtPatternRow> PatternRows(const std::vector<Row>& rows) {
    std::vector<RtPatternRow> out;
    for (const auto& r : rows) {
        RtPatternRow row{r.Seq, static_cast<int32_t>(r.PatternCon), r.PatternValue, {}};
        for (const auto& step : r.Order) row.Order.push_back(RtPatternStep{step.SkillID, step.Sec});
        out.push_back(std::move(row));
    }
    return out;
}

}  // namespace

RtWaypointPaths StandardWallPaths(const Vec3& wall) {
    // Two lanes, one each side of the field's middle, from the player's back line to the wall.
    RtWaypointPaths paths;
    for (const float side : {-1.0f, 1.0f})
        paths.push_back({{wall.x - 11, 0, side * 4.0f}, {wall.x - 7, 0, side * 3.0f}, {wall.x - 3.5f, 0, side * 2.0f}});
    return paths;
}

namespace {

// The clips every unit model carries; their timing is the content's.
const char* const kUnitClips[] = {"idle", "go", "move", "damage", "groggy", "dead", "victory", "attack", "attack2", "attack3", "skill"};

class SceneUnitModel : public RtUnitModel {
public:
    SceneUnitModel(engine::GameObject* unit, engine::GameObject* model, engine::Animation* anim, CharAnimEvent* events,
                   std::string path)
        : unit_(unit), model_(model), anim_(anim), events_(events), path_(std::move(path)) {}
    ~SceneUnitModel() override {
        // The unit goes with its battle; its object may stay a little longer in the scene.
        if (CharAnimEvent* e = events_.get()) e->cBody = nullptr;
        if (engine::GameObject* u = unit_.get())
            if (auto* link = u->GetComponent<CBodyObject>()) link->body = nullptr;
    }
    std::optional<RtClip> Clip(const std::string& key) const override {
        engine::Animation* anim = anim_.get();
        const engine::AnimationClipPtr clip = anim ? anim->GetClip(path_ + "_" + key) : nullptr;
        if (!clip) return std::nullopt;
        RtClip out{clip->length, -1, -1};
        for (const engine::AnimationEvent& e : clip->events) {
            if ((e.functionName == "OnHit" || e.functionName == "OnSkillEnd") && out.hitTime < 0) out.hitTime = e.time;
            if (e.functionName == "OnAttackEnd" && out.endTime < 0) out.endTime = e.time;
        }
        return out;
    }
    void Play(const std::string& key, float speed) override {
        engine::Animation* anim = anim_.get();
        if (!anim) return;
        const std::string name = path_ + "_" + key;
        if (engine::AnimationState* state = (*anim)[name]) state->speed = speed;
        anim->Play(name);
    }
    void Stop() override {
        if (engine::Animation* anim = anim_.get()) anim->Stop();
    }
    void Step(float dt) override {
        // A unit stepped is shown (a wave's unit comes in during the frame it is stepped).
        if (engine::GameObject* u = unit_.get(); u && !u->activeSelf()) u->SetActive(true);
        if (engine::Animation* anim = anim_.get()) anim->Step(dt);
    }
    void Place(const Vec3& pos, const Vec3& look) override {
        engine::GameObject* u = unit_.get();
        if (!u) return;
        u->transform()->set_position({pos.x, pos.y, pos.z});
        if (look.x != 0 || look.z != 0)
            u->transform()->set_localEulerAngles({0, std::atan2(look.x, look.z) * 57.29578f, 0});
    }
    void SetActive(bool on) override {
        if (engine::GameObject* u = unit_.get(); u && u->activeSelf() != on) u->SetActive(on);
    }
    CharAnimEvent* AnimEvent() const override { return events_.get(); }
    engine::Transform* Node() const override {
        engine::GameObject* u = unit_.get();
        return u ? u->transform() : nullptr;
    }

private:
    engine::Ref<engine::GameObject> unit_, model_;
    engine::Ref<engine::Animation> anim_;
    engine::Ref<CharAnimEvent> events_;
    std::string path_;
};

}  // namespace

std::optional<float> RtModelSize(::GameMode mode, const qoDB::FreeBattle_UnitInfo& info) {
    const bool sized = mode == ::GameMode::GuildRaid || mode == ::GameMode::InfinityTower || mode == ::GameMode::WorldRaid;
    if (!sized || !(info.IsGuildBoss || info.IsMonster) || !MonsterDataBase::HasInstance()) return std::nullopt;
    const auto row = MonsterDataBase::I().GetAIUnitStatData(info.UnitID);
    if (!row || !(row->size > 0)) return std::nullopt;
    return row->size;
}

std::unique_ptr<RtUnitModel> MakeUnitObject(CBody& body, const RtContent& content, engine::Transform* parent) {
    const std::string& path = body.info->ModelPath;
    if (!content.HasModel(path)) return nullptr;
    engine::GameObject* unit = engine::GameObject::Create(body.name, parent);
    unit->set_tag(body.info->MyTeam ? "player" : "mob");
    unit->AddComponent<CBodyObject>()->body = &body;
    unit->AddComponent<engine::CharacterController>()->radius = body.agentRadius;
    engine::GameObject::Create(CBodyRadius::kChildName, unit->transform())->AddComponent<CBodyRadius>();
    engine::GameObject* model = engine::GameObject::Create(path, unit->transform());
    auto* anim = model->AddComponent<engine::Animation>();
    // The battle steps the clips on its own frame time; the engine's frame must not step them again.
    anim->set_enabled(false);
    for (const char* key : kUnitClips) {
        const std::optional<RtClip> timing = content.Clip(path, key);
        if (!timing) continue;
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = path + "_" + key;
        clip->length = timing->length;
        const std::string k = key;
        clip->wrapMode = k == "idle" || k == "go" || k == "move" || k == "victory" ? engine::WrapMode::Loop
                                                                                      : engine::WrapMode::Once;
        if (k.find("skill") != std::string::npos) {
            // A skill clip releases the unit's pending skill group at its event, or at its end.
            clip->events.push_back({timing->hitTime >= 0 ? timing->hitTime : timing->length, "OnSkillEnd", {}});
        } else {
            if (timing->hitTime >= 0) clip->events.push_back({timing->hitTime, "OnHit", {}});
            if (timing->endTime >= 0) clip->events.push_back({timing->endTime, "OnAttackEnd", {}});
        }
        anim->AddClip(clip);
    }
    // The animation-event holder carries the unit's size, so the figure and its events scale together.
    if (const std::optional<float> size = RtModelSize(body.mgr.descriptor.mode, *body.info))
        model->transform()->set_localScale(engine::Vector3(*size, *size, *size));
    auto* events = model->AddComponent<CharAnimEvent>();
    // Bound at once: the battle may raise the model's first events before its Start.
    events->tOwner = unit->transform();
    events->cBody = &body;
    engine::GameObject::Create("mesh", model->transform())->AddComponent<engine::Renderer>()->sharedMaterial =
        engine::MakeMaterial("toon");
    return std::make_unique<SceneUnitModel>(unit, model, anim, events, path);
}

std::optional<uint64_t>& FreeBattleSceneRoot::NextSeed() {
    static std::optional<uint64_t> seed;
    return seed;
}

FreeBattleSceneRoot* FreeBattleSceneRoot::Current() {
    return CurrentRoot();
}

}  // namespace FreeBattle

FreeBattle::FreeBattleSkillManager* CFunc::GetFsMgr() {
    FreeBattle::FreeBattleManager* b = GetFMgr();
    return b ? &b->FSkillMgr : nullptr;
}

FreeBattle::RtEffects* CFunc::GetFeMgr() {
    FreeBattle::FreeBattleManager* b = GetFMgr();
    return b ? b->FEffectMgr : nullptr;
}

namespace FreeBattle {

int32_t FreeBattleSceneRoot::SentBattles() {
    return SentCount();
}

void FreeBattleSceneRoot::RestartSentCount() {
    SentCount() = 0;
}

bool FreeBattleSceneRoot::StartBattle() {
    CurrentRoot() = this;
    qoTables* t = RPro::LT();
    const qoDB::BattleBeginInfo* begin = t ? t->BattleBeginInfo.get() : nullptr;
    if (!begin || !begin->GameStartInfo) {
        Debug::LogError("FreeBattle : no battle descriptor; no battle");
        return false;
    }
    RtDescriptor d;
    d.mode = begin->GameMode;
    d.mesh = StandardArena();
    d.myPos = StandardSlots(true);
    d.enemyPos = StandardSlots(false);
    if (NextSeed()) {
        d.seed = *NextSeed();
        NextSeed().reset();
    } else {
        d.seed = std::random_device{}();
    }
    const auto& info = *begin->GameStartInfo;
    int32_t origin = 1;
    for (const auto& side : info.UserInfo) {
        if (!side) continue;
        const bool my = side->BattleArea == BattleCommon::BattleArea::My;
        (my ? d.myName : d.enemyName) = side->CommonInfo.NickName;
        for (const auto& unit : side->UnitDeck) {
            if (!unit) continue;
            const int32_t id = origin++;
            auto made = qoDB::FreeBattle_UnitInfo::Create(id, *unit, my, my ? 1 : 2,
                                                          !my && d.mode == ::GameMode::GuildRaid,
                                                          !my && d.mode == ::GameMode::WorldRaid, info.AiID);
            if (!made) continue;
            Debug::Log("FreeBattle : unit " + std::to_string(id) + " " + std::to_string(made->UnitID) + " hp " +
                           std::to_string(made->Stat.HP) + " ap " + std::to_string(made->Stat.AP) + " range " +
                           std::to_string(made->Stat.attackRange),
                       DLogType::Log);
            d.units.push_back(std::move(made));
        }
        for (const auto& card : side->SkillDeck)
            if (card) (my ? d.myCards : d.enemyCards).push_back(RtCard{card->SkillID, card->Level, card->Grade, card->Engrave});
        if (my)
            for (const auto& relic : side->RelicList) {
                const auto* row = std::any_cast<RelicInfoData>(&relic.Data);
                if (!row) {
                    Debug::LogError("FreeBattle : a relic without its row");
                    continue;
                }
                d.relics.push_back(RtRelic{row->relicId, row->skillId, relic.Level, relic.Grade, relic.Engrave, row->descKey});
            }
    }
    if (const qoDB::ExtraBattleInfo* x = begin->ExtraBattleInfo.get()) {
        if (x->TowerDungeonData) {
            d.towerRowId = x->TowerDungeonData->ID;
            // The table carries no floor column: the row's ID is the floor (as the end request says).
            d.towerFloor = x->TowerDungeonData->Floor > 0 ? x->TowerDungeonData->Floor : x->TowerDungeonData->ID;
        }
        d.battleKey = x->battleKey;
        if (x->GuildRaidBoss) d.guildRaidStageId = x->GuildRaidBoss->stageID;
        if (d.mode == ::GameMode::GuildRaid) {
            // The damage bar's instant-reward steps of the raid stage.
            if (const auto stage = GuildDataBase::I().GetGuildRaidStageData(d.guildRaidStageId)) {
                if (const auto rows = GuildDataBase::I().GetALLInstantRewardGroupIdList())
                    for (const auto& r : *rows)
                        if (r.groupId == stage->instantRewardGroupId)
                            d.guildRewardSteps.push_back({r.seq, r.accDamage, r.rewardGroupId});
                // The boss's passive steps share the reward steps' group id in the tables.
                if (const auto rows = GuildDataBase::I().GetGuildRaidPassiveSkillGroupList())
                    for (const auto& r : *rows)
                        if (r.groupId == stage->instantRewardGroupId)
                            d.guildPassiveSteps.push_back({r.seq, r.accDamage, r.apUpValue, r.hpUpValue});
                std::stable_sort(d.guildPassiveSteps.begin(), d.guildPassiveSteps.end(),
                                 [](const RtPassiveStep& a, const RtPassiveStep& b) { return a.seq < b.seq; });
                d.guildBossSkills = stage->SkillInfo;
                d.guildRaidEnterDirection = stage->enterDirection;
                // The boss acts through the stage's one pattern set.
                d.bossPatterns.push_back(PatternRows(GuildDataBase::I().GetGuildRaidPatternDatas(stage->guildRaidPatternId)));
            } else {
                Debug::LogError("FreeBattle : no guild-raid stage row " + std::to_string(d.guildRaidStageId));
            }
        }
        if (x->BuffList) d.buffs = *x->BuffList;
        if (d.mode == ::GameMode::WorldRaid && x->WorldRaidData) {
            // The boss's bars and groggy gauge: the base row of its level, the day's condition.
            const auto& season = *x->WorldRaidData;
            d.worldRaid.isDay = season.stageId == 1;
            d.worldRaid.skipIntro = CFunc::GetLocalMemoryBool(CData::WorldRaidCutSceneShowKey);
            d.worldRaid.stageId = season.stageId;
            d.worldRaid.bossLevel = season.bossLevel;
            if (const auto rows = WorldRaidDataBase::I().WorldRaidEnvGimmickDataBase())
                for (const auto& g : *rows)
                    d.worldRaid.gimmicks.push_back(RtEnvGimmick{g.envGimmickId, g.useCount, g.abStateGroupId, g.nameKey, g.descKey, g.textureName});
            // The boss's skill icons: the entries of its AI row's skill list, each read as a skill id.
            if (const auto stage = WorldRaidDataBase::I().GetWorldRaidStageData(season.stageId);
                stage && MonsterDataBase::HasInstance())
                if (const auto ai = MonsterDataBase::I().GetAIUnitData(stage->aiMonsterId); ai && ai->SkillInfos)
                    for (const std::string& entry : *ai->SkillInfos) {
                        char* end = nullptr;
                        const long id = std::strtol(entry.c_str(), &end, 10);
                        if (end != entry.c_str() && *end == '\0' && id > 0 && id <= INT32_MAX)
                            d.worldRaid.bossSkills.push_back(static_cast<int32_t>(id));
                        else
                            Debug::LogError("FreeBattle : the boss's skill entry \"" + entry + "\" is not a skill id");
                    }
            if (const auto base = WorldRaidDataBase::I().GetWorldRaidBaseInfoData(season.bossLevel)) {
                d.worldRaid.barHp = base->hpValue;
                d.worldRaid.barsLeft = base->hpStep - season.hpStep;
                d.worldRaid.groggyAbStateGroupId = base->groggyAbStateGroupId;
                const auto cond = WorldRaidDataBase::I().GetWorldRaidConditionData(season.weekDay, season.stageId);
                const int32_t c = cond ? static_cast<int32_t>(cond->groggyCondition) : 0;
                if (c >= 1 && c <= static_cast<int32_t>(base->groggyGauge.size())) {
                    d.worldRaid.groggyCondition = c;
                    d.worldRaid.groggyGauge = base->groggyGauge[static_cast<size_t>(c - 1)];
                } else {
                    Debug::LogError("FreeBattle : no groggy gauge for day " + std::to_string(season.weekDay) +
                                    " of stage " + std::to_string(season.stageId) + "; the boss has no groggy gauge");
                }
                if (base->hpValue <= 0)
                    Debug::LogError("FreeBattle : the world-raid base row of level " + std::to_string(season.bossLevel) +
                                    " has no bar size; one bar and no groggy gauge");
            }
            // The wall stands between the two start lines.
            if (!d.myPos.empty() && !d.enemyPos.empty())
                d.worldRaid.wallPos = (d.myPos.front() + d.enemyPos.front()) * 0.5f;
            d.worldRaid.wayPaths = StandardWallPaths(d.worldRaid.wallPos);
            // The boss's pattern sets; the battle draws one.
            if (auto stage = WorldRaidDataBase::I().GetWorldRaidStageData(x->WorldRaidData->stageId);
                stage && stage->worldRaidPatternIds) {
                for (int32_t id : *stage->worldRaidPatternIds)
                    d.bossPatterns.push_back(PatternRows(WorldRaidDataBase::I().GetWorldRaidPatternDatas(id)));
            }
        }
        if (x->AsyncEnemyUserSimpleData) {
            d.enemyUserId = x->AsyncEnemyUserSimpleData->id;
            d.enemyType = x->AsyncEnemyUserSimpleData->enemyType;
        }
    }
    // The tower's first floor teaches the battle until the player has been through its guide.
    d.towerTutorial = d.mode == ::GameMode::InfinityTower && d.towerFloor == 1 && CFunc::GetIsBModeTuto();
    // A side without a unit would be reported as won or lost without a fight (a world raid whose
    // boss could not be made, say): no battle, and nothing is reported.
    const auto sideCount = [&](bool my) {
        return std::count_if(d.units.begin(), d.units.end(), [my](const auto& u) { return u->MyTeam == my; });
    };
    if (sideCount(true) == 0 || sideCount(false) == 0) {
        Debug::LogError("FreeBattle : a side of the descriptor has no unit that could be made; no battle");
        return false;
    }
    BattleClient::TovInGameOption::Ensure();
    RtConfig c;
    c.battleTime = FreeBattleConfig("RTBattle_battleTime");
    c.particleSpeed = FreeBattleConfig("REALTIME_SKILL_RUNNING_SPEED");
    if (c.particleSpeed <= 0) c.particleSpeed = 1;
    // The effect helpers outside the battle read the running speed from CFunc.
    CFunc::ScreenState.ParticleSpeed = c.particleSpeed;
    c.pauseTimeScale = FreeBattleConfig("Pause_TimeScale_RT");
    c.attackDelay = FreeBattleConfig("RTBATTLE_ATTACK_DELAY");
    c.spawnTime = FreeBattleConfigList("MAYHEM_SPWAN_TIME");
    for (float v : FreeBattleConfigList("MAYHEM_SPWAN_UNIT")) c.spawnUnit.push_back(static_cast<int32_t>(v));
    c.spawnTimeAnnihilation = FreeBattleConfig("MAYHEM_SPWAN_TIME_ANNIHILATION");
    c.unitSkillCoolTime = FreeBattleConfig("MODE_B_UNIT_SKILL_GLOBAL_COOLTIME");
    c.spellGet = FreeBattleConfig("RTBattle_spellGet");
    c.worldRaidInitialCool = FreeBattleConfig("WorldRaidInitialCool");
    c.waypointSpeedTimes = FreeBattleConfig("WaypointFollowerCBodyStatMoveSpeedTimes");
    c.lookup = [](const std::string& key) { return FreeBattleConfig(key); };

    ends_ = std::make_unique<SocketEndRequests>();
    // The HUD; without its template the battle plays headless.
    auto hud = std::make_unique<FreeBattleHud>(CFunc::GetFreeBattleUI() ? CFunc::GetFreeBattleUI() : UI_FreeBattle::Create());
    battle_ = std::make_unique<FreeBattleManager>(std::move(d), std::move(c), content_, *ends_, hud.get());
    hud->Bind(battle_.get());
    hud_ = std::move(hud);
    // The pause panel reaches the battle through the root.
    BattleClient::RealTimePause::running = engine::Ref<engine::MonoBehaviour>(this);
    // Each unit's object stands under the battle's object.
    battle_->makeUnitModel = [this](CBody& body) { return MakeUnitObject(body, content_, transform()); };
    battle_->getTimeScale = [] { return engine::Time::timeScale(); };
    battle_->setTimeScale = [](float v) { engine::Time::set_timeScale(v); };
    Debug::Log("FreeBattle : battle of " + std::to_string(battle_->descriptor.units.size()) + " units",
               DLogType::Log);
    return true;
}

void FreeBattleSceneRoot::Update() {
    if (!battle_) return;
    const bool sentBefore = battle_->FCharMgr.IsSendGameEnd();
    battle_->Update(engine::Time::deltaTime());
    // The units' objects follow their units.
    for (const auto& body : battle_->FCharMgr.bodies)
        if (body->model) {
            body->model->Place(body->pos, body->look);
            body->model->SetActive(body->active);
        }
    if (!sentBefore && battle_->FCharMgr.IsSendGameEnd()) {
        ++SentCount();
        int32_t objects = 0;
        for (const auto& body : battle_->FCharMgr.bodies) objects += body->model ? 1 : 0;
        SayFreeBattle("units: " + std::to_string(objects) + " objects in the scene; " +
                      std::to_string(CharAnimEvent::RealTimeClipHits()) + " blows landed by clip events so far, " +
                      std::to_string(CharAnimEvent::RealTimeSkillClipReleases()) + " skill clips released their groups");
        if (battle_->descriptor.mode == ::GameMode::GuildRaid)
            SayFreeBattle("guild boss: " + std::to_string(battle_->bossPatternSkills) + " pattern skills ordered, " +
                          std::to_string(battle_->bossSkillSequences) + " skills held its pattern, " +
                          std::to_string(battle_->bossGroggyPoses) + " ended in its groggy pose");
        const auto& end = battle_->FCharMgr.gameEndData;
        SayFreeBattle("end request sent: result " +
                      std::string(!end ? "none" : end->GameResult == BattleResult::Win ? "win"
                                              : end->GameResult == BattleResult::Tie ? "tie" : "lose") +
                      " after " + std::to_string(static_cast<int>(battle_->PlayTotalTime)) + " s");
    }
}

namespace {
// The container as the battle sees it: nothing once its object is gone.
class SceneEffects : public RtEffects {
public:
    explicit SceneEffects(FreeBattleEffectManager* fx) : fx_(fx) {}
    void EffectOn(const std::string& name, const Vec3& at, float life) override {
        if (FreeBattleEffectManager* fx = fx_.get()) fx->EffectOn(name, at, life);
    }
    void StateEffectOn(int32_t stateId, int32_t unitOriginId, const std::string& name, const Vec3& at) override {
        if (FreeBattleEffectManager* fx = fx_.get()) fx->StateEffectOn(stateId, unitOriginId, name, at);
    }
    void StateEffectOff(int32_t stateId) override {
        if (FreeBattleEffectManager* fx = fx_.get()) fx->StateEffectOff(stateId);
    }
    void SoundOn(const std::string& name) override {
        if (SoundManager* sound = SoundManager::Current()) sound->PlaySound(name, nullptr);
    }
    void WarmUpActions(const CommonModel::SkillCommonData& skill, bool attack) override {
        if (attack)
            CFunc::InitPlayTryMemoryAttackAction(skill);
        else
            CFunc::InitPlayTryMemorySkillAction(skill);
    }
    StepPlay PlaySkillStep(FreeBattleManager& battle, const RtPlan& plan, const Vec3& at, float life) override {
        FreeBattleEffectManager* fx = fx_.get();
        return fx ? fx->PlaySkillStep(battle, plan, at, life) : StepPlay::NotMade;
    }

private:
    engine::Ref<FreeBattleEffectManager> fx_;
};
}  // namespace

void FreeBattleSceneRoot::BindEffects(FreeBattleEffectManager* fx) {
    if (!battle_) return;
    effects_ = std::make_unique<SceneEffects>(fx);
    battle_->FEffectMgr = effects_.get();
}

void FreeBattleSceneRoot::OnEndRefused() {
    if (endRefused_) return;
    endRefused_ = true;
    SayFreeBattle("end request refused: nothing applied; back to the lobby after the notice");
    StartCoroutine(LeaveAfterNotice());
}

engine::Routine FreeBattleSceneRoot::LeaveAfterNotice() {
    // The notice opens with the reply; give it a frame, then wait until it is answered.
    co_await engine::WaitForSeconds{0.1};
    engine::WaitWhile open{[] { return FreeBattleMessageOpen(); }};
    co_await open;
    if (StageFlow* stage = StageFlow::Current()) stage->Next(EUtil::SceneType::Lobby, CFunc::LobbySceneName, 0);
}

void FreeBattleSceneRoot::SetPause(bool pause) {
    if (battle_) battle_->SetPause(pause);
}

bool FreeBattleSceneRoot::ScreenPaused() const { return battle_ && battle_->ScreenPaused(); }

bool FreeBattleSceneRoot::EndSent() const { return battle_ && battle_->FCharMgr.IsSendGameEnd(); }

void FreeBattleSceneRoot::GiveUp() {
    if (battle_) battle_->FCharMgr.GameAbort();
}

void FreeBattleSceneRoot::OnDestroy() {
    if (CurrentRoot() == this) CurrentRoot() = nullptr;
}

namespace {
StaticsUnit StaticsOf(const CBody& b) {
    StaticsUnit u;
    u.UnitID = b.info->UnitID;
    u.Level = b.info->Level;
    u.Grade = b.info->Grade;
    u.CostumeID = b.info->CostumeID;
    u.IsMonster = b.info->IsMonster;
    u.IsWorldBoss = b.info->IsWorldBoss;
    u.AttackDamage = b.Total.AttackDamage;
    u.TakenDamage = b.Total.TakenDamage();
    u.TakenHeal = b.Total.TakenHeal();
    u.SkillNum = b.Total.SkillNum;
    return u;
}
}  // namespace

BattleStaticsSource::Lists StaticsListsOf(const FreeBattleManager& battle) {
    BattleStaticsSource::Lists lists;
    const FreeBattleCharManager& r = battle.FCharMgr;
    for (const CBody* b : r.MyTeamCharacterList) lists.myTeam.push_back(StaticsOf(*b));
    for (const CBody* b : r.OtherTeamCharacterList) lists.otherTeam.push_back(StaticsOf(*b));
    for (const CBody* b : r.CandidateCharacterList)
        (b->IsMyTeam ? lists.myCandidates : lists.otherCandidates).push_back(StaticsOf(*b));
    return lists;
}

void SetUpFreeBattle(StageFlow& stage) {
    engine::GameObject* go = engine::GameObject::Create(std::string(FreeBattleSceneRoot::kObjectName));
    auto* root = go->AddComponent<FreeBattleSceneRoot>();
    if (!root->StartBattle()) {
        stage.Next(EUtil::SceneType::Lobby, CFunc::LobbySceneName, 0);
        return;
    }
    // The effect container: the battle's effects are made under its node.
    engine::GameObject* fxObject = engine::GameObject::Create(std::string(FreeBattleEffectManager::kObjectName), go->transform());
    root->BindEffects(fxObject->AddComponent<FreeBattleEffectManager>());
    // The battle camera: the mode's pose, a zoom step on the unit the end rules pick.
    engine::GameObject* camObject = engine::GameObject::Create(std::string(FreeBattleZoomCamera::kObjectName), go->transform());
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->depth = -1.0f;
    cam->cullingMask = 1;  // the battle lies on the default layer; the interface cameras draw their own
    camObject->AddComponent<FreeBattleZoomCamera>()->Bind(root->Battle());
    // The tower tutorial's opening flies the camera rig over the tutorial's block.
    if (root->Battle()->descriptor.towerTutorial) TowerTutorialRig::Build(go, camObject, root->Battle());
    // The drawn field: the ground and the units' figures, seen through the zoom camera.
    engine::GameObject* view = engine::GameObject::Create(FreeBattleFieldView::kObjectName, go->transform());
    view->AddComponent<FreeBattleFieldView>()->Bind(root->Battle(), cam);
    // The touch camera: a near view that a finger's drag turns and pans. The zoom camera draws
    // the battle; this one stays off the screen and only follows the drag.
    engine::GameObject* touchObject = engine::GameObject::Create(std::string(FreeBattleCamera::kObjectName), go->transform());
    auto* touchCam = touchObject->AddComponent<engine::Camera>();
    touchCam->set_enabled(false);
    touchCam->cullingMask = 1;
    touchObject->transform()->set_position({0, 5, -12});
    touchObject->transform()->set_localEulerAngles({27, 0, -1.045685f});
    touchObject->AddComponent<FreeBattleCamera>();
    // The world raid's intro: the camera's flight over the stage to the boss.
    // and the stage's wall and cannon, which play their clips as the battle uses them.
    if (root->Battle()->descriptor.mode == ::GameMode::WorldRaid) {
        Story::RaidCutSceneAction::Build(go);
        WorldRaidStage::Build(go, root->Battle());
    }
}

void RegisterFreeBattleScene() {
    RegisterFreeBattleShell();
    RegisterFreeBattleActions();
    // The world boss of the running raid: the base row of its season's boss level and the
    // season's HP step.
    qoDB::FreeBattle_UnitInfo::WorldBossSource() = []() -> std::optional<qoDB::WorldBossStat> {
        qoTables* t = RPro::LT();
        const qoDB::BattleBeginInfo* begin = t ? t->BattleBeginInfo.get() : nullptr;
        const qoDB::ExtraBattleInfo* x = begin ? begin->ExtraBattleInfo.get() : nullptr;
        if (!x || !x->WorldRaidData) {
            Debug::LogError("FreeBattle : the world raid has no season record");
            return std::nullopt;
        }
        const auto row = WorldRaidDataBase::I().GetWorldRaidBaseInfoData(x->WorldRaidData->bossLevel);
        if (!row) {
            Debug::LogError("FreeBattle : no world-raid base row for boss level " +
                            std::to_string(x->WorldRaidData->bossLevel));
            return std::nullopt;
        }
        qoDB::WorldBossStat s;
        s.atkPower = row->atkPower;
        s.hpStep = row->hpStep;
        s.hpValue = row->hpValue;
        s.seasonHpStep = x->WorldRaidData->hpStep;
        return s;
    };
    // The loading screen pictures the world raid by the stage of the player's raid state.
    sFade::hooks().worldRaidStage = []() -> std::optional<int32_t> {
        qoTables* t = RPro::LT();
        if (!t || !t->WorldRaid || !t->WorldRaid->state) return std::nullopt;
        return t->WorldRaid->state->stageId;
    };
    // The result screen's statistics panel reads the battle that just ended (its scene is still up).
    BattleStaticsSource::Get().lists = []() -> BattleStaticsSource::Lists {
        FreeBattleManager* battle = CFunc::GetFMgr();
        return battle ? StaticsListsOf(*battle) : BattleStaticsSource::Lists{};
    };
    // The reconnection asks whether the running battle's end went out (its reply may be lost).
    SocketHooks::Get().freeBattleSendEnd = []() -> std::optional<bool> {
        FreeBattleManager* battle = CFunc::GetFMgr();
        if (!battle) return std::nullopt;
        return battle->FCharMgr.IsSendGameEnd();
    };
}

}  // namespace FreeBattle

// A refused or unreadable end reply applies nothing: the scene leaves for the lobby once the
// notice is answered (it would otherwise wait for a result that never comes).
TOV_CONTENT_CALL("FreeBattle.EndRefused", [](const SocketJSONObject::Ptr&) {
    if (FreeBattle::FreeBattleSceneRoot* root = FreeBattle::FreeBattleSceneRoot::Current()) root->OnEndRefused();
});
