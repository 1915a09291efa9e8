/*
 * Builds small fixed battles and plays them frame by frame without a scene. A mode's fixture
 * function fills a descriptor with the arena, slots, seed and units, and the runner turns it into
 * a battle that draws on the map content and writes to the runner's transcript. The battle reports
 * its end through the recorder, and RunToEnd watches that list to know when to stop.
 */
#include "battle/realtime/frame/RtHeadlessRunner.h"

#include "data/SkillCommonData.h"

namespace FreeBattle {

// An unlisted model and a listed model without the key both give nullopt; HasModel tells the two
// apart.
std::optional<RtClip> RtMapContent::Clip(const std::string& modelPath, const std::string& key) const {
    auto m = models.find(modelPath);
    if (m == models.end()) return std::nullopt;
    auto c = m->second.find(key);
    if (c == m->second.end()) return std::nullopt;
    return c->second;
}

std::optional<float> RtMapContent::AttackEffect(const std::string& name) const {
    auto e = effects.find(name);
    if (e == effects.end()) return std::nullopt;
    return e->second;
}

void RtRecordedEnds::TowerBattleEnd(bool isWin, Result sCom, int32_t floor) {
    sent.push_back(Sent{"towerBattle:end", isWin, floor, 0, std::move(sCom)});
}
// The user id and enemy type are dropped, so a test can't check them from the record.
void RtRecordedEnds::AsyncpvpBattleEnd(bool isWin, int64_t, Result sCom, int32_t) {
    sent.push_back(Sent{"colosseum:endRe", isWin, 0, 0, std::move(sCom)});
}
void RtRecordedEnds::MayhemBattleEnd(bool isWin, Result sCom) {
    sent.push_back(Sent{"mayhemArena:battleEnd", isWin, 0, 0, std::move(sCom)});
}
// A raid end carries no win flag, so isWin stays false here and damage is the outcome to read.
void RtRecordedEnds::WorldRaidEnd(int32_t, int64_t damage, Result sCom) {
    sent.push_back(Sent{"worldRaid:end", false, 0, damage, std::move(sCom)});
}
void RtRecordedEnds::GuildRaidEnd(int32_t, int64_t damage, const std::vector<int32_t>&, int32_t) {
    sent.push_back(Sent{"guildRaid:end", false, 0, damage, nullptr});
}

RtMapContent FixtureContent() {
    RtMapContent c;
    // A -1 means the clip has no such event, as in idle; the attack clip has its events at 0.4 and
    // 0.8.
    const std::map<std::string, RtClip> melee{{"idle", {1, -1, -1}},        {"go", {1, -1, -1}},
                                              {"attack", {0.9f, 0.4f, 0.8f}}, {"attack2", {1.0f, 0.5f, 0.9f}},
                                              {"attack3", {1.2f, 0.6f, 1.1f}}, {"dead", {1, -1, -1}},
                                              {"victory", {1, -1, -1}}};
    // Starting from the melee table keeps idle, go, dead and victory, so just the three attacks
    // need replacing.
    std::map<std::string, RtClip> ranged = melee;
    ranged["attack"] = {1.1f, 0.7f, 1.0f};
    ranged["attack2"] = {1.1f, 0.7f, 1.0f};
    ranged["attack3"] = {1.1f, -1, -1};  // no events: the watchdog raises them
    c.models["rt_melee"] = melee;
    c.models["rt_ranged"] = ranged;
    c.models["rt_boss"] = melee;
    c.effects["rt_slash_1"] = 0.15f;
    c.effects["rt_shot_1"] = 0.35f;
    return c;
}

RtNavMesh FixtureArena() {
    RtNavMesh mesh;
    // Spans x from -12 to 12 and z from -6 to 6, which holds every slot of FixtureSlots (at most
    // 10 and 3 from the centre).
    mesh.AddRect({-12, -6, 12, 6});
    return mesh;
}

// Three slots form the front rank and two the back, mirrored across x = 0. The front ranks start
// 16 apart, beyond the 1.2 and 5 attack ranges of FixtureUnit, so nobody begins within reach of an
// enemy.
std::vector<Vec3> FixtureSlots(bool myTeam) {
    const float x = myTeam ? -8.0f : 8.0f;
    const float back = myTeam ? -10.0f : 10.0f;
    return {{x, 0, -3}, {x, 0, 0}, {x, 0, 3}, {back, 0, -1.5f}, {back, 0, 1.5f}};
}

namespace {
std::shared_ptr<CommonModel::SkillCommonData> AttackSkill(const std::string& action) {
    auto skill = std::make_shared<CommonModel::SkillCommonData>();
    skill->groupCommonData = std::make_shared<CommonModel::AbStateGroupCommonData>(0, 1, 1);
    SkillAbStateGroupData row;
    row.UseActionName = action;
    skill->groupCommonData->data = std::vector<SkillAbStateGroupData>{row};
    return skill;
}
}  // namespace

// The ranged flag switches model, speed, range, evasion and attack action together, so a unit's
// clips always fit its stats.
std::shared_ptr<qoDB::FreeBattle_UnitInfo> FixtureUnit(int32_t originID, bool myTeam, int32_t pos, bool ranged,
                                                       int64_t hp, int32_t ap) {
    auto u = std::make_shared<qoDB::FreeBattle_UnitInfo>();
    u->OriginID = originID;
    u->UnitID = 1000 + originID;
    u->MyTeam = myTeam;
    u->TeamIndex = myTeam ? 1 : 2;
    u->Pos = pos;
    u->ModelPath = ranged ? "rt_ranged" : "rt_melee";
    u->Level = 10;
    u->Grade = 3;
    // Both are set so that the unit starts at full health.
    u->Stat.HP = u->Stat.MaxHP = hp;
    u->Stat.AP = ap;
    u->Stat.MoveSpeed = ranged ? 2.0f : 2.5f;
    u->Stat.AttackSpeed = 1.0f;
    u->Stat.attackRange = ranged ? 5.0f : 1.2f;
    u->Stat.attackFollowRange = 8.0f;
    u->Stat.CritialRate = 0.15f;
    u->Stat.CriticalDamage = 1.5f;
    u->Stat.Evasion = ranged ? 0.1f : 0.05f;
    u->Stat.Penetration = 0.02f;
    u->Attack = AttackSkill(ranged ? "rt_shot" : "rt_slash");
    return u;
}

RtConfig FixtureConfig() {
    RtConfig c;
    c.battleTime = 90;
    c.particleSpeed = 1;
    c.pauseTimeScale = 0.001f;
    c.attackDelay = 0.4f;
    c.spawnTime = {5, 8};
    c.spawnUnit = {2, 1, 1};
    c.spawnTimeAnnihilation = 1;
    return c;
}

namespace {
RtDescriptor FixtureArenaOf(::GameMode mode, uint64_t seed) {
    RtDescriptor d;
    d.mode = mode;
    d.mesh = FixtureArena();
    d.myPos = FixtureSlots(true);
    d.enemyPos = FixtureSlots(false);
    d.seed = seed;
    return d;
}
}  // namespace

// Origin ids run on across the sides, 1 to 5 and then 6 to 10, so no two units share one.
// Positions 4 and 5 are ranged, and our side is slightly stronger (2400 HP and 160 AP against 2000
// and 150).
RtDescriptor FixtureTower5v5(uint64_t seed) {
    RtDescriptor d = FixtureArenaOf(::GameMode::InfinityTower, seed);
    d.towerRowId = 12;
    int32_t origin = 1;
    for (int32_t i = 1; i <= 5; ++i) d.units.push_back(FixtureUnit(origin++, true, i, i > 3, 2400, 160));
    for (int32_t i = 1; i <= 5; ++i) d.units.push_back(FixtureUnit(origin++, false, i, i > 3, 2000, 150));
    return d;
}

// Both sides get equal stats and one ranged unit, at position 4.
RtDescriptor FixtureMayhem(uint64_t seed) {
    RtDescriptor d = FixtureArenaOf(::GameMode::MayHemArena, seed);
    int32_t origin = 1;
    for (int32_t i = 1; i <= 4; ++i) d.units.push_back(FixtureUnit(origin++, true, i, i == 4, 1800, 150));
    for (int32_t i = 1; i <= 4; ++i) d.units.push_back(FixtureUnit(origin++, false, i, i == 4, 1800, 150));
    return d;
}

RtDescriptor FixtureWorldRaid(uint64_t seed) {
    RtDescriptor d = FixtureArenaOf(::GameMode::WorldRaid, seed);
    d.battleKey = 77;
    int32_t origin = 1;
    for (int32_t i = 1; i <= 5; ++i) d.units.push_back(FixtureUnit(origin++, true, i, i > 3, 2400, 160));
    // Built as a melee unit with origin id 6, so it keeps the melee speed and range; the model and
    // flags are changed afterwards.
    auto boss = FixtureUnit(origin++, false, 2, false, 60000, 400);
    boss->ModelPath = "rt_boss";
    boss->IsWorldBoss = true;
    boss->IsMonster = true;
    d.units.push_back(boss);
    return d;
}

// The unit copies are shallow: runs of one descriptor still share each unit's Attack skill.
RtHeadlessRunner::RtHeadlessRunner(RtDescriptor descriptor, RtConfig config, RtMapContent c, bool record)
    : content(std::move(c)) {
    // Set before the battle exists, so lines added during its construction obey it too. The hash
    // is the same either way.
    transcript.keepLines = record;
    // The battle changes its unit records: a run gets its own, so one descriptor plays many times.
    for (auto& u : descriptor.units)
        if (u) u = std::make_shared<qoDB::FreeBattle_UnitInfo>(*u);
    // The battle receives the address of this runner's transcript, so the runner must stay where
    // it is while the battle lives.
    battle = std::make_unique<FreeBattleManager>(std::move(descriptor), std::move(config), content, ends, nullptr,
                                                 &transcript);
}

// Needs a dt above zero to reach the limit. The time count starts afresh on each call, and a
// request is looked for only after an Update, so a maxSeconds of 0 steps nothing and returns
// false.
bool RtHeadlessRunner::RunToEnd(float dt, float maxSeconds) {
    for (float t = 0; t < maxSeconds; t += dt) {
        battle->Update(dt);
        if (!ends.sent.empty()) return true;
    }
    return false;
}

}  // namespace FreeBattle
