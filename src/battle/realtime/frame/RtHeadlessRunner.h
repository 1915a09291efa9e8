// A real-time battle without a scene: content from tables in memory, end requests recorded, the
// HUD absent, the frames stepped by the caller on a fixed step. Tests and the benchmark play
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

    std::map<std::string, std::map<std::string, RtClip>> models;
    std::map<std::string, float> effects;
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
// their hit and end events at set times, the attack effects "rt_slash_1" and "rt_shot_1", and a
// walkable 24 × 12 arena with five start slots a side.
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

class RtHeadlessRunner {
public:
    RtHeadlessRunner(RtDescriptor descriptor, RtConfig config, RtMapContent content, bool record = true);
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
