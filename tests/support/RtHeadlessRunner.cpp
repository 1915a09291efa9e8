/*
 * Supplies the tables and records that let a FreeBattleManager run with no scene. The Fixture
 * builders go from small to large: states and rows make groups, groups make skills, and units,
 * cards and boss patterns refer to those skills by id, so a descriptor works only with content
 * that holds the same ids. RtHeadlessRunner gives the battle its content, its end-request recorder
 * and its transcript, then steps it. The battle's end shows up as an entry in the recorder's list,
 * which RunToEnd checks after each frame.
 */
#include "support/RtHeadlessRunner.h"

#include "data/SkillCommonData.h"

namespace FreeBattle {

// An unknown model and a known model without this clip give the same empty result; HasModel tells
// them apart.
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

// Level, grade, engrave and mode are ignored, so a skill has the same numbers at any level. Each
// call makes a new SkillCommonData, so a caller can set its fields without altering the table's
// record.
std::shared_ptr<CommonModel::SkillCommonData> RtMapContent::Skill(int32_t id, int32_t, int32_t, int32_t,
                                                                  ::GameMode) const {
    auto it = skills.find(id);
    if (it == skills.end() || !it->second) return nullptr;
    return std::make_shared<CommonModel::SkillCommonData>(*it->second);
}

// Unlike Skill, this hands out the table's own object. Copies of an RtMapContent copy the pointers
// too, so a change made through the result reaches each holder of that content.
std::shared_ptr<CommonModel::AbStateGroupCommonData> RtMapContent::Group(int32_t id, int32_t, int32_t) const {
    auto it = groups.find(id);
    return it == groups.end() ? nullptr : it->second;
}

std::optional<SkillData> RtMapContent::SkillRow(int32_t id) const {
    auto it = skills.find(id);
    if (it == skills.end() || !it->second) return std::nullopt;
    return it->second->Data();
}

// The map is walked in ascending id order, so when several skills name the same group the lowest
// skill id wins. A group that no skill names, such as the fixture's side buff 9201, gives an empty
// result.
std::optional<SkillData> RtMapContent::SkillRowByGroup(int32_t groupId) const {
    for (const auto& [id, s] : skills)
        if (s && s->Data().SkillAbStateGroupIDRT == groupId) return s->Data();
    return std::nullopt;
}

std::vector<RtBossPhase> RtMapContent::BossPhases(int32_t skillId) const {
    auto it = bossPhases.find(skillId);
    return it == bossPhases.end() ? std::vector<RtBossPhase>{} : it->second;
}

std::optional<float> RtMapContent::SkillStatValue(int32_t statId) const {
    auto it = statValues.find(statId);
    if (it == statValues.end()) return std::nullopt;
    return it->second;
}

// Like the other requests here, it only appends to `sent`; the first entry is what makes RunToEnd
// stop.
void RtRecordedEnds::TowerBattleEnd(bool isWin, Result sCom, int32_t floor) {
    sent.push_back(Sent{"towerBattle:end", isWin, floor, 0, std::move(sCom)});
}
void RtRecordedEnds::AsyncpvpBattleEnd(bool isWin, int64_t, Result sCom, int32_t) {
    sent.push_back(Sent{"colosseum:endRe", isWin, 0, 0, std::move(sCom)});
}
void RtRecordedEnds::MayhemBattleEnd(bool isWin, Result sCom) {
    sent.push_back(Sent{"mayhemArena:battleEnd", isWin, 0, 0, std::move(sCom)});
}
// A raid request carries damage and no outcome, so isWin is stored as false merely to fill the
// field; a test should read `damage` here. The battle key is not kept.
void RtRecordedEnds::WorldRaidEnd(int32_t, int64_t damage, Result sCom) {
    sent.push_back(Sent{"worldRaid:end", false, 0, damage, std::move(sCom)});
}
// This request has no Result argument, so sCom is null, unlike in the other records.
void RtRecordedEnds::GuildRaidEnd(int32_t, int64_t damage, const std::vector<int32_t>&, int32_t) {
    sent.push_back(Sent{"guildRaid:end", false, 0, damage, nullptr});
}

// Each call builds new skills and groups, so contents from two calls share nothing, while copies
// of one content share their pointers.
RtMapContent FixtureContent() {
    RtMapContent c;
    // The three numbers are the clip's length, the time of its hit event and the time of its end
    // event, with -1 for an event the clip lacks. "attack" lasts 0.9 s, hits at 0.4 s and ends its
    // blow at 0.8 s.
    const std::map<std::string, RtClip> melee{{"idle", {1, -1, -1}},        {"go", {1, -1, -1}},
                                              {"attack", {0.9f, 0.4f, 0.8f}}, {"attack2", {1.0f, 0.5f, 0.9f}},
                                              {"attack3", {1.2f, 0.6f, 1.1f}}, {"dead", {1, -1, -1}},
                                              {"victory", {1, -1, -1}}};
    std::map<std::string, RtClip> ranged = melee;
    ranged["attack"] = {1.1f, 0.7f, 1.0f};
    ranged["attack2"] = {1.1f, 0.7f, 1.0f};
    ranged["attack3"] = {1.1f, -1, -1};  // no events: the watchdog raises them
    c.models["rt_melee"] = melee;
    c.models["rt_ranged"] = ranged;
    // The boss gets the melee clips as they stand here. The "skill" clips added further down go to
    // the melee and ranged models only.
    c.models["rt_boss"] = melee;
    c.effects["rt_slash_1"] = 0.15f;
    c.effects["rt_shot_1"] = 0.35f;
    c.lastShots["rt_shot_1"] = 0.25f;  // the shot flies last: its start lands the blow
    c.effects["rt_card_fx"] = 0.5f;
    c.effects["rt_skill_fx"] = 0.3f;
    c.models["rt_melee"]["skill"] = {1.0f, 0.5f, -1};
    c.models["rt_ranged"]["skill"] = {0.8f, -1, -1};  // no event: released at the clip's end
    // Card 9001: on the chosen enemy's whole side, 600 shared.
    c.skills[9001] = FixtureSkill(
        9001, 1, 1, 0, 0, 6,
        FixtureGroup(9001, {FixtureRow(1, 900101, 10, 6, "rt_card_fx")}, {FixtureAbState(900101, 19, 600)}));
    // FixtureRow takes no damage type, so it is set on the finished row; front() relies on the
    // group having been given a row.
    c.skills[9001]->groupCommonData->data->front().DamageType = 2;
    // Card 9002: the weakest ally heals 25 % of its maximum.
    c.skills[9002] = FixtureSkill(
        9002, 1, 2, 0, 0, 4, FixtureGroup(9002, {FixtureRow(1, 900201, 10, 8)}, {FixtureAbState(900201, 5, 25)}));
    // Unit skill 9101: every third attack, a strike on the target and a two-second freeze.
    c.skills[9101] = FixtureSkill(
        9101, 2, 0, 12, 3, 0,
        FixtureGroup(9101, {FixtureRow(1, 910101, 1, 21, "rt_skill_fx"), FixtureRow(2, 910102, 1, 21)},
                     {FixtureAbState(910101, 51, 180), FixtureAbState(910102, 0, 0, 27, 1, 2, 2)}));
    // Unit skill 9102: every six seconds, a two-hit shield on its side.
    c.skills[9102] = FixtureSkill(
        9102, 2, 0, 8, 6, 0,
        FixtureGroup(9102, {FixtureRow(1, 910201, 10, 6)}, {FixtureAbState(910201, 0, 0, 24, 0, 5, 5)}));
    // The hit count has no parameter in FixtureAbState, so it is set afterwards. The shield thus
    // has two limits, 2 hits and a duration of 5 s, which is shorter than the skill's six-second
    // interval.
    c.skills[9102]->groupCommonData->abStateData.front()->data.DurationCount = 2;
    // Side buff 9201: attack up by 20 % for 8 s.
    c.groups[9201] = FixtureGroup(9201, {FixtureRow(1, 920101, 8, 6)}, {FixtureAbState(920101, 2, 20, 0, 0, 8, 6)});
    // The world boss: a sweep of 90 over every raider, and a 1.5 s freeze of the weakest.
    c.groups[9311] = FixtureGroup(9311, {FixtureRow(1, 931101, 1, 6, "rt_skill_fx")}, {FixtureAbState(931101, 19, 90)});
    // The last four arguments are add-option 27, buff kind 1, duration 1.5 and group 2: the same
    // freeze as in skill 9101, only shorter than its 2 s. Stat type and value stay 0 because it
    // deals no number.
    c.groups[9312] = FixtureGroup(9312, {FixtureRow(1, 931201, 1, 8)}, {FixtureAbState(931201, 0, 0, 27, 1, 1.5f, 2)});
    c.models["rt_boss"]["roar"] = {1.2f, -1, -1};
    c.models["rt_boss"]["sweep"] = {0.8f, -1, -1};
    // The first number is the phase (1 start, 2 loop, 3 end) and the text a clip of "rt_boss", so
    // "roar" and "sweep" must be in its clip table. Only the loop names a group, 9311, which must
    // be in `groups`.
    c.bossPhases[9301] = {RtBossPhase{1, "roar", 0, 0, 0, 0, std::nullopt},
                          RtBossPhase{2, "sweep", 1.0f, 9311, 0, 1, std::vector<int32_t>{1, 2}},
                          RtBossPhase{3, "idle", 0, 0, 0, 0, std::nullopt}};
    c.bossPhases[9302] = {RtBossPhase{3, "", 0, 9312, 0, 0, std::nullopt}};
    return c;
}

RtNavMesh FixtureArena() {
    RtNavMesh mesh;
    // Corners as min x, min z, max x, max z: 24 wide and 12 deep around the origin, which leaves
    // room around the slots at x ±10 and z ±3.
    mesh.AddRect({-12, -6, 12, 6});
    return mesh;
}

// Three slots in front and two behind, mirrored in x, in an order that suits the decks' ranged
// units at positions 4 and 5. The front lines stand 16 apart, twice the units' follow range of 8,
// so no unit starts with an enemy inside it.
std::vector<Vec3> FixtureSlots(bool myTeam) {
    const float x = myTeam ? -8.0f : 8.0f;
    const float back = myTeam ? -10.0f : 10.0f;
    return {{x, 0, -3}, {x, 0, 0}, {x, 0, 3}, {back, 0, -1.5f}, {back, 0, 1.5f}};
}

namespace {
// A plain attack is a skill whose group has a single row that names the effect and adds no state.
std::shared_ptr<CommonModel::SkillCommonData> AttackSkill(const std::string& action) {
    auto skill = std::make_shared<CommonModel::SkillCommonData>();
    skill->groupCommonData = std::make_shared<CommonModel::AbStateGroupCommonData>(0, 1, 1);
    SkillAbStateGroupData row;
    row.UseActionName = action;
    skill->groupCommonData->data = std::vector<SkillAbStateGroupData>{row};
    return skill;
}
}  // namespace

// The kind and number go on the object itself, the rest into its data row. The integers are cast
// to their enums unchecked, so a wrong number passes silently.
std::shared_ptr<CommonModel::AbStateCommonData> FixtureAbState(int32_t id, int32_t statType, float statValue,
                                                               int32_t addOption, int32_t buffType, float duration,
                                                               int32_t group) {
    auto ab = std::make_shared<CommonModel::AbStateCommonData>(0, 1, 1, SkillOptionSet{});
    ab->data.ID = id;
    ab->data.AddOption = static_cast<BattleCommon::Skill::AddOption>(addOption);
    ab->data.BuffType = buffType;
    ab->data.Duration = duration;
    ab->data.Group = static_cast<EUtil::AbStateGroup>(group);
    ab->statType = static_cast<BattleCommon::Skill::SkillType>(statType);
    ab->statValue = statValue;
    return ab;
}

SkillAbStateGroupData FixtureRow(int32_t seq, int32_t abStateId, int32_t targetType, int32_t targetAI,
                                 const std::string& action) {
    SkillAbStateGroupData row;
    row.Seq = seq;
    row.AddAbState = abStateId;
    row.TargetType = targetType;
    row.TargetAI = targetAI;
    row.UseActionName = action;
    // Set explicitly, as the row's default is not wanted; the decltype cast lets -1 be stored
    // whatever type the field has.
    row.AddAbStateCon = static_cast<decltype(row.AddAbStateCon)>(-1);
    return row;
}

// A row finds its state by id: its AddAbState has to equal the data.ID of an entry in `states`, as
// 900101 does in card 9001. Nothing here checks that.
std::shared_ptr<CommonModel::AbStateGroupCommonData> FixtureGroup(
    int32_t id, std::vector<SkillAbStateGroupData> rows, std::vector<std::shared_ptr<CommonModel::AbStateCommonData>> states) {
    auto g = std::make_shared<CommonModel::AbStateGroupCommonData>(0, 1, 1);
    g->groupID = id;
    // Rows come from FixtureRow without a group id; it is stamped here, before they are moved into
    // the group, so it matches groupID.
    for (auto& r : rows) r.GroupID = id;
    g->data = std::move(rows);
    g->abStateData = std::move(states);
    return g;
}

// The id is written both to the skill and to its data row, which have to agree. A null group is
// allowed and gives group id 0. The skillAP argument lands in the use-time field.
std::shared_ptr<CommonModel::SkillCommonData> FixtureSkill(int32_t id, int32_t category, int32_t selectType,
                                                           int32_t actionType, int32_t actionValue, int32_t skillAP,
                                                           std::shared_ptr<CommonModel::AbStateGroupCommonData> group) {
    auto s = std::make_shared<CommonModel::SkillCommonData>();
    s->skillID = id;
    s->battleMode = qoDB::BattleMode::Real;
    s->skillData.ID = id;
    s->skillData.Category = category;
    s->skillData.SelectType = selectType;
    s->skillData.ActionTypeRT = actionType;
    s->skillData.ActionValueRT = actionValue;
    s->skillData.SkillUseTimeRT = skillAP;
    s->skillData.SkillAbStateGroupIDRT = group ? group->groupID : 0;
    // This writes into the group that was passed in, so a group given to two skills would keep the
    // id of the later one. It has to run before `group` is moved from below.
    if (group)
        for (const auto& ab : group->abStateData)
            if (ab) ab->data.SkillInfo = id;
    s->groupCommonData = std::move(group);
    return s;
}

// The side is stored twice, as MyTeam and as TeamIndex 1 or 2, and both must agree. Origin 6
// becomes unit 1006.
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
    // Must be an id in the content's skills: FixtureContent defines 9101 for melee and 9102 for
    // ranged.
    u->ExclusiveSkillId = ranged ? 9102 : 9101;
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
    c.unitSkillCoolTime = 2;
    c.spellGet = 5;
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
    // Mayhem battles get the timed side buff in place of cards. The card ids and buff group 9201
    // are only references, resolved through the content.
    if (mode != ::GameMode::MayHemArena) {
        d.myCards = {RtCard{9001}, RtCard{9002}};
        d.enemyCards = {RtCard{9001}, RtCard{9002}};
    } else {
        SkillBuffData b;
        b.groupId = 1;
        b.seq = 1;
        b.buffUseUnit = 1;
        b.buffTimingCon = 3;
        b.buffTimingConValue = 10;
        b.buffCount = 3;
        b.buffSkillAbStateGroupId = 9201;
        d.buffs = {b};
    }
    return d;
}
}  // namespace

RtDescriptor FixtureTower5v5(uint64_t seed) {
    RtDescriptor d = FixtureArenaOf(::GameMode::InfinityTower, seed);
    d.towerRowId = 12;
    // The origin id runs on across both sides, 1 to 5 for mine and 6 to 10 for the enemy, so it is
    // unique in the battle, while positions start again at 1.
    int32_t origin = 1;
    for (int32_t i = 1; i <= 5; ++i) d.units.push_back(FixtureUnit(origin++, true, i, i > 3, 2400, 160));
    for (int32_t i = 1; i <= 5; ++i) d.units.push_back(FixtureUnit(origin++, false, i, i > 3, 2000, 150));
    return d;
}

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
    // The boss starts as a melee record at position 2, then gets its own model and flags; the
    // melee attack, ranges and speeds stay.
    auto boss = FixtureUnit(origin++, false, 2, false, 60000, 400);
    boss->ModelPath = "rt_boss";
    boss->IsWorldBoss = true;
    boss->IsMonster = true;
    d.units.push_back(boss);
    d.bossPatterns = {{RtPatternRow{1, 1, 0, {RtPatternStep{9301, 3}, RtPatternStep{9302, 2}}}}};
    return d;
}

// The battle is built last because it is handed the content, recorder and transcript. It is also
// the last member declared, so it is destroyed before them; keep that order.
RtHeadlessRunner::RtHeadlessRunner(RtDescriptor descriptor, RtConfig config, RtMapContent c, bool record, RtHud* hud)
    : content(std::move(c)) {
    transcript.keepLines = record;
    // The battle changes its unit records: a run gets its own, so one descriptor plays many times.
    for (auto& u : descriptor.units)
        if (u) u = std::make_shared<qoDB::FreeBattle_UnitInfo>(*u);
    battle = std::make_unique<FreeBattleManager>(std::move(descriptor), std::move(config), content, ends, hud,
                                                 &transcript);
}

// Time starts at zero on each call, so dt 0.5 with maxSeconds 1 steps twice, at 0 and 0.5. dt must
// be above zero or the limit is never reached. `sent` is not cleared, so a call after the end
// steps one more frame and returns true.
bool RtHeadlessRunner::RunToEnd(float dt, float maxSeconds) {
    for (float t = 0; t < maxSeconds; t += dt) {
        battle->Update(dt);
        if (!ends.sent.empty()) return true;
    }
    return false;
}

}  // namespace FreeBattle
