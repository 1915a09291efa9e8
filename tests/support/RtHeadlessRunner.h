// A real-time battle without a scene: content from tables in memory, end requests recorded, the
// HUD absent unless one is given, the frames stepped by the caller on a fixed step. Tests and the benchmark play
// battles with it; the same seed and descriptor give the same transcript.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/realtime/frame/RtBattle.h"

namespace FreeBattle {

// Content held in maps: every listed model exists, with its clips; attack effects by name.
class RtMapContent : public RtContent {
public:
    bool HasModel(const std::string& modelPath) const override { return models.count(modelPath) != 0; }
    std::optional<RtClip> Clip(const std::string& modelPath, const std::string& key) const override;
    std::optional<float> AttackEffect(const std::string& name) const override;
    std::shared_ptr<CommonModel::SkillCommonData> Skill(int32_t id, int32_t level, int32_t grade, int32_t engrave,
                                                        ::GameMode mode) const override;
    std::shared_ptr<CommonModel::AbStateGroupCommonData> Group(int32_t id, int32_t level, int32_t grade) const override;
    std::optional<SkillData> SkillRow(int32_t id) const override;
    std::optional<SkillData> SkillRowByGroup(int32_t groupId) const override;
    std::optional<float> SkillStatValue(int32_t statId) const override;

    std::map<std::string, std::map<std::string, RtClip>> models;
    std::map<std::string, float> effects;  // attack and skill effects by name
    // The attack effects that end in a projectile: when that last part starts.
    std::map<std::string, float> lastShots;
    std::optional<float> AttackEffectLastShot(const std::string& name) const override {
        auto it = lastShots.find(name);
        if (it == lastShots.end()) return std::nullopt;
        return it->second;
    }
    std::map<std::string, RtEffectParts> effectParts;
    std::optional<RtEffectParts> EffectParts(const std::string& name) const override {
        auto it = effectParts.find(name);
        if (it == effectParts.end()) return std::nullopt;
        return it->second;
    }
    // Skills by id (each run gets its own copy of the model), groups by id, stat rows by id.
    std::map<int32_t, std::shared_ptr<CommonModel::SkillCommonData>> skills;
    std::map<int32_t, std::shared_ptr<CommonModel::AbStateGroupCommonData>> groups;
    std::map<int32_t, float> statValues;
    // Nature rows by unit id: personality, race.
    std::map<int32_t, std::pair<int32_t, int32_t>> natures;
    std::optional<std::pair<int32_t, int32_t>> UnitNature(int32_t unitId) const override {
        auto it = natures.find(unitId);
        if (it == natures.end()) return std::nullopt;
        return it->second;
    }
    std::map<int32_t, std::vector<RtBossPhase>> bossPhases;
    std::vector<RtBossPhase> BossPhases(int32_t skillId) const override;
};

// The end requests a battle sent, in order.
class RtRecordedEnds : public RtEndRequests {
public:
    struct Sent {
        std::string event;
        bool isWin = false;
        int32_t floor = 0;
        int64_t damage = 0;
        Result sCom;
    };
    void TowerBattleEnd(bool isWin, Result sCom, int32_t floor) override;
    void AsyncpvpBattleEnd(bool isWin, int64_t userId, Result sCom, int32_t enemyType) override;
    void MayhemBattleEnd(bool isWin, Result sCom) override;
    void WorldRaidEnd(int32_t battleKey, int64_t damage, Result sCom) override;
    void GuildRaidEnd(int32_t stageId, int64_t damage, const std::vector<int32_t>& unitIds, int32_t battleKey) override;
    std::vector<Sent> sent;
};

// The standing fixture: models "rt_melee", "rt_ranged" and "rt_boss" whose attack clips fire
// their hit and end events at set times, the attack effects "rt_slash_1" and "rt_shot_1", the
// cards 9001 (a shared blow on the chosen enemy's side) and 9002 (a heal of the weakest ally), the
// unit skills 9101 (melee: a strike that freezes, every third attack) and 9102 (ranged: shields
// for its side, every six seconds), the mayhem side buff group 9201 (attack up), the skill
// effects "rt_card_fx" and "rt_skill_fx", the world boss's pattern skills 9301 (start, loop and
// end phases: a sweep over the raiders) and 9302 (an end phase only: a freeze of the weakest
// raider), and a walkable 24 × 12 arena with five start slots a side. Tower and world-raid decks
// hold both cards; mayhem battles carry the timed buff; the world boss plays 9301 then 9302.
RtMapContent FixtureContent();
RtNavMesh FixtureArena();
std::vector<Vec3> FixtureSlots(bool myTeam);
// A unit record as the descriptor's set-up makes it (origin id, side, slot, model, stats).
std::shared_ptr<qoDB::FreeBattle_UnitInfo> FixtureUnit(int32_t originID, bool myTeam, int32_t pos, bool ranged,
                                                       int64_t hp, int32_t ap);
// An infinity-tower battle of five against five, the mayhem arena with four a side, or the world
// raid (five against the boss), all on the fixture arena.
RtDescriptor FixtureTower5v5(uint64_t seed);
RtDescriptor FixtureMayhem(uint64_t seed);
RtDescriptor FixtureWorldRaid(uint64_t seed);
RtConfig FixtureConfig();

// Skills made in memory, with no table row. A state: its id, skill type and number, add-option,
// buff kind, duration and group; a group row: its seq, state, target type and rule, effect name.
std::shared_ptr<CommonModel::AbStateCommonData> FixtureAbState(int32_t id, int32_t statType, float statValue,
                                                               int32_t addOption = 0, int32_t buffType = 0,
                                                               float duration = 0, int32_t group = 0);
SkillAbStateGroupData FixtureRow(int32_t seq, int32_t abStateId, int32_t targetType, int32_t targetAI,
                                 const std::string& action = "");
std::shared_ptr<CommonModel::AbStateGroupCommonData> FixtureGroup(
    int32_t id, std::vector<SkillAbStateGroupData> rows, std::vector<std::shared_ptr<CommonModel::AbStateCommonData>> states);
// A real-time skill: category (2 unit skill), select type, action type and value, use time.
std::shared_ptr<CommonModel::SkillCommonData> FixtureSkill(int32_t id, int32_t category, int32_t selectType,
                                                           int32_t actionType, int32_t actionValue, int32_t skillAP,
                                                           std::shared_ptr<CommonModel::AbStateGroupCommonData> group);

class RtHeadlessRunner {
public:
    // A HUD, when given, is shown the battle as the scene's is.
    RtHeadlessRunner(RtDescriptor descriptor, RtConfig config, RtMapContent content, bool record = true,
                     RtHud* hud = nullptr);
    // Steps frames of dt until the end request went out (or maxSeconds of battle passed);
    // true when a request was sent.
    bool RunToEnd(float dt, float maxSeconds = 600);
    void Step(float dt) { battle->Update(dt); }
    uint64_t Hash() const { return transcript.Hash(); }

    RtMapContent content;
    RtRecordedEnds ends;
    RtTranscript transcript;
    std::unique_ptr<FreeBattleManager> battle;
};

}  // namespace FreeBattle
