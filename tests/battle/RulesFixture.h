// The tables and battle builder the rules-server tests share: ten player units with their own
// move patterns and attack ranges, three monsters and a line-up, an AI set, range rows, a
// twelve-row turn table, a stage with win conditions, a few gimmicks and traps. The skill rows
// (cards, unit skills, ab-states) are added by RulesFixtureSkills.h.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/rules/AiDataDictionary.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/GameLogic_Server.h"
#include "battle/rules/GameStartInfo.h"
#include "battle_test_tables.h"

namespace rules_test {

using namespace BattleCommon;
#include "RulesTableNames.inc"

struct RulesTables : battle_test::FakeTables {
    std::map<std::string, float> config;
    std::map<int32_t, std::shared_ptr<const AiDataSet>> aiSets;
    std::map<int32_t, AiRangeRateData> rangeRows;
    std::map<int32_t, std::vector<StageGimmickData>> gimmicks;
    std::map<int32_t, std::vector<AiGimmickConversationData>> conversations;
    std::map<int32_t, AiGimmickSkillData> gimmickSkills;
    std::map<UnitJobType, AiFormationData> formations;

    float GetConfigData(const std::string& key) const override {
        auto it = config.find(key);
        return it == config.end() ? -1.0f : it->second;
    }
    std::shared_ptr<const AiDataSet> GetAiSetData(int32_t id) const override {
        auto it = aiSets.find(id);
        return it == aiSets.end() ? nullptr : it->second;
    }
    std::shared_ptr<const AiRangeRateData> GetAiRangeData(int32_t count) const override {
        return battle_test::Row(rangeRows, count);
    }
    std::vector<StageGimmickData> GetStageGimmickDatas(int32_t id) const override {
        auto it = gimmicks.find(id);
        return it == gimmicks.end() ? std::vector<StageGimmickData>{} : it->second;
    }
    std::vector<AiGimmickConversationData> GetGimmickConversationDatas(int32_t id) const override {
        auto it = conversations.find(id);
        return it == conversations.end() ? std::vector<AiGimmickConversationData>{} : it->second;
    }
    std::shared_ptr<const AiGimmickSkillData> GetGimmickSkillData(int32_t id) const override {
        return battle_test::Row(gimmickSkills, id);
    }
    std::shared_ptr<const AiFormationData> GetAiFormationData(UnitJobType job) const override {
        auto it = formations.find(job);
        return it == formations.end() ? nullptr : std::make_shared<AiFormationData>(it->second);
    }
};

// A 49-character move picture from (row offset, column offset) cells; row offsets grow toward
// higher ids (+5 per row), column offsets toward higher ids (+1).
inline std::string Pattern(std::initializer_list<std::pair<int32_t, int32_t>> cells) {
    std::string text(49, '-');
    for (auto [dz, dx] : cells) {
        const int32_t line = 3 - dz;
        const int32_t column = 3 + dx;
        if (line >= 0 && line < 7 && column >= 0 && column < 7)
            text[static_cast<std::size_t>(7 * line + column)] = 'm';
    }
    return text;
}

inline const std::initializer_list<std::pair<int32_t, int32_t>> kCross = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
inline const std::initializer_list<std::pair<int32_t, int32_t>> kRing = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                                                         {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// Unit ids, attack skills (skill id = 100 + n, group 1100 + n) and the ids used below.
enum : int32_t {
    kKnight = 2001,     // cross 1, attacks 1 ahead
    kLancer = 2002,     // two straight, attacks 2 ahead
    kArcher = 2003,     // ring, attacks 3 ahead past units
    kThief = 2004,      // jumps, cross 1 and 2
    kWizard = 2005,     // cross 1, attacks 2 ahead and the two diagonals ahead
    kBerserker = 2006,  // ring, attacks 1 all round
    kGuard = 2007,      // one step ahead, attacks 1 ahead
    kRanger = 2008,     // phase 1: cross 1; later phases: ring and two ahead
    kHealer = 2009,     // cross 1, attacks 1 ahead
    kScout = 2010,      // cross 1..3, attacks 1 ahead
    kSlime = 3001,      // monster, cross 1
    kOgre = 3002,       // monster with an extra action
    kBoss = 3003,       // boss monster
    kCharmAiSet = 900,
    kStageAi = 5001,    // normal rule, gimmick set 6001
    kSpecialAi = 5002,  // special rule: win by killing the boss, lose when the knight dies
    kGimmickSet = 6001,
    kConversation = 7001,
    kMagneticTuto = 77,
    // Every unit's own skill: ready after three moves (its effect rows come with the skill rows).
    kUnitSkill = 201,
};

inline void AddUnit(RulesTables& t, int32_t id, UnitJobType job, std::string pattern, std::string pattern2,
                    int32_t attackSkill, int32_t range, int32_t direction, int32_t ap, int32_t hp,
                    bool moveJump = false, bool attackJump = false) {
    UnitMetaData unit;
    unit.ID = id;
    unit.StatID = id;
    unit.JobType = job;
    unit.MovePattern = std::move(pattern);
    unit.MovePatternP2 = pattern2.empty() ? unit.MovePattern : std::move(pattern2);
    unit.nNormalSkill = attackSkill;
    unit.nSkill = kUnitSkill;
    unit.MoveJump = moveJump;
    unit.AttackJump = attackJump;
    t.units[id] = unit;
    UnitStatData stat;
    stat.ID = id;
    stat.apBase = static_cast<float>(ap * 100);
    stat.hpBase = static_cast<float>(hp * 100);
    t.unitStats[id] = stat;
    if (!t.skills.count(attackSkill)) {
        t.skills[attackSkill] = battle_test::MakeSkill(attackSkill, attackSkill + 1000);
        SkillAbStateGroupData step;
        step.GroupID = attackSkill + 1000;
        step.Seq = 1;
        step.Range = range;
        step.AttackDirection = direction;
        t.groups[step.GroupID] = {step};
    }
}

inline void AddMonster(RulesTables& t, int32_t id, int32_t attackSkill, int32_t ap, int32_t hp,
                       int32_t addAction) {
    AIMonsterStatData m;
    m.ID = id;
    m.UnitData.ID = id;
    m.UnitData.JobType = UnitJobType::Berserker;
    m.UnitData.MovePattern = Pattern(kCross);
    m.UnitData.MovePatternP2 = m.UnitData.MovePattern;
    m.UnitData.nNormalSkill = attackSkill;
    m.UnitData.nSkill = kUnitSkill;
    m.UnitStatData.apBase = static_cast<float>(ap * 100);
    m.UnitStatData.hpBase = static_cast<float>(hp * 100);
    m.addActionCount = addAction;
    t.monsters[id] = m;
}

inline AiUtil::AIValueSet CharmValues() {
    AiUtil::AIValueSet v;
    v.DamageAdjustMin = 1;
    v.DamageAdjustMyMin = 1;
    v.DamageFriendlyRate = 0.5f;
    v.SafevalueNearFriendly = 1;
    v.SafevalueNearEnemy = -1;
    v.AttackRangeAddValue = 2;
    return v;
}

// Filled by the skill side: cards, unit skills, ab-states, traps, passives.
inline void AddSkillRows(RulesTables& t);

inline std::shared_ptr<RulesTables> MakeRulesTables() {
    auto t = std::make_shared<RulesTables>();
    t->skills[kUnitSkill] = battle_test::MakeSkill(kUnitSkill, 1201, Skill::ActionType::Total_nNum_Move, 3);
    // Attack skills: 101 one ahead; 102 two ahead; 103 three ahead; 104 two ahead and the two
    // forward diagonals; 105 one all round.
    AddUnit(*t, kKnight, UnitJobType::Warrior, Pattern(kCross), "", 101, 1, 0b1, 100, 300);
    AddUnit(*t, kLancer, UnitJobType::Warrior, Pattern({{1, 0}, {2, 0}, {-1, 0}, {-2, 0}, {0, 1}, {0, -1}}),
            "", 102, 2, 0b1, 90, 260);
    AddUnit(*t, kArcher, UnitJobType::Archer, Pattern(kRing), "", 103, 3, 0b1, 80, 200, false, true);
    AddUnit(*t, kThief, UnitJobType::Thief,
            Pattern({{1, 0}, {2, 0}, {-1, 0}, {0, 1}, {0, 2}, {0, -1}, {0, -2}}), "", 101, 1, 0b1, 70, 220,
            true);
    AddUnit(*t, kWizard, UnitJobType::Wizard, Pattern(kCross), "", 104, 2, 0b10000011, 120, 180);
    AddUnit(*t, kBerserker, UnitJobType::Berserker, Pattern(kRing), "", 105, 1, 0xFF, 110, 280);
    AddUnit(*t, kGuard, UnitJobType::Warrior, Pattern({{1, 0}}), "", 101, 1, 0b1, 60, 400);
    AddUnit(*t, kRanger, UnitJobType::Archer, Pattern(kCross),
            Pattern({{1, 0}, {2, 0}, {-1, 0}, {0, 1}, {0, -1}}), 102, 2, 0b1, 85, 240);
    AddUnit(*t, kHealer, UnitJobType::Wizard, Pattern(kCross), "", 101, 1, 0b1, 50, 250);
    AddUnit(*t, kScout, UnitJobType::Thief, Pattern({{1, 0}, {2, 0}, {3, 0}, {-1, 0}, {0, 1}, {0, -1}}), "",
            101, 1, 0b1, 65, 210);
    AddMonster(*t, kSlime, 101, 40, 150, 0);
    AddMonster(*t, kOgre, 105, 90, 350, 1);
    AddMonster(*t, kBoss, 104, 130, 600, 0);

    // Twelve full turns: phase 1 for four, phase 2 for four, phase 3 for four.
    for (int32_t i = 0; i < 12; ++i) {
        InitTurnApData row;
        row.ID = i + 1;
        row.Phase = i / 4 + 1;
        row.Attack = 3 + i / 4;
        row.Defence = 4 + i / 4;
        row.AttackTurnTime = 30 + i;
        row.DefenceTurnTime = 40 + i;
        row.AttackCard = i == 0 ? 3 : 1;
        row.DefenseCard = i == 0 ? 3 : 1;
        t->turns.push_back(row);
    }

    t->config["Skill_Fascination_AI_Id"] = kCharmAiSet;
    t->config["MAGNETICFIELD_TUTO_ID"] = kMagneticTuto;
    auto charm = std::make_shared<AiDataSet>();
    charm->ID = kCharmAiSet;
    charm->AiDataDictionary.ID = kCharmAiSet;
    for (int32_t phase = 1; phase <= 3; ++phase)
        for (auto option : {AiUtil::AiOption::Equal, AiUtil::AiOption::Adv, AiUtil::AiOption::Dis})
            charm->AiDataDictionary.Add(phase, option, CharmValues());
    t->aiSets[kCharmAiSet] = charm;
    for (int32_t count : {1, 2, 3, 99}) {
        AiRangeRateData r;
        r.Count = count;
        r.AttackCardRangeRate = 1.0f / static_cast<float>(count);
        r.HealCardRangeRate = r.BuffCardRangeRate = r.DebuffCardRangeRate = r.DefenceCardRangeRate = 1;
        r.SturnCardRangeRate = 0.5f;
        t->rangeRows[count] = r;
    }

    // Stage AI sets: 5001 keeps the normal rule and has gimmicks; 5002 has win conditions.
    AIMonsterData stage;
    stage.ID = kStageAi;
    stage.AIID = kStageAi;
    stage.AiGimmickID = kGimmickSet;
    t->aiUnits[kStageAi] = stage;
    AIMonsterData special = stage;
    special.ID = special.AIID = kSpecialAi;
    special.AiGimmickID = 0;
    special.ExpandRuleID = 5102;
    t->aiUnits[kSpecialAi] = special;
    t->expandRules[5102] = {5102, 9100};
    AiWinConditionGroup killBoss;
    killBoss.WinConditionGroupId = 9100;
    killBoss.Seq = 1;
    killBoss.IsWinLoseCondition = true;
    killBoss.WinOption = 0;         // Kill
    killBoss.WinOptionValueOp = 4;  // Unit
    killBoss.WinOptionValueValues = std::vector<int32_t>{kBoss};
    AiWinConditionGroup knightDies = killBoss;
    knightDies.Seq = 2;
    knightDies.IsWinLoseCondition = false;
    knightDies.WinOptionValueValues = std::vector<int32_t>{kKnight};
    t->winConditions[9100] = {killBoss, knightDies};

    // Gimmicks: a conversation at the start of half-turn 3, a tutorial at the start.
    StageGimmickData talk;
    talk.ID = 1;
    talk.Group = 1;
    talk.Seq = 1;
    talk.ActiveCondition_1 = static_cast<int32_t>(GimmickActiveCondition::TurnStart);
    talk.ActiveValue_1_1 = 3;
    talk.ConversationGimmickID = kConversation;
    StageGimmickData tutorial;
    tutorial.ID = 2;
    tutorial.Group = 2;
    tutorial.Seq = 1;
    tutorial.ActiveCondition_1 = static_cast<int32_t>(GimmickActiveCondition::GameStart_Tuto);
    tutorial.ExpandRule = 4;  // TutorialStart
    tutorial.ExpandRuleValue1 = kMagneticTuto;
    t->gimmicks[kGimmickSet] = {talk, tutorial};
    AiGimmickConversationData line;
    line.ConverSationID = kConversation;
    line.Seq = 1;
    line.CutSceneType = 1;
    line.LocalizieKey = "STAGE_TALK_1";
    line.TalkUnitType = 2;
    line.TalkUnitType_Value1 = kBoss;
    t->conversations[kConversation] = {line};

    AddSkillRows(*t);
    return t;
}

inline std::shared_ptr<BattleUnitStartInfo> Unit(int32_t unitId, int32_t pos, bool monster = false,
                                                 int32_t level = 1) {
    auto unit = std::make_shared<BattleUnitStartInfo>();
    unit->UnitID = unitId;
    unit->Pos = pos;
    unit->Level = level;
    unit->Grade = 1;
    unit->IsMonster = monster;
    return unit;
}

// A deck of the given skill ids, indexed in order.
inline std::vector<std::shared_ptr<BattleSkillCardStartInfo>> Deck(std::initializer_list<int32_t> skills) {
    std::vector<std::shared_ptr<BattleSkillCardStartInfo>> deck;
    int32_t index = 0;
    for (int32_t id : skills) {
        auto card = std::make_shared<BattleSkillCardStartInfo>();
        card->SkillID = id;
        card->Level = 1;
        card->Grade = 1;
        card->Index = index++;
        deck.push_back(card);
    }
    return deck;
}

inline std::shared_ptr<BattleUserStartInfo> User(
    int64_t userId, TeamIndex team, std::vector<std::shared_ptr<BattleUnitStartInfo>> units,
    std::vector<std::shared_ptr<BattleSkillCardStartInfo>> deck = {}) {
    auto user = std::make_shared<BattleUserStartInfo>();
    user->UserID = userId;
    user->TeamIndex = team;
    user->UnitDeck = std::move(units);
    user->SkillDeck = std::move(deck);
    return user;
}

inline constexpr int64_t kFirstUser = 7;
inline constexpr int64_t kSecondUser = 8;

// The standard line-up: knight 3, lancer 8, archer 2 for the first side; the second side's
// positions are its own view (mirrored on the board): slime 3 -> 23, ogre 8 -> 18, boss 2 -> 24.
inline std::shared_ptr<GameStartInfo> StandardStart(GameMode mode = GameMode::StoryPvE,
                                                    int32_t aiId = kStageAi) {
    auto start = std::make_shared<GameStartInfo>();
    start->GameMode = mode;
    start->AiID = aiId;
    start->RuleInfo.BuffBlockIndex = BuffBlockIndex::NoUse;
    start->StartInfo = std::make_shared<AddStartInfo>();
    start->UserInfo.push_back(User(kFirstUser, TeamIndex::First,
                                   {Unit(kKnight, 3), Unit(kLancer, 8), Unit(kArcher, 2)},
                                   Deck({1301, 1302, 1303, 1304, 1305, 1306, 1307, 1308})));
    start->UserInfo.push_back(User(kSecondUser, TeamIndex::Second,
                                   {Unit(kSlime, 3, true), Unit(kOgre, 8, true), Unit(kBoss, 2, true)},
                                   Deck({1301, 1302, 1303, 1304, 1305, 1306})));
    return start;
}

// ---- requests ----
inline std::shared_ptr<TS_Move> MoveReq(int64_t user, int32_t unit, int32_t block, bool checkSP = true,
                                        bool directMoveEnd = false) {
    auto m = std::make_shared<TS_Move>();
    m->UserID = user;
    m->MoveUnitID = unit;
    m->MoveBlockID = block;
    m->CheckSP = checkSP;
    m->DirectMoveEnd = directMoveEnd;
    return m;
}
template <class T = TS_Attack>
std::shared_ptr<T> AttackReq(int64_t user, int32_t attacker, int32_t defender, int32_t moveBlock = 0) {
    auto m = std::make_shared<T>();
    m->UserID = user;
    m->AttackID = attacker;
    m->DefenceID = defender;
    m->MoveBlockID = moveBlock;
    return m;
}
inline std::shared_ptr<TS_CharmAttack> CharmAttackReq(int64_t user, int32_t attacker, int32_t defender,
                                                      int32_t moveBlock = 0) {
    return AttackReq<TS_CharmAttack>(user, attacker, defender, moveBlock);
}
inline std::shared_ptr<TS_MoveEnd> MoveEndReq(int64_t user, int32_t unit) {
    auto m = std::make_shared<TS_MoveEnd>();
    m->UserID = user;
    m->UnitID = unit;
    return m;
}
inline std::shared_ptr<TS_TurnEnd> TurnEndReq(int64_t user) {
    auto m = std::make_shared<TS_TurnEnd>();
    m->UserID = user;
    return m;
}
inline std::shared_ptr<TS_UseCardSkill> CardReq(int64_t user, int32_t card, int32_t block) {
    auto m = std::make_shared<TS_UseCardSkill>();
    m->UserID = user;
    m->SkillOriginID = card;
    m->SelectTargetBlock = block;
    return m;
}
inline std::shared_ptr<TS_UseUnitSkill> UnitSkillReq(int64_t user, int32_t unit) {
    auto m = std::make_shared<TS_UseUnitSkill>();
    m->UserID = user;
    m->UseUnitID = unit;
    return m;
}
inline std::shared_ptr<TS_UpdateGame> UpdateReq(int64_t user) {
    auto m = std::make_shared<TS_UpdateGame>();
    m->UserID = user;
    return m;
}

// Origin ids of the standard line-up.
enum : int32_t { kKnightID = 10, kLancerID = 11, kArcherID = 12, kSlimeID = 13, kOgreID = 14, kBossID = 15 };

// An ab-state record carrying only an add-option (and a group), for states set by hand.
inline std::shared_ptr<AbStateCommonData> StateRow(Skill::AddOption option, int32_t id = 8800,
                                                   Skill::AbStateGroup group = Skill::AbStateGroup::NONE) {
    auto row = std::make_shared<SkillAbStateData>();
    row->ID = id;
    row->AddOption = option;
    row->Group = group;
    row->Duration = 10;
    auto common = std::make_shared<AbStateCommonData>();
    common->data = row;
    return common;
}

// A server over the rules tables with a fixed seed.
struct RulesBattle {
    explicit RulesBattle(std::shared_ptr<RulesTables> t = MakeRulesTables(), int32_t seed = 4242)
        : tables(std::move(t)),
          context(std::make_shared<BattleContext>(tables, seed)),
          server(std::make_unique<GameLogic_Server>(context)) {}

    std::shared_ptr<TC_GameStart> Start(std::shared_ptr<GameStartInfo> info = StandardStart()) {
        return server->AIGameStart(std::move(info));
    }
    BattleInfo& Info() { return server->BattleData(); }
    GameData& Data() { return *server->BattleData().Data; }
    BattleUnitInfo& UnitAt(int32_t block) { return *Data().GetBlockInfo(block)->OnUnit(); }
    BattleUnitInfo& UnitByID(int32_t origin) { return *Data().GetUnitInfo(origin); }
    UnitCommonInfo& Cur(int32_t origin) { return *Data().GetUnitInfo(origin)->CurrentInfo; }
    void GiveState(int32_t origin, Skill::AddOption option) {
        auto ab = std::make_shared<UnitAbStateInfo>(900 + static_cast<int32_t>(Cur(origin).AbStates.size()),
                                                    StateRow(option), 1, 0, TeamIndex::First, &Data(), true);
        Cur(origin).AddAbState(ab);
    }
    void GiveBlockState(int32_t block, Skill::AddOption option) {
        auto ab = std::make_shared<BlockAbStateInfo>(950, StateRow(option), 1, 0, 0, TeamIndex::First, true);
        Data().GetBlockInfo(block)->AddAbStates(ab);
    }
    // Moves a unit without any rule (test set-up).
    void Place(int32_t origin, int32_t block) {
        server->MoveUnit(UnitByID(origin), *Data().GetBlockInfo(block), false);
    }
    std::shared_ptr<ToClientBattleMessage> Send(std::shared_ptr<ToServerBattleMessage> message) {
        return server->OnMessage(std::move(message));
    }
    // The full state as JSON text, taken from a copy so that no change flag is consumed.
    std::string StateJson() {
        auto copy = Data().Clone();
        auto delta = ChangeGameData::GetAllChangeGameData(*copy);
        return server->Parser.ChangeGameDataToJson(*delta)->ToString();
    }

    std::shared_ptr<RulesTables> tables;
    std::shared_ptr<BattleContext> context;
    std::unique_ptr<GameLogic_Server> server;
};

}  // namespace rules_test

#include "RulesFixtureSkills.h"
